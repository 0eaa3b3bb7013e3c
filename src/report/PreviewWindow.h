#pragma once
// TPrintPreview: the preview window: one page as a picture of the whole physical sheet, with the printable
// area where the printer puts it, at 100, 75, 50 or 25 %. Every repaint draws the page again
// through the page handler.

#include "report/PreviewCanvas.h"
#include "report/PrinterMetrics.h"

#include <QDialog>
#include <QImage>

class QComboBox;
class QFrame;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;

// Shows the page image as last drawn and reports each paint, after which the page is drawn
// afresh: never inside the paint, since a page handler may show a message box and a box shown
// from a paint leaves the window unpainted behind it.
class TPageImage : public QWidget {
    Q_OBJECT
public:
    explicit TPageImage(QWidget* parent = nullptr);
    std::function<const QImage&()> Page;
    std::function<void()> Painted;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TPrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit TPrintPreview(QWidget* parent = nullptr);

    TPreviewCanvas& Canvas() { return canvas_; }
    const QImage& PageImage() const { return image_; }

    // The printer the page is laid out for; not owned.
    void SetPrinter(QPrinter* printer) { printer_ = printer; }
    void SetOnPaint(const TDrawPPEvent& handler) { onPaint_ = handler; }
    void SetPageCount(int count) { pageCount_ = count; }
    int PageCount() const { return pageCount_; }
    void SetDrawMargins(bool draw) { drawMargins_ = draw; }

    // Lays the page out for z pixels per inch.
    void SetZoom(int z);
    int Zoom() const { return zoom_; }
    // Starts again at page 1 and 50 %, with the window's font.
    void Restart();
    void UpdatePageLabel();
    // Draws the current page into the page image (what a repaint does) and returns it.
    const QImage& RenderPage();

    QFrame* Panel1;
    QLabel* Label3;
    QComboBox* cbZoom;
    QPushButton* BtnNext;
    QPushButton* BtnPrevious;
    QPushButton* bPrint;
    QPushButton* bQuit;
    QScrollArea* ScrollBox1;
    TPageImage* Image1;
    QFrame* Panel2;
    QLabel* LblPage;

private:
    void cbZoomChange(int index);
    void BtnNextClick();
    void BtnPreviousClick();
    void drawPage();
    // Draws the current page and shows it.
    void redraw();
    void pagePainted();
    void reportError(const QString& message);

    TPreviewCanvas canvas_;
    TDrawPPEvent onPaint_;
    QPrinter* printer_ = nullptr;
    TPrinterMetrics metrics_;
    QImage image_;
    QImage shown_;
    int pageCount_ = 0;
    int zoom_ = 48;
    bool drawMargins_ = false;
    bool rendering_ = false;
    bool redrawQueued_ = false;
    bool fresh_ = false;  // the next paint shows a page just drawn
    bool errorShown_ = false;
};
