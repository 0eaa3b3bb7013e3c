/*
 * Draws a grid of cells for two levers, the first across and the second upward, each coloured by
 * where its outcome value falls on a five-stop scale, with hatching where a cell has no value.
 * Draw takes the cells in lever-2-fastest order and keeps each column's and row's lever value and
 * the outcome per cell. It also keeps the texts of the lowest and highest cells for the scale's
 * labels, and every later paint and mouse lookup reads these fields. Positions all come from
 * plotArea, whose margins depend on the font and the scale's texts, so cellRect, xOf, yOf and
 * CellAt stay in step after any resize. Painting goes cells, frame, axes with legend, scale, then
 * markers, so the marks sit on top; mouse moves and clicks report cell indices through the view's
 * signals.
 */
#include "workbench/explore/LeverMapView.h"

#include "scenario/ResultTexts.h"
#include "scenario/RoundSteps.h"
#include "scenario/explore/LeverSweep.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// A scale from dark to light that stays readable in grey and for the colour-blind.
const QColor ScaleStops[] = {QColor(68, 1, 84), QColor(59, 82, 139), QColor(33, 145, 140), QColor(94, 201, 98),
                             QColor(253, 231, 37)};
const QColor ReferenceColour(96, 96, 96);
const QColor CurrentColour(224, 128, 0);
const QColor FoundColour(200, 0, 0);
constexpr double ScaleWidth = 16;
constexpr int MaxTicks = 6;

// Blends linearly channel by channel: share 0 gives a, 1 gives b, and 0.5 the midpoint.
QColor mix(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + share * (b.redF() - a.redF())),
                            static_cast<float>(a.greenF() + share * (b.greenF() - a.greenF())),
                            static_cast<float>(a.blueF() + share * (b.blueF() - a.blueF())));
}

// Round values between low and high for a lever axis's ticks, a round step apart: the axis
// spans just the levers' range, so no tick lies beyond it.
std::vector<double> ticksOf(double low, double high)
{
    // An empty or reversed range, or a NaN bound, gives a single tick at low, as for a lever with
    // one value.
    if (!(high > low))
        return {low};
    // At most five gaps before rounding: for 0..100 the step is at least 20, and RoundStepAtLeast
    // may raise it to a round value.
    const double step = RoundStepAtLeast((high - low) / (MaxTicks - 1));
    std::vector<double> ticks;
    // The tolerances let a tick that lands on low or high only by floating error still count; with
    // a step of 20, low 3 and high 97 give ticks 20, 40, 60 and 80.
    for (double tick = std::ceil(low / step - 1e-9) * step; tick <= high + step * 1e-9; tick += step)
        ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
    return ticks;
}

QString tickText(double value)
{
    // Six significant digits keep the tick texts short.
    return QString::number(value, 'g', 6);
}

QString leverTitle(int kind)
{
    return QString::fromStdString(LeverTitle(kind));
}

}  // namespace

TLeverMapView::TLeverMapView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

QSize TLeverMapView::sizeHint() const
{
    return {640, 300};
}

QSize TLeverMapView::minimumSizeHint() const
{
    return {320, 200};
}

void TLeverMapView::Draw(int kind1, int kind2, const std::vector<TMapCell>& cells, int points1, int points2, int row,
                         TMarkers markers)
{
    kind1_ = kind1;
    kind2_ = kind2;
    row_ = row;
    // The cells count as a map only when they fill points1 × points2 exactly; otherwise both
    // counts become 0, values_ stays empty, and the view paints nothing and finds no cell.
    const bool whole = points1 > 0 && points2 > 0 && cells.size() == static_cast<std::size_t>(points1) * points2;
    points1_ = whole ? points1 : 0;
    points2_ = whole ? points2 : 0;
    levers1_.clear();
    levers2_.clear();
    values_.clear();
    lowText_.clear();
    highText_.clear();
    // With lever 2 fastest, cell i*points2 starts column i, and cells 0..points2-1 form column 0,
    // so these loops read each column's lever 1 and each row's lever 2.
    for (int i = 0; i < points1_; ++i)
        levers1_.push_back(cells[static_cast<std::size_t>(i * points2_)].Lever1);
    for (int j = 0; j < points2_; ++j)
        levers2_.push_back(cells[static_cast<std::size_t>(j)].Lever2);
    // Indices rather than values are kept so the scale's end texts can come from those same cells,
    // formatted as the summary table shows them; cells without an outcome are skipped for both
    // ends.
    std::optional<std::size_t> low, high;
    for (std::size_t k = 0; whole && k < cells.size(); ++k) {
        values_.push_back(cells[k].Outcome(row));
        if (!values_.back())
            continue;
        if (!low || *values_.back() < *values_[*low])
            low = k;
        if (!high || *values_.back() > *values_[*high])
            high = k;
    }
    // With no outcome at all, both texts stay empty, which paintScale takes to mean there is no
    // scale.
    if (low) {
        lowText_ = cells[*low].Column[static_cast<std::size_t>(row)];
        highText_ = cells[*high].Column[static_cast<std::size_t>(row)];
    }
    markers_ = std::move(markers);
    // The selection survives a redraw of a map of the same size or larger; the hover is dropped,
    // so the next mouse move emits again.
    if (selected_ >= static_cast<int>(values_.size()))
        selected_ = -1;
    hovered_ = -1;
    update();
}

void TLeverMapView::Select(int index)
{
    selected_ = index >= 0 && index < static_cast<int>(values_.size()) ? index : -1;
    update();
}

std::optional<std::pair<double, double>> TLeverMapView::Scale() const
{
    std::optional<std::pair<double, double>> scale;
    for (const std::optional<double>& value : values_)
        if (value)
            scale = scale ? std::pair {std::min(scale->first, *value), std::max(scale->second, *value)}
                          : std::pair {*value, *value};
    return scale;
}

QColor TLeverMapView::ColourOf(double outcome) const
{
    const std::optional<std::pair<double, double>> scale = Scale();
    const double span = scale ? scale->second - scale->first : 0;
    // A single value, or none, gives the middle of the scale. For example, with a scale of 10..30,
    // outcome 22 gives share 0.6 and at 2.4, so stop 2, and a colour 40% of the way from the third
    // stop to the fourth.
    const double share = span > 0 ? std::clamp((outcome - scale->first) / span, 0.0, 1.0) : 0.5;
    const double at = share * (std::size(ScaleStops) - 1);
    // The min keeps share 1 (at 4) on the last pair of stops, mixing fully into the top stop
    // instead of reading past the array.
    const std::size_t stop = std::min(static_cast<std::size_t>(at), std::size(ScaleStops) - 2);
    return mix(ScaleStops[stop], ScaleStops[stop + 1], at - static_cast<double>(stop));
}

QRectF TLeverMapView::plotArea() const
{
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    // The left margin holds the rotated lever 2 title and a tick text as wide as "-00000.0". The
    // right margin holds the scale bar and its wider end text, at least three lines wide; the
    // bottom holds tick texts, lever 1's title and the legend.
    const double left = line * 1.6 + metrics.horizontalAdvance(QStringLiteral("-00000.0")) + 6;
    const double right = ScaleWidth + 12
                         + std::max({metrics.horizontalAdvance(QString::fromStdString(highText_)),
                                     metrics.horizontalAdvance(QString::fromStdString(lowText_)), line * 3})
                         + 8;
    const double top = line * 1.8;
    const double bottom = line * 3.8 + 8;
    // Each side is at least 1 pixel, so divisions by the plot's size stay finite on a tiny widget.
    return QRectF(left, top, std::max(1.0, width() - left - right), std::max(1.0, height() - top - bottom));
}

QRectF TLeverMapView::cellRect(int i, int j) const
{
    const QRectF plot = plotArea();
    const double w = plot.width() / points1_, h = plot.height() / points2_;
    // Row j counts from the bottom, so lever 2 grows upward.
    return QRectF(plot.left() + i * w, plot.bottom() - (j + 1) * h, w, h);
}

// The cells lie side by side in order; a lever value goes between the first and last cells'
// centres in proportion.
double TLeverMapView::xOf(double lever1) const
{
    // Interpolating between centres rather than edges puts each cell's own lever value at its
    // centre. Levers 0..10 over 5 cells each 100 pixels wide, starting at x 0, have centres 50 and
    // 450, so lever 5 lands at 250. A negative span, from falling levers, works the same way.
    const QRectF first = cellRect(0, 0), last = cellRect(points1_ - 1, 0);
    const double span = levers1_.back() - levers1_.front();
    // With one distinct value, every lever maps to the first centre.
    return span != 0
               ? first.center().x() + (lever1 - levers1_.front()) / span * (last.center().x() - first.center().x())
               : first.center().x();
}

double TLeverMapView::yOf(double lever2) const
{
    // The last row's centre lies above the first's, so y falls as lever 2 rises.
    const QRectF first = cellRect(0, 0), last = cellRect(0, points2_ - 1);
    const double span = levers2_.back() - levers2_.front();
    return span != 0
               ? first.center().y() + (lever2 - levers2_.front()) / span * (last.center().y() - first.center().y())
               : first.center().y();
}

std::optional<QPointF> TLeverMapView::toView(double lever1, double lever2) const
{
    if (values_.empty())
        return std::nullopt;
    const QPointF point(xOf(lever1), yOf(lever2));
    // Pairs a little beyond the levers' range still show while they fall inside the outer cells;
    // the half pixel takes in points lying on the border itself.
    const QRectF plot = plotArea().adjusted(-0.5, -0.5, 0.5, 0.5);
    return plot.contains(point) ? std::optional(point) : std::nullopt;
}

QPointF TLeverMapView::CentreOf(int index) const
{
    if (index < 0 || index >= static_cast<int>(values_.size()))
        return {};
    // For example, with points2_ of 3, index 7 is column 2, row 1.
    return cellRect(index / points2_, index % points2_).center();
}

int TLeverMapView::CellAt(const QPointF& position) const
{
    const QRectF plot = plotArea();
    if (values_.empty() || !plot.contains(position))
        return -1;
    // The clamp keeps a position on the plot's right or top edge, which would compute column
    // points1_ or row points2_, inside the last cell.
    const int i = std::clamp(static_cast<int>((position.x() - plot.left()) / plot.width() * points1_), 0, points1_ - 1);
    const int j =
        std::clamp(static_cast<int>((plot.bottom() - position.y()) / plot.height() * points2_), 0, points2_ - 1);
    return i * points2_ + j;
}

void TLeverMapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Nothing is drawn before a whole map arrives; the widget's Base role fills the background.
    if (values_.empty())
        return;
    const QRectF plot = plotArea();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRectF(plot.left(), 0, plot.width(), plot.top()), Qt::AlignCenter,
                     QString::fromStdString(OutcomeTitle(row_)));

    // The cells edge to edge, without antialiasing seams; a gap is hatched.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < points1_; ++i)
        for (int j = 0; j < points2_; ++j) {
            const std::optional<double>& value = values_[static_cast<std::size_t>(i * points2_ + j)];
            // Growing each cell by half a pixel to the right and down overlaps its neighbours, so
            // no background line shows between them.
            const QRectF rect = cellRect(i, j).adjusted(0, 0, 0.5, 0.5);
            if (value)
                painter.fillRect(rect, ColourOf(*value));
            else
                painter.fillRect(rect, QBrush(QColor(160, 160, 160), Qt::BDiagPattern));
        }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    // Markers come last, so rings, cross and contour lie over the cells and the frame.
    paintAxes(painter, plot);
    paintScale(painter, plot);
    paintMarkers(painter);
}

void TLeverMapView::paintAxes(QPainter& painter, const QRectF& plot) const
{
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    painter.setPen(palette().color(QPalette::Text));
    // The min and max are needed because the levers may fall from first to last; ticks are placed
    // through xOf, so they line up with the cells either way.
    for (double tick :
         ticksOf(std::min(levers1_.front(), levers1_.back()), std::max(levers1_.front(), levers1_.back()))) {
        const double x = xOf(tick);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        painter.drawText(QRectF(x - 40, plot.bottom() + 4, 80, line), Qt::AlignHCenter | Qt::AlignTop, tickText(tick));
    }
    for (double tick :
         ticksOf(std::min(levers2_.front(), levers2_.back()), std::max(levers2_.front(), levers2_.back()))) {
        const double y = yOf(tick);
        painter.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
        painter.drawText(QRectF(0, y - line / 2, plot.left() - 6, line), Qt::AlignRight | Qt::AlignVCenter,
                         tickText(tick));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4 + line, plot.width(), line), Qt::AlignCenter,
                     leverTitle(kind1_));
    painter.save();
    // The lever 2 title is turned a quarter turn to the left near the widget's left edge, centred
    // on the plot's height.
    painter.translate(line * 0.2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter, leverTitle(kind2_));
    painter.restore();

    // What the marks mean, under the lever's title, each drawn as on the map.
    const struct {
        const char* name;
        bool shown;
    } legend[] = {{"Reference", true},
                  {"Alternatives", markers_.Current.has_value()},
                  {"Found", markers_.Found.has_value()},
                  {"Target", !markers_.Contour.empty()}};
    // Reference is always listed; the other entries appear only when the markers hold them, and
    // each entry moves x on by its symbol, its text and a gap.
    double x = plot.left();
    const double y = plot.bottom() + 8 + 2 * line;
    for (const auto& entry : legend) {
        if (!entry.shown)
            continue;
        const QString name = QString::fromLatin1(entry.name);
        const QPointF symbol(x + 6, y + line / 2);
        // The symbol is chosen by the entry's name to match how paintMarkers draws that mark,
        // though legend rings are smaller.
        if (name == QLatin1String("Reference"))
            paintRing(painter, symbol, ReferenceColour, 5);
        else if (name == QLatin1String("Alternatives"))
            paintRing(painter, symbol, CurrentColour, 5);
        else if (name == QLatin1String("Found"))
            paintCross(painter, symbol);
        else
            paintContourLine(painter, symbol - QPointF(6, 0), symbol + QPointF(6, 0));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRectF(x + 16, y, metrics.horizontalAdvance(name) + 2, line), Qt::AlignVCenter, name);
        x += 16 + metrics.horizontalAdvance(name) + 18;
    }
}

void TLeverMapView::paintScale(QPainter& painter, const QRectF& plot) const
{
    // lowText_ is empty only when no cell had a value, and then there is no range to show.
    if (lowText_.empty())
        return;
    const QRectF bar(plot.right() + 12, plot.top(), ScaleWidth, plot.height());
    // The gradient runs from bottom to top with the same stops, evenly spaced, as ColourOf. A
    // cell's colour therefore matches a height on the bar, with the highest value's text at the
    // top and the lowest's at the bottom.
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    for (std::size_t k = 0; k < std::size(ScaleStops); ++k)
        gradient.setColorAt(static_cast<double>(k) / (std::size(ScaleStops) - 1), ScaleStops[k]);
    painter.fillRect(bar, gradient);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar);
    painter.setPen(palette().color(QPalette::Text));
    const double line = QFontMetricsF(font()).height();
    const double left = bar.right() + 4;
    painter.drawText(QRectF(left, bar.top(), width() - left, line), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(highText_));
    painter.drawText(QRectF(left, bar.bottom() - line, width() - left, line), Qt::AlignLeft | Qt::AlignBottom,
                     QString::fromStdString(lowText_));
}

void TLeverMapView::paintMarkers(QPainter& painter) const
{
    // Contour segments are given in lever values and drawn first, under the selection and the
    // rings.
    for (const TMapSegment& segment : markers_.Contour)
        paintContourLine(painter, QPointF(xOf(segment.x1), yOf(segment.y1)), QPointF(xOf(segment.x2), yOf(segment.y2)));
    if (selected_ >= 0) {
        painter.setBrush(Qt::NoBrush);
        const QRectF cell = cellRect(selected_ / points2_, selected_ % points2_);
        // A wide white outline under a thin black one shows the selected cell on dark and light
        // colours alike.
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(cell);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(cell);
    }
    const auto ring = [&](const std::optional<std::pair<double, double>>& pair, const QColor& colour, double radius) {
        if (pair)
            if (const std::optional<QPointF> at = toView(pair->first, pair->second))
                paintRing(painter, *at, colour, radius);
    };
    ring(markers_.Reference, ReferenceColour, 6);
    // toView drops the reference and current rings when their pair lies off the plot; the current
    // ring is larger, so both show when the pairs coincide.
    ring(markers_.Current, CurrentColour, 9);
    // Found is a cell index and is drawn only when it names one of the cells.
    if (markers_.Found && *markers_.Found >= 0 && *markers_.Found < static_cast<int>(values_.size()))
        paintCross(painter, CentreOf(*markers_.Found));
}

// Each mark on a white edge: seen on every colour of the scale.
void TLeverMapView::paintRing(QPainter& painter, const QPointF& at, const QColor& colour, double radius)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(at, radius, radius);
    painter.setPen(QPen(colour, 2));
    painter.drawEllipse(at, radius, radius);
}

void TLeverMapView::paintCross(QPainter& painter, const QPointF& at)
{
    // For each diagonal, the wide white stroke goes first and the narrow red one over it.
    for (const auto& [colour, width] : {std::pair {QColor(Qt::white), 4.0}, std::pair {FoundColour, 2.0}}) {
        painter.setPen(QPen(colour, width));
        painter.drawLine(at + QPointF(-5, -5), at + QPointF(5, 5));
        painter.drawLine(at + QPointF(-5, 5), at + QPointF(5, -5));
    }
}

void TLeverMapView::paintContourLine(QPainter& painter, const QPointF& from, const QPointF& to)
{
    // Round caps let joined segments meet without notches; the white stroke under the black one
    // keeps the line visible on every colour.
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

void TLeverMapView::mouseMoveEvent(QMouseEvent* event)
{
    hover(CellAt(event->position()));
}

void TLeverMapView::mousePressEvent(QMouseEvent* event)
{
    // Only a left click picks a cell; a click off the cells emits nothing.
    if (event->button() != Qt::LeftButton)
        return;
    if (const int index = CellAt(event->position()); index >= 0)
        emit cellClicked(index);
}

void TLeverMapView::leaveEvent(QEvent*)
{
    hover(-1);
}

void TLeverMapView::hover(int index)
{
    // A signal goes out only when the cell under the mouse changes, so moving within one cell
    // sends nothing; leaving sends -1.
    if (index == hovered_)
        return;
    hovered_ = index;
    emit cellHovered(index);
}
