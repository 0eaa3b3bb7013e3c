#include "workbench/main/MainWindow.h"

#include "files/IniFile.h"
#include "files/SettingsFile.h"
#include "info/InfoBox.h"
#include "ui/BusyCursor.h"
#include "ui/DialogSeam.h"
#include "ui/WindowStyle.h"
#include "workbench/compare/CompareWindow.h"
#include "workbench/controls/DayMonthEdit.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/main/DetailSheet.h"
#include "workbench/main/FeedingSheet.h"
#include "workbench/main/GraphSheet.h"
#include "workbench/main/GrasslandSheet.h"
#include "workbench/main/HerdSheet.h"
#include "workbench/main/OtherSheet.h"
#include "workbench/main/OutputSheet.h"
#include "workbench/main/RecentFilesMenu.h"
#include "workbench/windows/VersionText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString HistorySection = QStringLiteral("BestandHistorie");

}  // namespace

TFrmHoofdFormulier::TFrmHoofdFormulier(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Morvane[*]"));
    // A plain 12-pixel sans: the sheets were designed for a small fixed-size font.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    setFont(font);

    DlgNxInfoBox = new TNxInfoBox(this);
    DlgNxInfoBox->Versie = VersionText(QStringLiteral("V"));
    DlgNxInfoBox->Datum = VersionText(QStringLiteral("D"));
    {
        // The version check's server may be set in the settings file instead of the build.
        const TIniFile settings(SettingsFile());
        const QString section = QStringLiteral("VersieControle");
        DlgNxInfoBox->VersieAdres =
            settings.ReadString(section, QStringLiteral("VersieAdres"), DlgNxInfoBox->VersieAdres);
        DlgNxInfoBox->VersieFile = settings.ReadString(section, QStringLiteral("VersieFile"), DlgNxInfoBox->VersieFile);
        DlgNxInfoBox->DownloadAdres =
            settings.ReadString(section, QStringLiteral("DownloadAdres"), DlgNxInfoBox->DownloadAdres);
        DlgNxInfoBox->TimeoutMs = settings.ReadInteger(section, QStringLiteral("TimeoutMs"), DlgNxInfoBox->TimeoutMs);
        // Said once, here: from then on the file only reads as empty.
        if (settings.Refused())
            Dialogs::showWarning(
                QStringLiteral("The settings file %1 is larger than settings ever are, so it cannot be "
                               "Morvane's. Morvane starts with its default settings and leaves the "
                               "file as it is.")
                    .arg(settings.InitialFileName().isEmpty() ? settings.FileName() : settings.InitialFileName()),
                this);
    }

    files_ = std::make_unique<TScenarioFiles>(scenario_, this, *this);
    CreateSheets();
    CreateMenus();
    CreateSpeedBar();
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PnlSpeedbar);
    auto* scroll = new QScrollArea;
    scroll->setWidget(TabMorvane);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A click on a tab must not take the focus from the field being typed in: that field is
    // committed first, and a refusal keeps both the sheet and the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(scroll, 1);
    PnlStatusBar = new QLabel;
    PnlStatusBar->setObjectName(QStringLiteral("PnlStatusBar"));
    PnlStatusBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont small = PnlStatusBar->font();
    small.setPixelSize(11);
    PnlStatusBar->setFont(small);
    layout->addWidget(PnlStatusBar);
    setCentralWidget(central);

    ShowSheet(TSheet::Herd);
    qApp->installEventFilter(this);

    FhmBestandHistorie = new TNxFilehistMenu(this);
    FhmBestandHistorie->SetBestandMenu(MitBestand);
    FhmBestandHistorie->SetInvoegPositie(8);
    FhmBestandHistorie->SetMaxBestanden(5);
    connect(FhmBestandHistorie, &TNxFilehistMenu::clickedNative, this,
            [this](const QByteArray& name) { files_->OpenRecent(name); });
    FhmBestandHistorie->LoadFromIni(TIniFile(SettingsFile()), HistorySection);
    files_->SetRecentFiles(FhmBestandHistorie);

    // The controls take their limits and fixed texts from an empty document; the hints are
    // built from those, before any alternative kind is applied.
    ShowDocument();
    BuildControlHints();

    // The standard values, the first calculation and the alternatives on maize silage.
    scenario_ = TScenario::StartUp();
    ShowDocument();
    // Start-up calculated as the Output sheet does, which hides the status bar until the user
    // first picks a sheet.
    SetStatusBarHeight(0);

    FitWindowToSheets();
}

TFrmHoofdFormulier::~TFrmHoofdFormulier()
{
    qApp->removeEventFilter(this);
}

void TFrmHoofdFormulier::CreateSheets()
{
    TabMorvane = new QTabWidget;
    TabMorvane->setObjectName(QStringLiteral("TabMorvane"));
    // Only the tab bar is styled: a style sheet on the page control would give every sheet the
    // application's default font instead of the window's.
    TabMorvane->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { min-width: 90px; font-weight: bold; font-size: 12px; font-family: \"%1\"; }")
            .arg(font().family()));
    // Made in the window, so that they measure their texts in its font.
    TabMorvane->addTab(SheetVeestapel = new THerdSheet(*this, this), QStringLiteral("Herd"));
    TabMorvane->addTab(SheetVoeding = new TFeedingSheet(*this, this), QStringLiteral("Feeding"));
    TabMorvane->addTab(SheetGrasland = new TGrasslandSheet(*this, this), QStringLiteral("Grassland"));
    TabMorvane->addTab(SheetOverig = new TOtherSheet(*this, this), QStringLiteral("Other"));
    TabMorvane->addTab(SheetUitvSam = new TOutputSheet(*this, this), QStringLiteral("Output"));
    TabMorvane->addTab(SheetUitvDetail = new TDetailSheet(this), QStringLiteral("Detail"));
    TabMorvane->addTab(SheetGraf = new TGraphSheet(this), QStringLiteral("Graphs"));
#define NAME(id) id->setObjectName(QStringLiteral(#id))
    NAME(SheetVeestapel), NAME(SheetVoeding), NAME(SheetGrasland), NAME(SheetOverig);
    NAME(SheetUitvSam), NAME(SheetUitvDetail), NAME(SheetGraf);
#undef NAME
    connect(TabMorvane, &QTabWidget::currentChanged, this, [this] {
        if (programmaticSheetChange_ == 0)
            guarded([this] { TabMorvaneChange(); });
    });
}

// ---- Showing the document -------------------------------------------------------------------

void TFrmHoofdFormulier::ShowDocument()
{
    for (TInputSheet* sheet :
         std::initializer_list<TInputSheet*> {SheetVeestapel, SheetVoeding, SheetGrasland, SheetOverig})
        sheet->Show(scenario_);
    SheetUitvSam->Show(scenario_);
    if (files_->FileName() != shownFileName_) {
        shownFileName_ = files_->FileName();
        UpdateCaption(shownFileName_);
    }
    setWindowModified(scenario_.Modified());
    showResults();
    updateUndoActions();
    emit documentShown();
}

void TFrmHoofdFormulier::showResults()
{
    if (!resultSheetShown())
        return;
    // What is shown is the calculation of the inputs shown; inputs that cannot be read have
    // no results, and the tables are empty.
    TBusyCursor busy;
    const TMvUitvoer& results = scenario_.Calculation().Results;
    SheetUitvSam->ShowResults(results);
    SheetUitvDetail->ShowResults(results);
    if (currentSheet() == TSheet::Graphs)
        SheetGraf->Draw(results);
}

void TFrmHoofdFormulier::Edit(const std::function<TMessages(TScenario&)>& change)
{
    TMessages messages = change(scenario_);
    ShowDocument();
    // On a result sheet the results follow every edit; what their calculation says is said
    // with what the edit said.
    if (resultSheetShown())
        AddOnce(messages, calculationToSay(false));
    showMessages(messages);
}

void TFrmHoofdFormulier::DocumentReplaced(std::optional<TSheet> sheet, const TMessages& messages)
{
    if (sheet)
        ShowSheet(*sheet);
    // What loading said of the calculation is not said again.
    saidRevision_ = scenario_.Revision();
    ShowDocument();
    showMessages(messages);
}

TMessages TFrmHoofdFormulier::calculationToSay(bool always)
{
    TBusyCursor busy;
    const TScenario::TCalculation& calculation = scenario_.Calculation();
    if (!always && saidRevision_ == scenario_.Revision())
        return {};
    saidRevision_ = scenario_.Revision();
    return calculation.Said(TMessageKind::Warning);
}

void TFrmHoofdFormulier::showMessages(const TMessages& messages)
{
    for (const TMessage& message : messages) {
        const Dialogs::Kind box = message.Kind == TMessageKind::Plain         ? Dialogs::Kind::Plain
                                  : message.Kind == TMessageKind::Information ? Dialogs::Kind::Information
                                  : message.Kind == TMessageKind::Warning     ? Dialogs::Kind::Warning
                                                                              : Dialogs::Kind::Error;
        Dialogs::showMessage(box, QString::fromStdString(message.Text), Dialogs::Ok, this);
    }
}

void TFrmHoofdFormulier::UseAsAlternative1(int kind, const QString& value)
{
    // A field being typed in is taken first; a day it refuses keeps the user there.
    if (!commitFocusedField())
        return;
    // As the user would: the Output sheet, the kind chosen, the value typed.
    ShowSheet(TSheet::Output);
    Edit([&](TScenario& document) { return document.UseAsAlternative1(kind, value.toStdString()); });
    raise();
    activateWindow();
}

void TFrmHoofdFormulier::UseAsAlternatives(int kind1, const QString& value1, int kind2, const QString& value2)
{
    if (!commitFocusedField())
        return;
    ShowSheet(TSheet::Output);
    Edit([&](TScenario& document) {
        return document.UseAsAlternatives(kind1, value1.toStdString(), kind2, value2.toStdString());
    });
    raise();
    activateWindow();
}

// ---- Sheets -----------------------------------------------------------------------------------

TSheet TFrmHoofdFormulier::currentSheet() const
{
    return static_cast<TSheet>(std::max(0, TabMorvane->currentIndex()));
}

void TFrmHoofdFormulier::ShowSheet(TSheet sheet)
{
    ++programmaticSheetChange_;
    TabMorvane->setCurrentIndex(static_cast<int>(sheet));
    --programmaticSheetChange_;
}

bool TFrmHoofdFormulier::resultSheetShown() const
{
    return TabMorvane->currentIndex() >= 0 && IsResultSheet(currentSheet());
}

bool TFrmHoofdFormulier::commitFocusedField()
{
    // This window's field with the focus, also while another window (Explore) is active.
    QWidget* focus = focusWidget();
    TnxDayEdit* day = SheetGrasland->DayField();
    if (focus == day) {
        if (day->Commit())
            return true;
        // Refused: the user is brought back to the field, on its own sheet, to correct it.
        if (currentSheet() != TSheet::Grassland)
            TabMorvane->setCurrentIndex(static_cast<int>(TSheet::Grassland));
        raise();
        activateWindow();
        day->setFocus();
        return false;
    }
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* edit = qobject_cast<TSpinEdit*>(w)) {
            edit->Settle();
            break;
        }
    // What was typed is finished: what comes next is a step of its own.
    scenario_.EndTyping();
    return true;
}

void TFrmHoofdFormulier::TabMorvaneChange()
{
    // Turning to a result sheet is an edit of the alternatives when the reference changed,
    // and always says what the calculation has to say, even when nothing changed.
    TMessages messages;
    if (resultSheetShown()) {
        messages = scenario_.TurnToResultSheet();
        AddOnce(messages, calculationToSay(true));
    }
    ShowDocument();
    // The status bar shows the hints of the first three input sheets' fields.
    const TSheet current = currentSheet();
    SetStatusBarHeight(current == TSheet::Herd || current == TSheet::Feeding || current == TSheet::Grassland ? 22 : 0);
    showMessages(messages);
}

void TFrmHoofdFormulier::SetStatusBarHeight(int height)
{
    PnlStatusBar->setFixedHeight(height);
    PnlStatusBar->setVisible(height > 0);
}

void TFrmHoofdFormulier::FitWindowToSheets()
{
    // The design size, or more when the system's fonts make a sheet larger, so that no sheet
    // needs the scroll bars; the long result tables scroll within their own sheet. A screen too
    // small for it gets a smaller window, whose sheets then scroll.
    int width = 0, height = 0;
    for (int i = 0; i < TabMorvane->count(); ++i) {
        const QWidget* sheet = TabMorvane->widget(i);
        width = std::max({width, sheet->sizeHint().width(), sheet->minimumSize().width()});
        height = std::max({height, sheet->minimumSizeHint().height(), sheet->minimumSize().height()});
    }
    const QSize tabs = TabMorvane->tabBar()->sizeHint();
    const QSize size(std::max({804, width + 8, tabs.width() + 8}),
                     std::max(666, PnlSpeedbar->height() + tabs.height() + height + 8 + 22)
                         + menuBar()->sizeHint().height());
    resize(size.boundedTo(WindowStyle::roomOnScreen(this)));
}

bool TFrmHoofdFormulier::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !centered_) {
        centered_ = true;
        WindowStyle::centerOnScreen(this);
    }
    if (event->type() == QEvent::StatusTip && PnlStatusBar)
        PnlStatusBar->setText(static_cast<QStatusTipEvent*>(event)->tip());
    if (event->type() == QEvent::WindowActivate)
        // After the activation itself, so the modal window does not nest inside it.
        QMetaObject::invokeMethod(
            this, [this] { guarded([this] { FormActivate(); }); }, Qt::QueuedConnection);
    return QMainWindow::event(event);
}
namespace {

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y.
bool isUndoOrRedo(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Z
            && (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)))
           || (key.key() == Qt::Key_Y && modifiers == Qt::ControlModifier);
}

}  // namespace

bool TFrmHoofdFormulier::eventFilter(QObject* watched, QEvent* event)
{
    // Undo and Redo are the document's, also where a field or a cell being typed in has an
    // undo of its own: the field does not take the keys, the Edit menu's shortcuts do.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && isUndoOrRedo(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    // A sheet changes only when what was typed in the field with the focus can be taken: a
    // refused first grazing day keeps the sheet and the focus.
    if (event->type() == QEvent::MouseButtonPress && watched == TabMorvane->tabBar()) {
        const int tab = TabMorvane->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (tab >= 0 && tab != TabMorvane->currentIndex() && !commitFocusedField())
            return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool sheetKey = (key->modifiers() & Qt::ControlModifier)
                              && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab
                                  || key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (sheetKey && widget && TabMorvane->isAncestorOf(widget) && !commitFocusedField())
            return true;
    }
    // Enter moves on to the next control, as Tab does.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && widget && widget->window() == this
            && key->modifiers() == Qt::NoModifier) {
            focusNextChild();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
void TFrmHoofdFormulier::UpdateCaption(const QString& fileName)
{
    QString caption = windowTitle();
    const int dash = caption.indexOf(QStringLiteral(" - "));
    if (dash >= 0)
        caption.truncate(dash);
    caption.remove(QStringLiteral("[*]"));
    if (!fileName.isEmpty())
        caption += QStringLiteral(" - ") + QFileInfo(fileName).fileName().toLower();
    // Where the toolkit marks a modified scenario.
    setWindowTitle(caption + QStringLiteral("[*]"));
}
void TFrmHoofdFormulier::closeEvent(QCloseEvent* event)
{
    // Neither while a job prints here or in the Compare window, which closes with this window.
    if (reportJob_ || (FrmCompare && FrmCompare->Printing()) || !files_->AskToSave()) {
        event->ignore();
        return;
    }
    FhmBestandHistorie->AddNativeFile(QByteArray::fromStdString(scenario_.FileName()));
    TIniFile settings(SettingsFile());
    wroteSettings(FhmBestandHistorie->SaveToIni(settings, HistorySection), settings);
    event->accept();
}

void TFrmHoofdFormulier::wroteSettings(bool written, const TIniFile& settings)
{
    if (!written)
        Dialogs::showError(settings.WriteError().isEmpty()
                               ? QStringLiteral("Cannot create file %1").arg(settings.FileName())
                               : settings.WriteError(),
                           this);
}

void ShowExceptionMessage(const std::exception& error, QWidget* parent)
{
    Dialogs::showError(QString::fromUtf8(error.what()), parent);
}
