#pragma once
// Get Photos and Multimedia Files over the Internet: a list of web addresses
// of pictures and media files ("PictList.ini" in the root folder), a
// picture downloaded and shown, and on Select the chosen address handed to
// the main window (a picture into the editor, a media file to the player).
// Created at start-up and only shown and hidden afterwards; the main
// window's Internet button (ShareBtn) shows it modally.
//
// Downloads run on a worker thread through the program's HTTP client
// (engines/net): progress and Cancel in the status bar, a clear message for an
// address that fails or an answer that is not a picture.
#include "engines/net/HttpClient.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <functional>

class QComboBox;
class QLabel;
class TOrvane1;
namespace orvane::models {
struct Models;
}
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;
namespace orvane::net {
class NetJob;
}
namespace orvane::slideshow {
class TurningObjectView;
}

class TGetUrl1 : public QDialog {
    Q_OBJECT
public:
    TGetUrl1(TOrvane1 &window, orvane::models::Models &models, QWidget *parent = nullptr);
    ~TGetUrl1() override;

    // ---- Controls ----
    QToolButton *SelectBtn = nullptr, *CloseBtn = nullptr, *HelpBtn = nullptr;
    QComboBox *CMBURL = nullptr;
    QComboBox *ColorPanel1 = nullptr; // background colour of the view
    QListWidget *ListBox1 = nullptr;
    QWidget *Viewport3D1 = nullptr;   // the view the picture is shown in
    orvane::slideshow::TurningObjectView *Cube1 = nullptr; // the picture on a turning cube
    QImage Image1;                    // the last downloaded picture
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *CancelBtn = nullptr;

    // ---- Handlers ----
    void FormShow();
    void FormClose();
    void ColorPanel1Change();
    void CMBURLEnter();
    void ListBox1Click();
    void ListBox1Delete();
    void SelectBtnClick();
    void CloseBtnClick();
    void HelpBtnClick();
    void CancelBtnClick();
    // The main window's Internet button: shows this window modally, then
    // hands the chosen address to the editor or the player.
    void ShareBtnClick();

    // Loads an address: a picture is downloaded and shown; anything else
    // succeeds at once (media are only listed). done(true) when it loaded.
    void LoadAddress(const QString &address, std::function<void(bool)> done = {});
    QString ShownAddress() const { return m_shownAddress; } // the address of Image1
    bool downloading() const;
    void waitForDownload(); // tests
    QString listPath() const;

    // The HTTP rules downloads use (tests trust their own CA, shorter
    // time-outs); the answer's size limit is theirs (kMaxPictureBytes unless set).
    void setHttpOptions(const orvane::net::Options &options) { m_http.setOptions(options); }
    // Largest picture answer accepted.
    static constexpr qint64 kMaxPictureBytes = qint64(64) << 20;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TOrvane1 &W;
    orvane::models::Models &M;
    void build();
    void setBusy(bool busy);
    void showClock();
    void showPicture(const QImage &picture);
    void AfterClose();

    orvane::net::HttpClient m_http;
    QPointer<orvane::net::NetJob> m_job;
    QTimer *m_clock = nullptr;
    QString m_shownAddress;
    QString m_loadingAddress;
    bool m_closing = false;
};
