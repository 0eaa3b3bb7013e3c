// The main window's menus, speed bar and control hints, and the commands that are neither the
// files' nor the report's: undo, help, information and settings.

#include "workbench/main/MainWindow.h"

#include "files/IniFile.h"
#include "files/SettingsFile.h"
#include "info/InfoBox.h"
#include "model/Helpers.h"
#include "resources/Pictures.h"
#include "ui/DialogSeam.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/windows/ManualWindow.h"
#include "workbench/windows/ProductSupportWindow.h"

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QPrinter>
#include <QToolButton>

namespace {

// The section and key under which the settings file records whether product support opens at
// start: both the menu item and the product support window's own check box write it, and
// FormActivate reads it.
const QString ProductSupportSection = QStringLiteral("Gebruik");
const QString ProductSupportKey = QStringLiteral("ProduktOndersteuning");

// A hint "short|long": the tool tip and the status-bar text; without "|" both are the whole.
void setHint(QWidget* widget, const QString& hint)
{
    // Only the first "|" splits the hint: "Verkennen|Een invoer over een bereik doorrekenen" gives
    // the tool tip "Verkennen" and the rest as status text, "Nieuw|" gives the tool tip "Nieuw"
    // and an empty status text, and "Handleiding" gives "Handleiding" for both.
    const int bar = hint.indexOf(QLatin1Char('|'));
    widget->setToolTip(bar < 0 ? hint : hint.left(bar));
    widget->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// Picks the format "0.0" for an edit whose value type is Float and "0" for any other type, so both
// limits of one edit are shown the same way.
QString limitText(const TSpinEdit* edit, double value)
{
    return QString::fromStdString(FormatFloat(edit->valueType() == TSpinEdit::Float ? "0.0" : "0", value));
}

}  // namespace

void TFrmHoofdFormulier::CreateMenus()
{
    // Adds one menu action with its caption, status tip and shortcut. When a command is given,
    // triggering the action hands the window's command wrapper a callable that invokes that
    // member. With a null command the action is left unconnected.
    const auto item = [this](QMenu* menu, const QString& caption, const QString& hint,
                             void (TFrmHoofdFormulier::*command)(), const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setStatusTip(hint);
        action->setShortcut(shortcut);
        if (command)
            connect(action, &QAction::triggered, this,
                    [this, command] { this->command([this, command] { (this->*command)(); }); });
        return action;
    };

    MitBestand = menuBar()->addMenu(QStringLiteral("&File"));
    MitBestand->setObjectName(QStringLiteral("MitBestand"));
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
    // Send is added without a command and then hidden, so it neither shows nor does anything.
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
    // Undo and Redo are kept in members so that updateUndoActions can retitle and enable them
    // after each change.
    MitOngedaanMaken = item(MitBewerken, QStringLiteral("&Undo"), QStringLiteral("De laatste wijziging ongedaan maken"),
                            &TFrmHoofdFormulier::MitOngedaanMakenClick, QKeySequence(Qt::CTRL | Qt::Key_Z));
    MitOngedaanMaken->setObjectName(QStringLiteral("MitOngedaanMaken"));
    MitOpnieuw = item(MitBewerken, QStringLiteral("&Redo"), QStringLiteral("De ongedaan gemaakte wijziging opnieuw"),
                      &TFrmHoofdFormulier::MitOpnieuwClick);
    MitOpnieuw->setObjectName(QStringLiteral("MitOpnieuw"));
    // Redo answers to both Ctrl+Shift+Z and Ctrl+Y, the same keys eventFilter keeps fields from
    // taking. WindowShortcut lets both actions fire wherever the focus is in this window.
    MitOpnieuw->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {MitOngedaanMaken, MitOpnieuw})
        action->setShortcutContext(Qt::WindowShortcut);

    MitOpties = menuBar()->addMenu(QStringLiteral("&Options"));
    MitOpties->setObjectName(QStringLiteral("MitOpties"));
    item(MitOpties, QStringLiteral("&Checking version"), QString(), &TFrmHoofdFormulier::VersieControle1Click);
    item(MitOpties, QStringLiteral("&Explore..."),
         QStringLiteral("Een invoer over een bereik doorrekenen en een doel zoeken"),
         &TFrmHoofdFormulier::MitExploreClick)
        ->setObjectName(QStringLiteral("MitExplore"));

    MitHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    MitHelp->setObjectName(QStringLiteral("MitHelp"));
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
    // The item starts checked, and FormActivate then sets it from the settings file.
    MitProduktOndersteuningTonen->setCheckable(true);
    MitProduktOndersteuningTonen->setChecked(true);
    MitHelp->addSeparator();
    item(MitHelp, QStringLiteral("&Information"), QStringLiteral("Informatie"), &TFrmHoofdFormulier::MitInfoClick);
}

void TFrmHoofdFormulier::CreateSpeedBar()
{
    // The speed bar is a fixed 30-pixel strip whose buttons are placed at absolute positions, not
    // in a layout.
    PnlSpeedbar = new QWidget;
    PnlSpeedbar->setObjectName(QStringLiteral("PnlSpeedbar"));
    PnlSpeedbar->setFixedHeight(30);
    // Each button's x position, object name, icon, hint and the same command its menu item runs.
    // The wider steps in x (58 to 136, 161 to 192, 217 to 248) leave gaps between groups of
    // 25-pixel buttons.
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
        button->setGeometry(b.x, 2, 25, 25);
        button->setIcon(QIcon(QString::fromLatin1(b.icon)));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        setHint(button, QString::fromLatin1(b.hint));
        // The member pointer is copied out because the buttons array is local and is gone once
        // CreateSpeedBar returns, so the click lambda must not refer to b.
        const auto command = b.command;
        connect(button, &QToolButton::clicked, this,
                [this, command] { this->command([this, command] { (this->*command)(); }); });
    }
}

void TFrmHoofdFormulier::BuildControlHints()
{
    // Every combo box in the window gets its item texts joined as its hint. For example, items
    // "Ja" and "Nee" give "Ja - Nee" as both tool tip and status text. An item containing "|"
    // would split the hint there.
    for (QComboBox* box : findChildren<QComboBox*>()) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        setHint(box, items.join(QStringLiteral(" - ")));
    }
    // Each spin edit gets "Minimum: … - Maximum: …" from its limits at the time of the call. The
    // constructor calls this once, so the hints are not rebuilt when limits change later.
    for (TSpinEdit* edit : findChildren<TSpinEdit*>())
        setHint(edit, QStringLiteral("Minimum: ") + limitText(edit, edit->minValue()) + QStringLiteral("  -  ")
                          + QStringLiteral("Maximum: ") + limitText(edit, edit->maxValue()));
}

void TFrmHoofdFormulier::MitAfsluitenClick()
{
    // close() goes through closeEvent, which refuses while a report prints or when the user
    // declines to save.
    close();
}

void TFrmHoofdFormulier::MitOngedaanMakenClick()
{
    // What is being typed is finished first: it is the step undone.
    if (!commitFocusedField())
        return;
    // Undo runs as an edit, so the document is shown again, the undo actions are retitled and, on
    // a result sheet, the calculation's warnings are said. The undo itself reports no messages.
    Edit([](TScenario& document) {
        document.Undo();
        return TMessages();
    });
}

void TFrmHoofdFormulier::MitOpnieuwClick()
{
    // As with Undo, a refused day field stops the redo and keeps the user on that field.
    if (!commitFocusedField())
        return;
    Edit([](TScenario& document) {
        document.Redo();
        return TMessages();
    });
}

void TFrmHoofdFormulier::updateUndoActions()
{
    // Returns early when the actions do not exist yet, that is, before CreateMenus has run.
    if (!MitOngedaanMaken)
        return;
    const QString undo = QString::fromStdString(scenario_.UndoName());
    const QString redo = QString::fromStdString(scenario_.RedoName());
    // A step named, for example, "typing" gives the caption "&Undo typing", while an empty name
    // leaves plain "&Undo".
    MitOngedaanMaken->setText(undo.isEmpty() ? QStringLiteral("&Undo") : QStringLiteral("&Undo ") + undo);
    MitOpnieuw->setText(redo.isEmpty() ? QStringLiteral("&Redo") : QStringLiteral("&Redo ") + redo);
    // Held with the other commands while a report prints.
    if (!reportJob_) {
        // Enabled only when the scenario has a step to undo or redo.
        MitOngedaanMaken->setEnabled(scenario_.CanUndo());
        MitOpnieuw->setEnabled(scenario_.CanRedo());
    }
}

void TFrmHoofdFormulier::MitPrinterInstellingClick()
{
    // Opens printer setup for the report's printer through the dialog seam.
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

void TFrmHoofdFormulier::SetHelpWindows(TFrmInfotxt* productSupport, TFrmHandleiding* manual)
{
    // Either window may be null, and then its Help command and speed button do nothing. Each call
    // with a product support window adds another connection to its check box signal.
    FrmInfotxt = productSupport;
    FrmHandleiding = manual;
    if (FrmInfotxt)
        connect(FrmInfotxt, &TFrmInfotxt::showAtStartClicked, this, &TFrmHoofdFormulier::ChkProduktOndersteuningClick);
}

void TFrmHoofdFormulier::MitHandleidingClick()
{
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
    // The choice is written at once. A failed write is reported by wroteSettings, but the check
    // mark and the product support window still keep the new state.
    TIniFile settings(SettingsFile());
    wroteSettings(settings.WriteBool(ProductSupportSection, ProductSupportKey, show), settings);
    if (FrmInfotxt)
        FrmInfotxt->setShowAtStart(show);
}

// Handles the product support window's own check box: it writes the same key, and the menu's check
// mark follows. setChecked does not emit triggered, so MitProduktOndersteuningTonenClick does not
// run again from this.
void TFrmHoofdFormulier::ChkProduktOndersteuningClick(bool checked)
{
    TIniFile settings(SettingsFile());
    wroteSettings(settings.WriteBool(ProductSupportSection, ProductSupportKey, checked), settings);
    MitProduktOndersteuningTonen->setChecked(checked);
}

void TFrmHoofdFormulier::FormActivate()
{
    // Runs, queued, after each activation of the window. Product support is offered only until it
    // has been closed once, and never while it is already open.
    if (!FrmInfotxt || FrmInfotxt->closedOnce() || FrmInfotxt->isVisible())
        return;
    // A missing key reads as true, so a settings file without it shows product support at start.
    const bool show = TIniFile(SettingsFile()).ReadBool(ProductSupportSection, ProductSupportKey, true);
    FrmInfotxt->setShowAtStart(show);
    MitProduktOndersteuningTonen->setChecked(show);
    if (show)
        FrmInfotxt->exec();
}
