/*
 * A small progress dialog for a print loop that runs outside an event loop of its own. Showing it
 * disables every other enabled top-level window and records each one; hiding or destroying it
 * re-enables only those recorded. SetProgress updates the page number and runs pending events,
 * which is the only moment a click on the cancel button can reach OnCancel. The owner therefore
 * calls SetPageMax, shows the dialog, and calls SetProgress before each page.
 */
#include "report/PrintingProgress.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfPrintingQuery::TfPrintingQuery(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("fPrintingQuery"));
    setWindowTitle(QString());
    QFont dialogFont = font();
    dialogFont.setPointSize(10);
    dialogFont.setBold(true);
    setFont(dialogFont);

    Label1 = new QLabel(QStringLiteral("Afdrukken pagina "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lProgress = new QLabel(this);
    lProgress->setObjectName(QStringLiteral("lProgress"));
    Label3 = new QLabel(QStringLiteral("van"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    lMax = new QLabel(this);
    lMax->setObjectName(QStringLiteral("lMax"));
    CancelBtn = new QPushButton(QStringLiteral("Annuleer"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Not auto-default, so pressing Enter while it has focus does not cancel the job.
    CancelBtn->setAutoDefault(false);

    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addStretch();
    line->addWidget(Label1);
    line->addWidget(lProgress);
    line->addWidget(Label3);
    line->addWidget(lMax);
    line->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(line);
    layout->addLayout(buttons);
    // The designed size, made larger by the layout whenever the line needs more (it does in a
    // bold 10-point font, and more so with long page numbers): the text is never cut.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    resize(198, 79);

    connect(CancelBtn, &QPushButton::clicked, this, &TfPrintingQuery::CancelBtnClick);
}

TfPrintingQuery::~TfPrintingQuery()
{
    // Covers a dialog destroyed while still shown, which gets no hide event.
    enableOthers();
}

void TfPrintingQuery::SetPageMax(int n)
{
    lMax->setText(QString::number(n));
}

void TfPrintingQuery::SetProgress(int n)
{
    lProgress->setText(QString::number(n));
    // Without this the label would not repaint and the cancel click would not be seen until the
    // loop ends.
    QCoreApplication::processEvents();
}

void TfPrintingQuery::CancelBtnClick()
{
    // With no handler set, the click does nothing.
    if (OnCancel)
        OnCancel();
}

void TfPrintingQuery::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Windows already disabled are not recorded, so they are not enabled again later.
        if (widget != this && widget->isEnabled()) {
            widget->setEnabled(false);
            disabled_.append(widget);
        }
    }
}

void TfPrintingQuery::hideEvent(QHideEvent* event)
{
    enableOthers();
    QDialog::hideEvent(event);
}

void TfPrintingQuery::enableOthers()
{
    // Only the windows this dialog disabled: one that was disabled already stays so.
    for (const QPointer<QWidget>& widget : std::as_const(disabled_)) {
        if (widget)
            widget->setEnabled(true);
    }
    disabled_.clear();
}
