#pragma once
// TLeverMapView: a map of two levers drawn as coloured cells, lever 1 across and lever 2 up,
// one outcome row by a colour scale shown beside it. A cell whose calculation raised an error
// is a gap. Marked: the reference pair, the current alternatives' pair, a cell found by goal
// seeking, the selected cell and the goal's target as a contour line. The mouse hovers over
// the cells and clicks one.

#include "scenario/explore/LeverMap.h"

#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class TLeverMapView : public QWidget {
    Q_OBJECT

public:
    explicit TLeverMapView(QWidget* parent = nullptr);

    struct TMarkers {
        std::optional<std::pair<double, double>> Reference;
        std::optional<std::pair<double, double>> Current;
        std::optional<int> Found;  // a cell
        std::vector<TMapSegment> Contour;
    };
    // The cells as TLeverMap::Map gives them, lever 2 fastest.
    void Draw(int kind1, int kind2, const std::vector<TMapCell>& cells, int points1, int points2, int row,
              TMarkers markers);

    // The cell selected; -1 for none.
    int Selected() const { return selected_; }
    void Select(int index);
    const TMarkers& Markers() const { return markers_; }
    // The colour scale: the outcome's lowest and highest value over the cells, and the colour
    // of a value on it.
    std::optional<std::pair<double, double>> Scale() const;
    QColor ColourOf(double outcome) const;
    // Where a cell's centre is drawn, and the cell at a position; -1 away from the cells.
    QPointF CentreOf(int index) const;
    int CellAt(const QPointF& position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The cell under the mouse as it moves; -1 when it leaves the cells.
    void cellHovered(int index);
    // A cell clicked, to be selected.
    void cellClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRectF plotArea() const;
    QRectF cellRect(int i, int j) const;
    // A pair of lever values in the plot; nothing outside the cells' range.
    std::optional<QPointF> toView(double lever1, double lever2) const;
    double xOf(double lever1) const;
    double yOf(double lever2) const;
    void paintAxes(QPainter& painter, const QRectF& plot) const;
    void paintScale(QPainter& painter, const QRectF& plot) const;
    void paintMarkers(QPainter& painter) const;
    static void paintRing(QPainter& painter, const QPointF& at, const QColor& colour, double radius);
    static void paintCross(QPainter& painter, const QPointF& at);
    static void paintContourLine(QPainter& painter, const QPointF& from, const QPointF& to);
    void hover(int index);

    int kind1_ = 0, kind2_ = 0, row_ = 0;
    int points1_ = 0, points2_ = 0;
    std::vector<double> levers1_, levers2_;      // per column and per row of cells
    std::vector<std::optional<double>> values_;  // the outcome per cell
    std::string lowText_, highText_;             // the scale's ends as the summary table shows them
    TMarkers markers_;
    int selected_ = -1;
    int hovered_ = -1;
};
