#pragma once
// TFrmOpstart: the start window: shown first, leads to the main window. Closing it before OK ends the program.

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;
class TFrmInfotxt;

class TFrmOpstart : public QDialog {
    Q_OBJECT
public:
    explicit TFrmOpstart(QWidget* parent = nullptr);
    // With another version string than the program's own (distributors' builds, tests).
    explicit TFrmOpstart(const QString& versionString, QWidget* parent = nullptr);

    // Version texts from this window's version string; see VersionTextOf.
    QString VersionText(const QString& letters) const;

    // The product logo (260 x 169); the report's cover shows it too.
    QPixmap ImgMorvane() const { return imgMorvane_; }

    // The window that the link text shows modally; not owned. Without one the link does nothing.
    void setProductSupportWindow(TFrmInfotxt* window) { productSupport_ = window; }

    // True once OK has been pressed.
    bool started() const { return started_; }

signals:
    // OK was pressed: the start window is hidden, the main window is to be shown.
    void startRequested();
    // The window was closed before OK: the program is to end.
    void closedWithoutStart();

public slots:
    void SttInfoClick();
    void BitBtn1Click();
    // Escape does not close the start window: closing it ends the program.
    void reject() override { }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();

    QString versionString_;
    QPixmap imgMorvane_;
    QLabel* LblVersie = nullptr;
    QPushButton* BitBtn1 = nullptr;
    TFrmInfotxt* productSupport_ = nullptr;
    bool started_ = false;
};
