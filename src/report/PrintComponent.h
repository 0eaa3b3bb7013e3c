#pragma once
// TNxPreview: the print component: one page handler serves the preview window and the printer.
// Calling order: BeginDoc, Execute, EndDoc.

#include "report/PreviewCanvas.h"
#include "report/PreviewWindow.h"

#include <QObject>
#include <QPointer>
#include <QPrinter>
#include <QString>

#include <memory>

class TPaperJob;

class TNxPreview : public QObject {
    Q_OBJECT
public:
    explicit TNxPreview(QObject* parent = nullptr);
    ~TNxPreview() override;

    bool PreviewMode() const { return previewMode_; }
    void SetPreviewMode(bool preview);
    int PageCount() const { return pageCount_; }
    void SetPageCount(int count);
    bool DrawMargins() const { return drawMargins_; }
    void SetDrawMargins(bool draw);
    // Position and size of the preview window; negative values are ignored. A size of 0 means
    // all the room the screen has; the window always stays whole on the screen.
    int ViewLeft() const { return viewLeft_; }
    void SetViewLeft(int value);
    int ViewTop() const { return viewTop_; }
    void SetViewTop(int value);
    int ViewWidth() const { return viewWidth_; }
    void SetViewWidth(int value);
    int ViewHeight() const { return viewHeight_; }
    void SetViewHeight(int value);
    const TDrawPPEvent& OnPaint() const { return onPaint_; }
    void SetOnPaint(const TDrawPPEvent& handler);

    // The printer printed on and laid out for (A4 unless the user chooses otherwise).
    QPrinter& printer() { return printer_; }

    // Print mode asks for printer and page range first; false when the user cancels.
    bool BeginDoc();
    // Preview: shows the window modally; true when it was left with "&Print".
    // Print: draws the pages of the chosen range; false. An error of the page handler ends
    // the job, which EndDoc then drops, and is shown in an error box.
    bool Execute();
    // Ends the print job (sends it, or drops it when cancelled) or disposes of the preview.
    // False when the job could not be sent; the user has been told why.
    bool EndDoc();
    void CancelPrinting() { cancelled_ = true; }

    // Pages 1..PageCount to a PDF file, without any dialog. False when the file cannot be
    // written or the page handler fails; FailureMessage() tells why.
    bool PrintToFile(const QString& pdfPath);
    QString FailureMessage() const { return failureMessage_; }

    // State, for the window that owns the component and for tests.
    int FromPage() const { return fromPage_; }
    int ToPage() const { return toPage_; }
    bool Cancelled() const { return cancelled_; }
    bool DocStarted() const { return docStarted_; }
    TPrintPreview* PreviewWindow() const { return preview_; }
    TPreviewCanvas* PrintCanvas() const { return printCanvas_.get(); }

private:
    QWidget* dialogParent() const;
    void setUpPaper();
    bool pdfWithoutFile() const;
    void drawSheet(int page, bool firstSheet);
    void disposePrint();

    QPrinter printer_;
    bool previewMode_ = false;
    int pageCount_ = 0;
    bool drawMargins_ = false;
    int viewLeft_ = 0;
    int viewTop_ = 0;
    int viewWidth_ = 0;
    int viewHeight_ = 0;
    TDrawPPEvent onPaint_;

    QPointer<TPrintPreview> preview_;
    std::unique_ptr<TPreviewCanvas> printCanvas_;
    std::unique_ptr<TPaperJob> job_;
    int fromPage_ = 0;
    int toPage_ = 0;
    bool cancelled_ = false;
    bool docStarted_ = false;
    QString failureMessage_;
};
