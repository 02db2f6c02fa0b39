// A second start on a root folder in use: it hands its picture to the copy
// that holds the folder and ends, without reading or writing the folder's
// tables; the first copy opens the picture as a command-line picture. A copy
// that was killed does not keep the folder from the next start.
#include "app/AppFixture.h"
#include "app/SingleInstance.h"

#include "core/TOrvane1.h"
#include "widgets/ImageControl.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <future>
#include <memory>

using namespace orvane::testing;

namespace {

// Spins the event loop until done() or the time is up.
template <typename Done> bool waitUntil(Done done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

class HandOverTest : public AppFixture {};

TEST_F(HandOverTest, ASecondStartsPictureOpensInTheFirstCopyOnTheEditTab)
{
    const QString picture = writePicture(rootFile("sent.png"), 64, 48, 0xFFFF0000);
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    orvane::SingleInstance first(root());
    ASSERT_TRUE(first.claim());
    first.setReceiver([](const QStringList &arguments) { orvane::OpenHandedArguments(arguments); });

    // The later start, in the same folder (by another spelling of its path):
    // it cannot take the folder, and hands over a picture named relative to
    // its current directory. It blocks as the process would, so it runs on
    // a thread of its own while this copy's event loop answers.
    orvane::SingleInstance second(root() + "/.");
    EXPECT_FALSE(second.claim());
    EXPECT_EQ(second.serverName(), first.serverName());
    std::future<bool> handed = std::async(std::launch::async, [&second] {
        return second.handOver({"orvane", "sent.png"}, 5000);
    });
    ASSERT_TRUE(waitUntil([&] { return handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 20000));
    EXPECT_TRUE(handed.get());
    ASSERT_TRUE(waitUntil([] { return Orvane1->LASTPICTURE == QFileInfo("sent.png").absoluteFilePath(); }, 5000));
    Orvane1->Editor->waitForStartPicture();
    EXPECT_EQ(Orvane1->activeTab(), orvane::MainTab::Edit);
    EXPECT_EQ(Orvane1->CURRENT_PHOTOPATH, picture);
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(64, 48));
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().pixel(0, 0), 0xFFFF0000u);
}

TEST(SingleInstanceTest, EachFolderHasItsOwnCopyAndNoAnswerMeansNoHandOver)
{
    QTemporaryDir a, b;
    orvane::SingleInstance first(a.path()), other(b.path());
    ASSERT_TRUE(first.claim());
    EXPECT_TRUE(other.claim()); // another folder: a copy of its own
    EXPECT_NE(first.serverName(), other.serverName());
    EXPECT_TRUE(first.claim()); // taken already, by this copy

    // A copy that holds the folder but does not listen (its socket gone):
    // a later start gives up after its time instead of running beside it.
    QFile::remove(first.serverName());
    orvane::SingleInstance second(a.path());
    EXPECT_FALSE(second.claim());
    EXPECT_FALSE(second.handOver({"orvane", "x.png"}, 300));
}

// ---------------------------------------------------------------- the program, twice

// Every file under the folder with a digest of its bytes and its time.
QMap<QString, QString> snapshot(const QString &folder)
{
    QMap<QString, QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        QByteArray digest;
        if (f.open(QIODevice::ReadOnly))
            digest = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        files.insert(path, QString::fromLatin1(digest) + ' ' +
                               QString::number(QFileInfo(path).lastModified().toMSecsSinceEpoch()));
    }
    return files;
}

class TwoProgramsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid() && home.isValid());
        env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ORVANE_LAN_SCOPE", "loopback"); // never a packet off this machine
        env.insert("SDL_AUDIODRIVER", "dummy");
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    }
    void TearDown() override
    {
        for (auto &p : copies)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
    }
    QProcess &start(const QStringList &arguments = {})
    {
        copies.push_back(std::make_unique<QProcess>());
        QProcess &p = *copies.back();
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(root.path());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(ORVANE_EXE), arguments);
        EXPECT_TRUE(p.waitForStarted(10000));
        return p;
    }
    // The copy holding the folder answers, and has stopped writing its files.
    void waitForFirst(QProcess &p)
    {
        const QString name = orvane::SingleInstance(root.path()).serverName();
        const bool answering = waitUntil(
            [&] {
                if (p.state() == QProcess::NotRunning)
                    return true;
                QLocalSocket s;
                s.connectToServer(name);
                return s.waitForConnected(200);
            },
            60000);
        ASSERT_TRUE(answering && p.state() == QProcess::Running) << p.readAll().toStdString();
        QMap<QString, QString> before = snapshot(root.path());
        for (int settled = 0; settled < 3;) {
            QTest::qWait(700);
            const QMap<QString, QString> now = snapshot(root.path());
            settled = now == before ? settled + 1 : 0;
            before = now;
        }
    }

    QTemporaryDir root, home;
    QProcessEnvironment env;
    std::vector<std::unique_ptr<QProcess>> copies;
};

TEST_F(TwoProgramsTest, SecondStartHandsOverAndEndsLeavingTheFirstCopysFilesAlone)
{
    const QString picture = writePicture(QDir(root.path()).filePath("photo.png"), 32, 24);
    QProcess &first = start();
    waitForFirst(first);
    QMap<QString, QString> before = snapshot(root.path());
    ASSERT_TRUE(before.contains(QDir(root.path()).filePath("Options.cds")));

    QProcess &second = start({"photo.png"});
    ASSERT_TRUE(second.waitForFinished(30000)) << "the second copy kept running beside the first";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    // The first copy opened the picture: its first undo step is in Temp.
    const QString temp = QDir(root.path()).filePath("Temp");
    const auto openedInFirst = [&] { return !QDir(temp).entryList({"photo*"}, QDir::Files).isEmpty(); };
    EXPECT_TRUE(waitUntil(openedInFirst, 20000));
    // No table or setting of the folder was written again.
    QMap<QString, QString> after = snapshot(root.path());
    for (QMap<QString, QString> *files : {&before, &after})
        files->removeIf([&temp](const auto &file) { return file.key().startsWith(temp + '/'); });
    EXPECT_EQ(after, before);
    EXPECT_TRUE(QFileInfo::exists(picture));
}

TEST_F(TwoProgramsTest, CopyKilledOnTheFolderDoesNotKeepTheNextStartOut)
{
    QProcess &killed = start();
    waitForFirst(killed);
    killed.kill(); // its lock and socket stay behind
    ASSERT_TRUE(killed.waitForFinished(10000));

    QProcess &next = start();
    waitForFirst(next); // it took the folder and answers
    QProcess &later = start();
    ASSERT_TRUE(later.waitForFinished(30000));
    EXPECT_EQ(later.exitCode(), 0) << later.readAll().toStdString();
    EXPECT_EQ(next.state(), QProcess::Running);
}

} // namespace
