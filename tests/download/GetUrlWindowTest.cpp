// The Internet window (TGetUrl1) on the real windows, downloading from a real
// web server on 127.0.0.1: pictures, a redirect, refused and missing
// addresses, a web page instead of a picture, an answer over the limit, a
// stalled server, Cancel, media addresses, the saved address list across
// runs, and what Select and Close hand to the main window.
#include "app/AppFixture.h"

#include "MailServers.h"
#include "ScriptServer.h"

#include "core/TOrvane1.h"
#include "widgets/ImageControl.h"
#include "slideshow/TurningObjectView.h"
#include "download/TGetUrl1.h"
#include "engines/net/PictureAddresses.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace orvane;
using namespace orvane::testing;
using orvane::net::test::ScriptServer;

namespace {

// The texts of the list entries, top to bottom, to compare with an expected QStringList in one
// check.
QStringList listed(const TGetUrl1 &w)
{
    QStringList out;
    for (int i = 0; i < w.ListBox1->count(); ++i)
        out << w.ListBox1->item(i)->text();
    return out;
}

// Each test gets a fresh served folder with photo.jpg (64x48) and other.png (30x20), a local test
// server over it, new windows, and a 1000 ms HTTP timeout so failing addresses come back quickly.
class GetUrlWindowTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        writePicture(m_served.filePath("photo.jpg"), 64, 48, 0xFF20A040);
        writePicture(m_served.filePath("other.png"), 30, 20, 0xFFC02020);
        // Addresses used below that name no file in m_served, such as /stall.jpg, /big.jpg or
        // /redirect/2/..., depend on the server script's own answers.
        m_server = std::make_unique<ScriptServer>("engines/net/http_test_server.py", QStringList{m_served.path()});
        ASSERT_TRUE(m_server->running());
        createWindows();
        net::Options o;
        o.timeoutMs = 1000;
        findWindow<TGetUrl1>()->setHttpOptions(o);
    }
    void TearDown() override
    {
        // The window is closed while the server still runs; the server is stopped before the
        // fixture's own teardown.
        if (findWindow<TGetUrl1>() && findWindow<TGetUrl1>()->isVisible())
            findWindow<TGetUrl1>()->close();
        m_server.reset();
        AppFixture::TearDown();
    }
    QString url(const QString &path) const { return m_server->url(path).toString(); }
    // Types the address and presses Enter, then waits for the download.
    void enter(const QString &address)
    {
        findWindow<TGetUrl1>()->CMBURL->setCurrentText(address);
        QTest::keyClick(findWindow<TGetUrl1>()->CMBURL->lineEdit(), Qt::Key_Return);
        findWindow<TGetUrl1>()->waitForDownload();
    }
    // Counts the recorded dialogs of kind "warning"; the comparison adds 0 or 1 for each.
    size_t warnings() const
    {
        size_t n = 0;
        for (const auto &a : dialogs->asked)
            n += a.kind == "warning";
        return n;
    }
    // Searches from the newest recorded dialog; an empty string when no warning was shown.
    QString lastWarning() const
    {
        for (auto it = dialogs->asked.rbegin(); it != dialogs->asked.rend(); ++it)
            if (it->kind == "warning")
                return it->text;
        return {};
    }

    QTemporaryDir m_served;
    std::unique_ptr<ScriptServer> m_server;
};

TEST_F(GetUrlWindowTest, EnterAddsAddressesThatLoad)
{
    findWindow<TGetUrl1>()->show();
    // Each test starts with no saved list file, so the list is empty.
    EXPECT_EQ(findWindow<TGetUrl1>()->ListBox1->count(), 0); // no list file yet
    EXPECT_EQ(findWindow<TGetUrl1>()->Viewport3D1->palette().color(QPalette::Window), QColor(0xFF696969));
    // Set before any Select; only Select clears it, as the Select and Close tests check.
    EXPECT_TRUE(Orvane1->CANCEL_FLG);

    enter(url("/photo.jpg"));
    EXPECT_EQ(listed(*findWindow<TGetUrl1>()), QStringList{url("/photo.jpg")});
    EXPECT_EQ(findWindow<TGetUrl1>()->Image1.size(), QSize(64, 48));
    EXPECT_TRUE(findWindow<TGetUrl1>()->Cube1->hasPicture());
    EXPECT_TRUE(findWindow<TGetUrl1>()->Cube1->turning());
    EXPECT_EQ(warnings(), 0u);

    // The same address in other letters is not added again.
    enter(url("/PHOTO.jpg").replace("http://", "HTTP://"));
    EXPECT_EQ(findWindow<TGetUrl1>()->ListBox1->count(), 1);

    // A media address is listed at once, nothing is downloaded.
    enter(url("/song.mp3"));
    EXPECT_FALSE(findWindow<TGetUrl1>()->downloading());
    EXPECT_EQ(listed(*findWindow<TGetUrl1>()).last(), url("/song.mp3"));
    EXPECT_EQ(findWindow<TGetUrl1>()->Image1.size(), QSize(64, 48));

    // Through a redirect.
    enter(url("/redirect/2/photo.jpg").replace("photo.jpg", "x.jpg"));
    EXPECT_EQ(findWindow<TGetUrl1>()->ListBox1->count(), 2); // /redirect/2/x.jpg ends in a 404
    EXPECT_EQ(warnings(), 1u);
    writePicture(m_served.filePath("x.jpg"), 10, 10);
    // Once x.jpg is written, the same redirect address loads a 10x10 picture and becomes the third
    // entry.
    enter(url("/redirect/2/x.jpg"));
    EXPECT_EQ(findWindow<TGetUrl1>()->ListBox1->count(), 3);
    EXPECT_EQ(findWindow<TGetUrl1>()->Image1.size(), QSize(10, 10));
}

TEST_F(GetUrlWindowTest, AddressesThatFailAreNotAddedAndSaySo)
{
    // 800 ms and 1 << 20 = 1048576 bytes, which the expected messages quote as "0.8 seconds" and
    // "1 MB".
    net::Options o;
    o.timeoutMs = 800;
    o.maxBytes = 1 << 20;
    findWindow<TGetUrl1>()->setHttpOptions(o);
    // Text under a .jpg name, for the "not a picture" case.
    QFile bad(m_served.filePath("bad.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("this is not a JPEG at all");
    bad.close();
    // A port from freePort on which nothing listens here, so connecting to it is refused.
    const quint16 closed = mail::test::freePort();
    struct Case {
        const char *what;
        QString address;
        const char *said;
    } const cases[] = {
        {"missing", url("/missing.jpg"), "404"},
        {"refused", QString("http://127.0.0.1:%1/photo.jpg").arg(closed), "refused"},
        {"a web page", url("/html/photo.jpg"), "did not give a picture: the server sent a web page"},
        {"not a picture", url("/bad.jpg"), "did not give a picture"},
        {"over the limit", url("/big.jpg"), "larger than the limit of 1 MB"},
        {"a stalled server", url("/stall.jpg"), "did not answer within 0.8 seconds"},
        {"a cut connection", url("/cut.jpg"), "cut before the answer was complete"},
        {"a header without end", url("/endless-headers.jpg"), "header is larger than 64 KB"},
        {"a gzip bomb", url("/bomb/gzip/4.jpg"), "could not be unpacked: it expands to more than the limit of 1 MB"},
    };
    findWindow<TGetUrl1>()->show();
    // A good picture is loaded first so each failure case can check that it is still shown and its
    // address still listed.
    enter(url("/photo.jpg"));
    ASSERT_EQ(findWindow<TGetUrl1>()->ListBox1->count(), 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = warnings();
        enter(c.address);
        // A failing address is never added: the count stays at the one good entry.
        EXPECT_EQ(findWindow<TGetUrl1>()->ListBox1->count(), 1);
        ASSERT_EQ(warnings(), before + 1);
        // The warning names both the reason and the address that failed.
        EXPECT_TRUE(lastWarning().contains(c.said)) << lastWarning().toStdString();
        EXPECT_TRUE(lastWarning().contains(c.address)) << lastWarning().toStdString();
        // The picture shown stays, and so does its address.
        EXPECT_EQ(findWindow<TGetUrl1>()->Image1.size(), QSize(64, 48));
        EXPECT_EQ(findWindow<TGetUrl1>()->ShownAddress(), url("/photo.jpg"));
        // The progress bar is hidden again after every failure.
        EXPECT_FALSE(findWindow<TGetUrl1>()->ProgressBar1->isVisible());
    }
    // Nothing is left behind in the working folder.
    EXPECT_TRUE(QDir(rootFile("Temp")).entryList(QDir::Files).isEmpty());
}

// A picture over HTTPS whose CA the system trusts (a folder laid out as
// Debian ships it) loads; the same server with a store that does not know
// its CA is refused and said so.
TEST_F(GetUrlWindowTest, SecureAddressesTrustTheSystemStore)
{
    // The extra true starts the same server for HTTPS; its address is the secure one used in both
    // blocks below.
    ScriptServer secure("engines/net/http_test_server.py", {m_served.path()}, true);
    ASSERT_TRUE(secure.running());
    const QString address = secure.url("/photo.jpg").toString();
    findWindow<TGetUrl1>()->show();
    {
        // A system store folder with no certificates, in place until the end of this block; the
        // server's CA is unknown, so nothing is listed and the warning speaks of the secure
        // connection.
        orvane::net::test::SystemStoreFolder empty({});
        enter(address);
        EXPECT_EQ(findWindow<TGetUrl1>()->ListBox1->count(), 0);
        EXPECT_TRUE(lastWarning().contains("secure connection")) << lastWarning().toStdString();
    }
    {
        // The store now holds the test CA, so the same address loads and is listed.
        orvane::net::test::SystemStoreFolder store({mail::test::testCa().caCert});
        ASSERT_TRUE(store.ok());
        enter(address);
        EXPECT_EQ(listed(*findWindow<TGetUrl1>()), QStringList{address});
        EXPECT_EQ(findWindow<TGetUrl1>()->Image1.size(), QSize(64, 48));
    }
}

TEST_F(GetUrlWindowTest, CancelStopsADownloadQuietly)
{
    // A 20 s timeout means only Cancel can end the stalled download; finishing in under 3000 ms
    // shows it did not wait for the timeout.
    net::Options slow;
    slow.timeoutMs = 20000;
    findWindow<TGetUrl1>()->setHttpOptions(slow);
    findWindow<TGetUrl1>()->show();
    findWindow<TGetUrl1>()->CMBURL->setCurrentText(url("/stall.jpg"));
    QTest::keyClick(findWindow<TGetUrl1>()->CMBURL->lineEdit(), Qt::Key_Return);
    // The download runs in the background: downloading() is already true right after Enter.
    ASSERT_TRUE(findWindow<TGetUrl1>()->downloading());
    EXPECT_TRUE(findWindow<TGetUrl1>()->CancelBtn->isVisibleTo(findWindow<TGetUrl1>()));
    // Gives the request 200 ms to be under way before Cancel is clicked.
    QTest::qWait(200);
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(findWindow<TGetUrl1>()->CancelBtn, Qt::LeftButton);
    findWindow<TGetUrl1>()->waitForDownload();
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_EQ(findWindow<TGetUrl1>()->ListBox1->count(), 0);
    // A cancel is quiet: no warning, nothing listed, the label starts with "Download cancelled"
    // and the Cancel button is hidden again.
    EXPECT_EQ(warnings(), 0u);
    EXPECT_TRUE(findWindow<TGetUrl1>()->Label2->text().startsWith("Download cancelled")) << findWindow<TGetUrl1>()->Label2->text().toStdString();
    EXPECT_FALSE(findWindow<TGetUrl1>()->CancelBtn->isVisibleTo(findWindow<TGetUrl1>()));
}

TEST_F(GetUrlWindowTest, SelectHandsThePictureToTheEditor)
{
    // The queued action runs while the window is open from ShareBtnClick: it loads a picture and
    // presses Select, after which the window is hidden.
    dialogs->modalActions.push_back([this](QDialog &) {
        enter(url("/photo.jpg"));
        findWindow<TGetUrl1>()->SelectBtnClick();
    });
    findWindow<TGetUrl1>()->ShareBtnClick();
    EXPECT_FALSE(findWindow<TGetUrl1>()->isVisible());
    EXPECT_FALSE(Orvane1->CANCEL_FLG);
    // The main window gets only the file name part of the address, both editor images get the
    // 64x48 picture, and the Edit tab is shown.
    EXPECT_EQ(Orvane1->CURRENT_PATH, "photo.jpg");
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(64, 48));
    EXPECT_EQ(Orvane1->Editor->Image2->Bitmap().size(), QSize(64, 48));
    EXPECT_EQ(Orvane1->activeTab(), MainTab::Edit);

    // A typed address not shown yet is downloaded before it is handed over.
    dialogs->modalActions.push_back([this](QDialog &) {
        // The .gif address is typed but not entered; the file is copied into place before Select,
        // so Select downloads it first and hands over the 30x20 picture as other.gif.
        findWindow<TGetUrl1>()->CMBURL->setCurrentText(url("/other.png").replace(".png", ".gif"));
        QFile::copy(m_served.filePath("other.png"), m_served.filePath("other.gif"));
        findWindow<TGetUrl1>()->SelectBtnClick();
        findWindow<TGetUrl1>()->waitForDownload();
    });
    findWindow<TGetUrl1>()->ShareBtnClick();
    EXPECT_EQ(Orvane1->CURRENT_PATH, "other.gif");
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(30, 20));

    // A media address goes to the MultiMedia tab with the whole address.
    dialogs->modalActions.push_back([this](QDialog &) {
        // For a media address CURRENT_PATH is the whole address, the MultiMedia tab is shown, and
        // the editor keeps the 30x20 picture from before.
        findWindow<TGetUrl1>()->CMBURL->setCurrentText(url("/clip.mp4"));
        findWindow<TGetUrl1>()->SelectBtnClick();
    });
    findWindow<TGetUrl1>()->ShareBtnClick();
    EXPECT_EQ(Orvane1->CURRENT_PATH, url("/clip.mp4"));
    EXPECT_EQ(Orvane1->activeTab(), MainTab::MultiMedia);
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(30, 20));
}

TEST_F(GetUrlWindowTest, CloseAndTheCloseBoxLeaveTheMainWindowAlone)
{
    // Set beforehand, to show that neither way of closing changes it.
    Orvane1->CURRENT_PATH = "before.jpg";
    dialogs->modalActions.push_back([this](QDialog &) {
        enter(url("/photo.jpg"));
        findWindow<TGetUrl1>()->CloseBtnClick();
    });
    findWindow<TGetUrl1>()->ShareBtnClick();
    dialogs->modalActions.push_back([this](QDialog &) { enter(url("/other.png").replace(".png", ".bmp")); });
    findWindow<TGetUrl1>()->ShareBtnClick(); // closed by the frame's close box
    // Neither run ends with Select, so CANCEL_FLG stays set, CURRENT_PATH keeps "before.jpg" and
    // the editor has no picture.
    EXPECT_TRUE(Orvane1->CANCEL_FLG);
    EXPECT_EQ(Orvane1->CURRENT_PATH, "before.jpg");
    EXPECT_TRUE(Orvane1->Editor->Image1->Bitmap().isNull());
}

TEST_F(GetUrlWindowTest, TheListIsKeptAcrossRuns)
{
    findWindow<TGetUrl1>()->show();
    enter(url("/photo.jpg"));
    enter(url("/a.mp3"));
    enter(url("/b.wav"));
    // Row 1 is /a.mp3; Delete removes it, and after the window closes PictList.ini in the root
    // folder holds the other two addresses in order.
    findWindow<TGetUrl1>()->ListBox1->setCurrentRow(1);
    QTest::keyClick(findWindow<TGetUrl1>()->ListBox1, Qt::Key_Delete);
    findWindow<TGetUrl1>()->close();
    const QStringList expected = {url("/photo.jpg"), url("/b.wav")};
    EXPECT_EQ(net::ReadAddressList(rootFile("PictList.ini")), expected);

    // New windows stand for a new run; the list is read back from PictList.ini.
    closeWindows();
    createWindows();
    findWindow<TGetUrl1>()->show();
    EXPECT_EQ(listed(*findWindow<TGetUrl1>()), expected);
    // A click shows the entry and puts it into the address field.
    findWindow<TGetUrl1>()->ListBox1->setCurrentRow(-1);
    findWindow<TGetUrl1>()->ListBox1Click();
    findWindow<TGetUrl1>()->waitForDownload();
    EXPECT_EQ(findWindow<TGetUrl1>()->CMBURL->currentText(), url("/photo.jpg"));
    EXPECT_EQ(findWindow<TGetUrl1>()->Label2->text(), url("/photo.jpg"));
    EXPECT_EQ(findWindow<TGetUrl1>()->Image1.size(), QSize(64, 48));
}

// The address helpers on their own, without windows or a server.
TEST(PictureAddresses, KindsNamesAndCase)
{
    struct {
        const char *address;
        net::AddressKind kind;
        const char *name;
    } const cases[] = {
        {"http://example.org/photos/photo.jpg", net::AddressKind::Picture, "photo.jpg"},
        {"http://example.org/A.JPEG?size=large", net::AddressKind::Picture, "A.JPEG"},
        {"https://example.org/x/scan.TIFF#p2", net::AddressKind::Picture, "scan.TIFF"},
        {"http://example.org/y.icns", net::AddressKind::Picture, "y.icns"},
        {"http://example.org/radio/stream.mp3", net::AddressKind::Media, "stream.mp3"},
        {"http://example.org/v.WMV", net::AddressKind::Media, "v.WMV"},
        {"http://example.org/page.html", net::AddressKind::Other, "page.html"},
        {"http://example.org/photo.png", net::AddressKind::Other, "photo.png"},
        {"http://example.org/show.php?file=a.jpg", net::AddressKind::Other, "show.php"},
        {"http://example.org/", net::AddressKind::Other, ""},
    };
    // The kind comes from the extension of the path's last part, in any letter case, ignoring
    // query and fragment; photo.png counts as Other here, and a bare host gives an empty name.
    for (const auto &c : cases) {
        EXPECT_EQ(net::KindOfAddress(c.address), c.kind) << c.address;
        EXPECT_EQ(net::FileNamePart(c.address), c.name) << c.address;
    }
    // A match ignores letter case and spaces around the address, but a different extension is a
    // different address.
    const QStringList list = {"http://Example.org/A.jpg", "http://x.org/b.mp3"};
    EXPECT_TRUE(net::ListHoldsAddress(list, "HTTP://EXAMPLE.ORG/a.JPG"));
    EXPECT_TRUE(net::ListHoldsAddress(list, "  http://x.org/b.mp3 "));
    EXPECT_FALSE(net::ListHoldsAddress(list, "http://x.org/b.mp4"));

    QTemporaryDir dir;
    const QString path = dir.filePath("PictList.ini");
    // A missing list file reads as an empty list.
    EXPECT_TRUE(net::ReadAddressList(path).isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // CRLF endings, a blank line, spaces around an entry and a last line without a newline:
    // reading skips the blank line and trims the rest.
    f.write("http://a/1.jpg\r\n\r\n  http://a/2.mp3  \nhttp://a/3.gif");
    f.close();
    EXPECT_EQ(net::ReadAddressList(path), (QStringList{"http://a/1.jpg", "http://a/2.mp3", "http://a/3.gif"}));
    // Writing replaces the file's content; it returns false when the folder does not exist.
    EXPECT_TRUE(net::WriteAddressList(path, {"http://b/1.jpg"}));
    EXPECT_EQ(net::ReadAddressList(path), QStringList{"http://b/1.jpg"});
    EXPECT_FALSE(net::WriteAddressList(dir.filePath("no/such/folder/PictList.ini"), {"x"}));
}

} // namespace
