/*
 * Builds the two-lever map page. Two combo boxes pick the lever kinds, spin edits give each
 * lever's range and number of points, and a third combo box picks the outcome drawn. Follow runs
 * on show and when the scenario changes. It records the scenario revision, builds a TLeverMap in
 * newMap, and then calculate asks that map for its cells, gives them to the table model, runs any
 * stored seek again, redraws the chart and restores the selection. Range edits go through a
 * single-shot timer with a zero interval; Seek and Export run a pending calculation first. The
 * select method keeps the chart's selection and the table's selection in step.
 */
#include "workbench/explore/ExploreMap.h"

#include "scenario/CsvTables.h"
#include "scenario/ResultTexts.h"
#include "scenario/Scenario.h"
#include "scenario/explore/ExploreCsv.h"
#include "scenario/explore/GoalSeek.h"
#include "scenario/explore/LeverSweep.h"
#include "ui/BusyCursor.h"
#include "ui/CsvFiles.h"
#include "ui/FileFolders.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/explore/ExploreControls.h"
#include "workbench/explore/LeverMapView.h"
#include "workbench/explore/MapTableModel.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using namespace ExploreControls;

namespace {

// The outcome the map draws when the window first opens.
constexpr int DefaultMapOutcome = srAverageGrassIntake;

// A lever and its value as the read-out and the goal's answer say it: "Paddock size 2.0 (ha)".
std::string leverText(int kind, const std::string& text)
{
    // The kind indexes AlternativeKindTexts directly, so it must be one of that list's positions,
    // as the lever combo boxes are filled from that same list.
    return std::string(AlternativeKindTexts[static_cast<std::size_t>(kind)]) + " " + text + " "
           + SummaryUnit(SummaryRowOfKind(kind));
}

}  // namespace

TExploreMap::TExploreMap(const TScenario& scenario, QWidget* parent) : QWidget(parent), scenario_(scenario)
{
    createControls();
    // Edits of the ranges come key by key: the map is calculated once they have all arrived.
    mapTimer_.setSingleShot(true);
    // Each changed signal restarts the timer, so a burst of changes handled in one pass of the
    // event loop leads to a single calculate.
    mapTimer_.setInterval(0);
    connect(&mapTimer_, &QTimer::timeout, this, [this] { calculate(); });
}

TExploreMap::~TExploreMap() = default;

void TExploreMap::createControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* levers = new QGridLayout;
    // The fields are references to the member pointers, so assigning row.kind and the others sets
    // the members themselves.
    const struct {
        const char* title;
        QComboBox*& kind;
        TSpinEdit*& from;
        TSpinEdit*& to;
        TSpinEdit*& points;
    } rows[] = {{"Alternative 1", CbxMapLever1, SpeMapFrom1, SpeMapTo1, SpeMapPoints1},
                {"Alternative 2", CbxMapLever2, SpeMapFrom2, SpeMapTo2, SpeMapPoints2}};
    int line = 0;
    for (const auto& row : rows) {
        row.kind = new QComboBox;
        // Item indexes equal kind numbers; newMap passes currentIndex on as the kind.
        for (const char* kind : AlternativeKindTexts)
            row.kind->addItem(QString::fromLatin1(kind));
        // Numbers are typed as in the sheets' fields: a comma is a decimal point.
        row.from = new TSpinEdit;
        row.to = new TSpinEdit;
        row.points = new TSpinEdit;
        // A lever is mapped over 1 to MaxMapPoints points.
        row.points->setMinValue(1);
        row.points->setMaxValue(MaxMapPoints);
        row.points->setValue(DefaultMapPoints);
        for (TSpinEdit* box : {row.from, row.to, row.points})
            box->setMinimumWidth(80);
        levers->addWidget(Caption(QString::fromLatin1(row.title), true), line, 0);
        levers->addWidget(row.kind, line, 1);
        levers->addWidget(Caption(QStringLiteral("from")), line, 2);
        levers->addWidget(row.from, line, 3);
        levers->addWidget(Caption(QStringLiteral("to")), line, 4);
        levers->addWidget(row.to, line, 5);
        levers->addWidget(Caption(QStringLiteral("points")), line, 6);
        levers->addWidget(row.points, line, 7);
        ++line;
    }
    CbxMapOutcome = new QComboBox;
    FillOutcomeList(CbxMapOutcome, false);
    SelectRow(CbxMapOutcome, DefaultMapOutcome);
    levers->addWidget(Caption(QStringLiteral("Outcome"), true), line, 0);
    levers->addWidget(CbxMapOutcome, line, 1);
    // The empty column 8 takes all the spare width, so the lever fields keep their sizes at the
    // left.
    levers->setColumnStretch(8, 1);
    layout->addLayout(levers);

    LblMapStatus = new QLabel;
    LblMapStatus->setWordWrap(true);
    LblMapStatus->setVisible(false);
    layout->addWidget(LblMapStatus);

    auto* splitter = new QSplitter(Qt::Vertical);
    ChtMap = new TLeverMapView;
    table_ = new TMapTableModel(this);
    GrdMap = new QTableView;
    GrdMap->setModel(table_);
    GrdMap->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdMap->setSelectionMode(QAbstractItemView::SingleSelection);
    GrdMap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdMap->verticalHeader()->setDefaultSectionSize(18);
    splitter->addWidget(ChtMap);
    splitter->addWidget(GrdMap);
    // The chart gets three parts of the height for every one part the table gets.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    LblCell = new QLabel;
    // One line of text plus 4 pixels, so the label keeps its height while empty and the layout
    // does not jump when a cell is hovered.
    LblCell->setMinimumHeight(LblCell->fontMetrics().height() + 4);
    layout->addWidget(LblCell);
    layout->setContentsMargins(6, 6, 6, 6);

// Each control's object name is its member's name.
#define NAME(id) id->setObjectName(QStringLiteral(#id))
    NAME(CbxMapLever1), NAME(SpeMapFrom1), NAME(SpeMapTo1), NAME(SpeMapPoints1), NAME(CbxMapLever2);
    NAME(SpeMapFrom2), NAME(SpeMapTo2), NAME(SpeMapPoints2), NAME(CbxMapOutcome), NAME(LblMapStatus);
    NAME(ChtMap), NAME(GrdMap), NAME(LblCell);
#undef NAME

    const auto mapSoon = [this] { mapTimer_.start(); };
    for (QComboBox* kind : {CbxMapLever1, CbxMapLever2})
        connect(kind, &QComboBox::activated, this, [this] {
            // A new kind needs a new map with that kind's full range, calculated at once rather
            // than through the timer. QComboBox::activated fires only on the user's choice, so
            // setting the kinds in Follow does not land here.
            newMap(true);
            calculate();
        });
    for (TSpinEdit* box : {SpeMapFrom1, SpeMapTo1, SpeMapPoints1, SpeMapFrom2, SpeMapTo2, SpeMapPoints2})
        connect(box, &TSpinEdit::changed, this, mapSoon);
    // Only redraws: every cell already holds every outcome row, so picking another outcome needs
    // no new calculation.
    connect(CbxMapOutcome, &QComboBox::currentIndexChanged, this, [this] { draw(); });
    connect(ChtMap, &TLeverMapView::cellHovered, this, [this](int index) { showCell(index); });
    connect(ChtMap, &TLeverMapView::cellClicked, this, [this](int index) { select(index); });
    connect(GrdMap->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { select(current.isValid() ? current.row() : -1); });
}

void TExploreMap::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Follow();
}

void TExploreMap::Follow()
{
    // While hidden, nothing is done; showEvent calls Follow again.
    if (!isVisible())
        return;  // the next time it is shown
    // Inputs that could not be read are tried again only when they change.
    if (revision_ == scenario_.Revision())
        return;
    // A box open in the main window belongs to an edit still running.
    if (revision_ && QApplication::activeModalWidget())
        return;
    // The combo boxes are set from the scenario only for the first map; later the user's choice of
    // kinds stands.
    if (!revision_) {
        // At first the levers the alternatives change, when they are two.
        const auto kindOf = [](int index, int otherwise) {
            // A scenario index outside the kinds falls back to the given kind: 1 for the first
            // lever, the first lever's kind for the second.
            return index >= 0 && index < AlternativeKindCount ? index : otherwise;
        };
        const int kind1 = kindOf(scenario_.List(TListId::CbxAlt1).Index, 1);
        int kind2 = kindOf(scenario_.List(TListId::CbxAlt2).Index, kind1);
        if (kind2 == kind1)
            kind2 = kind1 == 1 ? 4 : 1;
        CbxMapLever1->setCurrentIndex(kind1);
        CbxMapLever2->setCurrentIndex(kind2);
    }
    // The range is reset to the field limits only for the first map; later revisions keep the
    // typed range.
    newMap(!revision_.has_value());
    calculate();
}

void TExploreMap::newMap(bool resetRange)
{
    // The revision is recorded before the map is built, so a scenario that fails is not tried
    // again until its revision changes.
    revision_ = scenario_.Revision();
    // Reset first, so a failed build leaves no map and calculate then shows no cells.
    map_.reset();
    try {
        TBusyCursor busy;
        map_.emplace(scenario_, CbxMapLever1->currentIndex(), CbxMapLever2->currentIndex());
    } catch (const std::exception& error) {
        LblMapStatus->setText(QString::fromUtf8(error.what()));
        LblMapStatus->setVisible(true);
        // After a failure the range fields keep their old setup.
        return;
    }
    LblMapStatus->setVisible(false);
    SetUpRange(SpeMapFrom1, SpeMapTo1, map_->Field1(), resetRange);
    SetUpRange(SpeMapFrom2, SpeMapTo2, map_->Field2(), resetRange);
}

void TExploreMap::calculate()
{
    // Stops a pending timer, so a direct call is not followed by a second calculation.
    mapTimer_.stop();
    std::vector<TMapCell> cells;
    // The point counts are kept with the cells, so draw and the contour use the grid the cells
    // were computed on even after the fields change.
    points1_ = static_cast<int>(SpeMapPoints1->value());
    points2_ = static_cast<int>(SpeMapPoints2->value());
    if (map_) {
        try {
            TBusyCursor busy;
            cells = map_->Map(SpeMapFrom1->value(), SpeMapTo1->value(), points1_, SpeMapFrom2->value(),
                              SpeMapTo2->value(), points2_);
        } catch (const std::exception& error) {
            // After an error the cells stay empty, so the table and chart are cleared.
            LblMapStatus->setText(QString::fromUtf8(error.what()));
            LblMapStatus->setVisible(true);
        }
    }
    // The pair selected stays selected when the new map has it, unless a seek finds another.
    std::optional<std::pair<std::string, std::string>> selected;
    // The selection is matched by the two lever texts, because indexes shift when the ranges or
    // point counts change. For example, a pair at index 7 that sits at index 12 in the new cells
    // gives kept = 12.
    if (const int index = ChtMap->Selected(); index >= 0 && index < table_->rowCount()) {
        const TMapCell& cell = table_->Cells()[static_cast<std::size_t>(index)];
        selected = std::pair {cell.LeverText1, cell.LeverText2};
    }
    const auto same = std::find_if(cells.begin(), cells.end(), [&](const TMapCell& cell) {
        return selected && cell.LeverText1 == selected->first && cell.LeverText2 == selected->second;
    });
    const int kept = same == cells.end() ? -1 : static_cast<int>(std::distance(cells.begin(), same));
    table_->SetMap(CbxMapLever1->currentIndex(), CbxMapLever2->currentIndex(), std::move(cells));
    FitColumnsToHeadings(GrdMap);
    seek();
    draw();
    // The old index means nothing in the new cells; clearing it first makes select set the chart
    // and the table afresh.
    ChtMap->Select(-1);
    // A cell found by a seek wins over the cell kept from before.
    select(found_ ? static_cast<int>(*found_) : kept);
    emit changed();
}

void TExploreMap::Seek(int row, double target)
{
    // Ranges still being typed first: the answer is about the map the fields show.
    if (mapTimer_.isActive())
        calculate();
    // The stored request is run again by every later calculate, through seek.
    seekRequest_ = {row, target};
    // The map shows the outcome the target is about.
    SelectRow(CbxMapOutcome, row);
    seek();
    draw();
    if (found_)
        select(static_cast<int>(*found_));
    emit changed();
}

void TExploreMap::ClearSeek()
{
    // With no seek to clear, nothing is redrawn and no signal is sent.
    if (!seekRequest_)
        return;
    seekRequest_.reset();
    seek();
    draw();
    emit changed();
}

void TExploreMap::seek()
{
    // The results are cleared first, so without a request, a map or cells there is no marker and
    // the message is empty.
    found_.reset();
    goalMessage_.clear();
    if (!seekRequest_ || !map_ || table_->Cells().empty())
        return;
    const auto [row, target] = *seekRequest_;
    const std::vector<TMapCell>& cells = table_->Cells();
    // NearestPairReaching gives an index into the cells, or nothing when no cell reaches the
    // target.
    found_ = NearestPairReaching(*map_, cells, row, target);
    const std::string goal = OutcomeLabel(row) + " " + ShortNumberText(target) + " " + SummaryUnit(row);
    if (found_) {
        const TMapCell& cell = cells[*found_];
        const auto shown = [](const TNumberField& field, double value) {
            // A value the field cannot write out falls back to ShortNumberText.
            return field.TextOf(value).value_or(ShortNumberText(value));
        };
        goalMessage_ = leverText(map_->Kind1(), cell.LeverText1) + " with " + leverText(map_->Kind2(), cell.LeverText2)
                       + " gives " + OutcomeLabel(row) + " " + cell.Column[static_cast<std::size_t>(row)] + " "
                       + SummaryUnit(row) + ": of the pairs that reach the target, the nearest to the reference pair ("
                       + shown(map_->Field1(), map_->Reference1()) + ", " + shown(map_->Field2(), map_->Reference2())
                       + ").";
        return;
    }
    // How far the row runs over the map, as the table shows it.
    std::optional<std::size_t> low, high;
    // Finds the cells with the lowest and the highest calculated outcome, skipping cells with no
    // value. For example, outcomes 12, none, 9, 15 give low = 2 and high = 3, and the message says
    // "from 9 to 15" in the table's own text.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (const std::optional<double> value = cells[i].Outcome(row)) {
            if (!low || *value < *cells[*low].Outcome(row))
                low = i;
            if (!high || *value > *cells[*high].Outcome(row))
                high = i;
        }
    goalMessage_ = "No pair of the map reaches " + goal;
    if (low)
        goalMessage_ += ": over the map it runs from " + cells[*low].Column[static_cast<std::size_t>(row)] + " to "
                        + cells[*high].Column[static_cast<std::size_t>(row)] + ".";
    else
        goalMessage_ += ": no pair of the map could be calculated.";
}

void TExploreMap::draw()
{
    TLeverMapView::TMarkers markers;
    const int row = CbxMapOutcome->currentData().toInt();
    if (map_) {
        markers.Reference = std::pair {map_->Reference1(), map_->Reference2()};
        markers.Current = map_->Current();
    }
    if (found_)
        markers.Found = static_cast<int>(*found_);
    // The contour is drawn only when the outcome shown is the one the seek is about.
    if (seekRequest_ && seekRequest_->first == row)
        markers.Contour = TargetContour(table_->Cells(), points1_, points2_, row, seekRequest_->second);
    // The kinds come from the table model, which holds the kinds of the cells shown, not the combo
    // boxes, which may have changed since.
    ChtMap->Draw(table_->Kind1(), table_->Kind2(), table_->Cells(), points1_, points2_, row, std::move(markers));
}

void TExploreMap::select(int index)
{
    // Any index outside the cells becomes -1, which clears both selections.
    if (index < 0 || index >= table_->rowCount())
        index = -1;
    const bool same = index == ChtMap->Selected();
    ChtMap->Select(index);
    const QModelIndex current = GrdMap->selectionModel()->currentIndex();
    // Selecting the table's row fires currentRowChanged, which calls select back; skipping a row
    // that is already current stops that round trip.
    if (index >= 0 && (!current.isValid() || current.row() != index)) {
        GrdMap->selectRow(index);
        GrdMap->scrollTo(table_->index(index, 0));
    } else if (index < 0) {
        GrdMap->clearSelection();
    }
    if (!same)
        emit changed();
}

const TMapCell* TExploreMap::Chosen() const
{
    const int index = ChtMap->Selected();
    if (index < 0 || index >= table_->rowCount())
        return nullptr;
    const TMapCell& cell = table_->Cells()[static_cast<std::size_t>(index)];
    // Cells with an error give nullptr, so their values are never offered as alternatives.
    return cell.Error ? nullptr : &cell;
}

int TExploreMap::Kind1() const
{
    return table_->Kind1();
}

int TExploreMap::Kind2() const
{
    return table_->Kind2();
}

void TExploreMap::showCell(int index)
{
    // Leaving the cells hides the tooltip.
    if (index < 0 || index >= table_->rowCount()) {
        QToolTip::hideText();
        return;
    }
    const TMapCell& cell = table_->Cells()[static_cast<std::size_t>(index)];
    const int row = CbxMapOutcome->currentData().toInt();
    std::string text =
        leverText(table_->Kind1(), cell.LeverText1) + ", " + leverText(table_->Kind2(), cell.LeverText2) + ":";
    // A cell's error message takes the place of its outcome.
    text += cell.Error
                ? " " + *cell.Error
                : " " + OutcomeLabel(row) + " " + cell.Column[static_cast<std::size_t>(row)] + " " + SummaryUnit(row);
    LblCell->setText(QString::fromStdString(text));
    // The label keeps the text after the tooltip goes away.
    QToolTip::showText(QCursor::pos(), LblCell->text(), ChtMap);
}

void TExploreMap::Export()
{
    // A pending range edit is calculated first, so the file holds the map the fields show.
    if (mapTimer_.isActive())
        calculate();
    const QString scenarioFile = QFile::decodeName(QByteArray::fromStdString(scenario_.FileName()));
    const QString name =
        AskCsvFileName(this, QStringLiteral("Exporteren"),
                       ProposedFile(scenarioFile, NameAfterScenario(scenarioFile, QStringLiteral("csv"),
                                                                    QStringLiteral("explore-map.csv"))));
    // An empty name writes nothing.
    if (!name.isEmpty())
        WriteCsvFile(this, name, MapCsv(table_->Kind1(), table_->Kind2(), table_->Cells()));
}
