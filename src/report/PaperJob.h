#pragma once
// A print job whose sheets are recorded first and sent to the printer only when the job ends,
// so that a cancelled job leaves nothing behind: no sheet on the printer and no PDF file
// (the printer interface itself cannot take back pages it has been given).

#include <QPicture>
#include <QString>

#include <string>

#include <memory>
#include <vector>

class QPainter;
class QPrinter;

// A PDF as it must be when written whole: "%PDF-" first and the trailer "%%EOF" at its end.
bool IsCompletePdf(const std::string& bytes);

class TPaperJob {
public:
    explicit TPaperJob(QPrinter& printer);
    ~TPaperJob();
    TPaperJob(const TPaperJob&) = delete;
    TPaperJob& operator=(const TPaperJob&) = delete;

    // Starts recording the next sheet and returns the surface to draw it on.
    QPainter* StartSheet();
    // Throws away what was drawn on the current sheet and returns its fresh surface.
    QPainter* RestartSheet();
    int SheetCount() const { return static_cast<int>(sheets_.size()); }

    // Opens the print job, sends every sheet and ends the job. False with a message when the
    // printer or the output file cannot be opened, or the file is not written whole.
    bool Print(QString* error);

private:
    bool paint(QString* error);
    void finishSheet();

    QPrinter& printer_;
    std::vector<QPicture> sheets_;
    std::unique_ptr<QPainter> recorder_;
};
