// Two copies of the program on one computer, as two users run them: this
// process is one copy (the program's windows in the fixture's root folder,
// its questions answered by the scripted dialogs), the other is the orvane
// program itself, started in a root folder of its own. The two find each
// other on loopback and list each other's profile; the other copy sends its
// picture when its Send button is clicked; this copy sends an album of two
// pictures (one named like a different picture the other user has, which
// is kept), a slide show of three slides with one audio file and a picture,
// and the other copy sends the slide show back from its Slide Show tab;
// when the other copy ends, this copy's user list lets it go.
// The other copy is driven as a person would drive it, through the X server
// (xdotool: the pointer and the keyboard by XTEST), and checked from its
// folder: the files in its Pictures folder and the rows of its tables, read
// from copies with the table stores. Needs an X server (xvfb-run).
#include "app/AppFixture.h"
#include "app/Screenshots.h"
#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "engines/core/OptionsLayout.h"
#include "widgets/ImageControl.h"
#include "engines/albums/OrganizerStore.h"
#include "transfer/PeerTransfers.h"
#include "transfer/TTetherWin1.h"
#include "transfer/TetherLink.h"
#include "engines/shows/SlideShowStore.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

#ifndef ORVANE_EXE
#error "ORVANE_EXE must name the orvane program"
#endif

using namespace orvane;
using namespace orvane::testing;

namespace {

// The title of the received-photos window, which the other copy's question
// on a received package carries too.
const QString kReceivedTitle = QStringLiteral("Photos Sent from another Computer or Device");
const QString kOwnProfile = QStringLiteral("GalveryApp1:Ann 42");
// The other copy's user; its profile text ends in a random number.
const QRegularExpression kOtherProfile(QStringLiteral("^GalveryApp1:Bob \\d+$"));

struct ToolResult {
    int exitCode = -1;
    QString output;
};

// Runs a helper program (xdotool) to its end, within a time limit.
ToolResult runTool(const QString &program, const QStringList &arguments, int ms = 15000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    ToolResult r;
    if (!p.waitForStarted(ms) || !p.waitForFinished(ms)) {
        r.output = program + " " + arguments.join(' ') + ": " + p.errorString();
        p.kill();
        p.waitForFinished(2000);
        return r;
    }
    r.output = QString::fromLocal8Bit(p.readAll()).trimmed();
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

// Waits with the event loop running (this copy's engine reports through it).
bool WaitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QTest::qSleep(20);
    }
    return true;
}

// A window title as an exact pattern for xdotool's --name (POSIX ERE).
QString exactTitle(const QString &title)
{
    QString out = "^";
    for (const QChar c : title) {
        if (QStringLiteral("\\^$.|?*+()[]{}").contains(c))
            out += '\\';
        out += c;
    }
    return out + "$";
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file's MD5 in hex (empty for a missing file).
QString md5(const QString &path)
{
    if (!QFileInfo::exists(path))
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Md5).toHex());
}

// A received file holds exactly the bytes of the file sent.
::testing::AssertionResult sameBytes(const QString &received, const QString &sent)
{
    if (!QFileInfo::exists(received))
        return ::testing::AssertionFailure() << received.toStdString() << " was not received";
    const QByteArray got = fileBytes(received), expected = fileBytes(sent);
    if (got != expected)
        return ::testing::AssertionFailure() << received.toStdString() << " holds " << got.size()
                                             << " bytes, not the " << expected.size() << " sent";
    return ::testing::AssertionSuccess();
}

// A picture with a pattern, so a changed pixel shows.
QImage patternPicture(int width, int height, QRgb base)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((qRed(base) + x * 3) % 256, (qGreen(base) + y * 5) % 256, qBlue(base)));
    return image;
}

// A picture of random pixels: a JPEG of it hardly compresses.
QImage noisePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 state = 2463534242u;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            line[x] = 0xFF000000u | (state & 0xFFFFFF);
        }
    }
    return image;
}

// The other copy: the orvane program in a root folder and home of its own,
// on this test's X server and discovery ports (the environment is passed
// on). It is stopped when the object goes, whatever happened before.
class OtherCopy {
public:
    QTemporaryDir root, home, snapshots;

    ~OtherCopy() { stop(); }

    QString rootPath() const { return QFileInfo(root.path()).canonicalFilePath(); }
    QString rootFile(const QString &relative) const { return QDir(rootPath()).filePath(relative); }
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }

    // The options record a user leaves after the first run: the
    // getting-started tour switched off, the user's name, the window's place.
    void writeOptions(const QString &user, const QRect &bounds)
    {
        namespace F = orvane::OptionsField;
        table::ClientDataSet t(OptionsFieldDefs());
        t.setFileName(rootFile(kOptionsFileName));
        t.CreateDataSet();
        t.Append();
        t.setValue(F::Style, QStringLiteral("Air.Style"));
        t.setValue(F::Left, bounds.left());
        t.setValue(F::Top, bounds.top());
        t.setValue(F::Width, bounds.width());
        t.setValue(F::Height, bounds.height());
        t.setValue(F::LocalUser, user);
        t.setValue(F::QuikStrtOff, true);
        t.Post();
        t.SaveToFile();
        t.Close();
    }

    bool start(const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", QDir(home.path()).filePath(".config"));
        env.insert("QT_QPA_PLATFORM", "xcb");
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(rootPath());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(ORVANE_EXE), arguments);
        return m_process.waitForStarted(30000);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    QString output()
    {
        m_log += QString::fromLocal8Bit(m_process.readAll());
        return m_log.right(4000);
    }

    // Visible windows of the program whose title matches the pattern.
    QStringList windows(const QString &titlePattern) const
    {
        if (!running())
            return {};
        const ToolResult r = runTool("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(pid()),
                                                 "--name", titlePattern});
        return r.exitCode == 0 ? r.output.split('\n', Qt::SkipEmptyParts) : QStringList();
    }
    QStringList windowTitles() const
    {
        QStringList titles;
        for (const QString &id : windows("."))
            titles << runTool("xdotool", {"getwindowname", id}).output;
        return titles;
    }

    // A copy of one of its files, taken whole (the program replaces its
    // table files by renaming, so a copy never holds half a write).
    QString snapshot(const QString &relative, const QString &folder)
    {
        const QString dir = QDir(snapshots.path()).filePath(folder);
        QDir().mkpath(dir);
        const QString target = QDir(dir).filePath(QFileInfo(relative).fileName());
        QFile::remove(target);
        QFile::copy(rootFile(relative), target);
        return target;
    }

private:
    QProcess m_process;
    QString m_log;
};

class TwoCopiesTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (!onXServer())
            GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        const ToolResult xdotool = runTool("xdotool", {"version"});
        ASSERT_EQ(xdotool.exitCode, 0) << "xdotool drives the other copy (scripts/install-deps.sh): "
                                       << xdotool.output.toStdString();
    }
    void TearDown() override
    {
        if (HasFailure() && other) {
            const QString shot = QDir::temp().filePath(QString("orvane-two-copies-%1.png").arg(QCoreApplication::applicationPid()));
            if (QScreen *screen = QGuiApplication::primaryScreen())
                screen->grabWindow(0).save(shot);
            ADD_FAILURE() << "the other copy's windows: " << other->windowTitles().join(" | ").toStdString()
                          << "\nits output:\n" << other->output().toStdString() << "\nthe screen: " << shot.toStdString();
        }
        other.reset(); // stopped before this copy's folders go
        AppFixture::TearDown();
    }

    // Waits for a condition of the other copy; fails early when it ended.
    ::testing::AssertionResult waitOther(const std::function<bool()> &done, int ms, const char *what)
    {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            if (!other->running())
                return ::testing::AssertionFailure() << "the other copy ended while waiting for " << what;
            if (deadline.hasExpired())
                return ::testing::AssertionFailure() << "no " << what << " within " << ms / 1000 << " s";
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            QTest::qSleep(50);
        }
        return ::testing::AssertionSuccess();
    }

    // The other copy asks a question (by default whether to add a package
    // it received): answered Yes from the keyboard ("y", the Yes button's
    // mnemonic) in its window. Its received-photos window carries the same
    // title as that question; it is shown by a received picture, which is
    // sent last for that reason.
    ::testing::AssertionResult answerYesInOtherCopy(const QString &what, const QString &title = kReceivedTitle)
    {
        QStringList question;
        auto asked = [&] { return !(question = other->windows(exactTitle(title))).isEmpty(); };
        const std::string waiting = ("the question on the " + what).toStdString();
        if (::testing::AssertionResult r = waitOther(asked, 90000, waiting.c_str()); !r)
            return r;
        const QString id = question.first();
        for (int attempt = 0; attempt < 10; ++attempt) {
            runTool("xdotool", {"windowraise", id});
            runTool("xdotool", {"windowfocus", "--sync", id}, 5000);
            runTool("xdotool", {"key", "y"});
            if (WaitFor([&] { return !other->windows(exactTitle(title)).contains(id); }, 5000))
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the other copy's question on the " << what.toStdString()
                                             << " stayed open after pressing y";
    }

    // Clicks the other copy's window at a point of the screen, with the
    // pointer, as a person does.
    void clickOther(const QString &window, QPoint at)
    {
        runTool("xdotool", {"windowraise", window});
        runTool("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
        runTool("xdotool", {"click", "1"});
    }

    // The organizer rows of a list in the other copy's table, as
    // "RecordType|Name|LinkName|Path", sorted.
    QStringList otherListRows(const QString &list)
    {
        const QString file = other->snapshot("Favorites/Favorites.cds", "organizer");
        if (!QFileInfo::exists(file))
            return {};
        organizer::OrganizerStore store;
        if (!store.open(file).error.isEmpty())
            return {};
        QStringList rows;
        auto &t = store.table();
        t.setFilter(QString());
        for (t.First(); !t.Eof(); t.Next()) {
            const QString name = t.Value(organizer::colName).toString();
            const QString link = t.Value(organizer::colLinkName).toString();
            if (name == list || link == list)
                rows << t.Value(organizer::colRecordType).toString() + "|" + name + "|" + link + "|" +
                            t.Value(organizer::colPath).toString();
        }
        rows.sort();
        return rows;
    }

    // The other copy's slide show: header found, pictures and audio files as
    // "Path|time", "Path".
    struct OtherShow {
        bool header = false;
        QStringList slides, audio;
    };
    OtherShow otherShow(const QString &show)
    {
        OtherShow out;
        for (const char *name : {"SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds"}) {
            if (!QFileInfo::exists(other->rootFile(QString("SlideShow/") + name)))
                return out;
            other->snapshot(QString("SlideShow/") + name, "shows");
        }
        slideshow::SlideShowStore store;
        const auto opened = store.open(QDir(other->snapshots.path()).filePath("shows"), "SlideShows.cds",
                                       "SlideShowsAUD.cds", "SlideShowsHDR.cds");
        if (!opened.errors.isEmpty() || !opened.setAside.isEmpty())
            return out;
        slideshow::ShowHeader header;
        out.header = store.findHeader(show, &header);
        for (const slideshow::ShowFile &f : store.picturesOf(show))
            out.slides << f.path + "|" + f.time;
        for (const slideshow::ShowFile &f : store.audioOf(show))
            out.audio << f.path;
        out.slides.sort();
        out.audio.sort();
        return out;
    }

    QString otherPictures(const QString &name) const
    {
        return QDir::toNativeSeparators(other->rootFile("Pictures/" + name));
    }

    std::unique_ptr<OtherCopy> other;
};

TEST_F(TwoCopiesTest, FindEachOtherAndSendPicturesAnAlbumAndASlideShow)
{
    // This copy: user "Ann", profile number 42, on the Edit tab.
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    Orvane1->LOCAL_USER = "Ann";
    random->values = {42};
    showMain();
    Orvane1->move(0, 0);
    Orvane1->setActiveTab(MainTab::Edit);
    ASSERT_TRUE(WaitFor([] { return Orvane1->isVisible(); }, 5000));
    TetherLink *link = findWindow<TTetherWin1>()->link();
    ASSERT_NE(link, nullptr) << Orvane1->statusText().toStdString();
    QSignalSpy received(link, &TetherLink::resourceReceived);

    // The other copy: user "Bob", started on its own picture (the last
    // argument), its window the size of this one so their tool bars match.
    other = std::make_unique<OtherCopy>();
    ASSERT_TRUE(other->root.isValid() && other->home.isValid() && other->snapshots.isValid());
    const QImage sunset = patternPicture(90, 70, qRgb(200, 120, 40));
    ASSERT_TRUE(sunset.save(other->rootFile("sunset.png")));
    other->writeOptions("Bob", QRect(QPoint(60, 40), Orvane1->size()));
    ASSERT_TRUE(other->start({other->rootFile("sunset.png")})) << ORVANE_EXE;

    // Each lists the other's profile text: this copy in its user list.
    auto listed = [] {
        for (int i = 0; i < SetOptn1->CMBUSERS->count(); ++i)
            if (kOtherProfile.match(SetOptn1->CMBUSERS->itemText(i)).hasMatch())
                return i;
        return -1;
    };
    ASSERT_TRUE(waitOther([&] { return listed() >= 0; }, 90000, "profile of the other copy in the user list"));
    EXPECT_EQ(SetOptn1->CMBUSERS->count(), 1) << SetOptn1->CMBUSERS->currentText().toStdString();
    SetOptn1->CMBUSERS->setCurrentIndex(listed());
    SetOptn1->CMBUSERSChange();
    EXPECT_TRUE(mainControl("SendPictBtn")->isEnabled());

    // The other copy sends its picture when its Send button is clicked; the
    // description carries the entry of its user list, which is this copy's
    // profile text. The button is found where it is in this copy's window.
    QStringList mains;
    ASSERT_TRUE(waitOther([&] { return !(mains = other->windows("^Orvane 8 for Linux")).isEmpty(); }, 30000,
                          "main window of the other copy"));
    ASSERT_EQ(mains.size(), 1) << other->windowTitles().join(" | ").toStdString();
    const ToolResult geometry = runTool("xdotool", {"getwindowgeometry", "--shell", mains.first()});
    ASSERT_EQ(geometry.exitCode, 0) << geometry.output.toStdString();
    QMap<QString, int> g;
    for (const QString &line : geometry.output.split('\n', Qt::SkipEmptyParts))
        g.insert(line.section('=', 0, 0), line.section('=', 1).toInt());
    ASSERT_EQ(QSize(g["WIDTH"], g["HEIGHT"]), Orvane1->size()) << "the other copy's window is not the size asked for";
    QToolButton *send = mainControl("SendPictBtn");
    const QPoint origin(g["X"], g["Y"]);
    const QPoint sendAt = origin + send->mapTo(Orvane1, send->rect().center());
    auto pictureFromOther = [&] {
        for (const QList<QVariant> &r : received)
            if (r[1].toString().startsWith("Picture"))
                return true;
        return false;
    };
    for (int attempt = 0; attempt < 12 && !pictureFromOther(); ++attempt) {
        ASSERT_TRUE(other->running()) << "the other copy ended";
        clickOther(mains.first(), sendAt);
        // Until the other copy has listed this one, its Send does nothing.
        WaitFor(pictureFromOther, 5000);
        ASSERT_TRUE(other->windows(exactTitle("Send to another Computer")).isEmpty())
            << "the other copy warned on sending";
    }
    ASSERT_TRUE(pictureFromOther()) << "no picture from the other copy after clicking its Send button";
    EXPECT_EQ(received.first()[1].toString(), "Picture" + kOwnProfile + "|sunset.png");
    ASSERT_TRUE(WaitFor([] { return findWindow<TTetherWin1>()->ListBox1->count() >= 1; }, 15000));
    EXPECT_TRUE(findWindow<TTetherWin1>()->isVisible());
    EXPECT_EQ(Orvane1->WKCOUNT, findWindow<TTetherWin1>()->ListBox1->count());
    EXPECT_EQ(findWindow<TTetherWin1>()->Image1->Bitmap().convertToFormat(QImage::Format_RGB32), sunset);
    findWindow<TTetherWin1>()->hide();

    // An album of two pictures, sent from the Organize tab.
    const QString a = writePicture(rootFile("a.jpg"), 40, 30, 0xFF3366CC);
    // The second is a large photo of fine detail (megabytes that do not
    // compress), so the package travels in many blocks.
    const QString b = rootFile("b.jpg");
    ASSERT_TRUE(noisePicture(2400, 1600).save(b, "JPG", 100));
    ASSERT_GT(QFileInfo(b).size(), 4 << 20);
    auto &albums = models().albums;
    organizer::RecordDetails header;
    header.recordType = " A";
    header.name = "Rome";
    albums.saveRecord("Rome", header);
    albums.addEntry("DA", a, "Rome", "", "", "", "20261213");
    albums.addEntry("DA", b, "Rome", "", "", "", "20261213");
    Orvane1->CURR_PHOTOALBUM = "Rome";
    // The other user has a picture a.jpg of their own, another picture.
    const QString otherA = other->rootFile("Pictures/a.jpg");
    ASSERT_TRUE(patternPicture(50, 50, qRgb(10, 200, 90)).save(otherA, "JPG"));
    const QString otherAMd5 = md5(otherA);
    Orvane1->setActiveTab(MainTab::Organize);
    dialogs->yesNoAnswers.push_back(true);
    Orvane1->Transfers->SendPictBtnClick();
    ASSERT_TRUE(answerYesInOtherCopy("album"));
    // Every row's path is the received file of its name, the header's too;
    // the received a.jpg went beside the other user's own as a-2.jpg.
    const QStringList albumRows = {" A|Rome||" + otherPictures("Rome"), "DA|a.jpg|Rome|" + otherPictures("a-2.jpg"),
                                   "DA|b.jpg|Rome|" + otherPictures("b.jpg")};
    QStringList rows;
    EXPECT_TRUE(waitOther([&] { return (rows = otherListRows("Rome")) == albumRows; }, 60000, "album rows"))
        << rows.join("\n").toStdString();
    EXPECT_EQ(md5(otherA), otherAMd5) << "the other user's own a.jpg was changed";
    EXPECT_EQ(md5(other->rootFile("Pictures/a-2.jpg")), md5(a));
    EXPECT_TRUE(sameBytes(other->rootFile("Pictures/a-2.jpg"), a));
    EXPECT_TRUE(sameBytes(other->rootFile("Pictures/b.jpg"), b));
    // The package's carriers are not left among the other user's pictures.
    EXPECT_TRUE(waitOther([&] {
        return QDir(other->rootFile("Pictures")).entryList({"Transfer*"}, QDir::Files | QDir::Hidden).isEmpty();
    }, 30000, "removal of the package files")) << QDir(other->rootFile("Pictures")).entryList(QDir::Files).join(", ").toStdString();

    // A slide show of three slides and one audio file, from the Slide Show tab.
    auto &shows = Orvane1->SlideShows->M.shows;
    QStringList slides;
    for (const char *name : {"s1.jpg", "s2.jpg", "s3.jpg"}) {
        shows.addFile("Trip", writePicture(rootFile(name), 30, 30, 0xFF20A060), " 5", "", "1");
        slides << otherPictures(name) + "| 5";
    }
    QFile song(rootFile("song.mp3"));
    ASSERT_TRUE(song.open(QIODevice::WriteOnly));
    song.write("ID3\x03\x00 not really music, but bytes to carry");
    song.close();
    shows.addFile("Trip", rootFile("song.mp3"), "", "", "1");
    Orvane1->CURRENT_SLIDESHOW = "Trip";
    Orvane1->setActiveTab(MainTab::SlideShow);
    dialogs->yesNoAnswers.push_back(true);
    Orvane1->Transfers->SendPictBtnClick();
    ASSERT_TRUE(answerYesInOtherCopy("slide show"));
    OtherShow show;
    EXPECT_TRUE(waitOther([&] {
        show = otherShow("Trip");
        return show.header && show.slides == slides && show.audio == QStringList{otherPictures("song.mp3")};
    }, 60000, "slide show rows"))
        << "header " << show.header << "\nslides " << show.slides.join(", ").toStdString() << "\naudio "
        << show.audio.join(", ").toStdString();
    for (const char *name : {"s1.jpg", "s2.jpg", "s3.jpg", "song.mp3"})
        EXPECT_TRUE(sameBytes(other->rootFile(QString("Pictures/") + name), rootFile(name)));

    // The other copy sends the show back from its Slide Show tab, where the
    // show it added is the current one (its caption names it), after its
    // own question; this copy adds it from its Pictures folder.
    QTabBar *tabBar = mainControl<QTabWidget>("TabControl1")->tabBar();
    const int slideTab = int(MainTab::SlideShow);
    ASSERT_TRUE(tabBar->tabText(slideTab).startsWith("Slide")) << tabBar->tabText(slideTab).toStdString();
    const QPoint slideTabAt = origin + tabBar->mapTo(Orvane1, tabBar->tabRect(slideTab).center());
    auto onShowTab = [&] { return !other->windows(exactTitle("Orvane 8 for Linux - Trip")).isEmpty(); };
    for (int attempt = 0; attempt < 5 && !onShowTab(); ++attempt) {
        clickOther(mains.first(), slideTabAt);
        WaitFor(onShowTab, 3000);
    }
    ASSERT_TRUE(onShowTab()) << "the other copy's Slide Show tab does not show Trip: "
                             << other->windowTitles().join(" | ").toStdString();
    const QString sendTitle = QStringLiteral("Send to another Computer");
    auto askedToSend = [&] { return !other->windows(exactTitle(sendTitle)).isEmpty(); };
    for (int attempt = 0; attempt < 5 && !askedToSend(); ++attempt) {
        clickOther(mains.first(), sendAt);
        WaitFor(askedToSend, 5000);
    }
    const qsizetype receivedBefore = received.size();
    const int askedBefore = dialogs->count("yesNo");
    dialogs->yesNoAnswers.push_back(true);
    ASSERT_TRUE(answerYesInOtherCopy("sending of the slide show", sendTitle));
    ASSERT_TRUE(waitOther([&] { return received.size() > receivedBefore; }, 60000, "slide show from the other copy"));
    EXPECT_EQ(received.last()[1].toString(), "FileTrip^|^" + kOwnProfile);
    ASSERT_TRUE(WaitFor([&] { return dialogs->count("yesNo") > askedBefore; }, 15000));
    // It names the show and the other user, who sent it.
    EXPECT_EQ(dialogs->last("yesNo")->text, "Do You want to Add this Photo Album or Slide Show Trip from Bob just Sent ?");
    ASSERT_TRUE(WaitFor([] { return !findWindow<TTetherWin1>()->busy(); }, 60000));
    const QString ownPictures = Orvane1->ROOTPATH + Orvane1->FILE_DELIM + "Pictures" + Orvane1->FILE_DELIM;
    QStringList backSlides, backAudio;
    for (const slideshow::ShowFile &f : Orvane1->SlideShows->M.shows.picturesOf("Trip"))
        if (f.path.startsWith(ownPictures))
            backSlides << f.path + "|" + f.time;
    for (const slideshow::ShowFile &f : Orvane1->SlideShows->M.shows.audioOf("Trip"))
        if (f.path.startsWith(ownPictures))
            backAudio << f.path;
    backSlides.sort();
    EXPECT_EQ(backSlides, QStringList({ownPictures + "s1.jpg| 5", ownPictures + "s2.jpg| 5", ownPictures + "s3.jpg| 5"}));
    EXPECT_EQ(backAudio, QStringList{ownPictures + "song.mp3"});
    for (const char *name : {"s1.jpg", "s2.jpg", "s3.jpg", "song.mp3"})
        EXPECT_TRUE(sameBytes(ownPictures + name, rootFile(name)));
    EXPECT_TRUE(QDir(ownPictures).entryList({"Transfer*"}, QDir::Files | QDir::Hidden).isEmpty());

    // A picture from the Edit tab: the other copy's received-photos window
    // opens and shows it, as its screen shows.
    const QRgb magenta = qRgb(213, 37, 171);
    QImage sent(160, 120, QImage::Format_RGB32);
    sent.fill(magenta);
    Orvane1->Editor->Image1->setBitmap(sent);
    Orvane1->PICTFILENAME = "magenta.png";
    Orvane1->setActiveTab(MainTab::Edit);
    Orvane1->Transfers->SendPictBtnClick();
    QStringList shown;
    ASSERT_TRUE(waitOther([&] { return !(shown = other->windows(exactTitle(kReceivedTitle))).isEmpty(); }, 60000,
                          "received-photos window in the other copy"));
    int magentaPixels = 0;
    ASSERT_TRUE(waitOther([&] {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(shown.first().toULongLong()).toImage();
        magentaPixels = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                magentaPixels += (screen.pixel(x, y) & 0xFFFFFF) == (magenta & 0xFFFFFF);
        return magentaPixels >= 160 * 120 * 3 / 4; // the picture in full, less a margin for a scaled view
    }, 30000, "picture in the other copy's received-photos window"))
        << magentaPixels << " pixels of the picture's colour";

    // The other copy goes away (ended without a goodbye): this copy's user
    // list is rebuilt without it and Send waits for another copy.
    other->stop();
    EXPECT_TRUE(WaitFor([] { return SetOptn1->CMBUSERS->count() == 0; }, 30000))
        << SetOptn1->CMBUSERS->currentText().toStdString();
    EXPECT_FALSE(mainControl("SendPictBtn")->isEnabled());

    // Nothing went wrong on this side.
    EXPECT_EQ(dialogs->count("warning"), 0) << (dialogs->count("warning") ? dialogs->last("warning")->text.toStdString() : "");
    EXPECT_EQ(dialogs->count("error"), 0) << (dialogs->count("error") ? dialogs->last("error")->text.toStdString() : "");
}

} // namespace
