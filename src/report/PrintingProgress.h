#pragma once
// TfPrintingQuery: the small progress dialog of a print job: "Afdrukken pagina N van M" and "Annuleer".
// While it is shown every other window is disabled, so it acts as a modal dialog while the
// print loop keeps running.

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;

class TfPrintingQuery : public QDialog {
    Q_OBJECT
public:
    explicit TfPrintingQuery(QWidget* parent = nullptr);
    ~TfPrintingQuery() override;

    std::function<void()> OnCancel;

    void SetPageMax(int n);
    // Shows the page and lets pending events run, so that a click on "Annuleer" is seen.
    void SetProgress(int n);

    QLabel* Label1;
    QLabel* lProgress;
    QLabel* Label3;
    QLabel* lMax;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CancelBtnClick();
    void enableOthers();

    QList<QPointer<QWidget>> disabled_;
};
