/*
 * Sweeps one lever of the current scenario over a typed range and shows the chosen outcomes as a
 * chart and a table, with a goal search on one outcome. Follow compares the scenario's revision
 * with the one seen last, rebuilds the lever through newLever and runs sweep. sweep fills the
 * table model, sizes its columns, spans error rows, repeats any standing goal request and hands
 * everything to showSeek for the chart. seek stores its request in seekRequest_, so each later
 * sweep searches again over the new range, and clearSeek drops it. lever_, revision_, seekRequest_
 * and seek_ are the state these methods share.
 */
#include "workbench/ExploreWindow.h"

#include "model/Helpers.h"
#include "scenario/CsvTables.h"
#include "scenario/ResultTexts.h"
#include "scenario/Scenario.h"
#include "ui/BusyCursor.h"
#include "ui/WindowStyle.h"
#include "workbench/FileFolders.h"
#include "workbench/SweepChart.h"
#include "workbench/SweepTableModel.h"
#include "workbench/TableExport.h"
#include "workbench/controls/SpinEdit.h"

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
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Rows an advisor asks about first: intake, residual, milk.
constexpr int DefaultOutcomes[3] = {srAverageGrassIntake, srAverageMilk, 0};
// Outcome the goal search offers first.
constexpr int DefaultGoalRow = srResidualHerbage;

// A label for the rows of controls, bold for the row headings.
QLabel* caption(const QString& text, bool bold = false)
{
    auto* label = new QLabel(text);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// Item data holds the summary row; "(none)" carries 0, which outcomeRows skips.
void fillOutcomeList(QComboBox* list, bool offerNone)
{
    // The long titles would make the window wider than a screen.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(26);
    if (offerNone)
        list->addItem(QStringLiteral("(none)"), 0);
    for (int row : OutcomeRows())
        list->addItem(QString::fromStdString(OutcomeTitle(row)), row);
}

// A row not in the list (findData gives -1) selects the first item.
void selectRow(QComboBox* list, int row)
{
    list->setCurrentIndex(std::max(0, list->findData(row)));
}

// The kind indexes AlternativeKindTexts directly, so it must be a valid kind.
std::string kindText(int kind)
{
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
    // The design size, or less where the screen's room for a client area is smaller.
    resize(QSize(960, 720).boundedTo(WindowStyle::roomOnScreen(this)));

    // Edits of the range come key by key: the sweep runs once they have all arrived.
    sweepTimer_.setSingleShot(true);
    // A single shot at zero delay runs after the pending events; each change restarts it, so a
    // burst of changes gives one sweep.
    sweepTimer_.setInterval(0);
    connect(&sweepTimer_, &QTimer::timeout, this, [this] { sweep(); });
}

TFrmExplore::~TFrmExplore() = default;

void TFrmExplore::createControls()
{
    auto* layout = new QVBoxLayout(this);

    auto* leverRow = new QHBoxLayout;
    CbxLever = new QComboBox;
    for (const char* kind : AlternativeKindTexts)
        CbxLever->addItem(QString::fromLatin1(kind));
    // Numbers are typed as in the sheets' fields: a comma is a decimal point.
    SpeFrom = new TSpinEdit;
    SpeTo = new TSpinEdit;
    SpePoints = new TSpinEdit;
    // Point count limited to 1..MaxSweepPoints.
    SpePoints->setMinValue(1);
    SpePoints->setMaxValue(MaxSweepPoints);
    SpePoints->setValue(DefaultSweepPoints);
    for (TSpinEdit* box : {SpeFrom, SpeTo, SpePoints})
        box->setMinimumWidth(80);
    leverRow->addWidget(caption(QStringLiteral("Lever"), true));
    leverRow->addWidget(CbxLever);
    leverRow->addWidget(caption(QStringLiteral("from")));
    leverRow->addWidget(SpeFrom);
    leverRow->addWidget(caption(QStringLiteral("to")));
    leverRow->addWidget(SpeTo);
    leverRow->addWidget(caption(QStringLiteral("points")));
    leverRow->addWidget(SpePoints);
    leverRow->addStretch();
    layout->addLayout(leverRow);

    auto* outcomeRow = new QHBoxLayout;
    outcomeRow->addWidget(caption(QStringLiteral("Outcomes"), true));
    for (int i = 0; i < 3; ++i) {
        CbxOutcome[i] = new QComboBox;
        fillOutcomeList(CbxOutcome[i], true);
        selectRow(CbxOutcome[i], DefaultOutcomes[i]);
        CbxOutcome[i]->setObjectName(QStringLiteral("CbxOutcome%1").arg(i + 1));
        outcomeRow->addWidget(CbxOutcome[i]);
    }
    outcomeRow->addStretch();
    layout->addLayout(outcomeRow);

    LblStatus = new QLabel;
    LblStatus->setWordWrap(true);
    LblStatus->setVisible(false);
    layout->addWidget(LblStatus);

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
    layout->addWidget(splitter, 1);

    LblPoint = new QLabel;
    LblPoint->setMinimumHeight(LblPoint->fontMetrics().height() + 4);
    layout->addWidget(LblPoint);

    auto* goalRow = new QHBoxLayout;
    CbxGoalRow = new QComboBox;
    fillOutcomeList(CbxGoalRow, false);
    selectRow(CbxGoalRow, DefaultGoalRow);
    EdtGoalTarget = new QLineEdit;
    EdtGoalTarget->setMaximumWidth(90);
    BtnSeek = new QPushButton(QStringLiteral("Seek"));
    BtnUseAsAlt1 = new QPushButton(QStringLiteral("Use as Alternative 1"));
    BtnUseAsAlt1->setEnabled(false);
    goalRow->addWidget(caption(QStringLiteral("Goal"), true));
    goalRow->addWidget(CbxGoalRow);
    goalRow->addWidget(caption(QStringLiteral("target")));
    goalRow->addWidget(EdtGoalTarget);
    goalRow->addWidget(BtnSeek);
    goalRow->addWidget(BtnUseAsAlt1);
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

// Gives each control its member name as object name; the comma operator chains the calls.
#define NAME(id) id->setObjectName(QStringLiteral(#id))
    NAME(CbxLever), NAME(SpeFrom), NAME(SpeTo), NAME(SpePoints), NAME(LblStatus), NAME(ChtSweep), NAME(GrdSweep);
    NAME(LblPoint), NAME(CbxGoalRow), NAME(EdtGoalTarget), NAME(BtnSeek), NAME(BtnUseAsAlt1), NAME(LblGoal);
    NAME(BtnExport), NAME(BtnClose);
#undef NAME

    const auto sweepSoon = [this] { sweepTimer_.start(); };
    // Only a user's choice (activated) gets here: the range resets to the new lever's limits and
    // the sweep runs at once, not through the timer.
    connect(CbxLever, &QComboBox::activated, this, [this] {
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
    connect(EdtGoalTarget, &QLineEdit::textEdited, this, [this] { clearSeek(); });
    connect(CbxGoalRow, &QComboBox::activated, this, [this] { clearSeek(); });
    connect(BtnUseAsAlt1, &QPushButton::clicked, this, [this] {
        // Offered only when the search found a lever value; the value goes out as the lever's own
        // text.
        if (seek_ && seek_->Found)
            emit useAsAlternative1(lever_->Kind(), QString::fromStdString(seek_->Found->LeverText));
    });
    connect(BtnExport, &QPushButton::clicked, this, [this] { exportTable(); });
    connect(BtnClose, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window, as it does a dialog, from whichever control has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // A window-wide shortcut, so it works from any child control.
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
    // Showing the window catches up with scenario changes made while it was hidden.
    Follow();
}

void TFrmExplore::Follow()
{
    if (!isVisible())
        return;  // the next time it is shown
    // Inputs that could not be read are tried again only when they change.
    if (revision_ == scenario_.Revision())
        return;
    // A box open in the main window belongs to an edit still running: its inputs are not
    // settled, and the document is in the middle of its operation.
    if (revision_ && QApplication::activeModalWidget())
        return;
    // revision_ is empty only before the first lever has been built.
    if (!revision_) {
        // At first the lever Alternative 1 changes, when it has one.
        const int kind = scenario_.List(TListId::CbxAlt1).Index;
        // An Alternative 1 kind outside the known kinds falls back to kind 1.
        CbxLever->setCurrentIndex(kind >= 0 && kind < AlternativeKindCount ? kind : 1);
    }
    // A new scenario keeps the range typed, within the new limits.
    newLever(!revision_.has_value());
    sweep();
}

void TFrmExplore::newLever(bool resetRange)
{
    // Recorded before building, so a failure is not retried until the scenario changes.
    revision_ = scenario_.Revision();
    // Emptied first, so after a failure lever_ stays empty and sweep blanks the table and chart.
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
    const TNumberField& field = lever_->Field();
    for (TSpinEdit* box : {SpeFrom, SpeTo}) {
        // Blocked so the new limits and values do not emit changed and start a second sweep.
        const QSignalBlocker quiet(box);
        box->setValueType(field.Type == TNumberField::Integer ? TSpinEdit::Integer : TSpinEdit::Float);
        box->setDecimals(field.Decimals);
        box->setIncrement(field.Step);
        box->setMinValue(field.Min);
        box->setMaxValue(field.Max);
        box->setMaxTypedLength(field.MaxTypedLength);
        // The range typed stays, within the new limits and at the new decimals.
        box->setValue(resetRange ? (box == SpeFrom ? field.Min : field.Max) : box->value());
    }
}

// Distinct rows in combo order, skipping "(none)": intake, none, intake gives just intake.
std::vector<int> TFrmExplore::outcomeRows() const
{
    std::vector<int> rows;
    for (const QComboBox* outcome : CbxOutcome) {
        const int row = outcome->currentData().toInt();
        if (row > 0 && std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
    }
    return rows;
}

void TFrmExplore::sweep()
{
    // This call is the sweep, so a pending timer run would only repeat it.
    sweepTimer_.stop();
    if (!lever_) {
        table_->SetSweep(CbxLever->currentIndex(), {});
        ChtSweep->Draw(CbxLever->currentIndex(), {}, {}, {});
        return;
    }
    TBusyCursor busy;
    table_->SetSweep(lever_->Kind(),
                     lever_->Sweep(SpeFrom->value(), SpeTo->value(), static_cast<int>(SpePoints->value())));
    // Each column as wide as its heading's lines.
    QFont heading = GrdSweep->horizontalHeader()->font();
    heading.setBold(true);  // as the style draws it, to be safe
    const QFontMetrics metrics(heading);
    for (int column = 0; column < table_->columnCount(); ++column) {
        // Each column is at least 60 px wide; each heading line gets 16 px of padding.
        int width = 60;
        for (const QString& line : table_->headerData(column, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(line) + 16);
        GrdSweep->setColumnWidth(column, width);
    }
    // An error's message stands across the outcome columns of its row.
    GrdSweep->clearSpans();
    // Column 0 keeps the lever value; an error row spans the rest.
    for (int row = 0; row < table_->rowCount(); ++row)
        if (table_->Points()[static_cast<std::size_t>(row)].Error)
            GrdSweep->setSpan(row, 1, 1, table_->columnCount() - 1);
    // A standing goal request is searched again over the new range.
    if (seekRequest_)
        seek_ = SeekGoal(*lever_, seekRequest_->first, seekRequest_->second, SpeFrom->value(), SpeTo->value());
    showSeek();
}

void TFrmExplore::seek()
{
    TNumberField anyNumber;
    anyNumber.Type = TNumberField::Float;
    // A float field reads the target as typed in the sheets.
    const std::optional<double> target = anyNumber.ReadTyped(EdtGoalTarget->text().toStdString());
    // Unreadable text drops any earlier search and asks for a number.
    if (!target) {
        clearSeek();
        LblGoal->setText(QStringLiteral("Type the target value of %1.").arg(CbxGoalRow->currentText()));
        return;
    }
    // Stored even without a lever, so a later sweep searches for it once a lever exists.
    seekRequest_ = {CbxGoalRow->currentData().toInt(), *target};
    if (!lever_)
        return;
    TBusyCursor busy;
    seek_ = SeekGoal(*lever_, seekRequest_->first, seekRequest_->second, SpeFrom->value(), SpeTo->value());
    showSeek();
}

void TFrmExplore::clearSeek()
{
    // Nothing to clear means nothing to redraw.
    if (!seekRequest_ && !seek_)
        return;
    seekRequest_.reset();
    seek_.reset();
    showSeek();
}

void TFrmExplore::showSeek()
{
    LblGoal->setText(seek_ ? QString::fromStdString(seek_->Message) : QString());
    // The button needs a reached goal; the found marker needs only a found value.
    BtnUseAsAlt1->setEnabled(seek_ && seek_->Reached);
    if (!lever_)
        return;
    TSweepChart::TMarkers markers;
    markers.Reference = lever_->Reference();
    markers.Alternative1 = lever_->Alternative1();
    if (seek_ && seek_->Found)
        markers.Found = seek_->Found->Lever;
    ChtSweep->Draw(lever_->Kind(), table_->Points(), outcomeRows(), markers);
}

void TFrmExplore::showPoint(int index)
{
    // A hover off every point (for example -1) hides the tip.
    if (index < 0 || index >= table_->rowCount()) {
        QToolTip::hideText();
        return;
    }
    const TLeverPoint& point = table_->Points()[static_cast<std::size_t>(index)];
    const int kind = table_->Kind();
    // Reads like "<kind> <lever value> <unit>:" followed by the point's error or each chosen
    // outcome with its value and unit.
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
    // The table row follows the hovered point.
    GrdSweep->selectRow(index);
}

void TFrmExplore::exportTable()
{
    // The proposed export name is taken from the scenario's file name, with explore.csv as the
    // fallback.
    const QString scenarioFile = QFile::decodeName(QByteArray::fromStdString(scenario_.FileName()));
    const QString name =
        AskCsvFileName(this, QStringLiteral("Exporteren"),
                       ProposedFile(scenarioFile, NameAfterScenario(scenarioFile, QStringLiteral("csv"),
                                                                    QStringLiteral("explore.csv"))));
    // An empty name means the user cancelled.
    if (!name.isEmpty())
        WriteCsvFile(this, name, SweepCsv(table_->Kind(), table_->Points()));
}
