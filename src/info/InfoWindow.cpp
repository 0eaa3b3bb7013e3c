/*
 * Builds the modal information dialog. It has a logo, a sunken panel of caption and value labels
 * over a list of loaded DLLs, and a raised footer with helpdesk and website lines and an OK
 * button. The constructor lays everything out at fixed pixel positions for the design height. Fill
 * then writes the information box's values, moves or resizes rows to fit them, and sets the window
 * height from the panel's final height. A guarded pointer to the box stays behind, so a later
 * click on the logo, helpdesk or website label can open the website through it.
 */
#include "info/InfoWindow.h"

#include "resources/Pictures.h"

#include "info/InfoBox.h"
#include "info/VersionCheck.h"

#include "ui/WindowStyle.h"

#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// Only the height of the client area changes; the width stays fixed.
constexpr int ClientWidth = 492;
// The panel's design height 242 plus 122, which is the value Fill's height formula gives for a
// panel that did not change.
constexpr int DesignClientHeight = 364;
constexpr int FooterHeight = 56;
// Each DLL row is this tall, and the list is made exactly as tall as its rows, so it never has to
// scroll.
constexpr int DllRowHeight = 13;
constexpr int VersionRowShift = 13;
// When there are no DLLs, the panel loses the list's starting row (13) plus 1 pixel.
constexpr int EmptyDllListShrink = 14;
constexpr int NameShift = 20;
// Names up to this many characters move down by NameShift; longer ones wrap in place.
constexpr int MaxOneLineName = 40;

QFont PixelFont(const QFont& base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

// The label is sized to its text at once, so an empty value label starts with no width until
// SetText sizes it again.
QLabel* MakeLabel(QWidget* parent, int x, int y, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel* MakeWrappingLabel(QWidget* parent, int x, int y, int width, int height)
{
    auto* label = new QLabel(parent);
    label->setGeometry(x, y, width, height);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Wrapping labels keep the geometry they were given; only single-line labels grow or shrink to fit
// the new text.
void SetText(QLabel* label, const QString& text)
{
    label->setText(text);
    if (!label->wordWrap())
        label->adjustSize();
}

// The picture that ships with the program, or a plain stand-in of the same size.
QPixmap BuiltInLogo()
{
    QPixmap logo;
    const QString resource = QString::fromLatin1(Pictures::InformationLogo);
    if (QFile::exists(resource) && logo.load(resource))
        return logo;
    logo = QPixmap(300, 46);
    logo.fill(QColor(232, 242, 220));
    QPainter painter(&logo);
    painter.setPen(QColor(60, 110, 40));
    painter.drawRect(0, 0, logo.width() - 1, logo.height() - 1);
    QFont font = painter.font();
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(logo.rect().adjusted(12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Morvane"));
    return logo;
}

}  // namespace

TFrmInfo::TFrmInfo(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Info"));
    // The window uses 13-pixel text; the panel below overrides this with 11 pixels for its rows.
    setFont(PixelFont(font(), 13));
    setModal(true);

    ImgLogo = new QLabel(this);
    ImgLogo->move(8, 4);
    ImgLogo->setCursor(Qt::PointingHandCursor);
    ImgLogo->setPixmap(BuiltInLogo());
    ImgLogo->adjustSize();

    PnlInfo = new QFrame(this);
    PnlInfo->setGeometry(9, 60, 474, 242);
    PnlInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PnlInfo->setFont(PixelFont(font(), 11));

    LblProgrammaNaam = new QLabel(PnlInfo);
    LblProgrammaNaam->setGeometry(20, 8, 401, 29);
    LblProgrammaNaam->setFont(PixelFont(font(), 24));
    LblProgrammaNaam->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label7 = MakeLabel(PnlInfo, 20, 79, QStringLiteral("Program:"));
    LblProgrammaAfkorting = MakeLabel(PnlInfo, 115, 79);
    Label2 = MakeLabel(PnlInfo, 20, 97, QStringLiteral("Version:"));
    LblVersie = MakeWrappingLabel(PnlInfo, 115, 97, 317, 31);
    Label3 = MakeLabel(PnlInfo, 20, 115, QStringLiteral("Version date:"));
    LblDatum = MakeLabel(PnlInfo, 115, 115);
    Label8 = MakeLabel(PnlInfo, 20, 169, QStringLiteral("BDE version:"));
    LblBDEVersie = MakeLabel(PnlInfo, 115, 169);
    Label4 = MakeLabel(PnlInfo, 20, 187, QStringLiteral("Developped by:"));
    LblProgrammeur = MakeWrappingLabel(PnlInfo, 115, 187, 342, 33);
    LblDlls = MakeLabel(PnlInfo, 20, 219, QStringLiteral("Loaded DLL's:"));

    LstDlls = new QListWidget(PnlInfo);
    // The list starts one row high at the same y as its caption; Fill gives it its final height.
    LstDlls->setGeometry(115, 219, 329, DllRowHeight);
    LstDlls->setFrameShape(QFrame::NoFrame);
    LstDlls->setUniformItemSizes(true);
    LstDlls->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LstDlls->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The filter lets focus arriving at the list be passed on to OK.
    LstDlls->installEventFilter(this);
    LstDlls->clear();

    PnlFooter = new QFrame(this);
    PnlFooter->setFrameStyle(QFrame::Panel | QFrame::Raised);
    StaticText2 = MakeLabel(PnlFooter, 19, 6, QStringLiteral("Helpdesk:"));
    LblHelpdesk = MakeLabel(PnlFooter, 90, 6);
    LblHelpdesk->setCursor(Qt::PointingHandCursor);
    StaticText1 = MakeLabel(PnlFooter, 19, 27, QStringLiteral("Website:"));
    LblWebsite = MakeLabel(PnlFooter, 90, 28);
    LblWebsite->setCursor(Qt::PointingHandCursor);
    QFont underlined = LblWebsite->font();
    underlined.setUnderline(true);
    LblWebsite->setFont(underlined);

    BtnOK = new QPushButton(QStringLiteral("OK"), PnlFooter);
    BtnOK->setGeometry(384, 13, 89, 25);
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);

    // Clicks on these three widgets are caught in eventFilter, which opens the website.
    for (QLabel* link : {ImgLogo, LblHelpdesk, LblWebsite})
        link->installEventFilter(this);

    // This gives the window its design size and pins the footer to the bottom before anything is
    // filled.
    SetClientHeight(DesignClientHeight);
}

std::unique_ptr<TFrmInfo> TFrmInfo::Create(TNxInfoBox& infoBox, QWidget* parent)
{
    auto window = std::make_unique<TFrmInfo>(parent);
    window->Fill(infoBox);
    return window;
}

// Fill expects every widget at its constructed position, because the shifts below add to the
// current positions.
void TFrmInfo::Fill(TNxInfoBox& infoBox)
{
    // The guarded pointer becomes null if the box is destroyed, and eventFilter then ignores
    // clicks.
    InfoBox = &infoBox;
    ShowLogo(infoBox.Logo);

    SetText(LblHelpdesk, infoBox.Helpdesk);
    SetText(LblWebsite, WithHttpScheme(infoBox.WebAdres));
    SetText(LblProgrammaAfkorting, infoBox.ProgAfkorting);
    // An address that is not configured is left out, and without a web address nothing
    // offers to open one.
    const bool hasHelpdesk = !infoBox.Helpdesk.trimmed().isEmpty();
    StaticText2->setVisible(hasHelpdesk);
    LblHelpdesk->setVisible(hasHelpdesk);
    StaticText1->setVisible(infoBox.HasWebsite());
    LblWebsite->setVisible(infoBox.HasWebsite());
    // With no website, the logo and helpdesk lines stop looking clickable, and eventFilter ignores
    // their clicks anyway.
    if (!infoBox.HasWebsite()) {
        ImgLogo->unsetCursor();
        LblHelpdesk->unsetCursor();
    }

    // A short name sits lower, nearer the rows; a long one keeps the top and may wrap into
    // the space above the first row.
    if (infoBox.ProgNaam.size() <= MaxOneLineName) {
        // For example, a 30-character name moves from y 8 to y 28.
        LblProgrammaNaam->move(LblProgrammaNaam->x(), LblProgrammaNaam->y() + NameShift);
    } else {
        LblProgrammaNaam->setWordWrap(true);
        // The height runs from y 8 down to 2 pixels above the first row at y 79, so 69 pixels.
        LblProgrammaNaam->resize(LblProgrammaNaam->width(), Label7->y() - LblProgrammaNaam->y() - 2);
    }
    LblProgrammaNaam->setText(infoBox.ProgNaam);

    // A version too wide for one line gets a second one: the rows below make room.
    if (QFontMetrics(font()).horizontalAdvance(infoBox.Versie) > LblVersie->width()) {
        // Only the panel's direct children are looked at, and each one below the version row (y
        // 97) moves down 13, including the DLL caption and list.
        const QList<QWidget*> rows = PnlInfo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* row : rows)
            if (row->y() > LblVersie->y())
                row->move(row->x(), row->y() + VersionRowShift);
        PnlInfo->resize(PnlInfo->width(), PnlInfo->height() + VersionRowShift);
    }
    LblVersie->setText(infoBox.Versie);
    SetText(LblDatum, infoBox.Datum);

    SetText(LblBDEVersie, TNxInfoBox::DatabaseEngineVersion());
    LblProgrammeur->setText(infoBox.Programmeur);

    LstDlls->addItems(infoBox.DllList);
    // Sorting happens after adding, so the order of the box's list does not matter.
    LstDlls->sortItems();
    for (int row = 0; row < LstDlls->count(); ++row)
        LstDlls->item(row)->setSizeHint(QSize(LstDlls->width(), DllRowHeight));
    const bool hasDlls = LstDlls->count() > 0;
    // The list's height is rows × 13; for example, 3 DLLs give 39 pixels, and the panel grows by
    // those 39.
    LstDlls->resize(LstDlls->width(), DllRowHeight * LstDlls->count());
    LstDlls->setVisible(hasDlls);
    LblDlls->setVisible(hasDlls);
    PnlInfo->resize(PnlInfo->width(), PnlInfo->height() + (hasDlls ? LstDlls->height() : -EmptyDllListShrink));

    // The panel's height plus 148 − 26 = 122. For example, a 242-pixel panel with 3 DLLs becomes
    // 281, which gives a client height of 403 with the footer at 347.
    SetClientHeight(PnlInfo->height() + 148 - FrameHeight);
    WindowStyle::centerOnScreen(this);
}

void TFrmInfo::ShowLogo(const QString& fileName)
{
    // Any missing, unreadable or non-picture file leaves the built-in logo in place.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    const QPixmap picture(fileName);
    if (picture.isNull())
        return;
    ImgLogo->setPixmap(picture);
    ImgLogo->adjustSize();
}

void TFrmInfo::SetClientHeight(int height)
{
    // A fixed size keeps the user from resizing the window, and the footer is always placed at the
    // bottom, 56 pixels tall.
    setFixedSize(ClientWidth, height);
    PnlFooter->setGeometry(0, height - FooterHeight, ClientWidth, FooterHeight);
}

bool TFrmInfo::eventFilter(QObject* watched, QEvent* event)
{
    // Focus is moved to OK, but false lets the list still handle its own focus event.
    if (watched == LstDlls && event->type() == QEvent::FocusIn) {
        BtnOK->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease
        && (watched == ImgLogo || watched == LblHelpdesk || watched == LblWebsite)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* link = static_cast<QWidget*>(watched);
        // The release must be the left button and must land inside the widget, so pressing and
        // dragging off the widget opens nothing.
        if (mouse->button() == Qt::LeftButton && link->rect().contains(mouse->position().toPoint()) && InfoBox
            && InfoBox->HasWebsite()) {
            InfoBox->GotoWebsite();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmInfo::showEvent(QShowEvent* event)
{
    // In the middle of the screen, not over the (perhaps hidden) window that owns it.
    WindowStyle::centerOnScreen(this);
    QDialog::showEvent(event);
}
