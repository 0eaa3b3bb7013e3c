#pragma once
// TScenarioFiles: the file commands of the main window: New, Open, Save, Save as, a recent
// file, and the question whether to save a modified scenario first. The document reads and
// writes the files; this asks for the names through the dialog seam and shows what went wrong.

#include "scenario/Messages.h"
#include "scenario/Sheets.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;
class TNxFilehistMenu;
class TScenario;

class TScenarioFiles {
public:
    // What the commands need of the window they serve.
    class THost {
    public:
        virtual ~THost() = default;
        // What the user typed in the field with the focus is taken; false when it is refused.
        virtual bool CommitTyping() = 0;
        // The document was replaced (New, Open) or saved: the window shows it, on the sheet
        // given, and then what was said.
        virtual void DocumentReplaced(std::optional<TSheet> sheet, const TMessages& messages) = 0;
    };

    TScenarioFiles(TScenario& document, QWidget* window, THost& host);
    // The recent files: a scenario left for another joins them.
    void SetRecentFiles(TNxFilehistMenu* menu) { recent_ = menu; }

    void New();
    void Open();
    void Save();
    void SaveAs();
    // A recent file, named in the file system's own bytes: opened when it is there.
    void OpenRecent(const QByteArray& nativePath);
    // A modified scenario is offered to be saved: true to go on (saved, or not wanted).
    bool AskToSave();

    // Opens a scenario as the Open command does after its dialog; errors are shown. True when
    // its inputs were read and can be calculated.
    bool OpenScenario(const QString& fileName);
    // The same for a name in the file system's own bytes, which need not be text (from the
    // command line or the recent files).
    bool OpenScenarioFile(const QByteArray& nativePath);
    // Saves as the Save command does to a name; errors are shown. True when saved.
    bool SaveScenario(const QString& fileName);
    bool SaveScenarioFile(const QByteArray& nativePath);
    // The current file name as the file system spells it; empty for a new scenario.
    QString FileName() const;

private:
    void leaving(const std::string& previous);

    TScenario& document_;
    QWidget* window_;
    THost& host_;
    TNxFilehistMenu* recent_ = nullptr;
};
