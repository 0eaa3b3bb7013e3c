/*
 * Builds the product-support dialog: four headed sections on a framed panel in tooltip colours,
 * above a row holding a check box and OK. The last section's heading and text come from build
 * settings, and its text names a web site only when the build gives one. Clicks on the check box
 * are passed on as a signal, while states set from code are not. Every way of ending the dialog
 * marks it as closed once.
 */
#include "workbench/windows/ProductSupportWindow.h"

#include "generated/BuildSettings.h"
#include "ui/WindowStyle.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A heading and its text; textPixels is the pixel size of the text's font, 13 for the first
// section and 15 for the rest.
struct Section {
    QString heading;
    QString text;
    int textPixels;
};

QString developerText()
{
    // The two credit macros and the space between them are adjacent string literals, joined at
    // compile time before QStringLiteral sees them.
    QString text = QStringLiteral(MORVANE_CREDITS_LINE1 " " MORVANE_CREDITS_LINE3);
    // A build without a web site names none.
    if (const QString web = QStringLiteral(MORVANE_WEB_ADDRESS); !web.isEmpty())
        text += QStringLiteral(" Updates of the program are published at ") + web + QStringLiteral(".");
    return text;
}

// Order fixes the label numbers. The last entry's heading is the institute name from the build
// settings.
QList<Section> sections()
{
    return {
        {QStringLiteral("Purpose"),
         QStringLiteral("Morvane is a tool for advisors and dairy farmers to get a better view of several effects of "
                        "grazing at individuel pasture level. For example: what are the consequences of changing the "
                        "pasture area, the grazing system, the amount of supplementary feeding etc. for daily grass "
                        "intake and milk production."),
         13},
        {QStringLiteral("Responsiblity as user/dairy farmer"),
         QStringLiteral("The resposibilty for the argumentation and the use of this tool is for the user. Morvane "
                        "assume a \"normal\" dairy farm as input. If the input of your calcultation differs strongly "
                        "from \"normal\", it is the user's responsibiltiy to make the right  adaptions of the basic "
                        "input."),
         15},
        {QStringLiteral("Disclaimer"),
         QStringLiteral("By using Morvane, you declare to take the full responsibility for applying the output of "
                        "Morvane on your farm. The developer of Morvane (as mentioned in the next chapter) will not "
                        "accept any (joint) responsibility for any damage (direct or indirect) as concequence of using "
                        "the results of Morvane . You also will preserve the developer of Morvane from claims of "
                        "third party users, which results where coming from a copy."),
         15},
        {QStringLiteral(MORVANE_INSTITUTE), developerText(), 15},
    };
}

}  // namespace

TFrmInfotxt::TFrmInfotxt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmInfotxt"));
    setWindowTitle(QStringLiteral("Product support"));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("PnlInfotxt"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    panel->setPalette(colours);

    auto* texts = new QVBoxLayout(panel);
    texts->setContentsMargins(16, 12, 16, 12);
    texts->setSpacing(4);
    int number = 1;
    for (const Section& section : sections()) {
        // 10 pixels between sections, none above the first.
        if (number > 1)
            texts->addSpacing(10);
        // Every heading is bold at 15 pixels; body text uses the section's own size.
        texts->addWidget(WindowStyle::textLabel(QStringLiteral("LblKop%1").arg(number), section.heading,
                                                WindowStyle::pixelFont(this, 15, true), true, panel));
        texts->addWidget(WindowStyle::textLabel(QStringLiteral("LblTekst%1").arg(number), section.text,
                                                WindowStyle::pixelFont(this, section.textPixels), true, panel));
        ++number;
    }
    texts->addStretch();

    ChkProduktOndersteuning = new QCheckBox(QStringLiteral("Show at start of the program"), this);
    ChkProduktOndersteuning->setObjectName(QStringLiteral("ChkProduktOndersteuning"));
    // Checked until setShowAtStart says otherwise.
    ChkProduktOndersteuning->setChecked(true);
    // clicked comes from the user (or click()), not from setChecked, so setting the box from code
    // never comes back as showAtStartClicked.
    connect(ChkProduktOndersteuning, &QCheckBox::clicked, this, &TFrmInfotxt::ChkProduktOndersteuningClick);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ChkProduktOndersteuning);
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    // Stretch 1 gives the panel all the height left above the button row.
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);

    WindowStyle::fixClientSize(this, QSize(792, 533));
}

bool TFrmInfotxt::showAtStart() const
{
    return ChkProduktOndersteuning->isChecked();
}

void TFrmInfotxt::setShowAtStart(bool show)
{
    ChkProduktOndersteuning->setChecked(show);
}

void TFrmInfotxt::ChkProduktOndersteuningClick()
{
    // Read after the click, so the value sent is the box's new state.
    emit showAtStartClicked(ChkProduktOndersteuning->isChecked());
}

// accept and reject both end in done, so OK, Escape and the close box all pass here and set
// closedOnce_ before the dialog ends.
void TFrmInfotxt::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TFrmInfotxt::FormClose()
{
    // Only ever set to true; nothing here clears it.
    closedOnce_ = true;
}

void TFrmInfotxt::showEvent(QShowEvent* event)
{
    // In the middle of the screen, not over the (perhaps hidden) window that owns it.
    WindowStyle::centerOnScreen(this);
    QDialog::showEvent(event);
}
