#pragma once
// A dialog seam for tests: records every message and answers from scripts.

#include "ui/DialogSeam.h"

#include <QList>
#include <QPrinter>
#include <QStringList>

#include <deque>
#include <functional>

class ScriptedSeam : public Dialogs::Seam {
public:
    struct Shown {
        Dialogs::Kind kind;
        QString text;
        Dialogs::Buttons buttons;
    };

    // Answers for the next message boxes; when none is queued the box is answered with
    // Cancel, No or OK, the first one it offers.
    std::deque<Dialogs::Button> answers;
    // Names for the next file dialogs; an empty name cancels; none queued cancels too.
    std::deque<QString> fileNames;
    // Names for the next dialogs that open several files; an empty list cancels. When none is
    // queued, the next of fileNames is the one file chosen.
    std::deque<QStringList> fileLists;
    // Answers for the next print dialogs; none queued cancels. The function may change the range.
    std::deque<std::function<bool(QPrinter&, Dialogs::PrintRange&)>> printAnswers;
    // Runs while a message box is open, before it is answered: what the user does meanwhile.
    std::function<void()> whileMessageShown;
    bool printerSetupAnswer = false;
    bool openUrlResult = true;

    QList<Shown> messages;
    QList<Dialogs::FileRequest> fileRequests;
    QList<Dialogs::PrintRange> printRequests;
    QList<QUrl> openedUrls;

    QStringList messageTexts() const;
    void clear();

    Dialogs::Button message(QWidget* parent, const Dialogs::Message& message) override;
    QString fileName(QWidget* parent, const Dialogs::FileRequest& request) override;
    QStringList openFileNames(QWidget* parent, const Dialogs::FileRequest& request) override;
    bool print(QWidget* parent, QPrinter& printer, Dialogs::PrintRange& range) override;
    bool printerSetup(QWidget* parent, QPrinter& printer) override;
    bool openUrl(const QUrl& url) override;
};

// The seam installed by the test main; tests clear it as they need.
ScriptedSeam& testSeam();

// Installs a scripted seam for the life of a scope and restores the test seam afterwards.
class SeamScope {
public:
    SeamScope() { Dialogs::setSeam(&seam); }
    ~SeamScope() { Dialogs::setSeam(&testSeam()); }
    ScriptedSeam seam;
};
