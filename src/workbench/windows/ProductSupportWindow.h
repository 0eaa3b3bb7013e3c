#pragma once
// TFrmInfotxt: the product-support window: purpose, the user's responsibility, disclaimer and developer.

#include <QDialog>

class QCheckBox;

class TFrmInfotxt : public QDialog {
    Q_OBJECT
public:
    explicit TFrmInfotxt(QWidget* parent = nullptr);

    // True once the window has been closed (by OK, Escape or its close box); never reset.
    bool closedOnce() const { return closedOnce_; }

    // The check box "Show at start of the program". Setting it from code sends no signal;
    // the main window keeps the settings file and its menu item in step.
    bool showAtStart() const;
    void setShowAtStart(bool show);

    void done(int result) override;

signals:
    // The user clicked the check box; checked is its new state.
    void showAtStartClicked(bool checked);

public slots:
    void ChkProduktOndersteuningClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormClose();

    QCheckBox* ChkProduktOndersteuning = nullptr;
    bool closedOnce_ = false;
};
