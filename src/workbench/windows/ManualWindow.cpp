/*
 * Builds a fixed-size help dialog from a table of paragraphs. Each paragraph becomes a heading
 * label and a body label, both named by the paragraph's position, stacked on a panel in tooltip
 * colours. The panel sits in a scroll area that scrolls only vertically, with an OK button below
 * that accepts the dialog. Each time the dialog is shown, it is centred on the screen before Qt
 * shows it.
 */
#include "workbench/windows/ManualWindow.h"

#include "ui/WindowStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One heading with its text. The table below is read in order, and that order fixes the numbers in
// the label names.
struct Paragraph {
    QString heading;
    bool subHeading;     // bold italic 13 pixels instead of bold 15
    QStringList pieces;  // each on a line of its own
};

// Order matters: the constructor numbers the labels in this order, and an entry marked as a
// sub-heading gets less space above it than a sheet entry.
QList<Paragraph> paragraphs()
{
    return {
        {QStringLiteral("Sheet Herd"),
         false,
         {QStringLiteral("At the sheet Herd the constitution of the herd can be changed. The constitution of the herd "
                         "has influence on the feedintake/feedrequirements. The age distribution can be changed. "),
          QStringLiteral(
              "Also a year milkproduction can be given as a indication of the calculated dayly production.")}},
        {QStringLiteral("Sheet Feeding"),
         false,
         {QStringLiteral("At the sheet Feeding the following can be changed: "),
          QStringLiteral("1. The average yield of concentrate in kg DM!. "),
          QStringLiteral("2. The feeding valued of the used feedings (concentrate, silage of grass and maize, "
                         "by-products)")}},
        {QStringLiteral("Sheet Grassland"),
         false,
         {QStringLiteral(
              "At the sheet Grassland, input about grass allowance is asked. The size of paddock (in ha) is "
              "the average paddock size, but can also represent a specific paddock. For grazing system there "
              "is a difference between rotational grazing and permanent grazing. For permanent grazing a "
              "dense tiller is assumed. A dense tiller gives more biomass in the layer 0-5 cm above mowing "
              "level."),
          QStringLiteral("The state of drainage has influence on stepping damage and the botanical composition of the "
                         "grassland. "),
          QStringLiteral("The percentage of perennial ryegrass is an indication for the feedingvalues of the grass.")}},
        {QStringLiteral("Grazing"),
         true,
         {QStringLiteral("The data needed to calculate the grazingperiod are:"),
          QStringLiteral("- first day of grazing (duration of regrowth and present amount of herbage mass at start)"),
          QStringLiteral("- hours of grazing per day (20 hours means no supplemental feed is given; "),
          QStringLiteral("   at higher supplemental feeding levels the standard hours of grazing will be reduced; "
                         "lesser hours of grazing means less polution with manure and urine."),
          QStringLiteral(
              "- duration of regrowth (this period is estimated on the basis of day in season and the "
              "applied nitrogen and is used to calcualte the duration of destrucion of old grass/flatten)")}},
        {QStringLiteral("Sheet Output"),
         false,
         {QStringLiteral(
              "The sheet Output gives a survey of the most important grazing parameters, both input data and "
              "calculated values. This survey shows the effects on allowance of grass as well as the effects "
              "on intake of grass and milkproduction. "),
          QStringLiteral("It's also possible to make calculations of 2 alternative situations, where one of the input "
                         "parameters from the reference situation can be changed (for example number of grazing "
                         "days).")}},
        {QStringLiteral("Sheet Detailed output"),
         false,
         {QStringLiteral(
             "The sheet Detailed output shows a detailed output of the calculations per half grazing day. It "
             "shows the effects within a total grazing period of the given paddock. The development of "
             "allowance of grass,  intake of grass, polution of grass and the milkproduction is shown per "
             "half day.")}},
        {QStringLiteral("Sheet Graphs"),
         false,
         {QStringLiteral(
             "The sheet Graphs shows a graphical representation of the data from the detailled output. The "
             "horizontal axis represents the days of grazing and the vertical axis represents the values of "
             "allowance of grass, intake of grass, the polution of grass etc, depending the selected "
             "graph.")}},
    };
}

}  // namespace

TFrmHandleiding::TFrmHandleiding(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmHandleiding"));
    setWindowTitle(QStringLiteral("Manual of morvane"));

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("PnlHandleiding"));
    content->setAutoFillBackground(true);
    QPalette colours = content->palette();
    // The background and text colours of tooltips in the current style become the panel's own, so
    // the panel differs from the dialog around it.
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    content->setPalette(colours);
    // Taller than the view the box can have within the fixed client size, so the content always
    // scrolls; with widgetResizable the panel can still grow if the texts need more.
    content->setMinimumHeight(770);

    auto* texts = new QVBoxLayout(content);
    texts->setContentsMargins(16, 12, 16, 12);
    texts->setSpacing(4);
    // Counts from 1 and names both labels of a paragraph: LblKop1 and LblTekst1 for the first,
    // LblKop2 and LblTekst2 for the next, and so on.
    int number = 1;
    for (const Paragraph& paragraph : paragraphs()) {
        // No gap before the first heading. After that, 10 pixels go above a sheet heading but only
        // 2 above a sub-heading, so it stays close to the paragraph it continues.
        if (number > 1)
            texts->addSpacing(paragraph.subHeading ? 2 : 10);
        // Sheet headings are bold at 15 pixels; sub-headings are bold italic at 13, the same size
        // as the body text.
        const QFont headingFont = paragraph.subHeading ? WindowStyle::pixelFont(this, 13, true, true)
                                                       : WindowStyle::pixelFont(this, 15, true);
        texts->addWidget(WindowStyle::textLabel(QStringLiteral("LblKop%1").arg(number), paragraph.heading, headingFont,
                                                true, content));
        // All pieces of a paragraph go into one label, separated by newline characters.
        texts->addWidget(WindowStyle::textLabel(QStringLiteral("LblTekst%1").arg(number),
                                                paragraph.pieces.join(QLatin1Char('\n')),
                                                WindowStyle::pixelFont(this, 13), true, content));
        ++number;
    }
    // Extra height goes below the last paragraph, so the texts stay packed at the top when the
    // panel is taller than they need.
    texts->addStretch();

    auto* box = new QScrollArea(this);
    box->setObjectName(QStringLiteral("ScbHandleiding"));
    // With no horizontal scrolling and a resizable widget, the panel takes the viewport's width;
    // the always-shown vertical bar keeps that width from changing.
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setWidgetResizable(true);
    box->setWidget(content);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    ok->setDefault(true);
    // OK only accepts; the dialog carries no other result.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    // Stretch 1 gives the scroll box all the height the margins and the OK button leave within the
    // fixed client size.
    layout->addWidget(box, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    WindowStyle::fixClientSize(this, QSize(777, 569));
}

void TFrmHandleiding::showEvent(QShowEvent* event)
{
    // In the middle of the screen, not over the (perhaps hidden) window that owns it.
    WindowStyle::centerOnScreen(this);
    // Centring comes first, so the dialog appears already in place.
    QDialog::showEvent(event);
}
