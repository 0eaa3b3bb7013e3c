#pragma once
// Every message box, file dialog, print dialog and "open in browser" of the program goes
// through this seam, so tests can script the answers and the command line can print the
// messages instead of showing them.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QFileDialog;
class QMessageBox;
class QPrinter;
class QWidget;

namespace Dialogs {

enum class Kind { Information, Warning, Error, Confirmation, Plain };

enum Button { Ok = 0x1, Yes = 0x2, No = 0x4, Cancel = 0x8 };
using Buttons = int;

struct Message {
    Kind kind = Kind::Plain;
    QString title;  // empty: the program's name
    QString text;
    Buttons buttons = Ok;
};

struct FileRequest {
    bool save = false;
    QString title;
    QString directory;
    QString fileName;         // proposed name
    QString filter;           // Qt filter text, entries separated by ";;": what each lists
    QStringList filterTexts;  // what the user reads for each entry, when other than its filter
    QString defaultSuffix;    // without the dot
};

// Page range of a print dialog: in, the limits and the proposal; out, the user's choice.
struct PrintRange {
    int minPage = 1;
    int maxPage = 1;
    int fromPage = 1;
    int toPage = 1;
    bool allPages = true;
};

class Seam {
public:
    virtual ~Seam() = default;
    // Returns the button pressed.
    virtual Button message(QWidget* parent, const Message& message) = 0;
    // Returns the chosen file, or an empty text when cancelled.
    virtual QString fileName(QWidget* parent, const FileRequest& request) = 0;
    // Existing files to open, several at once; none when cancelled. By default the one file
    // fileName gives.
    virtual QStringList openFileNames(QWidget* parent, const FileRequest& request);
    // The print dialog; false when cancelled.
    virtual bool print(QWidget* parent, QPrinter& printer, PrintRange& range) = 0;
    // The printer set-up dialog; false when cancelled.
    virtual bool printerSetup(QWidget* parent, QPrinter& printer) = 0;
    // Hands an address to the system's open action; false when the system refused it.
    virtual bool openUrl(const QUrl& url) = 0;
};

// The seam in use; by default the one that shows real dialogs.
Seam& seam();
// Installs another seam (not owned); nullptr restores the default.
void setSeam(Seam* replacement);

// Writes messages to standard error and cancels every dialog: the command-line modes.
class ConsoleSeam : public Seam {
public:
    Button message(QWidget* parent, const Message& message) override;
    QString fileName(QWidget* parent, const FileRequest& request) override;
    bool print(QWidget* parent, QPrinter& printer, PrintRange& range) override;
    bool printerSetup(QWidget* parent, QPrinter& printer) override;
    bool openUrl(const QUrl& url) override;
};

// The box the real seam shows for a message, not yet shown. It is wide enough for its whole
// title beside the title bar's icon and buttons, however short its text.
std::unique_ptr<QMessageBox> MessageBoxFor(QWidget* parent, const Message& message);

// Sets up a file dialog for a request: titles, mode, filters (shown with their own texts),
// suffix and proposed name. The program's own dialog, so that every platform shows the same.
void ConfigureFileDialog(QFileDialog& dialog, const FileRequest& request);

// Shorthands.
Button showMessage(Kind kind, const QString& text, Buttons buttons = Ok, QWidget* parent = nullptr);
inline void showError(const QString& text, QWidget* parent = nullptr)
{
    showMessage(Kind::Error, text, Ok, parent);
}
inline void showWarning(const QString& text, QWidget* parent = nullptr)
{
    showMessage(Kind::Warning, text, Ok, parent);
}
inline void showInformation(const QString& text, QWidget* parent = nullptr)
{
    showMessage(Kind::Information, text, Ok, parent);
}

}  // namespace Dialogs
