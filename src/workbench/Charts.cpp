// The Graphs sheet: seven graphs of the half-day tables, one situation at a time, on a
// vertical scale common to the three situations.

#include "workbench/MainWindow.h"

#include "scenario/NumberText.h"
#include "scenario/ResultTexts.h"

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
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One selectable graph: its combo text, the 1-based range of detail columns it draws, the vertical
// tick interval that also rounds the scale, and the vertical axis title.
struct TGraph {
    const char* item;
    int firstColumn, lastColumn;
    double step;
    const char* unit;
};

const TGraph Graphs[7] = {
    {"Grass allowance and biomass", 1, 4, 200, "kg dm/ha"},
    {"Grass allowance above 5 cm", 1, 4, 200, "kg dm/ha"},
    {"Grass allowance above mowing level", 1, 4, 200, "kg dm/ha"},
    {"Relative intake of grass", 7, 7, 10, "%"},
    {"Intake of grass per cow", 8, 8, 5, "kg dm"},
    {"Polluted surface of plot", 9, 10, 1000, "m2"},
    {"Milkproduction (FPCM)", 11, 11, 5, "kg/cow"},
};

// Positions in chart->series(): CreateGraphSheet adds the series in exactly this order, and the
// drawing code indexes the list by these names.
enum TSeries { AreaSerie1, AreaSerie2, LineSerie1, LineSerie2, LineSerie3, LineSerie4, Nullijn, SeriesCount };

// Sums per situation, series slot 1..4 and half day, as 32-bit reals.
using TGraphData = std::array<std::array<std::array<float, MaxHalfDay + 1>, 5>, 3>;

// The points of an area series live in its upper line, so clearing or replacing points goes
// through that line.
QLineSeries* lineOf(QAbstractSeries* series)
{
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

} // namespace

QWidget* TFrmHoofdFormulier::CreateGraphSheet()
{
    auto* sheet = new QWidget;
    auto* layout = new QVBoxLayout(sheet);
    auto* controls = new QHBoxLayout;
    CbxGrafiek = new QComboBox;
    // Editable without inserting, so the combo can show a prompt while nothing is selected and
    // typed text never adds an item.
    CbxGrafiek->setEditable(true);
    CbxGrafiek->setInsertPolicy(QComboBox::NoInsert);
    CbxGrafiek->setMaxVisibleItems(11);
    QFont bold = CbxGrafiek->font();
    bold.setBold(true);
    CbxGrafiek->setFont(bold);
    for (const TGraph& graph : Graphs)
        CbxGrafiek->addItem(QString::fromLatin1(graph.item));
    CbxGrafiek->setMinimumWidth(300);
    CbxGrafiek->setCurrentIndex(-1);
    CbxGrafiek->setEditText(QStringLiteral("Select a graph"));
    controls->addWidget(CbxGrafiek);
    GrpGrafiek = SituationChoice(sheet, controls);
    controls->addStretch();
    layout->addLayout(controls);

    auto* chart = new QChart;
    chart->setTitle(QString());
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    const QColor colours[SeriesCount] = {QColor(255, 255, 128), QColor(128, 64, 0),    QColor(0, 0, 128),
                                         QColor(0, 128, 0),     QColor(0, 255, 255),   QColor(128, 255, 128),
                                         QColor(Qt::black)};
    // Two filled areas, four lines of width 2 and a black zero line, added in TSeries order.
    for (int s = 0; s < SeriesCount; ++s) {
        QAbstractSeries* series;
        if (s <= AreaSerie2) {
            auto* area = new QAreaSeries;
            area->setUpperSeries(new QLineSeries(area));  // the area series does not own it
            area->setColor(colours[s]);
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
    // All series share the two axes, so one range covers every series drawn.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(bottom);
        series->attachAxis(left);
    }
    for (QValueAxis* axis : {bottom, left}) {
        axis->setTitleFont(axisTitleFont());
        axis->setTitleBrush(Qt::black);
        axis->setLabelFormat(QStringLiteral("%.0f"));
    }
    Grafiek = new QChartView(chart);
    Grafiek->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(Grafiek, 1);

    // Choosing a graph or a situation redraws through guarded, so a failure in CbxGrafiekChange
    // stays inside that call.
    connect(CbxGrafiek, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { CbxGrafiekChange(); }); });
    connect(CbxGrafiek->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // Typing text that matches no item drops the selection, whose index change then blanks the
        // graph; typing while nothing is selected redraws directly.
        if (CbxGrafiek->findText(text) < 0 && CbxGrafiek->currentIndex() >= 0)
            CbxGrafiek->setCurrentIndex(-1);
        else if (CbxGrafiek->currentIndex() < 0)
            guarded([this] { CbxGrafiekChange(); });
    });
    connect(GrpGrafiek, &QButtonGroup::idClicked, this, [this] { guarded([this] { CbxGrafiekChange(); }); });
    // The sheet opens blank: series hidden and axes hidden until a graph is chosen.
    ClearChartSeries();
    for (QAbstractAxis* axis : chart->axes())
        axis->setVisible(false);
    return sheet;
}

void TFrmHoofdFormulier::ClearChartSeries()
{
    QChart* chart = Grafiek->chart();
    for (QAbstractSeries* series : chart->series()) {
        lineOf(series)->clear();
        // Hidden, not just emptied: an empty area series still draws its edge down to the axis.
        series->setVisible(false);
        // Their legend entries go too, or hidden series would still be listed.
        for (QLegendMarker* marker : chart->legend()->markers(series))
            marker->setVisible(false);
    }
}

void TFrmHoofdFormulier::CbxGrafiekChange()
{
    // Graph number counted from 1; 0 means nothing selected.
    const int g = CbxGrafiek->currentIndex() + 1;
    // With no situation checked (-1) the first situation is drawn.
    const int selected = std::max(0, GrpGrafiek->checkedId());
    QChart* chart = Grafiek->chart();
    if (g == 0) {
        ClearChartSeries();
        for (QAbstractAxis* axis : chart->axes())
            axis->setVisible(false);
        return;
    }
    const TGraph& graph = Graphs[g - 1];

    // The texts the detail tables show, read first: an unreadable one ends the drawing before
    // anything is cleared.
    const TMvUitvoer& results = scenario_.CurrentResults();
    // Values are summed per situation, slot (one per drawn column, from 1) and half day. For graph
    // 6, slot 3 also collects both columns: 300 m2 and 200 m2 give 500.
    TGraphData data{};
    int last[3] = {0, 0, 0};
    int lastAll = 0;
    for (int s = 0; s < 3; ++s) {
        int slot = 0;
        for (int col = graph.firstColumn; col <= graph.lastColumn; ++col) {
            ++slot;
            const auto& texts = (results.*DetailColumns[static_cast<std::size_t>(col - 1)].Texts)[s];
            for (int h = 0; h <= MaxHalfDay; ++h) {
                const std::string& text = texts[h];
                float v = 0;
                if (!text.empty()) {
                    v = StrToSingle(text);
                    // lastAll is the latest half day with text in any situation, last[s] the
                    // latest in situation s, as h only rises.
                    lastAll = std::max(lastAll, h);
                    last[s] = h;
                }
                data[s][slot][h] += v;
                if (g == 6)
                    data[s][3][h] += v;
            }
        }
    }
    ClearChartSeries();

    // Both bounds start at 0, so the scale always includes zero.
    double lo = 0, hi = 0;
    for (int s = 0; s < 3; ++s) {
        int slot = 0;
        for (int col = graph.firstColumn; col <= graph.lastColumn; ++col) {
            ++slot;
            for (int h = 0; h <= lastAll; ++h) {
                float v = data[s][slot][h];
                // Only the slots the graph plots count for the scale: 1 and 3 for graph 2, 2 and 4
                // for graph 3, and the slot-3 total for graph 6.
                if ((g == 2 && slot != 1 && slot != 3) || (g == 3 && slot != 2 && slot != 4))
                    v = 0;
                if (g == 6)
                    v = data[s][3][h];
                lo = std::min(lo, static_cast<double>(v));
                hi = std::max(hi, static_cast<double>(v));
            }
        }
    }
    // Bounds go out to whole steps, and a top already on a step gains one more: step 200 turns 730
    // into 800 and 800 into 1000; a bottom of -150 on graph 1 or 2 becomes -200.
    const double d = graph.step;
    if (g == 1 || g == 2)
        lo = (lo < 0 ? std::trunc(lo / d) - 1 : std::trunc(lo / d)) * d;
    else
        lo = 0;
    hi = (hi > 0 ? std::trunc(hi / d) + 1 : std::trunc(hi / d)) * d;

    for (QAbstractAxis* axis : chart->axes())
        axis->setVisible(true);
    auto* bottom = static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first());
    auto* left = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
    // The horizontal range runs to the last half day of any situation, so switching situations
    // keeps the scale.
    bottom->setRange(0, lastAll);
    // One label per half day while they fit; beyond that every second or fifth one.
    bottom->setTickType(QValueAxis::TicksDynamic);
    bottom->setTickAnchor(0);
    // For example 30 half days gives a label every 2.
    bottom->setTickInterval(lastAll <= 20 ? 1 : lastAll <= 40 ? 2 : 5);
    bottom->setTitleText(QStringLiteral("Half days of grazing"));
    left->setRange(lo, hi);
    left->setTickType(QValueAxis::TicksDynamic);
    left->setTickAnchor(0);
    left->setTickInterval(d);
    left->setMinorTickCount(4);
    left->setTitleText(QString::fromLatin1(graph.unit));

    const QList<QAbstractSeries*> series = chart->series();
    const auto title = [](int col) {
        const TDetailColumn& column = DetailColumns[static_cast<std::size_t>(col - 1)];
        return QString::fromLatin1(column.Head0) + QLatin1Char(' ') + QString::fromLatin1(column.Head1);
    };
    // A series the graph uses: shown, titled and, unless it is the zero line, in the legend.
    const auto use = [&](int which, const QString& name, bool inLegend) {
        series[which]->setVisible(true);
        series[which]->setName(name);
        for (QLegendMarker* marker : chart->legend()->markers(series[which]))
            marker->setVisible(inLegend);
    };
    // Plots the checked situation from half day `from` to its last one; zero draws a flat line at
    // 0 over the same half days.
    const auto fill = [&](int which, const QString& name, int slot, int from, bool inLegend, bool zero = false) {
        QList<QPointF> points;
        for (int h = from; h <= last[selected]; ++h)
            points.append(QPointF(h, zero ? 0.0 : data[selected][slot][h]));
        lineOf(series[which])->replace(points);
        use(which, name, inLegend);
    };
    // Graphs 2 and 3 fill the areas of slots g-1 and g+1 (graph 2: columns 1 and 3), with the zero
    // line left out of the legend.
    if (g == 2 || g == 3) {
        fill(AreaSerie1, title(g - 1), g - 1, 0, true);
        fill(AreaSerie2, title(g + 1), g + 1, 0, true);
        fill(Nullijn, QString(), 0, 0, false, true);
    } else if (g == 6) {
        // The first area is the total of both columns, titled after column 10; the second is
        // column 9 alone.
        fill(AreaSerie1, title(10), 3, 0, true);
        fill(AreaSerie2, title(9), 1, 0, true);
    } else {
        // Line graphs start at half day 1. When the situation has nothing after half day 0, the
        // lines stay empty but listed in the legend.
        if (last[selected] > 0)
            fill(Nullijn, QString(), 0, 1, false, true);
        int slot = 0;
        for (int col = graph.firstColumn; col <= graph.lastColumn; ++col) {
            ++slot;
            if (last[selected] > 0)
                fill(LineSerie1 + slot - 1, title(col), slot, 1, true);
            else
                use(LineSerie1 + slot - 1, title(col), true);
        }
    }
}
