/*
 * A window of its own that compares scenarios side by side. scenarios_ holds the compared
 * scenarios in column order, loaded from files or copied from the main window's document;
 * currentColumn_ marks the single live copy, and currentRevision_ lets Follow refresh it when the
 * main window's revision changes. Every change to the list goes through refresh, which rebuilds
 * the table model, hint and chart and then re-enables buttons, followed by SelectScenario to
 * restore the selection. While printing_ is set by a TPrintJob, each action that would change the
 * scenarios or start another job returns at once.
 */
#include "workbench/compare/CompareWindow.h"

#include "report/ComparisonPage.h"
#include "report/PrintComponent.h"
#include "report/ReportLayout.h"
#include "scenario/CsvTables.h"
#include "scenario/Scenario.h"
#include "scenario/compare/ComparisonCsv.h"
#include "ui/BusyCursor.h"
#include "ui/CsvFiles.h"
#include "ui/DialogSeam.h"
#include "ui/FileFolders.h"
#include "ui/WindowStyle.h"
#include "workbench/compare/CompareChart.h"
#include "workbench/compare/CompareTableModel.h"
#include "workbench/controls/FrozenColumnTable.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// The local files among what is dragged.
QStringList localFiles(const QMimeData* data)
{
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}

}  // namespace

// main_ is held as a reference to the main window's scenario, so that document must outlive this
// window.
TFrmCompare::TFrmCompare(const TScenario& mainScenario, QWidget* parent)
    : QWidget(parent, Qt::Window), main_(mainScenario)
{
    setObjectName(QStringLiteral("FrmCompare"));
    setWindowTitle(QStringLiteral("Compare scenarios"));
    // The main window's font, also in this window of its own.
    setAttribute(Qt::WA_WindowPropagation);
    setAcceptDrops(true);
    createControls();
    // Caps the default size at what fits on the screen.
    resize(QSize(1000, 720).boundedTo(WindowStyle::roomOnScreen(this)));
    refresh();
}

TFrmCompare::~TFrmCompare() = default;

void TFrmCompare::createControls()
{
    auto* layout = new QVBoxLayout(this);

    auto* scenarioRow = new QHBoxLayout;
    BtnAddFiles = new QPushButton(QStringLiteral("Add files..."));
    BtnAddCurrent = new QPushButton(QStringLiteral("Add current scenario"));
    BtnRemove = new QPushButton(QStringLiteral("Remove"));
    BtnMoveLeft = new QPushButton(QStringLiteral("Move left"));
    BtnMoveRight = new QPushButton(QStringLiteral("Move right"));
    BtnOpenInMain = new QPushButton(QStringLiteral("Open in main window"));
    for (QPushButton* button : {BtnAddFiles, BtnAddCurrent, BtnRemove, BtnMoveLeft, BtnMoveRight, BtnOpenInMain})
        scenarioRow->addWidget(button);
    scenarioRow->addStretch();
    layout->addLayout(scenarioRow);

    auto* situationRow = new QHBoxLayout;
    CbxSituation = new QComboBox;
    for (int situation = 0; situation < SituationCount; ++situation)
        CbxSituation->addItem(text(SituationTitle(situation)));
    LblHint = new QLabel;
    situationRow->addWidget(caption(QStringLiteral("Situation")));
    situationRow->addWidget(CbxSituation);
    situationRow->addSpacing(16);
    situationRow->addWidget(LblHint, 1);
    layout->addLayout(situationRow);

    auto* splitter = new QSplitter(Qt::Vertical);
    table_ = new TCompareTableModel(this);
    GrdCompare = new TFrozenColumnTable(2);
    GrdCompare->setModel(table_);
    GrdCompare->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdCompare->setSelectionMode(QAbstractItemView::SingleSelection);
    GrdCompare->frozenView()->setSelectionMode(QAbstractItemView::SingleSelection);
    GrdCompare->verticalHeader()->setDefaultSectionSize(18);
    GrdCompare->frozenView()->verticalHeader()->setDefaultSectionSize(18);
    GrdCompare->verticalHeader()->hide();
    GrdCompare->setWordWrap(false);
    GrdCompare->horizontalHeader()->setSectionsClickable(true);
    splitter->addWidget(GrdCompare);

    auto* chartPart = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartPart);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    auto* quantityRow = new QHBoxLayout;
    CbxQuantity = new QComboBox;
    for (const TComparedQuantity& quantity : ComparedQuantities())
        CbxQuantity->addItem(text(quantity.Title + " (" + quantity.Unit + ")"));
    quantityRow->addWidget(caption(QStringLiteral("Half days")));
    quantityRow->addWidget(CbxQuantity);
    quantityRow->addStretch();
    chartLayout->addLayout(quantityRow);
    ChtCompare = new TCompareChart;
    ChtCompare->setMinimumHeight(220);
    chartLayout->addWidget(ChtCompare, 1);
    splitter->addWidget(chartPart);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    BtnExport = new QPushButton(QStringLiteral("Export..."));
    BtnPreview = new QPushButton(QStringLiteral("Print preview"));
    BtnPrint = new QPushButton(QStringLiteral("Print..."));
    BtnClose = new QPushButton(QStringLiteral("Close"));
    buttons->addStretch();
    for (QPushButton* button : {BtnExport, BtnPreview, BtnPrint, BtnClose})
        buttons->addWidget(button);
    layout->addLayout(buttons);

// Gives each control an object name equal to its member name.
#define NAME(id) id->setObjectName(QStringLiteral(#id))
    NAME(BtnAddFiles), NAME(BtnAddCurrent), NAME(BtnRemove), NAME(BtnMoveLeft), NAME(BtnMoveRight);
    NAME(BtnOpenInMain), NAME(CbxSituation), NAME(LblHint), NAME(GrdCompare), NAME(CbxQuantity), NAME(ChtCompare);
    NAME(BtnExport), NAME(BtnPreview), NAME(BtnPrint), NAME(BtnClose);
#undef NAME

    connect(BtnAddFiles, &QPushButton::clicked, this, [this] { askForFiles(); });
    connect(BtnAddCurrent, &QPushButton::clicked, this, [this] { AddCurrentScenario(); });
    // SelectedScenario is -1 when nothing is current, and the handlers reject -1.
    connect(BtnRemove, &QPushButton::clicked, this, [this] { RemoveScenario(SelectedScenario()); });
    connect(BtnMoveLeft, &QPushButton::clicked, this, [this] { MoveScenario(SelectedScenario(), -1); });
    connect(BtnMoveRight, &QPushButton::clicked, this, [this] { MoveScenario(SelectedScenario(), 1); });
    connect(BtnOpenInMain, &QPushButton::clicked, this, [this] { openSelected(); });
    // Double-clicking a column title selects that scenario and opens it. On the label or unit
    // columns the selection is cleared and openSelected does nothing.
    connect(GrdCompare->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int column) {
        SelectScenario(TCompareTableModel::ScenarioOfColumn(column));
        openSelected();
    });
    // The buttons depend on the selected column, so they are re-enabled whenever the current cell
    // moves.
    connect(GrdCompare->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { enableButtons(); });
    connect(CbxSituation, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(CbxQuantity, &QComboBox::currentIndexChanged, this, [this] { drawChart(); });
    connect(BtnExport, &QPushButton::clicked, this, [this] { ExportComparison(); });
    connect(BtnPreview, &QPushButton::clicked, this, [this] { PreviewComparison(); });
    connect(BtnPrint, &QPushButton::clicked, this, [this] { PrintComparison(); });
    connect(BtnClose, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window, as it does a dialog, from whichever control has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

const TComparison& TFrmCompare::Shown() const
{
    return table_->Comparison();
}

// ---- The scenarios --------------------------------------------------------------------------

void TFrmCompare::askForFiles()
{
    if (printing_)
        return;
    Dialogs::FileRequest request;
    request.title = QStringLiteral("Scenario's vergelijken");
    request.filter = QStringLiteral("exc-bestand (*.mvz);;alle bestanden (*)");
    request.filterTexts = {QStringLiteral("exc-bestand (*.mvz)"), QStringLiteral("alle bestanden  (*.*) ")};
    request.defaultSuffix = QStringLiteral("mvz");
    // The dialog starts from a folder based on the main window's file name, and the folder of the
    // first chosen file is remembered for next time.
    request.directory = StartFolder(QFile::decodeName(QByteArray::fromStdString(main_.FileName())));
    const QStringList files = Dialogs::seam().openFileNames(this, request);
    if (files.isEmpty())
        return;
    RememberFolder(files.front());
    AddFiles(files);
}

// Every name is appended even if it is already compared, so the same file can appear twice.
// Reading happens under a busy cursor that ends before refresh.
void TFrmCompare::AddFiles(const QStringList& fileNames)
{
    if (fileNames.isEmpty() || printing_)
        return;
    {
        TBusyCursor busy;
        for (const QString& fileName : fileNames)
            scenarios_.push_back(
                CompareFile(QFile::encodeName(fileName).toStdString(), QFileInfo(fileName).fileName().toStdString()));
    }
    refresh();
    // Selects the last file added.
    SelectScenario(static_cast<int>(scenarios_.size()) - 1);
}

// A document without a file name is labelled "New scenario (current)".
TComparedScenario TFrmCompare::currentScenario() const
{
    const QString fileName = QFile::decodeName(QByteArray::fromStdString(main_.FileName()));
    const QString name = fileName.isEmpty() ? QStringLiteral("New scenario") : QFileInfo(fileName).fileName();
    return CompareDocument(main_, (name + QStringLiteral(" (current)")).toStdString());
}

void TFrmCompare::AddCurrentScenario()
{
    if (printing_)
        return;
    // Only one live copy of the main window's scenario is kept; asking again only selects it.
    if (currentColumn_ < 0) {
        // The revision at copy time is stored so Follow can tell when the main window has changed
        // since.
        currentRevision_ = main_.Revision();
        scenarios_.push_back(currentScenario());
        currentColumn_ = static_cast<int>(scenarios_.size()) - 1;
        refresh();
    }
    SelectScenario(currentColumn_);
}

// Indexes after the removed one shift left, and currentColumn_ follows: a live copy at 3 becomes 2
// when 1 is removed. Removing the live copy itself clears it.
void TFrmCompare::RemoveScenario(int scenario)
{
    if (printing_ || scenario < 0 || scenario >= static_cast<int>(scenarios_.size()))
        return;
    scenarios_.erase(scenarios_.begin() + scenario);
    if (currentColumn_ == scenario)
        currentColumn_ = -1;
    else if (currentColumn_ > scenario)
        --currentColumn_;
    refresh();
    // Selects the scenario that moved into the gap, or the new last one. When the list is now
    // empty this passes -1, which clears the selection.
    SelectScenario(std::min(scenario, static_cast<int>(scenarios_.size()) - 1));
}

void TFrmCompare::MoveScenario(int scenario, int step)
{
    const int to = scenario + step;
    const int count = static_cast<int>(scenarios_.size());
    if (printing_ || scenario < 0 || scenario >= count || to < 0 || to >= count)
        return;
    // The live copy's index moves with it, whether it is the one moved or the one swapped with.
    std::swap(scenarios_[static_cast<std::size_t>(scenario)], scenarios_[static_cast<std::size_t>(to)]);
    if (currentColumn_ == scenario)
        currentColumn_ = to;
    else if (currentColumn_ == to)
        currentColumn_ = scenario;
    refresh();
    SelectScenario(to);
}

int TFrmCompare::SelectedScenario() const
{
    // With no current index the column is -1, which ScenarioOfColumn turns into -1.
    return TCompareTableModel::ScenarioOfColumn(GrdCompare->currentIndex().column());
}

void TFrmCompare::SelectScenario(int scenario)
{
    // Selection uses row 0 of the scenario's column, so an empty table can only clear the
    // selection.
    if (scenario < 0 || table_->rowCount() == 0) {
        GrdCompare->setCurrentIndex({});
        enableButtons();
        return;
    }
    GrdCompare->setCurrentIndex(table_->index(0, TCompareTableModel::ColumnOfScenario(scenario)));
}

void TFrmCompare::showEvent(QShowEvent* event)
{
    // Whole on the screen when it first opens; afterwards where the user left it.
    if (!placed_) {
        placed_ = true;
        WindowStyle::centerOnScreen(this);
    }
    QWidget::showEvent(event);
    // Changes made in the main window while this window was hidden show as soon as it appears.
    Follow();
}

void TFrmCompare::Follow()
{
    // Nothing happens while printing, without a live copy, while hidden, or when the revision has
    // not moved since the last copy.
    if (printing_ || currentColumn_ < 0 || !isVisible() || currentRevision_ == main_.Revision())
        return;
    // A box open in the main window belongs to an edit still running: its inputs are not settled.
    if (QApplication::activeModalWidget())
        return;
    // The revision is taken before copying, and the old selection is restored after the rebuild.
    currentRevision_ = main_.Revision();
    const int selected = SelectedScenario();
    scenarios_[static_cast<std::size_t>(currentColumn_)] = currentScenario();
    refresh();
    SelectScenario(selected);
}

void TFrmCompare::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags are accepted only when they carry at least one local file and no print job is running.
    if (!printing_ && !localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFrmCompare::dropEvent(QDropEvent* event)
{
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    AddFiles(files);
}

void TFrmCompare::openSelected()
{
    const int scenario = SelectedScenario();
    // The live copy is the main window's own document, so there is nothing to open; scenarios
    // without a file name are skipped as well.
    if (printing_ || scenario < 0 || scenario == currentColumn_)
        return;
    const std::string& fileName = scenarios_[static_cast<std::size_t>(scenario)].FileName;
    if (!fileName.empty())
        emit openInMainWindow(QByteArray::fromStdString(fileName));
}

// ---- What it shows --------------------------------------------------------------------------

void TFrmCompare::refresh()
{
    QStringList toolTips;
    for (std::size_t k = 0; k < scenarios_.size(); ++k)
        toolTips << (static_cast<int>(k) == currentColumn_
                         ? QStringLiteral("The main window's scenario, as it stands")
                         : QFile::decodeName(QByteArray::fromStdString(scenarios_[k].FileName)));
    // The situation chosen in the combo box is passed to Compare, and the chart later reads it
    // back from the comparison.
    table_->SetComparison(Compare(scenarios_, CbxSituation->currentIndex()), toolTips);
    GrdCompare->resizeColumnsToContents();
    const TComparison& shown = Shown();
    LblHint->setText(
        scenarios_.empty()
            ? QStringLiteral("Add scenario files, or drop them on this window.")
            : QStringLiteral("%1 inputs differ, %2 are equal.").arg(shown.DifferingInputs).arg(shown.EqualInputs));
    drawChart();
    enableButtons();
}

void TFrmCompare::drawChart()
{
    const std::vector<TComparedQuantity>& quantities = ComparedQuantities();
    // max guards the -1 that an empty combo box reports.
    const TComparedQuantity& quantity = quantities[static_cast<std::size_t>(std::max(0, CbxQuantity->currentIndex()))];
    const int situation = Shown().Situation;
    std::vector<TCompareChart::TLine> lines;
    for (const TComparedScenario& scenario : scenarios_)
        lines.push_back({text(scenario.Name), HalfDaySeries(scenario.Results, quantity, situation)});
    ChtCompare->Draw(lines, text(quantity.Title + " - " + SituationTitle(situation)), text(quantity.Unit));
}

void TFrmCompare::enableButtons()
{
    const int selected = SelectedScenario();
    const int count = static_cast<int>(scenarios_.size());
    // While a print job runs, every control that changes the list or starts another job is
    // disabled.
    const bool free = !printing_;
    BtnAddFiles->setEnabled(free);
    BtnAddCurrent->setEnabled(free && currentColumn_ < 0);
    BtnRemove->setEnabled(free && selected >= 0);
    BtnMoveLeft->setEnabled(free && selected > 0);
    BtnMoveRight->setEnabled(free && selected >= 0 && selected + 1 < count);
    // Opening needs a selected file-backed scenario that is not the live copy, the same rules
    // openSelected checks.
    BtnOpenInMain->setEnabled(free && selected >= 0 && selected != currentColumn_
                              && !scenarios_[static_cast<std::size_t>(selected)].FileName.empty());
    CbxSituation->setEnabled(free);
    for (QPushButton* button : {BtnExport, BtnPreview, BtnPrint})
        button->setEnabled(free && count > 0);
}

// ---- Out ------------------------------------------------------------------------------------

void TFrmCompare::ExportComparison()
{
    if (printing_ || scenarios_.empty())
        return;
    // What is written is the main window's scenario as it is now.
    Follow();
    const QString proposed =
        ProposedFile(QFile::decodeName(QByteArray::fromStdString(main_.FileName())), QStringLiteral("comparison.csv"));
    // An empty name means the dialog was cancelled, and nothing is written.
    const QString fileName = AskCsvFileName(this, QStringLiteral("Vergelijking exporteren"), proposed);
    if (!fileName.isEmpty())
        WriteCsvFile(this, fileName, ComparisonCsv(Shown()));
}

TNxPreview& TFrmCompare::PrintPreview()
{
    // The preview is created once with this window as parent and reused. Its paint handler draws
    // from whatever comparison is shown at that time.
    if (!preview_) {
        preview_ = new TNxPreview(this);
        preview_->SetOnPaint([this](TPreviewCanvas& canvas, int page) { paintPage(canvas, page); });
        NameReportDocument(preview_->printer(), QString(), QStringLiteral("comparison"));
    }
    return *preview_;
}

void TFrmCompare::paintPage(TPreviewCanvas& canvas, int page)
{
    // The warning appears each time a page is painted while EnsurePortrait returns true.
    if (EnsurePortrait(PrintPreview().printer()))
        Dialogs::showWarning(QString::fromLatin1(LandscapeWarning), this);
    // The report identity is read once and kept for later pages and jobs.
    if (!identity_)
        identity_ = std::make_unique<ReportData>(ReportIdentity());
    DrawComparisonPage(canvas, page, Shown(), *identity_);
}

// While a job runs the page handler draws what was shown when it started: nothing may change
// the scenarios or start another job, also not from the events the progress box lets through.
class TFrmCompare::TPrintJob {
public:
    explicit TPrintJob(TFrmCompare& window) : window_(window)
    {
        window_.printing_ = true;
        window_.enableButtons();
    }
    ~TPrintJob()
    {
        window_.printing_ = false;
        window_.enableButtons();
        // What changed in the main window meanwhile is shown now.
        window_.Follow();
    }
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

private:
    TFrmCompare& window_;
};

void TFrmCompare::PreviewComparison()
{
    if (printing_ || scenarios_.empty())
        return;
    Follow();
    bool print = false;
    {
        TPrintJob job(*this);
        TNxPreview& preview = PrintPreview();
        preview.SetPreviewMode(true);
        preview.SetPageCount(ComparisonPageCount(Shown()));
        preview.BeginDoc();
        print = preview.Execute();
        preview.EndDoc();
    }
    if (print)
        PrintComparison();
}

void TFrmCompare::PrintComparison()
{
    if (printing_ || scenarios_.empty())
        return;
    Follow();
    TPrintJob job(*this);
    TNxPreview& preview = PrintPreview();
    preview.SetPreviewMode(false);
    preview.SetPageCount(ComparisonPageCount(Shown()));
    // Execute and EndDoc run only when BeginDoc succeeds, for instance not when printing is
    // cancelled.
    if (preview.BeginDoc()) {
        preview.Execute();
        preview.EndDoc();
    }
}
