/*
 * Sends every dialog through one replaceable Seam: seam() returns the installed replacement or,
 * when none is set, a GuiSeam built on first use that shows real Qt dialogs. GuiSeam builds its
 * message boxes with MessageBoxFor, which maps the Kind to an icon and the Button bit flags to
 * standard buttons, then widens the box for its title. It sets up its file dialogs with
 * ConfigureFileDialog. ConsoleSeam prints messages to standard error and declines every other
 * dialog.
 */
#include "ui/DialogSeam.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>
#include <cstdio>

namespace Dialogs {

namespace {

// An explicit title wins; otherwise the kind picks a fixed title, and Plain falls back to the
// application name, or to a built-in name when the application has none.
QString titleOf(const Message& message)
{
    if (!message.title.isEmpty())
        return message.title;
    switch (message.kind) {
    case Kind::Information: return QStringLiteral("Information");
    case Kind::Warning: return QStringLiteral("Warning");
    case Kind::Error: return QStringLiteral("Error");
    case Kind::Confirmation: return QStringLiteral("Confirm");
    case Kind::Plain: break;
    }
    return QApplication::applicationName().isEmpty() ? QStringLiteral("Morvane") : QApplication::applicationName();
}

// The window system elides a title that does not fit between the title bar's icon and
// buttons, and a message box is only as wide as its text: "Morvane" over a one-line message
// became "Mo…ne". Ten line heights leave room for an icon and three buttons on either side
// of a centred title.
void MakeRoomForTitle(QMessageBox& box)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Example: a title 70 pixels wide in a font with a 20-pixel line height asks for 70 + 200 =
    // 270 pixels, capped at half the screen's available width.
    int width = metrics.horizontalAdvance(box.windowTitle()) + 10 * metrics.height();
    if (const QScreen* screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() / 2);
    // The spacer goes in a new last row spanning every column, so it sets a minimum width and adds
    // no height.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

class GuiSeam : public Seam {
public:
    // Any other result, such as closing the box from its title bar, counts as Cancel when Cancel
    // was offered and as Ok otherwise.
    Button message(QWidget* parent, const Message& message) override
    {
        switch (MessageBoxFor(parent, message)->exec()) {
        case QMessageBox::Yes: return Yes;
        case QMessageBox::No: return No;
        case QMessageBox::Ok: return Ok;
        default: return (message.buttons & Cancel) ? Cancel : Ok;
        }
    }

    QString fileName(QWidget* parent, const FileRequest& request) override
    {
        QFileDialog dialog(parent);
        ConfigureFileDialog(dialog, request);
        // Cancelling and accepting with nothing selected both give the empty text that means
        // cancelled.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().first();
    }

    QStringList openFileNames(QWidget* parent, const FileRequest& request) override
    {
        QFileDialog dialog(parent);
        ConfigureFileDialog(dialog, request);
        // Set after ConfigureFileDialog so that it overrides the single-file mode chosen there,
        // letting the user pick several existing files.
        dialog.setFileMode(QFileDialog::ExistingFiles);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.selectedFiles();
    }

    bool print(QWidget* parent, QPrinter& printer, PrintRange& range) override
    {
        // The proposed range goes onto the printer before the dialog reads it; once the dialog is
        // accepted, the printer holds the user's choice, which is copied back into range.
        printer.setFromTo(range.fromPage, range.toPage);
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(range.minPage, range.maxPage);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Any print range other than an explicit page range counts as all pages.
        range.allPages = printer.printRange() != QPrinter::PageRange;
        range.fromPage = printer.fromPage();
        range.toPage = printer.toPage();
        return true;
    }

    bool printerSetup(QWidget* parent, QPrinter& printer) override
    {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

// Built on first use and kept for the program's lifetime.
GuiSeam& guiSeam()
{
    static GuiSeam instance;
    return instance;
}

// The installed replacement, not owned; null means the GUI seam.
Seam* current = nullptr;

}  // namespace

// For seams without multi-selection: wraps fileName's single answer, empty when cancelled.
QStringList Seam::openFileNames(QWidget* parent, const FileRequest& request)
{
    const QString name = fileName(parent, request);
    return name.isEmpty() ? QStringList() : QStringList {name};
}

Seam& seam()
{
    return current ? *current : guiSeam();
}

void setSeam(Seam* replacement)
{
    current = replacement;
}

// Prints only the text, not the title. With no one to answer, it returns Cancel if offered, else
// No if offered, else Ok, even when Ok was not among the buttons.
Button ConsoleSeam::message(QWidget*, const Message& message)
{
    std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (message.buttons & Cancel)
        return Cancel;
    if (message.buttons & No)
        return No;
    return Ok;
}

// Always empty, so every file request reads as cancelled.
QString ConsoleSeam::fileName(QWidget*, const FileRequest&)
{
    return {};
}

bool ConsoleSeam::print(QWidget*, QPrinter&, PrintRange&)
{
    return false;
}

bool ConsoleSeam::printerSetup(QWidget*, QPrinter&)
{
    return false;
}

bool ConsoleSeam::openUrl(const QUrl&)
{
    return false;
}

// The caller owns the box and shows it; the GUI seam runs it modally with exec.
std::unique_ptr<QMessageBox> MessageBoxFor(QWidget* parent, const Message& message)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(titleOf(message));
    box->setText(message.text);
    switch (message.kind) {
    case Kind::Information: box->setIcon(QMessageBox::Information); break;
    case Kind::Warning: box->setIcon(QMessageBox::Warning); break;
    case Kind::Error: box->setIcon(QMessageBox::Critical); break;
    case Kind::Confirmation: box->setIcon(QMessageBox::Question); break;
    case Kind::Plain: break;
    }
    // Each bit set in message.buttons adds the matching Qt standard button, in any combination.
    QMessageBox::StandardButtons buttons;
    if (message.buttons & Yes)
        buttons |= QMessageBox::Yes;
    if (message.buttons & No)
        buttons |= QMessageBox::No;
    if (message.buttons & Ok)
        buttons |= QMessageBox::Ok;
    if (message.buttons & Cancel)
        buttons |= QMessageBox::Cancel;
    box->setStandardButtons(buttons);
    // Runs after the title is set, because the added width is measured from the title text.
    MakeRoomForTitle(*box);
    return box;
}

void ConfigureFileDialog(QFileDialog& dialog, const FileRequest& request)
{
    dialog.setWindowTitle(request.title);
    dialog.setDirectory(request.directory);
    // The program's own dialog: the texts of its file types are its own, whatever they list.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // With ReadOnly off, the dialog's file model is writable.
    dialog.setOption(QFileDialog::ReadOnly, false);
    // Entries are split on ";;", and filterTexts relabels them by position, so both must list the
    // entries in the same order.
    dialog.setNameFilters(request.filter.split(QStringLiteral(";;")));
    // The type list of Qt's own dialog is found by its object name. If it is not found, the
    // filters keep their own texts, and filterTexts entries beyond the list's count are ignored.
    if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < request.filterTexts.size() && i < types->count(); ++i)
            types->setItemText(i, request.filterTexts[i]);
    // Save mode accepts any name and open mode only an existing file; openFileNames widens this
    // afterwards.
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
}

// Goes through seam(), so tests and the command line receive the same call; the empty title leaves
// the choice of title to titleOf.
Button showMessage(Kind kind, const QString& text, Buttons buttons, QWidget* parent)
{
    return seam().message(parent, Message {kind, {}, text, buttons});
}

}  // namespace Dialogs
