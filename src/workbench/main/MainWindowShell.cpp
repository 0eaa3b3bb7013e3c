// Creation of the main window, its menus, speed bar, status bar and file commands.

#include "workbench/main/MainWindow.h"

#include "files/IniFile.h"
#include "files/SettingsFile.h"
#include "generated/BuildSettings.h"
#include "info/InfoBox.h"
#include "model/Helpers.h"
#include "resources/Pictures.h"
#include "ui/DialogSeam.h"
#include "ui/FileFolders.h"
#include "ui/WindowStyle.h"
#include "workbench/compare/CompareWindow.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/controls/StringGrid.h"
#include "workbench/main/RecentFilesMenu.h"
#include "workbench/windows/ManualWindow.h"
#include "workbench/windows/ProductSupportWindow.h"
#include "workbench/windows/VersionText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace {

// Section of the settings file under which the recent-files menu is loaded when the window is
// built and saved when it closes; both calls use this one name, so the list read at start is the
// list written at the last close.
const QString HistorySection = QStringLiteral("BestandHistorie");
// Section and key of the "show product support at start" choice: written by the Help menu item and
// by the product-support window's own check box, and read when the window is first activated.
const QString ProductSupportSection = QStringLiteral("Gebruik");
const QString ProductSupportKey = QStringLiteral("ProduktOndersteuning");

// A hint "short|long": the tool tip and the status-bar text; without "|" both are the whole.
void setHint(QWidget* widget, const QString& hint)
{
    // Splits at the first bar. "Verkennen|Een invoer over een bereik doorrekenen" gives the tool
    // tip "Verkennen" and that longer status text; "Openen|" gives the tool tip "Openen" and an
    // empty status text; "Handleiding" has no bar and is both.
    const int bar = hint.indexOf(QLatin1Char('|'));
    widget->setToolTip(bar < 0 ? hint : hint.left(bar));
    widget->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// A spin edit's limit as hint text, formatted with the pattern "0.0" for a Float edit and "0"
// otherwise, so a float limit shows one decimal and an integer limit none.
QString limitText(const TSpinEdit* edit, double value)
{
    return QString::fromStdString(FormatFloat(edit->valueType() == TSpinEdit::Float ? "0.0" : "0", value));
}

}  // namespace

// The order matters: the font before the sheets, which read its family for the tab style; the info
// box before the menus, which ask it whether there is a web site; the controls set up on an empty
// document before the start-up scenario replaces it.
TFrmHoofdFormulier::TFrmHoofdFormulier(QWidget* parent) : QMainWindow(parent)
{
    // Qt replaces "[*]" with a modification mark while the window is marked modified;
    // UpdateCaption keeps the placeholder at the end of every caption it builds.
    setWindowTitle(QStringLiteral("Morvane[*]"));
    // A plain 12-pixel sans: the sheets were designed for a small fixed-size font.
    QFont font(QStringLiteral("Arial"));
    // A pixel size rather than a point size, so the font keeps its height in pixels whatever the
    // screen's resolution.
    font.setPixelSize(12);
    setFont(font);

    // Created before CreateMenus, which asks it whether the build has a web site.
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
        // The timeout is read as an integer in milliseconds, with the same fallback.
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

    // CreateSheets reads font().family() for the tab bar's style sheet, so setFont above must come
    // first.
    CreateSheets();
    CreateMenus();
    CreateSpeedBar();
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PnlSpeedbar);
    // The page control sits in a scroll area so that a window kept smaller than the sheets by
    // FitWindowToSheets can still scroll to every control.
    auto* scroll = new QScrollArea;
    scroll->setWidget(TabMorvane);
    // Resizable, so the page control grows with the window instead of keeping its size hint.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A click on a tab must not take the focus from the field being typed in: that field is
    // committed first, and a refusal keeps both the sheet and the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    // Stretch 1 gives all spare height to the sheets; the speed bar has a fixed height and the
    // status label keeps its own.
    layout->addWidget(scroll, 1);
    // A plain label serves as the status bar, not QMainWindow's own; event() puts every status tip
    // in it.
    PnlStatusBar = new QLabel;
    PnlStatusBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont small = PnlStatusBar->font();
    small.setPixelSize(11);
    PnlStatusBar->setFont(small);
    layout->addWidget(PnlStatusBar);
    setCentralWidget(central);

    NameControls();
    // ShowSheet raises programmaticSheetChange_, so this first selection does not run
    // TabMorvaneChange.
    ShowSheet(TSheet::Herd);
    // An application-wide filter: it sees mouse presses on the tab bar and key presses in every
    // widget of every window, which eventFilter narrows down itself.
    qApp->installEventFilter(this);

    // The recent-files list keeps at most five names and is inserted into the File menu at the
    // given position.
    FhmBestandHistorie = new TNxFilehistMenu(this);
    FhmBestandHistorie->SetBestandMenu(MitBestand);
    FhmBestandHistorie->SetInvoegPositie(8);
    FhmBestandHistorie->SetMaxBestanden(5);
    // The name arrives as the file system's bytes, not as text; FhmBestandHistorieClick passes
    // those bytes to stat unchanged.
    connect(FhmBestandHistorie, &TNxFilehistMenu::clickedNative, this,
            [this](const QByteArray& name) { FhmBestandHistorieClick(name); });
    FhmBestandHistorie->LoadFromIni(TIniFile(SettingsFile()), HistorySection);

    // The controls take their limits and fixed texts from an empty document; the hints are
    // built from those, before any alternative kind is applied.
    showInputs();
    // The grids, result tables and alternative controls are set up before the hints are built,
    // since BuildControlHints reads their combo items and spin limits once and does not follow
    // later changes.
    SetUpInputGrids();
    SetUpResultTables();
    PlaceAlternativeControls();
    // No graph is selected until the user picks one; the edit text only prompts.
    CbxGrafiek->setCurrentIndex(-1);
    CbxGrafiek->setEditText(QStringLiteral("Select a graph"));
    BuildControlHints();
    ConnectControls();

    // The standard values, the first calculation and the alternatives on maize silage.
    scenario_ = TScenario::StartUp();
    ShowDocument();
    // Start-up calculated as the Output sheet does, which hides the status bar until the user
    // first picks a sheet.
    SetStatusBarHeight(0);

    // Sized last, once every sheet holds its controls and texts, so their size hints are final.
    FitWindowToSheets();
}

TFrmHoofdFormulier::~TFrmHoofdFormulier()
{
    // qApp outlives this window; without removing the filter, events would still be sent to a
    // destroyed object.
    qApp->removeEventFilter(this);
}

void TFrmHoofdFormulier::CreateSheets()
{
    // Created without a parent; the scroll area takes it over in the constructor.
    TabMorvane = new QTabWidget;
    // Only the tab bar is styled: a style sheet on the page control would give every sheet the
    // application's default font instead of the window's.
    TabMorvane->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { min-width: 90px; font-weight: bold; font-size: 12px; font-family: \"%1\"; }")
            .arg(font().family()));
    // Tab indexes 0 to 6 follow the order of these addTab calls: Herd, Feeding, Grassland, Other,
    // Output, Detail, Graphs.
    TabMorvane->addTab(SheetVeestapel = CreateHerdSheet(), QStringLiteral("Herd"));
    TabMorvane->addTab(SheetVoeding = CreateFeedingSheet(), QStringLiteral("Feeding"));
    TabMorvane->addTab(SheetGrasland = CreateGrasslandSheet(), QStringLiteral("Grassland"));
    TabMorvane->addTab(SheetOverig = CreateOtherSheet(), QStringLiteral("Other"));
    TabMorvane->addTab(SheetUitvSam = CreateOutputSheet(), QStringLiteral("Output"));
    TabMorvane->addTab(SheetUitvDetail = CreateDetailSheet(), QStringLiteral("Detail"));
    TabMorvane->addTab(SheetGraf = CreateGraphSheet(), QStringLiteral("Graphs"));
    // currentChanged fires for every change, also one made by ShowSheet; while
    // programmaticSheetChange_ is nonzero the handler is skipped, so TabMorvaneChange runs only
    // for a change the user made.
    connect(TabMorvane, &QTabWidget::currentChanged, this, [this] {
        if (programmaticSheetChange_ == 0)
            guarded([this] { TabMorvaneChange(); });
    });
}

void TFrmHoofdFormulier::CreateMenus()
{
    // Adds one action with its status tip and shortcut. Its handler runs through command(), so no
    // menu command runs while a report job is busy, and an exception it throws is shown in the
    // error box instead of leaving the event loop.
    const auto item = [this](QMenu* menu, const QString& caption, const QString& hint,
                             void (TFrmHoofdFormulier::*command)(), const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setStatusTip(hint);
        action->setShortcut(shortcut);
        // A null command gives an action with no handler, as Send below has.
        if (command)
            connect(action, &QAction::triggered, this,
                    [this, command] { this->command([this, command] { (this->*command)(); }); });
        return action;
    };

    MitBestand = menuBar()->addMenu(QStringLiteral("&File"));
    MitBestand->menuAction()->setStatusTip(
        QStringLiteral("Bestandsbeheer commando's (Nieuw, Openen, Opslaan, Afdrukken, enz)"));
    item(MitBestand, QStringLiteral("&New..."), QStringLiteral("Nieuw bestand openen"),
         &TFrmHoofdFormulier::MitNieuwClick, QKeySequence(Qt::CTRL | Qt::Key_N));
    item(MitBestand, QStringLiteral("&Open..."), QStringLiteral("Bestaand bestand openen"),
         &TFrmHoofdFormulier::MitOpenenClick, QKeySequence(Qt::CTRL | Qt::Key_O));
    item(MitBestand, QStringLiteral("&Save"), QStringLiteral("Bestand opslaan"), &TFrmHoofdFormulier::MitOpslaanClick,
         QKeySequence(Qt::CTRL | Qt::Key_S));
    item(MitBestand, QStringLiteral("S&ave as..."), QStringLiteral("Bestand opslaan onder een nieuwe naam"),
         &TFrmHoofdFormulier::MitOpslaanalsClick);
    // Send is kept in the menu but hidden, and does nothing when triggered.
    item(MitBestand, QStringLiteral("&Send"), QString(), nullptr)->setVisible(false);
    MitBestand->addSeparator();
    item(MitBestand, QStringLiteral("Printer-&options..."), QStringLiteral("Printer instellingen wijzigingen"),
         &TFrmHoofdFormulier::MitPrinterInstellingClick);
    item(MitBestand, QStringLiteral("P&rintpreview"),
         QStringLiteral("Inhoud van het bestand als afdrukvoorbeeld op scherm tonen"),
         &TFrmHoofdFormulier::MitAfdrukvoorbeeldClick);
    item(MitBestand, QStringLiteral("&Print..."), QStringLiteral("Inhoud van het bestand afdrukken"),
         &TFrmHoofdFormulier::MitAfdrukkenClick, QKeySequence(Qt::CTRL | Qt::Key_P));
    item(MitBestand, QStringLiteral("&Export tables..."), QStringLiteral("Uitvoertabellen als CSV-bestanden opslaan"),
         &TFrmHoofdFormulier::MitExportTablesClick)
        ->setObjectName(QStringLiteral("MitExportTables"));
    item(MitBestand, QStringLiteral("Co&mpare scenarios..."), QStringLiteral("Scenario's naast elkaar vergelijken"),
         &TFrmHoofdFormulier::MitCompareClick)
        ->setObjectName(QStringLiteral("MitCompare"));
    MitBestand->addSeparator();
    item(MitBestand, QStringLiteral("&Close"), QStringLiteral("Programma verlaten"),
         &TFrmHoofdFormulier::MitAfsluitenClick);

    MitBewerken = menuBar()->addMenu(QStringLiteral("&Edit"));
    MitBewerken->setObjectName(QStringLiteral("MitBewerken"));
    MitOngedaanMaken = item(MitBewerken, QStringLiteral("&Undo"), QStringLiteral("De laatste wijziging ongedaan maken"),
                            &TFrmHoofdFormulier::MitOngedaanMakenClick, QKeySequence(Qt::CTRL | Qt::Key_Z));
    MitOngedaanMaken->setObjectName(QStringLiteral("MitOngedaanMaken"));
    MitOpnieuw = item(MitBewerken, QStringLiteral("&Redo"), QStringLiteral("De ongedaan gemaakte wijziging opnieuw"),
                      &TFrmHoofdFormulier::MitOpnieuwClick);
    MitOpnieuw->setObjectName(QStringLiteral("MitOpnieuw"));
    // Redo gets two shortcuts; setShortcuts replaces the empty one the item helper set.
    MitOpnieuw->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Window shortcuts fire only while this window is active, so Ctrl+Z typed in another top-level
    // window does not undo a step here.
    for (QAction* action : {MitOngedaanMaken, MitOpnieuw})
        action->setShortcutContext(Qt::WindowShortcut);

    MitOpties = menuBar()->addMenu(QStringLiteral("&Options"));
    item(MitOpties, QStringLiteral("&Checking version"), QString(), &TFrmHoofdFormulier::VersieControle1Click);
    item(MitOpties, QStringLiteral("&Explore..."),
         QStringLiteral("Een invoer over een bereik doorrekenen en een doel zoeken"),
         &TFrmHoofdFormulier::MitExploreClick)
        ->setObjectName(QStringLiteral("MitExplore"));

    MitHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    MitHelp->menuAction()->setStatusTip(QStringLiteral("Toegang online help"));
    QAction* website =
        item(MitHelp, QStringLiteral("&Website Veldwerk"), QString(), &TFrmHoofdFormulier::Website1Click);
    website->setObjectName(QStringLiteral("Website1"));
    // A build without a web site offers none.
    website->setVisible(DlgNxInfoBox->HasWebsite());
    item(MitHelp, QStringLiteral("&Manual"), QString(), &TFrmHoofdFormulier::MitHandleidingClick);
    item(MitHelp, QStringLiteral("&Product support"), QStringLiteral("Achtergrondinformatie bij het programma"),
         &TFrmHoofdFormulier::MitProduktondersteuningClick);
    MitProduktOndersteuningTonen = item(MitHelp, QStringLiteral("...&show at start program"),
                                        QStringLiteral("Achtergrondinformatie tonen bij opstarten van het programma"),
                                        &TFrmHoofdFormulier::MitProduktOndersteuningTonenClick);
    MitProduktOndersteuningTonen->setObjectName(QStringLiteral("MitProduktOndersteuningTonen"));
    // Checked by default; FormActivate sets it from the settings file on activation.
    MitProduktOndersteuningTonen->setCheckable(true);
    MitProduktOndersteuningTonen->setChecked(true);
    MitHelp->addSeparator();
    item(MitHelp, QStringLiteral("&Information"), QStringLiteral("Informatie"), &TFrmHoofdFormulier::MitInfoClick);
}

void TFrmHoofdFormulier::CreateSpeedBar()
{
    PnlSpeedbar = new QWidget;
    // 30 pixels high holds the 25-pixel buttons placed 2 pixels from the top.
    PnlSpeedbar->setFixedHeight(30);
    // One entry per button: its left edge in pixels, object name, icon, hint in setHint's
    // "short|long" form and the menu command it runs.
    const struct {
        int x;
        const char* name;
        const char* icon;
        const char* hint;
        void (TFrmHoofdFormulier::*command)();
    } buttons[] = {
        {8, "BtnNieuw", Pictures::IconNew, "Nieuw|", &TFrmHoofdFormulier::MitNieuwClick},
        {33, "BtnOpenen", Pictures::IconOpen, "Openen|", &TFrmHoofdFormulier::MitOpenenClick},
        {58, "BtnOpslaan", Pictures::IconSave, "Opslaan|", &TFrmHoofdFormulier::MitOpslaanClick},
        {136, "BtnAfdrukvoorbeeld", Pictures::IconPreview, "Rekenen en afdrukvoorbeeld|",
         &TFrmHoofdFormulier::MitAfdrukvoorbeeldClick},
        {161, "BtnAfdrukken", Pictures::IconPrint, "Afdrukken|", &TFrmHoofdFormulier::MitAfdrukkenClick},
        {192, "BtnProduktOndersteuning", Pictures::IconSupport, "Produktondersteuning",
         &TFrmHoofdFormulier::MitProduktondersteuningClick},
        {217, "BtnHandleiding", Pictures::IconManual, "Handleiding", &TFrmHoofdFormulier::MitHandleidingClick},
        {248, "BtnExplore", Pictures::IconExplore, "Verkennen|Een invoer over een bereik doorrekenen",
         &TFrmHoofdFormulier::MitExploreClick},
    };
    for (const auto& b : buttons) {
        auto* button = new QToolButton(PnlSpeedbar);
        button->setObjectName(QString::fromLatin1(b.name));
        // Placed at fixed positions without a layout; the jumps in x between groups, as from 58 to
        // 136, leave gaps that separate the groups.
        button->setGeometry(b.x, 2, 25, 25);
        button->setIcon(QIcon(QString::fromLatin1(b.icon)));
        button->setAutoRaise(true);
        // A click leaves the focus in the field being typed in, so the command can commit that
        // field itself.
        button->setFocusPolicy(Qt::NoFocus);
        setHint(button, QString::fromLatin1(b.hint));
        // The member pointer is copied out because the buttons table is a local array that is gone
        // once this method returns, long before a click runs the lambda.
        const auto command = b.command;
        connect(button, &QToolButton::clicked, this,
                [this, command] { this->command([this, command] { (this->*command)(); }); });
    }
}

void TFrmHoofdFormulier::FitWindowToSheets()
{
    // The design size, or more when the system's fonts make a sheet larger, so that no sheet
    // needs the scroll bars; the long result tables scroll within their own sheet. A screen too
    // small for it gets a smaller window, whose sheets then scroll.
    int width = 0, height = 0;
    for (int i = 0; i < TabMorvane->count(); ++i) {
        const QWidget* sheet = TabMorvane->widget(i);
        // Widths grow to each sheet's preferred size but heights only to its minimum, so a sheet
        // with long tables adds only what it cannot do without.
        width = std::max({width, sheet->sizeHint().width(), sheet->minimumSize().width()});
        height = std::max({height, sheet->minimumSizeHint().height(), sheet->minimumSize().height()});
    }
    const QSize tabs = TabMorvane->tabBar()->sizeHint();
    // With a widest sheet of 780 and a tab bar of 600 the width is max(804, 788, 608) = 804. With
    // a 30-pixel speed bar, 24-pixel tabs and a 560-pixel sheet the height is max(666,
    // 30+24+560+8+22 = 644) = 666, plus the menu bar's height.
    const QSize size(std::max({804, width + 8, tabs.width() + 8}),
                     std::max(666, PnlSpeedbar->height() + tabs.height() + height + 8 + 22)
                         + menuBar()->sizeHint().height());
    // boundedTo clamps width and height separately to the room on the screen.
    resize(size.boundedTo(WindowStyle::roomOnScreen(this)));
}

void TFrmHoofdFormulier::SetStatusBarHeight(int height)
{
    // A height of 0 also hides the label, so no empty strip is left under the sheets.
    PnlStatusBar->setFixedHeight(height);
    PnlStatusBar->setVisible(height > 0);
}

void TFrmHoofdFormulier::BuildControlHints()
{
    // Every combo box in the window, on every sheet: its items joined, as "Maize - Grass" for two
    // items; with no bar the whole list is both tool tip and status text.
    for (QComboBox* box : findChildren<QComboBox*>()) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        setHint(box, items.join(QStringLiteral(" - ")));
    }
    // A Float edit with limits 0 and 10 gets "Minimum: 0.0  -  Maximum: 10.0".
    for (TSpinEdit* edit : findChildren<TSpinEdit*>())
        setHint(edit, QStringLiteral("Minimum: ") + limitText(edit, edit->minValue()) + QStringLiteral("  -  ")
                          + QStringLiteral("Maximum: ") + limitText(edit, edit->maxValue()));
}

bool TFrmHoofdFormulier::event(QEvent* event)
{
    // Centered only on the first show; showing the window again later keeps where the user put it.
    if (event->type() == QEvent::Show && !centered_) {
        centered_ = true;
        WindowStyle::centerOnScreen(this);
    }
    // Status tips can arrive while the constructor has not yet created the label.
    if (event->type() == QEvent::StatusTip && PnlStatusBar)
        PnlStatusBar->setText(static_cast<QStatusTipEvent*>(event)->tip());
    // Queued on each activation; FormActivate returns at once when the product-support window is
    // missing, already closed once or showing.
    if (event->type() == QEvent::WindowActivate)
        // After the activation itself, so the modal window does not nest inside it.
        QMetaObject::invokeMethod(
            this, [this] { guarded([this] { FormActivate(); }); }, Qt::QueuedConnection);
    return QMainWindow::event(event);
}

bool TFrmHoofdFormulier::eventFilter(QObject* watched, QEvent* event)
{
    // A sheet changes only when what was typed in the field with the focus can be taken: a
    // refused first grazing day keeps the sheet and the focus.
    if (event->type() == QEvent::MouseButtonPress && watched == TabMorvane->tabBar()) {
        // The tab under the mouse, or -1 off the tabs.
        const int tab = TabMorvane->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Only a press on another tab commits the field; when the commit is refused the press is
        // eaten, so the sheet stays as it is.
        if (tab >= 0 && tab != TabMorvane->currentIndex() && !commitFocusedField())
            return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Tab, Ctrl+Shift+Tab (which arrives as Backtab), Ctrl+PageUp and Ctrl+PageDown, the
        // keys with which a tab widget changes sheets.
        const bool sheetKey = (key->modifiers() & Qt::ControlModifier)
                              && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab
                                  || key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only in widgets inside the page control; returning true swallows the key, so the sheet
        // does not change.
        if (sheetKey && widget && TabMorvane->isAncestorOf(widget) && !commitFocusedField())
            return true;
    }
    // Enter moves on to the next control, as Tab does.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only in this window, not in dialogs or other windows, and only without modifiers, so
        // Shift+Enter and Ctrl+Enter pass through; both the main Return key and the keypad Enter
        // count.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && widget && widget->window() == this
            && key->modifiers() == Qt::NoModifier) {
            // The key is consumed, so the widget itself never sees it and a default button does
            // not fire.
            focusNextChild();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFrmHoofdFormulier::UpdateCaption(const QString& fileName)
{
    // "Morvane - old.mvz[*]" is cut at " - " to "Morvane"; with the name "/data/Farm.MVZ" it
    // becomes "Morvane - farm.mvz[*]", file name only and in lower case.
    QString caption = windowTitle();
    const int dash = caption.indexOf(QStringLiteral(" - "));
    if (dash >= 0)
        caption.truncate(dash);
    // Needed when there was no " - ": "Morvane[*]" would otherwise keep its placeholder and get a
    // second one.
    caption.remove(QStringLiteral("[*]"));
    // An empty name leaves the bare program name.
    if (!fileName.isEmpty())
        caption += QStringLiteral(" - ") + QFileInfo(fileName).fileName().toLower();
    // Where the toolkit marks a modified scenario.
    setWindowTitle(caption + QStringLiteral("[*]"));
}

void TFrmHoofdFormulier::NewScenario()
{
    // The scenario being left goes into the recent-files list before NewScenario replaces it.
    FhmBestandHistorie->AddNativeFile(QByteArray::fromStdString(scenario_.FileName()));
    const TMessages messages = scenario_.NewScenario();
    // Back on the Herd sheet, then shown, and only then are the messages said, so they appear over
    // the new document.
    ShowSheet(TSheet::Herd);
    ShowDocument();
    showMessages(messages);
}

void TFrmHoofdFormulier::MitNieuwClick()
{
    // AskToSave is false after Cancel or a save that did not happen, which leaves the current
    // scenario as it is.
    if (AskToSave())
        NewScenario();
}

void TFrmHoofdFormulier::MitOpenenClick()
{
    Dialogs::FileRequest request;
    request.title = QStringLiteral("Openen");
    // "All files" lists every file, also one whose name has no dot.
    request.filter = QStringLiteral("exc-bestand (*.mvz);;alle bestanden (*)");
    request.filterTexts = {QStringLiteral("exc-bestand (*.mvz)"), QStringLiteral("alle bestanden  (*.*) ")};
    request.defaultSuffix = QStringLiteral("mvz");
    request.directory = StartFolder(FileName());
    // Asked before the file dialog, so cancelling the save question ends the command without a
    // dialog.
    if (!AskToSave())
        return;
    // An empty name means the dialog was cancelled.
    const QString name = Dialogs::seam().fileName(this, request);
    if (name.isEmpty())
        return;
    RememberFolder(name);
    OpenScenario(name);
}

namespace {

// A Save-as dialog that proposes the current file's name without its folder, as "farm.mvz" for
// "/data/farm.mvz", and no name for a scenario that has none.
Dialogs::FileRequest saveRequest(const QString& current)
{
    Dialogs::FileRequest request;
    request.save = true;
    request.title = QStringLiteral("Opslaan als");
    request.filter = QStringLiteral("mvz-bestand (*.mvz)");
    request.defaultSuffix = QStringLiteral("mvz");
    request.directory = StartFolder(current);
    request.fileName = current.isEmpty() ? QString() : QFileInfo(current).fileName();
    return request;
}

}  // namespace

void TFrmHoofdFormulier::MitOpslaanClick()
{
    // What the field being typed in holds is saved as leaving it would take it.
    if (!commitFocusedField())
        return;
    // A scenario that has a file name is written there without a dialog; an unnamed one goes to
    // Save as for a name.
    if (!scenario_.FileName().empty()) {
        SaveScenarioFile(QByteArray::fromStdString(scenario_.FileName()));
        return;
    }
    MitOpslaanalsClick();
}

void TFrmHoofdFormulier::MitOpslaanalsClick()
{
    if (!commitFocusedField())
        return;
    // Cancelling the dialog saves nothing and leaves the scenario modified.
    const QString name = Dialogs::seam().fileName(this, saveRequest(FileName()));
    if (name.isEmpty())
        return;
    RememberFolder(name);
    SaveScenario(name);
}

// True when the scenario may be replaced or closed: it is unmodified, the user chose No, or chose
// Yes and the save took place.
bool TFrmHoofdFormulier::AskToSave()
{
    // A field being typed in counts as left: what it holds is part of the scenario.
    commitFocusedField();
    // Tested after the commit, so a value just typed counts as a change.
    if (!scenario_.Modified())
        return true;
    switch (Dialogs::showMessage(Dialogs::Kind::Confirmation,
                                 QStringLiteral("Save file ") + FileName() + QStringLiteral(" ?"),
                                 Dialogs::Yes | Dialogs::No | Dialogs::Cancel, this)) {
    // Modified is checked again after saving: a Save-as dialog cancelled along the way leaves it
    // modified, and the caller stops.
    case Dialogs::Yes: MitOpslaanClick(); return !scenario_.Modified();
    case Dialogs::No: return true;
    // Cancel, or the box closed without a choice.
    default: return false;
    }
}

void TFrmHoofdFormulier::closeEvent(QCloseEvent* event)
{
    // Neither while a job prints here or in the Compare window, which closes with this window.
    if (reportJob_ || (FrmCompare && FrmCompare->Printing()) || !AskToSave()) {
        event->ignore();
        return;
    }
    // The file being closed goes into the recent-files list before the list is written, so it is
    // among the names offered at the next start.
    FhmBestandHistorie->AddNativeFile(QByteArray::fromStdString(scenario_.FileName()));
    TIniFile settings(SettingsFile());
    // SaveToIni reports whether the file was written; a failure is said but does not keep the
    // window open.
    wroteSettings(FhmBestandHistorie->SaveToIni(settings, HistorySection), settings);
    event->accept();
}

void TFrmHoofdFormulier::MitAfsluitenClick()
{
    // close() runs closeEvent, so the menu item meets the same checks as the window's close
    // button.
    close();
}

void TFrmHoofdFormulier::MitOngedaanMakenClick()
{
    // What is being typed is finished first: it is the step undone.
    if (!commitFocusedField())
        return;
    // The undo runs as an edit with no messages of its own.
    edit([this] {
        scenario_.Undo();
        return TMessages();
    });
}

void TFrmHoofdFormulier::MitOpnieuwClick()
{
    // As with Undo, the field being typed in is committed first; when it is refused, nothing is
    // redone.
    if (!commitFocusedField())
        return;
    edit([this] {
        scenario_.Redo();
        return TMessages();
    });
}

void TFrmHoofdFormulier::updateUndoActions()
{
    // Returns when the menus have not been created yet.
    if (!MitOngedaanMaken)
        return;
    // Each text is named after its step: an undo name "Milk yield" gives "&Undo Milk yield", and
    // an empty one the bare "&Undo".
    const QString undo = QString::fromStdString(scenario_.UndoName());
    const QString redo = QString::fromStdString(scenario_.RedoName());
    MitOngedaanMaken->setText(undo.isEmpty() ? QStringLiteral("&Undo") : QStringLiteral("&Undo ") + undo);
    MitOpnieuw->setText(redo.isEmpty() ? QStringLiteral("&Redo") : QStringLiteral("&Redo ") + redo);
    // Held with the other commands while a report prints.
    if (!reportJob_) {
        MitOngedaanMaken->setEnabled(scenario_.CanUndo());
        MitOpnieuw->setEnabled(scenario_.CanRedo());
    }
}

void TFrmHoofdFormulier::MitPrinterInstellingClick()
{
    // The printer setup dialog edits the printer that reports are printed on.
    Dialogs::seam().printerSetup(this, ReportPrinter());
}

void TFrmHoofdFormulier::MitInfoClick()
{
    DlgNxInfoBox->ShowInfo();
}

void TFrmHoofdFormulier::VersieControle1Click()
{
    DlgNxInfoBox->CheckVersion(true);
}

void TFrmHoofdFormulier::Website1Click()
{
    DlgNxInfoBox->GotoWebsite();
}

// Either window may be null; then its menu item and speed button do nothing.
void TFrmHoofdFormulier::SetHelpWindows(TFrmInfotxt* productSupport, TFrmHandleiding* manual)
{
    FrmInfotxt = productSupport;
    FrmHandleiding = manual;
    if (FrmInfotxt)
        connect(FrmInfotxt, &TFrmInfotxt::showAtStartClicked, this, &TFrmHoofdFormulier::ChkProduktOndersteuningClick);
}

void TFrmHoofdFormulier::MitHandleidingClick()
{
    // Shown modally; exec returns only when the manual is closed.
    if (FrmHandleiding)
        FrmHandleiding->exec();
}

void TFrmHoofdFormulier::MitProduktondersteuningClick()
{
    if (FrmInfotxt)
        FrmInfotxt->exec();
}

void TFrmHoofdFormulier::MitProduktOndersteuningTonenClick()
{
    // The action has already inverted its check mark.
    const bool show = MitProduktOndersteuningTonen->isChecked();
    // The choice is stored, and the product-support window is told, so its own check box agrees
    // with the menu item.
    TIniFile settings(SettingsFile());
    wroteSettings(settings.WriteBool(ProductSupportSection, ProductSupportKey, show), settings);
    if (FrmInfotxt)
        FrmInfotxt->setShowAtStart(show);
}

// The other direction: the window's check box changed. setChecked on the action does not emit
// triggered, so MitProduktOndersteuningTonenClick does not run again and write the setting a
// second time.
void TFrmHoofdFormulier::ChkProduktOndersteuningClick(bool checked)
{
    TIniFile settings(SettingsFile());
    wroteSettings(settings.WriteBool(ProductSupportSection, ProductSupportKey, checked), settings);
    MitProduktOndersteuningTonen->setChecked(checked);
}

void TFrmHoofdFormulier::FormActivate()
{
    // Shown at most until the user has closed it once; the visibility test keeps the reactivation
    // that follows a modal window from opening it a second time.
    if (!FrmInfotxt || FrmInfotxt->closedOnce() || FrmInfotxt->isVisible())
        return;
    // Defaults to true: without a settings file or key, product support is shown at start.
    const bool show = TIniFile(SettingsFile()).ReadBool(ProductSupportSection, ProductSupportKey, true);
    FrmInfotxt->setShowAtStart(show);
    MitProduktOndersteuningTonen->setChecked(show);
    if (show)
        FrmInfotxt->exec();
}

// Opens a name picked from the recent-files list.
void TFrmHoofdFormulier::FhmBestandHistorieClick(const QByteArray& bestandNaam)
{
    // The name in the file system's bytes: a name that is not text opens as well.
    struct stat status { };
    // stat comes first, so a listed file that no longer exists does nothing, not even the question
    // whether to save.
    if (::stat(bestandNaam.constData(), &status) == 0 && AskToSave())
        OpenScenarioFile(bestandNaam);
}

void TFrmHoofdFormulier::wroteSettings(bool written, const TIniFile& settings)
{
    // Uses the file's own write error when it has one, and otherwise a generic message with the
    // file's name.
    if (!written)
        Dialogs::showError(settings.WriteError().isEmpty()
                               ? QStringLiteral("Cannot create file %1").arg(settings.FileName())
                               : settings.WriteError(),
                           this);
}

void ShowExceptionMessage(const std::exception& error, QWidget* parent)
{
    // The exception text is read as UTF-8.
    Dialogs::showError(QString::fromUtf8(error.what()), parent);
}
