/*
 * The Explore window. It holds a page that sweeps one lever, built here, and the two-lever map
 * page (TExploreMap), above a goal row and buttons that both pages share. Follow runs on show and
 * when the scenario changes. It passes the call on to the map page and, for a new scenario
 * revision, builds the lever for the chosen kind in newLever and sweeps its range into the table
 * model shown by the chart and the grid. A seek goes to the map page on the map tab and to
 * SeekGoal here otherwise; a stored request runs again after every sweep. showSeek keeps the goal
 * text and the Use buttons matched to the tab shown.
 */
#include "workbench/explore/ExploreWindow.h"

#include "model/Helpers.h"
#include "scenario/CsvTables.h"
#include "scenario/ResultTexts.h"
#include "scenario/Scenario.h"
#include "scenario/explore/ExploreCsv.h"
#include "ui/BusyCursor.h"
#include "ui/CsvFiles.h"
#include "ui/FileFolders.h"
#include "ui/WindowStyle.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/explore/ExploreControls.h"
#include "workbench/explore/ExploreMap.h"
#include "workbench/explore/SweepChart.h"
#include "workbench/explore/SweepTableModel.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace ExploreControls;

namespace {

// Rows an advisor asks about first: intake, residual, milk.
constexpr int DefaultOutcomes[3] = {srAverageGrassIntake, srAverageMilk, 0};
// The third outcome list starts at 0, the "(none)" item's data, so only two outcomes are drawn at
// first.
constexpr int DefaultGoalRow = srResidualHerbage;

std::string kindText(int kind)
{
    // The kind must be one of the positions of AlternativeKindTexts.
    return AlternativeKindTexts[static_cast<std::size_t>(kind)];
}

}  // namespace

TFrmExplore::TFrmExplore(const TScenario& scenario, QWidget* parent) : QWidget(parent, Qt::Window), scenario_(scenario)
{
    setObjectName(QStringLiteral("FrmExplore"));
    setWindowTitle(QStringLiteral("Explore"));
    // The main window's font, also in this window of its own.
    setAttribute(Qt::WA_WindowPropagation);
    createControls();
    // The window starts at 960 by 720, made smaller when the screen has less room.
    resize(QSize(960, 720).boundedTo(WindowStyle::roomOnScreen(this)));

    // Edits of the range come key by key: the sweep runs once they have all arrived.
    sweepTimer_.setSingleShot(true);
    // Each changed signal restarts the timer, so several edits handled in one pass of the event
    // loop lead to one sweep.
    sweepTimer_.setInterval(0);
    connect(&sweepTimer_, &QTimer::timeout, this, [this] { sweep(); });
}

TFrmExplore::~TFrmExplore() = default;

void TFrmExplore::createControls()
{
    auto* layout = new QVBoxLayout(this);
    // One lever swept, or two mapped: each on a page of its own above the goal they share.
    TabExplore = new QTabWidget;
    auto* sweepPage = new QWidget;
    auto* sweepLayout = new QVBoxLayout(sweepPage);
    sweepLayout->setContentsMargins(6, 6, 6, 6);
    // The map page reads the same scenario, which must outlive this window too.
    PnlMap = new TExploreMap(scenario_);
    TabExplore->addTab(sweepPage, QStringLiteral("One lever"));
    TabExplore->addTab(PnlMap, QStringLiteral("Two levers"));
    layout->addWidget(TabExplore, 1);

    auto* leverRow = new QHBoxLayout;
    CbxLever = new QComboBox;
    for (const char* kind : AlternativeKindTexts)
        CbxLever->addItem(QString::fromLatin1(kind));
    // Numbers are typed as in the sheets' fields: a comma is a decimal point.
    SpeFrom = new TSpinEdit;
    SpeTo = new TSpinEdit;
    SpePoints = new TSpinEdit;
    SpePoints->setMinValue(1);
    // A sweep has 1 to MaxSweepPoints points.
    SpePoints->setMaxValue(MaxSweepPoints);
    SpePoints->setValue(DefaultSweepPoints);
    for (TSpinEdit* box : {SpeFrom, SpeTo, SpePoints})
        box->setMinimumWidth(80);
    leverRow->addWidget(Caption(QStringLiteral("Lever"), true));
    leverRow->addWidget(CbxLever);
    leverRow->addWidget(Caption(QStringLiteral("from")));
    leverRow->addWidget(SpeFrom);
    leverRow->addWidget(Caption(QStringLiteral("to")));
    leverRow->addWidget(SpeTo);
    leverRow->addWidget(Caption(QStringLiteral("points")));
    leverRow->addWidget(SpePoints);
    leverRow->addStretch();
    sweepLayout->addLayout(leverRow);

    auto* outcomeRow = new QHBoxLayout;
    outcomeRow->addWidget(Caption(QStringLiteral("Outcomes"), true));
    for (int i = 0; i < 3; ++i) {
        CbxOutcome[i] = new QComboBox;
        // Each list offers "(none)", so the chart draws one to three outcome rows.
        FillOutcomeList(CbxOutcome[i], true);
        SelectRow(CbxOutcome[i], DefaultOutcomes[i]);
        CbxOutcome[i]->setObjectName(QStringLiteral("CbxOutcome%1").arg(i + 1));
        outcomeRow->addWidget(CbxOutcome[i]);
    }
    outcomeRow->addStretch();
    sweepLayout->addLayout(outcomeRow);

    LblStatus = new QLabel;
    LblStatus->setWordWrap(true);
    LblStatus->setVisible(false);
    sweepLayout->addWidget(LblStatus);

    auto* splitter = new QSplitter(Qt::Vertical);
    ChtSweep = new TSweepChart;
    ChtSweep->setMinimumHeight(280);
    table_ = new TSweepTableModel(this);
    GrdSweep = new QTableView;
    GrdSweep->setModel(table_);
    GrdSweep->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdSweep->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdSweep->verticalHeader()->setDefaultSectionSize(18);
    splitter->addWidget(ChtSweep);
    splitter->addWidget(GrdSweep);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    sweepLayout->addWidget(splitter, 1);

    LblPoint = new QLabel;
    LblPoint->setMinimumHeight(LblPoint->fontMetrics().height() + 4);
    sweepLayout->addWidget(LblPoint);

    auto* goalRow = new QHBoxLayout;
    CbxGoalRow = new QComboBox;
    FillOutcomeList(CbxGoalRow, false);
    SelectRow(CbxGoalRow, DefaultGoalRow);
    EdtGoalTarget = new QLineEdit;
    EdtGoalTarget->setMaximumWidth(90);
    BtnSeek = new QPushButton(QStringLiteral("Seek"));
    BtnUseAsAlt1 = new QPushButton(QStringLiteral("Use as Alternative 1"));
    // Both Use buttons start disabled and showSeek enables them. The alternatives button is shown
    // only on the map tab.
    BtnUseAsAlt1->setEnabled(false);
    BtnUseAsAlts = new QPushButton(QStringLiteral("Use as alternatives"));
    BtnUseAsAlts->setEnabled(false);
    BtnUseAsAlts->setVisible(false);
    goalRow->addWidget(Caption(QStringLiteral("Goal"), true));
    goalRow->addWidget(CbxGoalRow);
    goalRow->addWidget(Caption(QStringLiteral("target")));
    goalRow->addWidget(EdtGoalTarget);
    goalRow->addWidget(BtnSeek);
    goalRow->addWidget(BtnUseAsAlt1);
    goalRow->addWidget(BtnUseAsAlts);
    goalRow->addStretch();
    layout->addLayout(goalRow);
    LblGoal = new QLabel;
    LblGoal->setWordWrap(true);
    layout->addWidget(LblGoal);

    auto* buttons = new QHBoxLayout;
    BtnExport = new QPushButton(QStringLiteral("Export..."));
    BtnClose = new QPushButton(QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(BtnExport);
    buttons->addWidget(BtnClose);
    layout->addLayout(buttons);

#define NAME(id) id->setObjectName(QStringLiteral(#id))
    NAME(CbxLever), NAME(SpeFrom), NAME(SpeTo), NAME(SpePoints), NAME(LblStatus), NAME(ChtSweep), NAME(GrdSweep);
    NAME(LblPoint), NAME(CbxGoalRow), NAME(EdtGoalTarget), NAME(BtnSeek), NAME(BtnUseAsAlt1), NAME(LblGoal);
    NAME(BtnExport), NAME(BtnClose), NAME(TabExplore), NAME(PnlMap), NAME(BtnUseAsAlts);
#undef NAME

    const auto sweepSoon = [this] { sweepTimer_.start(); };
    connect(CbxLever, &QComboBox::activated, this, [this] {
        // A new kind needs a new lever with that kind's full range, swept at once rather than
        // through the timer; activated fires only on the user's choice.
        newLever(true);
        sweep();
    });
    for (TSpinEdit* box : {SpeFrom, SpeTo, SpePoints})
        connect(box, &TSpinEdit::changed, this, sweepSoon);
    for (QComboBox* outcome : CbxOutcome)
        connect(outcome, &QComboBox::currentIndexChanged, this, sweepSoon);
    connect(ChtSweep, &TSweepChart::pointHovered, this, [this](int index) { showPoint(index); });
    connect(BtnSeek, &QPushButton::clicked, this, [this] { seek(); });
    connect(EdtGoalTarget, &QLineEdit::returnPressed, this, [this] { seek(); });
    // Editing the target or picking another goal row drops the seek on both pages, so an answer
    // never stands beside a target it was not found for.
    connect(EdtGoalTarget, &QLineEdit::textEdited, this, [this] { clearSeek(); });
    connect(CbxGoalRow, &QComboBox::activated, this, [this] { clearSeek(); });
    connect(BtnUseAsAlt1, &QPushButton::clicked, this, [this] {
        // Found holds the found point's lever text, which goes out as typed, with the lever's
        // kind.
        if (seek_ && seek_->Found)
            emit useAsAlternative1(lever_->Kind(), QString::fromStdString(seek_->Found->LeverText));
    });
    connect(BtnUseAsAlts, &QPushButton::clicked, this, [this] {
        if (const TMapCell* cell = PnlMap->Chosen())
            emit useAsAlternatives(PnlMap->Kind1(), QString::fromStdString(cell->LeverText1), PnlMap->Kind2(),
                                   QString::fromStdString(cell->LeverText2));
    });
    // A change of the map's selection or answer, or of the tab, refreshes the goal text and the
    // buttons.
    connect(PnlMap, &TExploreMap::changed, this, [this] { showSeek(); });
    connect(TabExplore, &QTabWidget::currentChanged, this, [this] { showSeek(); });
    connect(BtnExport, &QPushButton::clicked, this, [this] {
        // Export saves the table of the tab shown.
        if (mapShown())
            PnlMap->Export();
        else
            exportTable();
    });
    connect(BtnClose, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window, as it does a dialog, from whichever control has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // WindowShortcut makes Escape work whichever widget in this window has the focus.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void TFrmExplore::showEvent(QShowEvent* event)
{
    // Whole on the screen when it first opens; afterwards where the user left it.
    if (!placed_) {
        placed_ = true;
        WindowStyle::centerOnScreen(this);
    }
    QWidget::showEvent(event);
    // Each show catches up with scenario changes made while the window was hidden.
    Follow();
}

void TFrmExplore::Follow()
{
    if (!isVisible())
        return;  // the next time it is shown
    // The map page follows before this page's revision check, as the map keeps its own revision.
    PnlMap->Follow();
    // Inputs that could not be read are tried again only when they change.
    if (revision_ == scenario_.Revision())
        return;
    // A box open in the main window belongs to an edit still running: its inputs are not
    // settled, and the document is in the middle of its operation.
    if (revision_ && QApplication::activeModalWidget())
        return;
    if (!revision_) {
        // At first the lever Alternative 1 changes, when it has one.
        const int kind = scenario_.List(TListId::CbxAlt1).Index;
        // An index outside the kinds falls back to kind 1.
        CbxLever->setCurrentIndex(kind >= 0 && kind < AlternativeKindCount ? kind : 1);
    }
    // A new scenario keeps the range typed, within the new limits.
    newLever(!revision_.has_value());
    sweep();
}

bool TFrmExplore::mapShown() const
{
    return TabExplore->currentWidget() == PnlMap;
}

void TFrmExplore::newLever(bool resetRange)
{
    // The revision is recorded before the lever is built, so a failing scenario is not tried again
    // until it changes.
    revision_ = scenario_.Revision();
    lever_.reset();
    try {
        TBusyCursor busy;
        lever_.emplace(scenario_, CbxLever->currentIndex());
    } catch (const std::exception& error) {
        LblStatus->setText(QString::fromUtf8(error.what()));
        LblStatus->setVisible(true);
        return;
    }
    LblStatus->setVisible(false);
    // Reset to the field's full range only for the first lever and for a new kind.
    SetUpRange(SpeFrom, SpeTo, lever_->Field(), resetRange);
}

std::vector<int> TFrmExplore::outcomeRows() const
{
    std::vector<int> rows;
    for (const QComboBox* outcome : CbxOutcome) {
        const int row = outcome->currentData().toInt();
        // Rows of 0 or less ("(none)") are skipped and repeats dropped, keeping the lists' order.
        // For example, intake, intake and "(none)" give only intake.
        if (row > 0 && std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
    }
    return rows;
}

void TFrmExplore::sweep()
{
    sweepTimer_.stop();
    if (!lever_) {
        // With no lever, the table and chart are emptied so that old results do not stand beside
        // the error.
        table_->SetSweep(CbxLever->currentIndex(), {});
        ChtSweep->Draw(CbxLever->currentIndex(), {}, {}, {});
        return;
    }
    TBusyCursor busy;
    table_->SetSweep(lever_->Kind(),
                     lever_->Sweep(SpeFrom->value(), SpeTo->value(), static_cast<int>(SpePoints->value())));
    FitColumnsToHeadings(GrdSweep);
    // An error's message stands across the outcome columns of its row.
    GrdSweep->clearSpans();
    for (int row = 0; row < table_->rowCount(); ++row)
        if (table_->Points()[static_cast<std::size_t>(row)].Error)
            GrdSweep->setSpan(row, 1, 1, table_->columnCount() - 1);
    // A stored request is sought again over the new range.
    if (seekRequest_)
        seek_ = SeekGoal(*lever_, seekRequest_->first, seekRequest_->second, SpeFrom->value(), SpeTo->value());
    showSeek();
}

void TFrmExplore::seek()
{
    // A float field reads the target text the same way the number fields read typed text.
    TNumberField anyNumber;
    anyNumber.Type = TNumberField::Float;
    const std::optional<double> target = anyNumber.ReadTyped(EdtGoalTarget->text().toStdString());
    // An unreadable target clears the seek on both pages and asks for a value.
    if (!target) {
        clearSeek();
        LblGoal->setText(QStringLiteral("Type the target value of %1.").arg(CbxGoalRow->currentText()));
        return;
    }
    if (mapShown()) {
        // On the map tab the request goes only to the map; this page's stored request is left as
        // it was.
        PnlMap->Seek(CbxGoalRow->currentData().toInt(), *target);
        return;
    }
    seekRequest_ = {CbxGoalRow->currentData().toInt(), *target};
    // Without a lever the request is kept; the next sweep that has a lever seeks it.
    if (!lever_)
        return;
    TBusyCursor busy;
    seek_ = SeekGoal(*lever_, seekRequest_->first, seekRequest_->second, SpeFrom->value(), SpeTo->value());
    showSeek();
}

void TFrmExplore::clearSeek()
{
    // The map page is always cleared; this page returns early when it has nothing to clear, so
    // there is no redraw.
    PnlMap->ClearSeek();
    if (!seekRequest_ && !seek_)
        return;
    seekRequest_.reset();
    seek_.reset();
    showSeek();
}

void TFrmExplore::showSeek()
{
    // The goal's answer and use of the page shown.
    const bool map = mapShown();
    BtnUseAsAlt1->setVisible(!map);
    BtnUseAsAlts->setVisible(map);
    // The alternatives button needs a selected map cell that could be calculated.
    BtnUseAsAlts->setEnabled(PnlMap->Chosen() != nullptr);
    if (map)
        LblGoal->setText(QString::fromStdString(PnlMap->GoalMessage()));
    else
        LblGoal->setText(seek_ ? QString::fromStdString(seek_->Message) : QString());
    // Using the answer needs the target reached, while the chart marks any point that was found.
    BtnUseAsAlt1->setEnabled(seek_ && seek_->Reached);
    // Without a lever the chart stays as sweep left it.
    if (!lever_)
        return;
    TSweepChart::TMarkers markers;
    markers.Reference = lever_->Reference();
    markers.Alternative1 = lever_->Alternative1();
    if (seek_ && seek_->Found)
        markers.Found = seek_->Found->Lever;
    // The target line is drawn only when a seek has run.
    if (seek_ && seekRequest_)
        markers.Target = {seekRequest_->first, seekRequest_->second};
    ChtSweep->Draw(lever_->Kind(), table_->Points(), outcomeRows(), markers);
}

void TFrmExplore::showPoint(int index)
{
    if (index < 0 || index >= table_->rowCount()) {
        QToolTip::hideText();
        return;
    }
    const TLeverPoint& point = table_->Points()[static_cast<std::size_t>(index)];
    const int kind = table_->Kind();
    // The lever's kind, its value and its unit, then either the error or the outcomes.
    std::string text = kindText(kind) + " " + point.LeverText + " " + SummaryUnit(SummaryRowOfKind(kind)) + ":";
    if (point.Error) {
        text += " " + *point.Error;
    } else {
        const std::vector<int> rows = outcomeRows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            text += (i > 0 ? ", " : " ") + OutcomeLabel(rows[i]) + " " + point.Column[static_cast<std::size_t>(rows[i])]
                    + " " + SummaryUnit(rows[i]);
    }
    LblPoint->setText(QString::fromStdString(text));
    QToolTip::showText(QCursor::pos(), LblPoint->text(), ChtSweep);
    // Hovering over a point also selects its row in the table.
    GrdSweep->selectRow(index);
}

void TFrmExplore::exportTable()
{
    const QString scenarioFile = QFile::decodeName(QByteArray::fromStdString(scenario_.FileName()));
    const QString name =
        AskCsvFileName(this, QStringLiteral("Exporteren"),
                       ProposedFile(scenarioFile, NameAfterScenario(scenarioFile, QStringLiteral("csv"),
                                                                    QStringLiteral("explore.csv"))));
    // An empty name writes nothing.
    if (!name.isEmpty())
        WriteCsvFile(this, name, SweepCsv(table_->Kind(), table_->Points()));
}
