/*
 * Builds a chart sheet whose series and axes are all made once in the constructor and afterwards
 * only filled, shown or hidden. Draw keeps a copy of the results and redraws; choosing a graph in
 * the box, typing in it, or clicking a situation button redraws as well. A redraw asks
 * GraphPicture for the chosen graph and situation, sets both axes from it and fills the series
 * slots the picture names, each slot being a fixed place in the chart's list of series. An error
 * thrown while the picture is made is shown in a dialog instead of leaving the event.
 */
#include "workbench/main/GraphSheet.h"

#include "scenario/GraphData.h"
#include "ui/DialogSeam.h"
#include "workbench/controls/SituationChoice.h"

#include <QAreaSeries>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

QLineSeries* lineOf(QAbstractSeries* series)
{
    // Area series keep their points in the upper line; every other series this sheet adds is a
    // plain line series, so the static cast holds for all of them.
    if (auto* area = qobject_cast<QAreaSeries*>(series))
        return area->upperSeries();
    return static_cast<QLineSeries*>(series);
}

QFont axisTitleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    return font;
}

}  // namespace

TGraphSheet::TGraphSheet(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    CbxGrafiek = new QComboBox;
    CbxGrafiek->setEditable(true);
    CbxGrafiek->setInsertPolicy(QComboBox::NoInsert);
    CbxGrafiek->setMaxVisibleItems(11);
    QFont bold = CbxGrafiek->font();
    bold.setBold(true);
    CbxGrafiek->setFont(bold);
    for (int g = 0; g < GraphCount; ++g)
        CbxGrafiek->addItem(QString::fromLatin1(GraphTitle(static_cast<TGraph>(g))));
    CbxGrafiek->setMinimumWidth(300);
    // No graph is chosen at first: index -1 with a prompt as the edit text, so the chart starts
    // empty.
    CbxGrafiek->setCurrentIndex(-1);
    CbxGrafiek->setEditText(QStringLiteral("Select a graph"));
    controls->addWidget(CbxGrafiek);
    GrpGrafiek = SituationChoice(this, controls);
    controls->addStretch();
    layout->addLayout(controls);

    auto* chart = new QChart;
    chart->setTitle(QString());
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    const QColor colours[ChartSeriesCount] = {QColor(255, 255, 128), QColor(128, 64, 0),  QColor(0, 0, 128),
                                              QColor(0, 128, 0),     QColor(0, 255, 255), QColor(128, 255, 128),
                                              QColor(Qt::black)};
    for (int s = 0; s < ChartSeriesCount; ++s) {
        QAbstractSeries* series;
        // Slots up to AreaSerie2 are filled areas, the rest lines two pixels wide. Series are
        // added in slot order, so chart->series() can later be indexed by slot.
        if (s <= static_cast<int>(TChartSeries::AreaSerie2)) {
            auto* area = new QAreaSeries;
            area->setUpperSeries(new QLineSeries(area));  // the area series does not own it
            area->setColor(colours[s]);
            // darker(130) divides the fill's brightness by 1.3, so a channel value of 255 becomes
            // about 196.
            area->setBorderColor(colours[s].darker(130));
            series = area;
        } else {
            auto* line = new QLineSeries;
            QPen pen(colours[s]);
            pen.setWidth(2);
            line->setPen(pen);
            series = line;
        }
        chart->addSeries(series);
    }
    auto* bottom = new QValueAxis;
    auto* left = new QValueAxis;
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    // Every series shares the same two axes, which is why axes(Qt::Horizontal).first() later finds
    // the bottom axis.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(bottom);
        series->attachAxis(left);
    }
    for (QValueAxis* axis : {bottom, left}) {
        axis->setTitleFont(axisTitleFont());
        axis->setTitleBrush(Qt::black);
        // Labels are shown as whole numbers.
        axis->setLabelFormat(QStringLiteral("%.0f"));
    }
    Grafiek = new QChartView(chart);
    Grafiek->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(Grafiek, 1);

    connect(CbxGrafiek, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
    // A typed text matching no entry drops a current choice, whose setCurrentIndex(-1) signals and
    // redraws an empty chart; with no choice, each keystroke just redraws the empty chart. A typed
    // text matching an entry does not select it here.
    connect(CbxGrafiek->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (CbxGrafiek->findText(text) < 0 && CbxGrafiek->currentIndex() >= 0)
            CbxGrafiek->setCurrentIndex(-1);
        else if (CbxGrafiek->currentIndex() < 0)
            redraw();
    });
    // Another situation redraws the same graph for that situation.
    connect(GrpGrafiek, &QButtonGroup::idClicked, this, [this] { redraw(); });
    // Series and axes start hidden until a graph is chosen.
    ClearChartSeries();
    for (QAbstractAxis* axis : chart->axes())
        axis->setVisible(false);
    CbxGrafiek->setObjectName(QStringLiteral("CbxGrafiek"));
    GrpGrafiek->setObjectName(QStringLiteral("GrpGrafiek"));
    Grafiek->setObjectName(QStringLiteral("Grafiek"));
    CbxGrafiek->setCurrentIndex(-1);
    CbxGrafiek->setEditText(QStringLiteral("Select a graph"));
}

void TGraphSheet::Draw(const TMvUitvoer& results)
{
    // The results are copied, so redraws from the box or the buttons use them without Draw being
    // called again.
    results_ = results;
    redraw();
}

void TGraphSheet::redraw()
{
    // What cannot be drawn is said as the toolkit says an error in an event: in its box.
    try {
        // Only std::exception is caught; it ends this redraw after the box is shown.
        CbxGrafiekChange();
    } catch (const std::exception& error) {
        Dialogs::showError(QString::fromUtf8(error.what()), this);
    }
}

void TGraphSheet::ClearChartSeries()
{
    QChart* chart = Grafiek->chart();
    for (QAbstractSeries* series : chart->series()) {
        // Each series is emptied and hidden with its legend marker; the chart keeps all its series
        // and axes.
        lineOf(series)->clear();
        // Hidden, not just emptied: an empty area series still draws its edge down to the axis.
        series->setVisible(false);
        for (QLegendMarker* marker : chart->legend()->markers(series))
            marker->setVisible(false);
    }
}

void TGraphSheet::CbxGrafiekChange()
{
    // The box index is the graph's number: its entries were added in TGraph order, from 0 to
    // GraphCount - 1.
    const int graph = CbxGrafiek->currentIndex();
    QChart* chart = Grafiek->chart();
    if (graph < 0) {
        ClearChartSeries();
        for (QAbstractAxis* axis : chart->axes())
            axis->setVisible(false);
        return;
    }
    // Made before anything is cleared: a text that cannot be read ends the drawing there.
    const TGraphPicture picture =
        GraphPicture(results_, static_cast<TGraph>(graph), std::max(0, GrpGrafiek->checkedId()));
    ClearChartSeries();

    for (QAbstractAxis* axis : chart->axes())
        axis->setVisible(true);
    const auto setAxis = [](QValueAxis* axis, const TGraphAxis& shown) {
        axis->setRange(shown.Min, shown.Max);
        axis->setTickType(QValueAxis::TicksDynamic);
        // With dynamic ticks anchored at 0, ticks fall on multiples of the interval: a range of 3
        // to 47 with an interval of 10 ticks at 10, 20, 30 and 40.
        axis->setTickAnchor(0);
        axis->setTickInterval(shown.TickInterval);
        axis->setMinorTickCount(shown.MinorTicks);
        axis->setTitleText(QString::fromStdString(shown.Title));
    };
    setAxis(static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first()), picture.Horizontal);
    setAxis(static_cast<QValueAxis*>(chart->axes(Qt::Vertical).first()), picture.Vertical);

    const QList<QAbstractSeries*> series = chart->series();
    for (const TGraphSeries& shown : picture.Series) {
        // A picture may fill only some slots; the others stay emptied and hidden from the clearing
        // above.
        QAbstractSeries* drawn = series[static_cast<int>(shown.Slot)];
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(shown.Points.size()));
        for (const TGraphPoint& point : shown.Points)
            points.append(QPointF(point.X, point.Y));
        lineOf(drawn)->replace(points);
        drawn->setVisible(true);
        // The name is what the series' legend marker shows; InLegend decides whether that marker
        // is visible while the series itself is drawn.
        drawn->setName(QString::fromStdString(shown.Name));
        for (QLegendMarker* marker : chart->legend()->markers(drawn))
            marker->setVisible(shown.InLegend);
    }
}
