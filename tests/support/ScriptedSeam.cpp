/*
 * Answers dialog requests from scripted queues. Each call records what was asked, then takes the
 * front of its queue as the answer or falls back to a cancelling default. clear empties every
 * queue and record and restores the default flags, and testSeam keeps one instance for the whole
 * run.
 */
#include "support/ScriptedSeam.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <utility>

QStringList ScriptedSeam::messageTexts() const
{
    QStringList texts;
    for (const Shown& shown : messages)
        texts << shown.text;
    return texts;
}

void ScriptedSeam::clear()
{
    answers.clear();
    fileNames.clear();
    fileLists.clear();
    printAnswers.clear();
    messages.clear();
    fileRequests.clear();
    printRequests.clear();
    openedUrls.clear();
    printerSetupAnswer = false;
    openUrlResult = true;
    whileMessageShown = nullptr;
}

Dialogs::Button ScriptedSeam::message(QWidget* parent, const Dialogs::Message& message)
{
    // Recorded before an answer is chosen, so a test sees the message even when it is answered by
    // default.
    messages.append({message.kind, message.text, message.buttons});
    if (whileMessageShown) {
        // A box stands open meanwhile, modal and with the focus, as a message box is: what the
        // user types goes to it.
        QDialog box(parent);
        box.setModal(true);
        auto* button = new QPushButton(QStringLiteral("OK"), &box);
        box.show();
        QApplication::setActiveWindow(&box);
        button->setFocus();
        QApplication::processEvents();
        // exchange clears the hook before running it, so the hook acts for one message only and a
        // message raised from inside it does not run it again.
        std::exchange(whileMessageShown, nullptr)();
        box.hide();
        // Hands activation back to the window that raised the message once the box is hidden.
        if (parent)
            QApplication::setActiveWindow(parent->window());
        QApplication::processEvents();
    }
    if (!answers.empty()) {
        const Dialogs::Button answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Default order of preference: Cancel, then No, then OK.
    if (message.buttons & Dialogs::Cancel)
        return Dialogs::Cancel;
    if (message.buttons & Dialogs::No)
        return Dialogs::No;
    return Dialogs::Ok;
}

QString ScriptedSeam::fileName(QWidget*, const Dialogs::FileRequest& request)
{
    fileRequests.append(request);
    if (fileNames.empty())
        return {};
    const QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QStringList ScriptedSeam::openFileNames(QWidget* parent, const Dialogs::FileRequest& request)
{
    // With no lists queued the call goes to the base seam, and the request is not recorded here.
    if (fileLists.empty())
        return Seam::openFileNames(parent, request);
    fileRequests.append(request);
    const QStringList names = fileLists.front();
    fileLists.pop_front();
    return names;
}

bool ScriptedSeam::print(QWidget*, QPrinter& printer, Dialogs::PrintRange& range)
{
    printRequests.append(range);
    if (printAnswers.empty())
        return false;
    auto answer = printAnswers.front();
    printAnswers.pop_front();
    // The queued function decides the outcome and may change the printer and the range it
    // receives.
    return answer(printer, range);
}

bool ScriptedSeam::printerSetup(QWidget*, QPrinter&)
{
    return printerSetupAnswer;
}

bool ScriptedSeam::openUrl(const QUrl& url)
{
    openedUrls.append(url);
    return openUrlResult;
}

ScriptedSeam& testSeam()
{
    static ScriptedSeam seam;
    return seam;
}
