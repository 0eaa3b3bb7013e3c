/*
 * Implements the print preview dialog: a toolbar with zoom and paging, a scroll area showing one
 * page image, and a status line with the page number. SetZoom sizes the canvas and the page image
 * from the printer's metrics. RenderPage runs the page handler into image_ through drawPage, and
 * shown_ holds what TPageImage paints. After each paint that redraw did not cause, pagePainted
 * queues one more redraw, so the page is drawn afresh. Errors from the handler are deferred to a
 * message box shown once per page and zoom.
 */
#include "report/PreviewWindow.h"

#include "model/Arith.h"
#include "ui/DialogSeam.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <exception>
#include <utility>

namespace {

// Pixels per inch of the zoom list's entries.
constexpr std::array<int, 4> ZoomPpi {96, 72, 48, 24};
// Index into ZoomPpi and into the zoom list alike: 96 ppi is listed as 100%, so index 2 is 50%, or
// 48 ppi.
constexpr int DefaultZoomIndex = 2;

}  // namespace

TPageImage::TPageImage(QWidget* parent) : QWidget(parent)
{
    // The page image covers the whole widget, so Qt need not clear the widget before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPageImage::paintEvent(QPaintEvent*)
{
    if (!Page)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, Page());
    // Painted runs after the image has been painted; the preview uses it to schedule its next
    // redraw.
    if (Painted)
        Painted();
}

TPrintPreview::TPrintPreview(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(QStringLiteral("Printpreview"));
    QFont windowFont = font();
    windowFont.setPointSize(8);
    windowFont.setBold(true);
    setFont(windowFont);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::WindowText, Qt::black);
    setPalette(windowPalette);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(33);
    Label3 = new QLabel(QStringLiteral("ZOOM Factor"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cbZoom = new QComboBox(Panel1);
    cbZoom->setObjectName(QStringLiteral("cbZoom"));
    cbZoom->addItems({QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%"), QStringLiteral("25%")});
    BtnNext = new QPushButton(QStringLiteral("&Next"), Panel1);
    BtnNext->setObjectName(QStringLiteral("BtnNext"));
    BtnPrevious = new QPushButton(QStringLiteral("&Previous"), Panel1);
    BtnPrevious->setObjectName(QStringLiteral("BtnPrevious"));
    bPrint = new QPushButton(QStringLiteral("&Print"), Panel1);
    bPrint->setObjectName(QStringLiteral("bPrint"));
    bQuit = new QPushButton(QStringLiteral("&Close"), Panel1);
    bQuit->setObjectName(QStringLiteral("bQuit"));
    // Not auto-default, so Enter does not press one of these buttons.
    for (QPushButton* button : {BtnNext, BtnPrevious, bPrint, bQuit})
        button->setAutoDefault(false);
    auto* tools = new QHBoxLayout(Panel1);
    tools->setContentsMargins(6, 2, 6, 2);
    tools->addWidget(Label3);
    tools->addWidget(cbZoom);
    tools->addSpacing(12);
    tools->addWidget(BtnNext);
    tools->addWidget(BtnPrevious);
    tools->addSpacing(12);
    tools->addWidget(bPrint);
    tools->addWidget(bQuit);
    tools->addStretch();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);  // centred while narrower than the view
    ScrollBox1->setWidgetResizable(false);
    Image1 = new TPageImage;
    Image1->setObjectName(QStringLiteral("Image1"));
    // The widget paints shown_, the last finished page, and not image_ while it is being drawn.
    Image1->Page = [this]() -> const QImage& { return shown_; };
    Image1->Painted = [this] { pagePainted(); };
    ScrollBox1->setWidget(Image1);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(25);
    LblPage = new QLabel(Panel2);
    LblPage->setObjectName(QStringLiteral("LblPage"));
    auto* status = new QHBoxLayout(Panel2);
    status->setContentsMargins(6, 2, 6, 2);
    status->addWidget(LblPage);
    status->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(Panel2);

    // The canvas starts in the dialog's 8-point bold font.
    canvas_.AssignFont(font());

    connect(cbZoom, &QComboBox::currentIndexChanged, this, &TPrintPreview::cbZoomChange);
    connect(BtnNext, &QPushButton::clicked, this, &TPrintPreview::BtnNextClick);
    connect(BtnPrevious, &QPushButton::clicked, this, &TPrintPreview::BtnPreviousClick);
    // Print closes the dialog as accepted, Close as rejected.
    connect(bPrint, &QPushButton::clicked, this, &QDialog::accept);
    connect(bQuit, &QPushButton::clicked, this, &QDialog::reject);
}

void TPrintPreview::SetZoom(int z)
{
    zoom_ = z;
    // A new zoom lets an error be shown once more.
    errorShown_ = false;
    metrics_ = printer_ ? TPrinterMetrics::Read(*printer_) : TPrinterMetrics {};
    // Without a resolution, the canvas and the image keep their previous sizes.
    if (metrics_.PpiX <= 0 || metrics_.PpiY <= 0)
        return;
    // The printable area is taken to lie centred on the sheet.
    canvas_.OffsetX =
        static_cast<int>(static_cast<long long>((metrics_.PhysWidth - metrics_.PrintWidth) / 2) * 1440 / metrics_.PpiX);
    canvas_.OffsetY = static_cast<int>(static_cast<long long>((metrics_.PhysHeight - metrics_.PrintHeight) / 2) * 1440
                                       / metrics_.PpiY);
    // The image holds the whole sheet at z ppi: 7016 pixels at 600 ppi and a zoom of 48 give
    // 561.28, so 561.
    canvas_.ImageHeight = static_cast<int>(RoundEven(double(metrics_.PhysHeight) * z / metrics_.PpiY));
    canvas_.ImageWidth = static_cast<int>(RoundEven(double(metrics_.PhysWidth) * z / metrics_.PpiX));
    canvas_.PageWidth = metrics_.PageWidthTwips();
    canvas_.PageHeight = metrics_.PageHeightTwips();
    // z pixels per inch is z/1440 pixels per twip, the same on both axes.
    canvas_.XScale = static_cast<float>(z) / 1440.0f;
    canvas_.YScale = canvas_.XScale;
    canvas_.DrawPpi = z;
    // Text is measured at the printer's resolution but drawn at the zoom's.
    canvas_.PrinterPpi = metrics_.PpiX;
    // At least 1×1, so the image is never null.
    image_ = QImage(std::max(1, canvas_.ImageWidth), std::max(1, canvas_.ImageHeight), QImage::Format_RGB32);
    image_.fill(Qt::white);
    shown_ = image_;
    Image1->setFixedSize(image_.size());
}

void TPrintPreview::Restart()
{
    canvas_.PageNumber = 1;
    BtnNext->setEnabled(pageCount_ > 1);
    BtnPrevious->setEnabled(false);
    UpdatePageLabel();
    {
        // Blocks cbZoomChange, which would redraw; the zoom is applied directly below instead,
        // with no redraw.
        const QSignalBlocker blocker(cbZoom);
        cbZoom->setCurrentIndex(DefaultZoomIndex);
    }
    SetZoom(ZoomPpi[DefaultZoomIndex]);
    canvas_.AssignFont(font());
}

void TPrintPreview::UpdatePageLabel()
{
    LblPage->setText(QStringLiteral("Voorbeeld: Pagina %1 van %2").arg(canvas_.PageNumber).arg(pageCount_));
}

const QImage& TPrintPreview::RenderPage()
{
    // A page handler that shows a message box lets events run meanwhile: a redraw asked for
    // then draws nothing, and the window goes on showing the last finished page.
    if (rendering_)
        return shown_;
    rendering_ = true;
    // A handler may turn the printer (to portrait, say): the page is then laid out and drawn
    // once more for the printer as it now is.
    for (int pass = 0; pass < 2; ++pass) {
        // When the printer's metrics differ from those last used, the layout is redone before
        // drawing.
        if (printer_ && TPrinterMetrics::Read(*printer_) != metrics_)
            SetZoom(zoom_);
        drawPage();
        // Stops after a pass in which the metrics stayed the same. Otherwise the second pass
        // redraws with them reread, and no third pass follows.
        if (!printer_ || TPrinterMetrics::Read(*printer_) == metrics_)
            break;
    }
    // The page is published only once drawing is over.
    shown_ = image_;
    rendering_ = false;
    return shown_;
}

void TPrintPreview::redraw()
{
    RenderPage();
    // Marks the paint this update causes as the page's own, so pagePainted does not redraw for it.
    // A hidden image gets no paint, so nothing is marked.
    fresh_ = Image1->isVisible();
    Image1->update();
}

void TPrintPreview::pagePainted()
{
    // Every repaint draws the page again, once the paint is over.
    if (std::exchange(fresh_, false) || redrawQueued_)
        return;
    // redrawQueued_ folds repaints that arrive before the timer fires into one redraw.
    redrawQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        redrawQueued_ = false;
        redraw();
    });
}

void TPrintPreview::drawPage()
{
    QPainter painter(&image_);
    // The painter lives only for this call, so the canvas is detached again before it ends.
    canvas_.AttachCanvas(&painter);
    try {
        canvas_.NewPage();
        if (drawMargins_)
            canvas_.DrawMarginFrame();
        if (onPaint_)
            onPaint_(canvas_, canvas_.PageNumber);
    } catch (const std::exception& error) {
        // A failing handler leaves the page partly drawn, and its message goes to reportError.
        reportError(QString::fromStdString(error.what()));
    }
    canvas_.AttachCanvas(nullptr);
}

void TPrintPreview::reportError(const QString& message)
{
    // Shown after the paint, once per page and zoom, so that closing the box (which repaints
    // the page and fails again) does not bring it back.
    if (errorShown_)
        return;
    errorShown_ = true;
    // The zero timer shows the box after the current paint has finished.
    QTimer::singleShot(0, this, [this, message] { Dialogs::showError(message, this); });
}

void TPrintPreview::cbZoomChange(int index)
{
    // Ignores indices outside the list, such as −1 when nothing is selected.
    if (index < 0 || index >= static_cast<int>(ZoomPpi.size()))
        return;
    SetZoom(ZoomPpi[static_cast<std::size_t>(index)]);
    redraw();
}

void TPrintPreview::BtnNextClick()
{
    // Stops at the last page. The buttons' states follow the new number, and the error flag resets
    // so the new page can report its own error.
    if (canvas_.PageNumber >= pageCount_)
        return;
    ++canvas_.PageNumber;
    if (canvas_.PageNumber == pageCount_)
        BtnNext->setEnabled(false);
    BtnPrevious->setEnabled(true);
    UpdatePageLabel();
    errorShown_ = false;
    redraw();
}

void TPrintPreview::BtnPreviousClick()
{
    // Stops at page 1; otherwise the same as the move to the next page, in the other direction.
    if (canvas_.PageNumber <= 1)
        return;
    --canvas_.PageNumber;
    if (canvas_.PageNumber == 1)
        BtnPrevious->setEnabled(false);
    BtnNext->setEnabled(true);
    UpdatePageLabel();
    errorShown_ = false;
    redraw();
}
