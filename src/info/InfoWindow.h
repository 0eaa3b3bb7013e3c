#pragma once
// TFrmInfo: the information window: the program's name, version, developers and addresses.

#include <QDialog>
#include <QPointer>

#include <memory>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class TNxInfoBox;

class TFrmInfo : public QDialog {
    Q_OBJECT

public:
    // The window as designed, not yet filled.
    explicit TFrmInfo(QWidget* parent = nullptr);
    // Builds the window and fills it from the information box; the caller shows it.
    static std::unique_ptr<TFrmInfo> Create(TNxInfoBox& infoBox, QWidget* parent = nullptr);

    // Space the title bar and borders took in the original design: the window's outer
    // height is the panel's height + 148, its client area the panel's height + 122.
    static constexpr int FrameHeight = 26;

    QLabel* ImgLogo;
    QFrame* PnlInfo;
    QLabel* LblProgrammaNaam;
    QLabel* Label7;
    QLabel* LblProgrammaAfkorting;
    QLabel* Label2;
    QLabel* LblVersie;
    QLabel* Label3;
    QLabel* LblDatum;
    QLabel* Label8;
    QLabel* LblBDEVersie;
    QLabel* Label4;
    QLabel* LblProgrammeur;
    QLabel* LblDlls;
    QListWidget* LstDlls;
    QFrame* PnlFooter;
    QLabel* StaticText2;
    QLabel* LblHelpdesk;
    QLabel* StaticText1;
    QLabel* LblWebsite;
    QPushButton* BtnOK;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill(TNxInfoBox& infoBox);
    void ShowLogo(const QString& fileName);
    void SetClientHeight(int height);

    QPointer<TNxInfoBox> InfoBox;
};
