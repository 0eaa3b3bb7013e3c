/*
 * Builds the start dialog: a title and version in red, the product logo, a description, credits
 * and an information link on a fixed-colour panel, with OK below. The version label is filled once
 * during construction from the kept version string, and any failure is shown as an error. The link
 * opens a held product-support window modally. OK marks the start as made, hides the dialog and
 * asks for the program to start; a close without OK reports that instead.
 */
#include "workbench/windows/StartWindow.h"

#include "generated/BuildSettings.h"
#include "resources/Pictures.h"
#include "ui/DialogSeam.h"
#include "ui/WindowStyle.h"
#include "workbench/windows/ProductSupportWindow.h"
#include "workbench/windows/VersionText.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// The panel's own fixed background, independent of the style; the text on it is set to black.
const QColor PanelColour(240, 202, 166);

QString creditsText()
{
    // All three credit lines are joined at compile time, as adjacent literals with spaces between
    // them.
    QString text = QStringLiteral(MORVANE_CREDITS_LINE1 " " MORVANE_CREDITS_LINE2 " " MORVANE_CREDITS_LINE3);
    // A build without a web site names none.
    if (const QString web = QStringLiteral(MORVANE_WEB_ADDRESS); !web.isEmpty())
        text += QStringLiteral(" Web site: ") + web;
    return text;
}

}  // namespace

// Uses the version string the build defines.
TFrmOpstart::TFrmOpstart(QWidget* parent) : TFrmOpstart(QStringLiteral(MORVANE_VERSION_STRING), parent)
{
}

// The version string is kept for VersionText. The logo pixmap is built from the Latin-1 name
// Pictures gives.
TFrmOpstart::TFrmOpstart(const QString& versionString, QWidget* parent)
    : QDialog(parent), versionString_(versionString), imgMorvane_(QString::fromLatin1(Pictures::ProductLogo))
{
    setObjectName(QStringLiteral("FrmOpstart"));
    setWindowTitle(QStringLiteral("Morvane"));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("PnlOpstart"));
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, PanelColour);
    colours.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(colours);

    // The same panel colours with red text, used only for the title and the version.
    QPalette red = colours;
    red.setColor(QPalette::WindowText, Qt::red);

    auto* title = WindowStyle::textLabel(QStringLiteral("LblTitel"), QStringLiteral("Morvane"),
                                         WindowStyle::pixelFont(this, 24, true), false, panel);
    title->setAlignment(Qt::AlignHCenter);
    title->setPalette(red);

    // Starts as a placeholder; FormCreate replaces it with the real version unless that throws.
    LblVersie = WindowStyle::textLabel(QStringLiteral("LblVersie"), QStringLiteral("Versie"),
                                       WindowStyle::pixelFont(this, 16), false, panel);
    LblVersie->setAlignment(Qt::AlignHCenter);
    LblVersie->setPalette(red);

    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("ImgMorvane"));
    picture->setPixmap(imgMorvane_);
    picture->setAlignment(Qt::AlignHCenter);

    auto* description = WindowStyle::textLabel(
        QStringLiteral("LblOmschrijving"),
        QStringLiteral("Morvane shows the effects of 3 alternative grazing forms (allowance, supplemental feeding, "
                       "paddock size etc.). You make the input of herd, milkproduction, feeding and grassland as "
                       "accurate as possible. The tool will give the effect of your choices on several aspects of "
                       "grazing on paddock level. The results are displayed on two pages."),
        WindowStyle::pixelFont(this, 15), true, panel);
    auto* credits = WindowStyle::textLabel(QStringLiteral("LblCredits"), creditsText(),
                                           WindowStyle::pixelFont(this, 15), true, panel);

    // A link, so that it is underlined, shows the hand cursor and can be reached by keyboard.
    auto* info = new QLabel(panel);
    info->setObjectName(QStringLiteral("SttInfo"));
    info->setTextFormat(Qt::RichText);
    // The href is never read: SttInfoClick takes no argument, so activating the link always opens
    // the same window.
    info->setText(QStringLiteral("<a href=\"info\" style=\"color: black; text-decoration: underline\">"
                                 "Click for more information about the program</a>"));
    info->setAlignment(Qt::AlignHCenter);
    info->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // A click on the link must not take the focus: Enter would then follow the link again
    // instead of pressing OK. Tab still reaches it.
    info->setFocusPolicy(Qt::TabFocus);
    connect(info, &QLabel::linkActivated, this, &TFrmOpstart::SttInfoClick);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), panel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn1->setMinimumWidth(90);
    BitBtn1->setFocus();
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmOpstart::BitBtn1Click);

    auto* texts = new QVBoxLayout(panel);
    texts->setContentsMargins(24, 12, 24, 12);
    texts->setSpacing(6);
    texts->addWidget(title);
    texts->addWidget(LblVersie);
    texts->addSpacing(4);
    texts->addWidget(picture);
    texts->addSpacing(6);
    texts->addWidget(description);
    texts->addSpacing(4);
    texts->addWidget(credits);
    texts->addStretch();
    texts->addWidget(info);
    texts->addSpacing(6);
    texts->addWidget(BitBtn1, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);

    // Needs LblVersie, so it runs after the labels exist.
    FormCreate();
    WindowStyle::fixClientSize(this, QSize(714, 547));
}

void TFrmOpstart::FormCreate()
{
    try {
        LblVersie->setText(QStringLiteral("version ") + VersionText(QStringLiteral("VD")));
    } catch (const std::exception& error) {
        // The label then keeps its placeholder text, and the dialog is still built.
        Dialogs::showError(QString::fromStdString(error.what()), this);
    }
}

QString TFrmOpstart::VersionText(const QString& letters) const
{
    return VersionTextOf(versionString_, letters);
}

void TFrmOpstart::SttInfoClick()
{
    // Without a product-support window, the link does nothing.
    if (!productSupport_)
        return;
    // Modal and nested: the start dialog waits here until the product-support window ends.
    productSupport_->exec();
    // Back from the window, also when the link was followed by keyboard, Enter presses OK.
    BitBtn1->setFocus(Qt::OtherFocusReason);
}

void TFrmOpstart::BitBtn1Click()
{
    // Set first, so that a close arriving later, even during processEvents below, no longer
    // reports a close without start.
    started_ = true;
    hide();
    // Hiding does not go through done, so the result is set by hand for any caller that reads
    // result() afterwards.
    setResult(QDialog::Accepted);
    emit startRequested();
    // Lets pending events, such as repaints after hiding, run before this handler returns.
    QCoreApplication::processEvents();
}

void TFrmOpstart::closeEvent(QCloseEvent* event)
{
    // The close always goes ahead; only the signal depends on whether OK was pressed first.
    event->accept();
    if (!started_)
        emit closedWithoutStart();
}

void TFrmOpstart::showEvent(QShowEvent* event)
{
    // In the middle of the screen, not over the (perhaps hidden) window that owns it.
    WindowStyle::centerOnScreen(this);
    QDialog::showEvent(event);
}
