// The program's transfers on its real windows: the main window finds a copy
// on loopback (an engine of the test, with its own root folder), lists its
// profile in the options window, receives a picture and an album package,
// sends a picture, an album and a slide show; the received-photos window's
// saving. Under an X server also its screenshot.
#include "app/AppFixture.h"
#include "app/Screenshots.h"
#include "core/Resources.h"
#include "engines/core/OptionsLayout.h"
#include "engines/core/ProgramSettings.h"
#include "engines/table/ClientDataSet.h"
#include "core/TSetOptn1.h"
#include "core/TOrvane1.h"
#include "widgets/ImageControl.h"
#include "engines/albums/OrganizerStore.h"
#include "engines/codec/Codec.h"
#include "transfer/PeerTransfers.h"
#include "transfer/TTetherWin1.h"
#include "transfer/TransferMessages.h"
#include "engines/lan/TetherEngine.h"
#include "engines/packages/Packages.h"
#include "engines/shows/SlideShowStore.h"

#include "edit/EditArea.h"
#include "edit/EditSubTab.h"

#include <QApplication>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QImage>
#include <QListWidget>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;
using namespace orvane::lan;


namespace {

bool WaitFor(const std::function<bool()> &done, int ms = 15000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(2);
    }
    return true;
}

// A file of `size` bytes that Deflate cannot shrink: an archive or a stream
// made of it stays large enough to be still under way when Cancel is pressed.
void WriteRandomFile(const QString &path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QRandomGenerator generator(7);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 done = 0; done < size; done += block.size()) {
        generator.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        ASSERT_EQ(file.write(block.constData(), std::min<qint64>(block.size(), size - done)),
                  std::min<qint64>(block.size(), size - done));
    }
}

// Runs a program to its end; its exit code (-1 when it did not run).
int RunTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000))
        return -1;
    if (output)
        *output = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A picture file's tags as exiftool reads them (numbers as numbers).
QJsonObject ExifTool(const QString &path)
{
    QByteArray out;
    RunTool("exiftool", {"-j", "-n", path}, &out);
    return QJsonDocument::fromJson(out).array().at(0).toObject();
}

// Everything in a folder, hidden files and folders included.
QStringList Everything(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The temporary files of streams an engine receives into `folder`.
QStringList ReceivingFiles(const QString &folder)
{
    return QDir(folder).entryList({".receiving-*"}, QDir::Files | QDir::Hidden);
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds the header row of an album (its entries name it as their list).
void AddAlbumHeader(organizer::OrganizerStore &store, const QString &name)
{
    organizer::RecordDetails header;
    header.recordType = " A";
    header.name = name;
    store.saveRecord(name, header);
}

// The other copy: its own root folder and engine, on the program's
// default discovery ports, so the program finds it as it finds a copy.
struct OtherCopy {
    QTemporaryDir root;
    std::unique_ptr<TetherEngine> engine;
    // runtimeFolder: another user's (no proof of the same user), when set.
    explicit OtherCopy(const QString &profile, const QString &manager = kManagerText, const QString &runtimeFolder = {})
    {
        EngineConfig config;
        config.rootFolder = root.path();
        config.runtimeFolder = runtimeFolder;
        config.confirmNewPeers = false; // only the program's side asks, when it does
        config.profileText = profile;
        config.managerText = manager;
        engine = std::make_unique<TetherEngine>(config);
        EXPECT_TRUE(engine->start()) << orvane::transfer::TransferMessage(engine->startFailure()).toStdString();
    }
    RemoteProfile programProfile() const
    {
        for (const RemoteProfile &p : engine->remoteProfiles()) {
            if (p.text.startsWith("GalveryApp1:Ann"))
                return p;
        }
        return {};
    }
};

class TetherWindowTest : public AppFixture {
protected:
    void start()
    {
        createWindows();
        Orvane1->QKSTRTNO_FLG = true;
        Orvane1->LOCAL_USER = "Ann";
        random->values = {42};
        showMain();
    }
    // Selects the other copy's entry in the options window's user list.
    bool choose(const QString &profile)
    {
        if (!WaitFor([&] { return SetOptn1->CMBUSERS->findText(profile) >= 0; }))
            return false;
        SetOptn1->CMBUSERS->setCurrentIndex(SetOptn1->CMBUSERS->findText(profile));
        SetOptn1->CMBUSERSChange();
        return true;
    }
    // Starts the program with the other copy chosen and connected, and gives
    // that copy a large package to send (sparse: quick to make, long enough
    // to be cancelled under way).
    void startWithBigPackageOn(OtherCopy &peer, QString *path)
    {
        start();
        ASSERT_TRUE(choose("GalveryApp1:Bob 3"));
        ASSERT_TRUE(WaitFor([&] { return !peer.programProfile().text.isEmpty(); }));
        QFile big(peer.root.filePath("Transfer.Zip"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(qint64(256) << 20));
        *path = big.fileName();
    }
    void pairWithAnotherUser(bool confirm)
    {
        QTemporaryDir otherUser;
        OtherCopy peer("GalveryApp1:Eve 5", kManagerText, otherUser.path());
        ProgramSettings settings;
        settings.confirmNewComputers = confirm;
        ASSERT_TRUE(WriteProgramSettings(rootFile(kSettingsFileName), settings, nullptr));
        if (confirm)
            dialogs->clickInNextModal("YesBtn");
        start();
        ASSERT_TRUE(choose("GalveryApp1:Eve 5"));
        if (confirm) {
            ASSERT_EQ(dialogs->count("modal"), 1);
            EXPECT_EQ(dialogs->last("modal")->title, "Pair with another Computer");
            EXPECT_TRUE(dialogs->last("modal")->text.contains("Does it show the code"))
                << dialogs->last("modal")->text.toStdString();
        } else {
            EXPECT_EQ(dialogs->count("modal"), 0);
        }
        EXPECT_EQ(findWindow<TTetherWin1>()->pairingQuestion(), nullptr);
    }
    bool idle()
    {
        return WaitFor([] { return !findWindow<TTetherWin1>()->busy(); });
    }
};

// A computer of another user is paired after this user confirmed the code,
// or at once when the options window's "Confirm the Code" is turned off.
TEST_F(TetherWindowTest, AnotherUsersComputerAsksForTheCode)
{
    pairWithAnotherUser(true);
}

TEST_F(TetherWindowTest, AnotherUsersComputerPairsAtOnceWhenTheCodeIsTurnedOff)
{
    pairWithAnotherUser(false);
}

// A computer trusted before that now presents another certificate: the
// pairing this program asked for is refused with a warning box that names
// it, and nothing is paired.
TEST_F(TetherWindowTest, AComputerWhoseCertificateChangedIsRefusedWithAWarning)
{
    OtherCopy peer("GalveryApp1:Bob 3");
    ASSERT_TRUE(PinStore(root()).pin(peer.engine->identity().id, QByteArray(64, 'e'), "GalveryApp1:Bob 3"));
    start();
    ASSERT_TRUE(WaitFor([&] { return dialogs->count("warning") == 1; }));
    EXPECT_EQ(dialogs->last("warning")->text.toStdString(),
              "Warning: the other computer (GalveryApp1:Bob 3) presents a different certificate than the one you "
              "trusted before. The connection was refused; if that computer's program was reinstalled, pair it again.");
    EXPECT_TRUE(findWindow<TTetherWin1>()->link()->pairedManagers().isEmpty());
    EXPECT_EQ(PinStore(root()).pinned(peer.engine->identity().id), QByteArray(64, 'e'));
}

// Two computers of other users pair at once: one code question is on the
// screen, the other computer is turned away (status bar, no box), and the
// question closes by itself when its computer goes away; nothing is paired.
TEST_F(TetherWindowTest, OnePairingQuestionAtATimeAndItClosesWhenItsComputerLeaves)
{
    QTemporaryDir eveUser, joeUser;
    OtherCopy eve("GalveryApp1:Eve 5", kManagerText, eveUser.path());
    OtherCopy joe("GalveryApp1:Joe 6", kManagerText, joeUser.path());
    QSignalSpy eveFailed(eve.engine.get(), &TetherEngine::pairingFailed);
    QSignalSpy joeFailed(joe.engine.get(), &TetherEngine::pairingFailed);
    bool closedByItself = false;
    int questionsShown = 0;
    dialogs->modalActions.push_back([&](QDialog &question) {
        questionsShown = dialogs->count("modal");
        OtherCopy &asked = findWindow<TTetherWin1>()->pairingQuestionPeer() == eve.engine->identity().id ? eve : joe;
        QSignalSpy &otherFailed = &asked == &eve ? joeFailed : eveFailed;
        // The other one is turned away while this question is open.
        ASSERT_TRUE(WaitFor([&] { return !otherFailed.isEmpty(); }));
        const QString told = orvane::transfer::TransferMessage(qvariant_cast<Outcome>(otherFailed[0][1]));
        EXPECT_TRUE(told.contains("try again")) << told.toStdString();
        EXPECT_EQ(dialogs->count("modal"), questionsShown);
        asked.engine->stop();
        closedByItself = WaitFor([&] { return !question.isVisible(); });
    });
    start();
    ASSERT_TRUE(WaitFor([&] { return dialogs->count("modal") == 1 && findWindow<TTetherWin1>()->pairingQuestion() == nullptr; }));
    EXPECT_EQ(questionsShown, 1);
    EXPECT_TRUE(closedByItself);
    EXPECT_TRUE(findWindow<TTetherWin1>()->link()->pairedManagers().isEmpty());
    EXPECT_EQ(dialogs->count("warning"), 0);
    EXPECT_EQ(dialogs->count("yesNo"), 0);
    EXPECT_TRUE(Orvane1->statusText().contains("nothing was paired")) << Orvane1->statusText().toStdString();
}

// The main window closed while a computer's code question is up (from
// inside the question's own modal loop), or just before the question would
// show: the question ends answered No, the close goes on (the options are
// written), other computers no longer find this one, nothing is paired and
// no window stays on the screen to keep the program running.
class TetherCloseTest : public TetherWindowTest {
protected:
    int storedLeft() const
    {
        table::ClientDataSet options;
        options.setFileName(rootFile("Options.cds"));
        options.Open();
        options.First();
        return options.Value(OptionsField::Left).toInt();
    }
    // After the close: the options written, no window on the screen, the
    // link stopped, nothing paired.
    void expectProgramEnded()
    {
        EXPECT_FALSE(Orvane1->isVisible());
        EXPECT_EQ(storedLeft(), 137) << "the options were written";
        for (QWidget *top : QApplication::topLevelWidgets())
            EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString() << " is still on the screen";
        EXPECT_FALSE(findWindow<TTetherWin1>()->link()->isStarted()) << "other computers still find this one";
    }
    // Starts the program; a place of the window's own, which the close
    // writes into the options.
    void startAndMove()
    {
        // The first run leaves the options file empty; the second start
        // gives it its record.
        createWindows();
        closeWindows();
        start();
        ASSERT_NE(storedLeft(), 137);
        Orvane1->setGeometry(137, 59, Orvane1->width(), Orvane1->height());
    }
};

TEST_F(TetherCloseTest, ClosingTheMainWindowWhileTheCodeQuestionIsUpAnswersNoAndEndsTheProgram)
{
    QTemporaryDir otherUser;
    OtherCopy peer("GalveryApp1:Eve 5", kManagerText, otherUser.path());
    ProgramSettings settings;
    settings.confirmNewComputers = true;
    ASSERT_TRUE(WriteProgramSettings(rootFile(kSettingsFileName), settings, nullptr));
    QSignalSpy refused(peer.engine.get(), &TetherEngine::pairingFailed);
    bool questionShown = false, closedInside = false;
    dialogs->modalActions.push_back([&](QDialog &question) {
        questionShown = question.isVisible();
        // The user closes the main window while the question waits.
        QTimer::singleShot(50, Orvane1, [&] {
            closedInside = question.isVisible();
            Orvane1->close();
        });
        question.exec();
    });
    startAndMove();
    ASSERT_TRUE(WaitFor([&] { return dialogs->count("modal") == 1 && !findWindow<TTetherWin1>()->pairingQuestion(); }));
    EXPECT_TRUE(questionShown);
    EXPECT_TRUE(closedInside);
    expectProgramEnded();
    EXPECT_TRUE(peer.engine->pairedManagers().isEmpty());
    EXPECT_TRUE(WaitFor([&] { return !refused.isEmpty(); })) << "the other computer was not told";
}

// A question the link had queued just before the close comes after it: it
// is answered No without a window, which would outlive the program.
TEST_F(TetherCloseTest, AQuestionThatComesJustAfterTheCloseIsAnsweredNoUnseen)
{
    startAndMove();
    ASSERT_NE(findWindow<TTetherWin1>()->link(), nullptr);
    Orvane1->close();
    emit findWindow<TTetherWin1>()->link()->pairingCodeNeeded("a-computer", "123456");
    QApplication::processEvents();
    EXPECT_EQ(dialogs->count("modal"), 0) << "a question after the close";
    expectProgramEnded();
}

// The sentence the user reads for each outcome of the engine, word for word,
// with its details in place.
TEST(TransferMessages, EachOutcomeReadsAsBefore)
{
    const auto with = [](OutcomeKind kind, const std::function<void(Outcome &)> &detail) {
        Outcome o = Outcome::of(kind);
        detail(o);
        return o;
    };
    struct Case {
        Outcome outcome;
        const char *text;
    };
    const Case cases[] = {
        {Outcome(), ""},
        {Outcome::because(OutcomeKind::IdentityUnavailable, "Cannot write /r/cert.pem"), "Cannot write /r/cert.pem"},
        {Outcome::because(OutcomeKind::TransferPortUnavailable, "Address in use"), "Cannot open the transfer port: Address in use"},
        {with(OutcomeKind::DiscoveryPortUnavailable, [](Outcome &o) { o.port = 47810; o.lastPort = 47825; o.reason = "Address in use"; }),
         "Cannot open a discovery port (47810 to 47825): Address in use"},
        {Outcome::of(OutcomeKind::OutOfScope), "Copies on other computers are not looked for."},
        {Outcome::of(OutcomeKind::PeerClosedConnection), "The other computer closed the connection."},
        {Outcome::of(OutcomeKind::ConnectionClosed), "The connection was closed."},
        {Outcome::because(OutcomeKind::ConnectionFailed, "Connection reset by peer"), "Connection reset by peer"},
        {Outcome::of(OutcomeKind::NoAnswer), "The other computer did not answer in time."},
        {Outcome::of(OutcomeKind::PairingTimedOut),
         "The pairing with the other computer was not confirmed in time; nothing was paired."},
        {Outcome::of(OutcomeKind::OtherComputersRefused), "Connections from other computers are not accepted."},
        {Outcome::of(OutcomeKind::NoCertificate), "The other computer presented no certificate."},
        {Outcome::because(OutcomeKind::RefusedByPeer, "Go away."), "Go away."},
        {Outcome::of(OutcomeKind::RefusedByPeer), "The other computer refused the connection."},
        {Outcome::of(OutcomeKind::TransferStalled), "The transfer stalled and was stopped."},
        {Outcome::of(OutcomeKind::Cancelled), "Cancelled."},
        {Outcome::because(OutcomeKind::ReceivedIncomplete, "The transfer stalled and was stopped."),
         "A transfer arrived incomplete and was dropped: The transfer stalled and was stopped."},
        {Outcome::because(OutcomeKind::TransferRefused, "Too many transfers at once."),
         "The other computer refused the transfer: Too many transfers at once."},
        {Outcome::of(OutcomeKind::TransferIgnored), "The other computer ignored the transfer."},
        {Outcome::of(OutcomeKind::TransferCancelledByPeer), "The other computer cancelled the transfer."},
        {Outcome::because(OutcomeKind::TransferFailed, "The other computer closed the transfer early."),
         "The other computer closed the transfer early."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(KindName(c.outcome.kind));
        EXPECT_EQ(orvane::transfer::TransferMessage(c.outcome).toStdString(), c.text);
    }
    // A refusal reads on this side as the other computer reads it.
    Outcome changed = Outcome::of(OutcomeKind::CertificateChanged);
    changed.peer = "GalveryApp1:Bob 2";
    Outcome tooLarge = Outcome::of(OutcomeKind::StreamTooLarge);
    tooLarge.size = qint64(300) * 1000 * 1000;
    Outcome cannotStore = Outcome::of(OutcomeKind::CannotStoreIn);
    cannotStore.file = "/home/ann/Pictures";
    for (const Outcome &refused :
         {Outcome::of(OutcomeKind::PairingNotConfirmed), Outcome::of(OutcomeKind::CodeNotConfirmed),
          Outcome::of(OutcomeKind::PairingBusy), Outcome::of(OutcomeKind::WrongPassword),
          Outcome::of(OutcomeKind::IncompatibleVersion), Outcome::of(OutcomeKind::NotThisProgram),
          Outcome::of(OutcomeKind::NoIdentity), changed, Outcome::because(OutcomeKind::NotUnderstood, "nonce"),
          Outcome::of(OutcomeKind::StreamNotAccepted), tooLarge, Outcome::of(OutcomeKind::TooManyStreams), cannotStore,
          Outcome::because(OutcomeKind::CannotReceive, "No address to receive on.")}) {
        SCOPED_TRACE(KindName(refused.kind));
        EXPECT_EQ(orvane::transfer::TransferMessage(refused), RefusalText(refused));
    }
}

// Only a pairing this user asked for, refused over a changed certificate,
// puts a box on the screen; every other failed pairing goes to the status bar.
TEST(TransferMessages, OnlyAChangedCertificateOfOwnRequestIsABox)
{
    struct Case {
        OutcomeKind kind;
        bool ownRequest;
        bool box;
    };
    const Case cases[] = {
        {OutcomeKind::CertificateChanged, true, true},
        {OutcomeKind::CertificateChanged, false, false},
        {OutcomeKind::RefusedByPeer, true, false},
        {OutcomeKind::WrongPassword, true, false},
        {OutcomeKind::PairingTimedOut, true, false},
        {OutcomeKind::NotUnderstood, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + (c.ownRequest ? " asked here" : " unasked"));
        EXPECT_EQ(orvane::transfer::PairingFailureNeedsBox(Outcome::of(c.kind), c.ownRequest), c.box);
    }
}

TEST(TetherNames, ProfileTextAndThumbNames)
{
    EXPECT_EQ(TTetherWin1::ProfileText("Ann", 42), "GalveryApp1:Ann 42");
    EXPECT_EQ(TTetherWin1::ProfileText(" ", 7), "GalveryApp1:7");
    EXPECT_EQ(TTetherWin1::MakeThumbName("LAN3/5/24 9:07 AM"), "LAN3524907AM.jpg");
}

TEST_F(TetherWindowTest, FindsACopyListsItsProfileAndReceivesAPictureAndAnAlbum)
{
    OtherCopy peer("GalveryApp1:Bob Mobile");
    OtherCopy stranger("GalveryApp1:Eve 1", "Elsewhere");
    start();
    EXPECT_FALSE(mainControl("SendPictBtn")->isEnabled() && SetOptn1->CMBUSERS->count() == 0);
    ASSERT_TRUE(choose("GalveryApp1:Bob Mobile"));
    EXPECT_EQ(SetOptn1->CMBUSERS->findText("GalveryApp1:Eve 1"), -1);
    EXPECT_TRUE(mainControl("SendPictBtn")->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return !peer.programProfile().text.isEmpty(); }));
    EXPECT_EQ(peer.programProfile().text, "GalveryApp1:Ann 42");

    // A picture: the received-photos window shows it, once per picture.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(0xff2080c0);
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        picture.save(&b, "PNG");
    }
    const int before = Orvane1->TOTLTHMBDSP;
    ASSERT_TRUE(peer.engine->SendStream(peer.programProfile(), "PictureGalveryApp1:Ann 42|beach.png", png));
    ASSERT_TRUE(WaitFor([] { return findWindow<TTetherWin1>()->ListBox1->count() == 1; }));
    EXPECT_TRUE(findWindow<TTetherWin1>()->isVisible());
    EXPECT_EQ(Orvane1->WKCOUNT, 1);
    EXPECT_EQ(Orvane1->TOTLTHMBDSP, before + 1);
    EXPECT_EQ(findWindow<TTetherWin1>()->Image1->Bitmap().size(), QSize(64, 48));
    EXPECT_TRUE(findWindow<TTetherWin1>()->ListBox1->item(0)->text().startsWith("LAN"));
    EXPECT_TRUE(findWindow<TTetherWin1>()->SaveBtn->isEnabled());
    // A second picture in the same second gets a name of its own.
    findWindow<TTetherWin1>()->AddThmbBtnClick();
    ASSERT_EQ(findWindow<TTetherWin1>()->ListBox1->count(), 2);
    EXPECT_EQ(findWindow<TTetherWin1>()->ListBox1->item(1)->text(), findWindow<TTetherWin1>()->ListBox1->item(0)->text().chopped(4) + "-2.jpg");

    // Save All cancelled writes nothing; Save writes the chosen file.
    findWindow<TTetherWin1>()->SaveAllBtnClick();
    EXPECT_EQ(dialogs->last("save")->title, "Save All Photos in ThumbNails to Selected Folder");
    EXPECT_TRUE(QDir(rootFile("Pictures")).entryList(QDir::Files).isEmpty());
    QDir().mkpath(rootFile("all"));
    dialogs->saveAnswers.push_back({true, {rootFile("all/any name")}, 3});
    findWindow<TTetherWin1>()->SaveAllBtnClick();
    EXPECT_EQ(QDir(rootFile("all")).entryList(QDir::Files).size(), 2);
    dialogs->saveAnswers.push_back({true, {rootFile("saved.png")}, 5});
    findWindow<TTetherWin1>()->SaveBtnClick();
    EXPECT_EQ(dialogs->last("save")->title, "Save Photo in ThumbNail to a Folder");
    EXPECT_EQ(dialogs->last("save")->filterIndex, 3);
    EXPECT_EQ(QImage(rootFile("saved.png")).size(), QSize(64, 48));
    EXPECT_EQ(findWindow<TTetherWin1>()->Label1->text(), rootFile("saved.png") + " Successfully Saved.");
    // Today's formats: offered after the older rows; a HEIC is written as
    // HEIC (not PNG data under its name), a RAW name is refused with a message.
    const QString filter = dialogs->last("save")->filter;
    EXPECT_TRUE(filter.startsWith("Bitmap | *.bmp;|Icon | *.ico;|")) << filter.toStdString();
    EXPECT_TRUE(filter.contains("*.wmf;*.webp;*.avif;*.heic;")) << filter.toStdString();
    dialogs->saveAnswers.push_back({true, {rootFile("saved.heic")}, 10});
    findWindow<TTetherWin1>()->SaveBtnClick();
    const codec::DecodeResult heic = codec::decodeFile(rootFile("saved.heic"));
    ASSERT_TRUE(heic.ok()) << heic.error.toStdString();
    EXPECT_EQ(heic.format, codec::Format::Heif);
    EXPECT_EQ(heic.image.size(), QSize(64, 48));
    const int warnings = dialogs->count("warning");
    dialogs->saveAnswers.push_back({true, {rootFile("saved.dng")}, 11});
    findWindow<TTetherWin1>()->SaveBtnClick();
    EXPECT_FALSE(QFileInfo::exists(rootFile("saved.dng")));
    ASSERT_EQ(dialogs->count("warning"), warnings + 1);
    EXPECT_TRUE(dialogs->last("warning")->text.contains("cannot be written")) << dialogs->last("warning")->text.toStdString();

    // An album package from the other copy, added after the question.
    organizer::OrganizerStore store;
    store.open(peer.root.filePath("Favorites.cds"));
    AddAlbumHeader(store, "Rome");
    for (const char *name : {"a.jpg", "b.jpg"}) {
        const QString path = peer.root.filePath(name);
        writePicture(path);
        store.addEntry("DA", path, "Rome", "", "", "", "20261213");
    }
    // Entry names are the files' names.
    store.table().setFilter(QString());
    for (store.table().First(); !store.table().Eof(); store.table().Next()) {
        if (store.table().Value(organizer::colRecordType).toString() == "DA") {
            store.table().Edit();
            store.table().setValue(organizer::colName,
                                   QFileInfo(store.table().Value(organizer::colPath).toString()).fileName());
            store.table().Post();
        }
    }
    const packages::BuildResult built =
        packages::BuildAlbumPackage(store, peer.root.path(), organizer::kAlbum, "Rome", "GalveryApp1:Ann 42");
    ASSERT_TRUE(built.ok()) << built.error.toStdString();
    // This user has a picture a.jpg of their own already.
    const QByteArray ownA = Bytes(writePicture(rootFile("Pictures/a.jpg"), 20, 20, 0xff00ff00));
    dialogs->yesNoAnswers.push_back(true);
    ASSERT_TRUE(peer.engine->SendStream(peer.programProfile(), "FileRome^|^GalveryApp1:Ann 42", built.zipPath));
    ASSERT_TRUE(WaitFor([&] { return dialogs->count("yesNo") >= 1; }));
    // The question names the album and who sent it (the description ends
    // with this copy's own entry in the sender's list).
    EXPECT_EQ(dialogs->last("yesNo")->text,
              "Do You want to Add this Photo Album or Slide Show Rome from Bob Mobile just Sent ?");
    ASSERT_TRUE(idle());
    // Both a.jpg are kept; the carrier files are gone.
    EXPECT_EQ(Bytes(rootFile("Pictures/a.jpg")), ownA);
    EXPECT_EQ(Bytes(rootFile("Pictures/a-2.jpg")), Bytes(peer.root.filePath("a.jpg")));
    EXPECT_EQ(Bytes(rootFile("Pictures/b.jpg")), Bytes(peer.root.filePath("b.jpg")));
    EXPECT_EQ(Everything(rootFile("Pictures")), QStringList({"a-2.jpg", "a.jpg", "b.jpg"}));
    QStringList names;
    auto &t = models().albums.store().table();
    t.setFilter("[LinkName] = 'Rome'");
    for (t.First(); !t.Eof(); t.Next())
        names << t.Value(organizer::colName).toString() + "|" + t.Value(organizer::colPath).toString();
    t.setFilter(QString());
    names.sort();
    EXPECT_EQ(names, QStringList({"a.jpg|" + QDir::toNativeSeparators(rootFile("Pictures/a-2.jpg")),
                                  "b.jpg|" + QDir::toNativeSeparators(rootFile("Pictures/b.jpg"))}));

    // A package that is not wanted leaves nothing behind either.
    dialogs->yesNoAnswers.push_back(false);
    ASSERT_TRUE(peer.engine->SendStream(peer.programProfile(), "FileRome^|^GalveryApp1:Ann 42", built.zipPath));
    ASSERT_TRUE(WaitFor([&] { return dialogs->count("yesNo") >= 2; }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(Everything(rootFile("Pictures")), QStringList({"a-2.jpg", "a.jpg", "b.jpg"}));
}

// Send on the Organize or Slide Show tab with no other computer chosen
// says so at once: nothing is asked, packed or written.
TEST_F(TetherWindowTest, SendingAPackageWithNoComputerChosenPacksNothing)
{
    start();
    ASSERT_EQ(SetOptn1->CMBUSERS->count(), 0);
    const QString a = writePicture(rootFile("a.jpg"));
    AddAlbumHeader(models().albums.store(), "Rome");
    models().albums.addEntry("DA", a, "Rome", "", "", "", "1");
    Orvane1->SlideShows->M.shows.addFile("Trip", a, " 5", "", "1");
    Orvane1->CURR_PHOTOALBUM = "Rome";
    Orvane1->CURRENT_SLIDESHOW = "Trip";
    for (const MainTab tab : {MainTab::Organize, MainTab::SlideShow}) {
        SCOPED_TRACE(int(tab));
        Orvane1->setActiveTab(tab);
        const int errors = dialogs->count("error");
        dialogs->yesNoAnswers.push_back(true); // a Yes, were the question asked
        Orvane1->Transfers->SendPictBtnClick();
        ASSERT_TRUE(idle());
        EXPECT_EQ(dialogs->count("yesNo"), 0);
        ASSERT_EQ(dialogs->count("error"), errors + 1);
        EXPECT_EQ(dialogs->last("error")->text, "No other Computer is chosen: choose one in the Options window first.");
        dialogs->yesNoAnswers.clear();
    }
    EXPECT_TRUE(QDir(root()).entryList({"Transfer*"}, QDir::Files | QDir::Hidden).isEmpty())
        << QDir(root()).entryList({"Transfer*"}, QDir::Files | QDir::Hidden).join(", ").toStdString();
}

// The Edit tab sends a picture unchanged since it was opened as its file,
// byte for byte; an edited one as PNG with the file's date, camera, caption
// and keywords. The received-photos window saves what it received whole in
// the same format, and with those details in another.
TEST_F(TetherWindowTest, TheEditTabSendsThePhotoWithItsDetailsAndTheReceiverKeepsThem)
{
    if (QStandardPaths::findExecutable("exiftool").isEmpty())
        GTEST_SKIP() << "exiftool makes the photo and reads its tags";
    OtherCopy peer("GalveryApp1:Bob 3");
    QSignalSpy received(peer.engine.get(), &TetherEngine::resourceReceived);
    start();
    ASSERT_TRUE(choose("GalveryApp1:Bob 3"));
    const QString photo = rootFile("photo.jpg");
    QImage pattern(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            pattern.setPixel(x, y, qRgb(4 * x, 5 * y, 120));
    ASSERT_TRUE(pattern.save(photo, "JPEG", 92));
    ASSERT_EQ(RunTool("exiftool", {"-q", "-overwrite_original", "-DateTimeOriginal=2025:06:01 12:34:56", "-Make=Canon",
                                   "-IPTC:Caption-Abstract=At the river", "-XMP-dc:Subject=holiday", photo}),
              0);
    const QByteArray photoBytes = Bytes(photo);

    // Opened with the Open button and sent as it is: the file itself.
    Orvane1->setActiveTab(MainTab::Edit);
    dialogs->openAnswers.push_back({true, {photo}, 3});
    Orvane1->TOpenBtnClick();
    ASSERT_EQ(Orvane1->CURRENT_PHOTOPATH, photo);
    Orvane1->Transfers->SendPictBtnClick();
    ASSERT_TRUE(WaitFor([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0][1].toString(), "PictureGalveryApp1:Bob 3|photo.jpg");
    EXPECT_EQ(Bytes(received[0][2].toString()), photoBytes);

    // Mirrored on the Edit sub-tab, then sent: the mirrored picture, with the
    // photo's details.
    Orvane1->Editor->EditTab->FlipBtn->click();
    ASSERT_TRUE(Orvane1->NEEDSAVE_FLG);
    Orvane1->Transfers->SendPictBtnClick();
    ASSERT_TRUE(WaitFor([&] { return received.size() == 2; }));
    const QString edited = received[1][2].toString();
    EXPECT_EQ(QImage(edited).convertToFormat(QImage::Format_RGB32),
              Orvane1->Editor->workingPicture().convertToFormat(QImage::Format_RGB32));
    const QJsonObject sentTags = ExifTool(edited);
    EXPECT_EQ(sentTags.value("FileType").toString(), "PNG");
    EXPECT_EQ(sentTags.value("Make").toString(), "Canon");
    EXPECT_EQ(sentTags.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
    EXPECT_EQ(sentTags.value("Subject").toString(), "holiday");

    // The other way round: this copy receives both and saves them.
    for (const QString &file : {received[0][2].toString(), edited}) {
        const qsizetype before = findWindow<TTetherWin1>()->ListBox1->count();
        ASSERT_TRUE(peer.engine->SendStream(peer.programProfile(), "PictureGalveryApp1:Ann 42|photo.jpg", file));
        ASSERT_TRUE(WaitFor([&] { return findWindow<TTetherWin1>()->ListBox1->count() == before + 1; }));
    }
    findWindow<TTetherWin1>()->ListBox1->setCurrentRow(0);
    dialogs->saveAnswers.push_back({true, {rootFile("same.jpg")}, 3});
    findWindow<TTetherWin1>()->SaveBtnClick();
    EXPECT_EQ(Bytes(rootFile("same.jpg")), photoBytes);
    findWindow<TTetherWin1>()->ListBox1->setCurrentRow(1);
    dialogs->saveAnswers.push_back({true, {rootFile("mirrored.jpg")}, 3});
    findWindow<TTetherWin1>()->SaveBtnClick();
    const QJsonObject savedTags = ExifTool(rootFile("mirrored.jpg"));
    EXPECT_EQ(savedTags.value("FileType").toString(), "JPEG");
    EXPECT_EQ(savedTags.value("Make").toString(), "Canon");
    EXPECT_EQ(savedTags.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
    EXPECT_EQ(savedTags.value("Caption-Abstract").toString(), "At the river");
    EXPECT_EQ(dialogs->count("warning"), 0) << (dialogs->count("warning") ? dialogs->last("warning")->text.toStdString() : "");
}

TEST_F(TetherWindowTest, SendsThePictureAnAlbumAndASlideShowByTab)
{
    OtherCopy peer("GalveryApp1:Bob 3");
    QSignalSpy received(peer.engine.get(), &TetherEngine::resourceReceived);
    start();
    ASSERT_TRUE(choose("GalveryApp1:Bob 3"));

    // Edit tab: an empty picture is refused with the message, then sent.
    Orvane1->setActiveTab(MainTab::Edit);
    Orvane1->Editor->Image1->clearBitmap();
    Orvane1->Transfers->SendPictBtnClick();
    EXPECT_EQ(dialogs->last("warning")->text, "Please, Select a Photo before Sending");
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Orvane1->Editor->Image1->setBitmap(picture);
    Orvane1->PICTFILENAME = "red.jpg";
    Orvane1->Transfers->SendPictBtnClick();
    ASSERT_TRUE(WaitFor([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0][1].toString(), "PictureGalveryApp1:Bob 3|red.jpg");
    EXPECT_EQ(QImage(received[0][2].toString()).size(), QSize(30, 20));

    // Organize tab: No sends nothing; Yes sends the album package.
    const QString a = writePicture(rootFile("a.jpg")), b = writePicture(rootFile("b.jpg"));
    auto &store = models().albums;
    AddAlbumHeader(store.store(), "Rome");
    store.addEntry("DA", a, "Rome", "", "", "", "1");
    store.addEntry("DA", b, "Rome", "", "", "", "1");
    Orvane1->CURR_PHOTOALBUM = "Rome";
    Orvane1->setActiveTab(MainTab::Organize);
    Orvane1->Transfers->SendPictBtnClick();
    EXPECT_EQ(dialogs->last("yesNo")->text, "Do you want to Send this Photo Album - Rome to selected PC or Device ?");
    EXPECT_FALSE(QFile::exists(rootFile("Transfer.Zip")));
    dialogs->yesNoAnswers.push_back(true);
    Orvane1->Transfers->SendPictBtnClick();
    ASSERT_TRUE(WaitFor([&] { return received.size() == 2; }));
    EXPECT_EQ(received[1][1].toString(), "FileRome^|^GalveryApp1:Bob 3");
    const packages::ExtractResult album = packages::ExtractPackage(received[1][2].toString(), peer.root.path());
    ASSERT_TRUE(album.ok()) << album.error.toStdString();
    EXPECT_TRUE(album.hasAlbum);
    EXPECT_EQ(album.written.size(), 3);

    // Slide Show tab: three slides and one audio file.
    auto &shows = Orvane1->SlideShows->M.shows;
    for (const char *name : {"s1.jpg", "s2.jpg", "s3.jpg"})
        shows.addFile("Trip", writePicture(rootFile(name)), " 5", "", "1");
    QFile audio(rootFile("song.mp3"));
    ASSERT_TRUE(audio.open(QIODevice::WriteOnly));
    audio.write("ID3 audio");
    audio.close();
    shows.addFile("Trip", rootFile("song.mp3"), "", "", "1");
    Orvane1->CURRENT_SLIDESHOW = "Trip";
    Orvane1->setActiveTab(MainTab::SlideShow);
    dialogs->yesNoAnswers.push_back(true);
    Orvane1->Transfers->SendPictBtnClick();
    EXPECT_EQ(dialogs->last("yesNo")->text, "Do you want to Send this Slide Show - Trip to selected PC or Device ?");
    ASSERT_TRUE(WaitFor([&] { return received.size() == 3; }));
    EXPECT_EQ(received[2][1].toString(), "FileTrip^|^GalveryApp1:Bob 3");
    const packages::ExtractResult show = packages::ExtractPackage(received[2][2].toString(), peer.root.path());
    ASSERT_TRUE(show.ok()) << show.error.toStdString();
    EXPECT_TRUE(show.hasSlideShow);
    EXPECT_EQ(show.written.size(), 5);
    EXPECT_TRUE(idle());
}

// Cancel pressed while a package is on its way, at once or with bytes
// flowing: the stream stops, the other copy keeps nothing, the sender says
// so plainly and is ready to send again on the same connection.
TEST_F(TetherWindowTest, CancelWhileSendingAPackageLeavesNothingOnTheOtherCopy)
{
    OtherCopy peer("GalveryApp1:Bob 3");
    QSignalSpy started(peer.engine.get(), &TetherEngine::receiveStarted);
    QSignalSpy received(peer.engine.get(), &TetherEngine::resourceReceived);
    start();
    ASSERT_TRUE(choose("GalveryApp1:Bob 3"));
    // Large (zeros, no room taken on the disk until sent), so that it is
    // still under way when Cancel is pressed.
    constexpr qint64 kSize = qint64(256) << 20;
    const struct {
        const char *label;
        bool atOnce;   // pressed before the other copy has answered
    } cases[] = {{"at once", true}, {"under way", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QFile package(rootFile("Transfer.Zip"));
        ASSERT_TRUE(package.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(package.resize(kSize));
        package.close();
        Orvane1->CURR_PHOTOALBUM = "Big";
        started.clear();
        // Under way: the user presses Cancel once the first bytes are out.
        QObject context;
        qint64 cancelledAt = -1;
        bool cancelShown = false;
        if (!c.atOnce) {
            QObject::connect(findWindow<TTetherWin1>()->link(), &TetherLink::sendProgress, &context, [&](int, qint64 done, qint64) {
                if (cancelledAt >= 0 || done <= 0)
                    return;
                cancelledAt = done;
                QPushButton *cancel = findWindow<TTetherWin1>()->cancelButton();
                cancelShown = cancel->isVisible() && cancel->isEnabled() && findWindow<TTetherWin1>()->progressBar()->isVisible();
                QTest::mouseClick(cancel, Qt::LeftButton);
            });
        }
        Orvane1->Transfers->SendPackageToPeer(packages::kAlbumZip);
        EXPECT_FALSE(mainControl("SendPictBtn")->isEnabled());
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        if (c.atOnce) {
            QTest::mouseClick(findWindow<TTetherWin1>()->cancelButton(), Qt::LeftButton);
            EXPECT_EQ(findWindow<TTetherWin1>()->cancelButton()->text(), QString("Stopping\u2026"));
        }
        ASSERT_TRUE(idle());
        if (!c.atOnce) {
            EXPECT_TRUE(cancelShown);
            EXPECT_GT(cancelledAt, 0);
            EXPECT_LT(cancelledAt, kSize);
        }
        EXPECT_EQ(Orvane1->statusText(), "Sending Big was cancelled.");
        EXPECT_EQ(dialogs->count("warning") + dialogs->count("error"), 0)
            << (dialogs->count("warning") ? dialogs->last("warning")->text.toStdString() : std::string());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(mainControl("SendPictBtn")->isEnabled());
        EXPECT_FALSE(findWindow<TTetherWin1>()->progressBar()->isVisible());
        EXPECT_FALSE(findWindow<TTetherWin1>()->cancelButton()->isVisible());
        // The other copy (which had begun to receive it) drops its temporary file.
        if (!c.atOnce) {
            ASSERT_TRUE(WaitFor([&] { return started.size() == 1; }));
        }
        ASSERT_TRUE(WaitFor([&] { return ReceivingFiles(peer.root.path()).isEmpty(); }));

        // The next package goes through the same connection, and it is the
        // only thing the other copy keeps.
        ASSERT_TRUE(package.open(QIODevice::WriteOnly | QIODevice::Truncate));
        package.write(c.label);
        package.close();
        Orvane1->Transfers->SendPackageToPeer(packages::kAlbumZip);
        ASSERT_TRUE(WaitFor([&] { return received.size() == 1 && !findWindow<TTetherWin1>()->busy(); }));
        EXPECT_EQ(Bytes(received[0][2].toString()), c.label);
        EXPECT_EQ(ReceivingFiles(peer.root.path()), QStringList({QFileInfo(received[0][2].toString()).fileName()}));
        EXPECT_EQ(Orvane1->statusText(), "Big was sent.");
        QFile::remove(received[0][2].toString());
        received.clear();
    }
}

// The received packages' temporary files, wherever this copy receives.
QStringList ProgramReceivingFiles(const QString &root)
{
    QStringList found = ReceivingFiles(QDir(root).filePath("Pictures")) + ReceivingFiles(root);
    if (!Orvane1->SAVETOTRAN_FOLDER.trimmed().isEmpty())
        found += ReceivingFiles(Orvane1->SAVETOTRAN_FOLDER);
    return found;
}

// Cancel pressed on this side while a package comes in: the other copy is
// told, the partial file is dropped, nothing is asked, and the next package
// from that copy arrives as usual.
TEST_F(TetherWindowTest, CancelWhileReceivingAPackageTellsTheSenderAndKeepsNothing)
{
    OtherCopy peer("GalveryApp1:Bob 3");
    QSignalSpy finished(peer.engine.get(), &TetherEngine::sendFinished);
    QString big;
    ASSERT_NO_FATAL_FAILURE(startWithBigPackageOn(peer, &big));
    QSignalSpy received(findWindow<TTetherWin1>()->link(), &TetherLink::resourceReceived);
    QObject context;
    bool clicked = false, cancelShown = false;
    QObject::connect(findWindow<TTetherWin1>()->link(), &TetherLink::receiveProgress, &context, [&](const QString &, qint64 done, qint64) {
        if (clicked || done <= 0)
            return;
        clicked = true;
        QPushButton *cancel = findWindow<TTetherWin1>()->cancelButton();
        cancelShown = cancel->isVisible() && cancel->isEnabled()
                      && cancel->accessibleDescription() == "Stops Receiving Big from Bob";
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    const int transfer = peer.engine->SendStream(peer.programProfile(), "FileBig^|^GalveryApp1:Ann 42", big);
    ASSERT_TRUE(transfer);
    ASSERT_TRUE(WaitFor([&] { return finished.size() == 1; }));
    EXPECT_EQ(finished[0][0].toInt(), transfer);
    EXPECT_FALSE(finished[0][1].toBool());
    EXPECT_EQ(orvane::transfer::TransferMessage(qvariant_cast<Outcome>(finished[0][2])), "The other computer cancelled the transfer.");
    EXPECT_TRUE(cancelShown);
    EXPECT_FALSE(findWindow<TTetherWin1>()->progressBar()->isVisible());
    EXPECT_FALSE(findWindow<TTetherWin1>()->cancelButton()->isVisible());
    EXPECT_EQ(Orvane1->statusText(), "Receiving Big from Bob was cancelled.");
    EXPECT_EQ(dialogs->count("warning") + dialogs->count("yesNo"), 0);
    EXPECT_EQ(received.size(), 0);
    EXPECT_TRUE(ProgramReceivingFiles(root()).isEmpty()) << ProgramReceivingFiles(root()).join(' ').toStdString();

    QFile small(peer.root.filePath("Small.Zip"));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write("the next package");
    small.close();
    ASSERT_TRUE(peer.engine->SendStream(peer.programProfile(), "FileSmall^|^GalveryApp1:Ann 42", small.fileName()));
    ASSERT_TRUE(WaitFor([&] { return dialogs->count("yesNo") == 1; }));
    EXPECT_EQ(dialogs->last("yesNo")->text,
              "Do You want to Add this Photo Album or Slide Show Small from Bob just Sent ?");
    EXPECT_TRUE(finished.size() == 2 || WaitFor([&] { return finished.size() == 2; }));
    EXPECT_TRUE(finished[1][1].toBool());
}

// The other copy cancels a package it is sending: this side drops the
// partial file, takes the progress away and says so.
TEST_F(TetherWindowTest, PackageCancelledByTheSenderLeavesNoProgressAndNoFile)
{
    OtherCopy peer("GalveryApp1:Bob 3");
    QString big;
    ASSERT_NO_FATAL_FAILURE(startWithBigPackageOn(peer, &big));
    QSignalSpy received(findWindow<TTetherWin1>()->link(), &TetherLink::resourceReceived);
    QObject context;
    bool cancelled = false, shown = false;
    QObject::connect(peer.engine.get(), &TetherEngine::sendProgress, &context, [&](int transfer, qint64 done, qint64) {
        if (cancelled || done <= 0)
            return;
        cancelled = true;
        peer.engine->cancelSend(transfer);
    });
    // The progress shows from the start of the stream (this is connected
    // after the window's own handler, so it runs once the window has acted).
    const auto look = [&] {
        shown = shown || (findWindow<TTetherWin1>()->progressBar()->isVisible()
                          && findWindow<TTetherWin1>()->progressBar()->accessibleDescription() == "Receiving Big from Bob");
    };
    QObject::connect(findWindow<TTetherWin1>()->link(), &TetherLink::receiveStarted, &context, look);
    QObject::connect(findWindow<TTetherWin1>()->link(), &TetherLink::receiveProgress, &context, look);
    ASSERT_TRUE(peer.engine->SendStream(peer.programProfile(), "FileBig^|^GalveryApp1:Ann 42", big));
    const QString told = "Receiving Big from Bob was cancelled by the other Computer.";
    ASSERT_TRUE(WaitFor([&] { return cancelled && Orvane1->statusText() == told; })) << Orvane1->statusText().toStdString();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(findWindow<TTetherWin1>()->progressBar()->isVisible());
    EXPECT_FALSE(findWindow<TTetherWin1>()->cancelButton()->isVisible());
    // The bytes' connection may end before the sender's word arrives: still
    // a cancel, never reported as a damaged transfer.
    QTest::qWait(1700);
    EXPECT_EQ(dialogs->count("warning"), 0) << dialogs->last("warning")->text.toStdString();
    EXPECT_EQ(received.size(), 0);
    EXPECT_EQ(dialogs->count("yesNo"), 0);
    EXPECT_TRUE(ProgramReceivingFiles(root()).isEmpty());
}

// Cancel pressed while the album's archive is written: no archive is left
// (not even half of one under its temporary name) and nothing is sent.
TEST_F(TetherWindowTest, CancelWhilePackingSendsNothingAndLeavesNoArchive)
{
    OtherCopy peer("GalveryApp1:Bob 3");
    QSignalSpy started(peer.engine.get(), &TetherEngine::receiveStarted);
    start();
    ASSERT_TRUE(choose("GalveryApp1:Bob 3"));
    const QString big = rootFile("big.jpg");
    WriteRandomFile(big, qint64(24) << 20);
    auto &store = models().albums;
    AddAlbumHeader(store.store(), "Big");
    store.addEntry("DA", big, "Big", "", "", "", "1");
    store.addEntry("DA", writePicture(rootFile("a.jpg")), "Big", "", "", "", "1");
    Orvane1->CURR_PHOTOALBUM = "Big";
    Orvane1->setActiveTab(MainTab::Organize);
    dialogs->yesNoAnswers.push_back(true);
    Orvane1->Transfers->SendPictBtnClick();
    QPushButton *cancel = findWindow<TTetherWin1>()->cancelButton();
    ASSERT_TRUE(cancel && cancel->isVisible());
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_EQ(cancel->accessibleName(), "Cancel transfer");
    EXPECT_EQ(cancel->accessibleDescription(), "Stops Packing Transfer.Zip");
    EXPECT_FALSE(mainControl("SendPictBtn")->isEnabled());
    // Part of the archive is written when Cancel is pressed.
    ASSERT_TRUE(WaitFor([] { return findWindow<TTetherWin1>()->progressBar()->value() > 0 || !findWindow<TTetherWin1>()->busy(); }));
    ASSERT_TRUE(findWindow<TTetherWin1>()->busy()) << "the archive was complete before Cancel could be pressed";
    // The EMail button packs the same album: not while this package is packed.
    EXPECT_FALSE(Orvane1->Transfers->BuildAlbumPackage([](bool) {}));
    EXPECT_EQ(dialogs->count("yesNo"), 1);
    EXPECT_EQ(Orvane1->statusText(), "A package is being packed; send the next one when it is done.");
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(cancel->text(), QString("Stopping\u2026"));
    EXPECT_FALSE(cancel->isEnabled());
    ASSERT_TRUE(idle());
    EXPECT_EQ(Orvane1->statusText(), "Packing Transfer.Zip was cancelled; nothing was sent.");
    EXPECT_EQ(dialogs->count("warning") + dialogs->count("error"), 0);
    EXPECT_FALSE(QFile::exists(rootFile("Transfer.Zip")));
    EXPECT_TRUE(QDir(root()).entryList({"Transfer.Zip*"}, QDir::Files | QDir::Hidden).isEmpty())
        << Everything(root()).join(' ').toStdString();
    EXPECT_TRUE(mainControl("SendPictBtn")->isEnabled());
    EXPECT_FALSE(findWindow<TTetherWin1>()->progressBar()->isVisible());
    EXPECT_FALSE(cancel->isVisible());
    QTest::qWait(300);
    EXPECT_EQ(started.size(), 0);
}

// Cancel pressed while a received package is unpacked: Pictures keeps what
// it held (a picture of the same name is not replaced), nothing is left
// half-way, and no row reaches the tables.
TEST_F(TetherWindowTest, CancelWhileAddingAReceivedPackageLeavesPicturesAndTablesAsTheyWere)
{
    start();
    QTemporaryDir other;
    organizer::OrganizerStore store;
    store.open(other.filePath("Favorites.cds"));
    AddAlbumHeader(store, "Big");
    store.addEntry("DA", writePicture(other.filePath("a.jpg"), 40, 30, 0xffff0000), "Big", "", "", "", "1");
    // A large file that packs small (zeros): quick to build, slow enough to unpack.
    QFile large(other.filePath("large.mp4"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(qint64(160) << 20));
    large.close();
    store.addEntry("DA", other.filePath("large.mp4"), "Big", "", "", "", "1");
    const packages::BuildResult built = packages::BuildAlbumPackage(store, other.path(), organizer::kAlbum, "Big", "");
    ASSERT_TRUE(built.ok()) << built.error.toStdString();
    ASSERT_EQ(built.files.size(), 2);
    EXPECT_TRUE(built.files[0].sourcePath.endsWith("a.jpg"));

    const QString older = writePicture(rootFile("Pictures/a.jpg"), 20, 20, 0xff0000ff);
    const QByteArray olderBytes = Bytes(older);
    const int rowsBefore = models().albums.store().table().RecordCount();
    findWindow<TTetherWin1>()->ImportReceivedPackage(built.zipPath);
    QPushButton *cancel = findWindow<TTetherWin1>()->cancelButton();
    ASSERT_TRUE(cancel && cancel->isVisible());
    EXPECT_EQ(cancel->accessibleDescription(), "Stops Adding the received Photos");
    // The table and a.jpg are out of the archive, the large file under way.
    ASSERT_TRUE(WaitFor([] { return findWindow<TTetherWin1>()->progressBar()->value() > 0 || !findWindow<TTetherWin1>()->busy(); }));
    ASSERT_TRUE(findWindow<TTetherWin1>()->busy()) << "the package was unpacked before Cancel could be pressed";
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(idle());
    EXPECT_EQ(Orvane1->statusText(), "Adding the received Photos was cancelled; nothing was added.");
    EXPECT_EQ(dialogs->count("warning") + dialogs->count("error"), 0);
    EXPECT_EQ(Everything(rootFile("Pictures")), QStringList({"a.jpg"}));
    EXPECT_EQ(Bytes(older), olderBytes);
    EXPECT_FALSE(models().albums.recordExists(" A", "Big"));
    EXPECT_EQ(models().albums.store().table().RecordCount(), rowsBefore);
    EXPECT_FALSE(cancel->isVisible());
}

// Two transfers at once: the newest is shown; when it ends the other comes
// back with its own progress and Cancel; a transfer that cannot be stopped
// shows no Cancel.
TEST_F(TetherWindowTest, ProgressShowsTheNewestTransferAndItsCancel)
{
    start();
    int stopped = 0;
    const int packing = findWindow<TTetherWin1>()->beginProgress("Packing Transfer.Zip", [&] { ++stopped; });
    findWindow<TTetherWin1>()->setProgress(packing, 25, 100);
    QProgressBar *bar = findWindow<TTetherWin1>()->progressBar();
    QPushButton *cancel = findWindow<TTetherWin1>()->cancelButton();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(cancel->isVisible());
    const int receiving = findWindow<TTetherWin1>()->beginProgress("Receiving Rome");
    findWindow<TTetherWin1>()->setProgress(receiving, 90, 100);
    EXPECT_EQ(bar->value(), 900);
    EXPECT_EQ(mainControl<QStatusBar>("StatusBar1")->findChild<QLabel *>("TransferPercent")->text(), "90%");
    EXPECT_EQ(bar->accessibleDescription(), "Receiving Rome");
    EXPECT_FALSE(cancel->isVisible());
    findWindow<TTetherWin1>()->endProgress(receiving);
    EXPECT_EQ(bar->value(), 250);
    EXPECT_EQ(bar->accessibleDescription(), "Packing Transfer.Zip");
    ASSERT_TRUE(cancel->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(Orvane1->statusText(), "Stopping: Packing Transfer.Zip");
    // Past the point of no return: no Cancel.
    const int sending = findWindow<TTetherWin1>()->beginProgress("Sending Rome", [&] { ++stopped; });
    findWindow<TTetherWin1>()->setCancellable(sending, false);
    EXPECT_FALSE(cancel->isVisible());
    findWindow<TTetherWin1>()->endProgress(sending);
    findWindow<TTetherWin1>()->endProgress(packing);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_EQ(stopped, 1);
}

TEST_F(TetherWindowTest, TransferProgressWithCancelScreenshot)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    start();
    Orvane1->resize(1000, 640);
    int stopped = 0;
    const int job = findWindow<TTetherWin1>()->beginProgress("Sending Rome", [&] { ++stopped; });
    findWindow<TTetherWin1>()->setProgress(job, 42, 100);
    const struct {
        const char *style, *suffix;
    } styles[] = {{"Light", ""}, {"Dark", "-dark"}, {"Jet", "-jet"}};
    for (const auto &s : styles) {
        ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + s.style + ".Style"));
        const QImage shot = shootWindow(Orvane1, QString("transfer-cancel") + s.suffix);
        ASSERT_FALSE(shot.isNull());
        EXPECT_GT(distinctColours(shot), 8);
        QPushButton *cancel = findWindow<TTetherWin1>()->cancelButton();
        ASSERT_TRUE(cancel->isVisible());
        // The button's caption is drawn: its area holds more than a plain fill.
        const QRect area(cancel->mapTo(Orvane1, QPoint(0, 0)), cancel->size());
        EXPECT_GT(distinctColours(shot, area), 2) << s.style;
    }
    QTest::mouseClick(findWindow<TTetherWin1>()->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(shootWindow(Orvane1, "transfer-cancel-stopping-jet").isNull());
    findWindow<TTetherWin1>()->endProgress(job);
    qApp->setStyleSheet(QString());
}

// The code question a computer of another user raises: its text, its two
// answers with names a screen reader reads, drawn in a light and a dark style.
TEST_F(TetherWindowTest, PairingQuestionScreenshot)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    QTemporaryDir eveUser;
    OtherCopy eve("GalveryApp1:Eve 5", kManagerText, eveUser.path());
    bool shown = false;
    dialogs->modalActions.push_back([&](QDialog &question) {
        EXPECT_EQ(question.accessibleName(), "Pair with another Computer");
        auto *yes = question.findChild<QPushButton *>("YesBtn");
        auto *no = question.findChild<QPushButton *>("NoBtn");
        ASSERT_TRUE(yes && no);
        EXPECT_EQ(yes->accessibleName(), "Yes");
        EXPECT_FALSE(no->toolTip().isEmpty());
        EXPECT_TRUE(no->isDefault()) << "Enter must not pair by mistake";
        for (const char *style : {"Light", "Dark"}) {
            ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + style + ".Style"));
            const QImage shot = shootWindow(&question, QString("pairing-question-") + style);
            ASSERT_FALSE(shot.isNull());
            EXPECT_GT(distinctColours(shot), 4) << style;
        }
        qApp->setStyleSheet(QString());
        shown = true;
        question.reject();
    });
    start();
    ASSERT_TRUE(WaitFor([&] { return shown; }));
    EXPECT_TRUE(findWindow<TTetherWin1>()->link()->pairedManagers().isEmpty());
}

TEST_F(TetherWindowTest, ReceivedPhotosWindowScreenshot)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    start();
    for (QRgb colour : {0xffc04020u, 0xff20a060u, 0xff3060d0u}) {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(colour);
        QPainter p(&picture);
        p.setPen(Qt::white);
        p.drawEllipse(QRect(80, 40, 160, 160));
        p.end();
        findWindow<TTetherWin1>()->Image1->setBitmap(picture);
        findWindow<TTetherWin1>()->AddThmbBtnClick();
    }
    findWindow<TTetherWin1>()->move(40, 40);
    findWindow<TTetherWin1>()->show();
    const QImage shot = shootWindow(findWindow<TTetherWin1>(), "received-photos");
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(distinctColours(shot), 8);
    EXPECT_TRUE(findWindow<TTetherWin1>()->SaveAllBtn->isVisible());
    EXPECT_FALSE(findWindow<TTetherWin1>()->AddThmbBtn->isVisible());
    ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + "Dark.Style"));
    EXPECT_FALSE(shootWindow(findWindow<TTetherWin1>(), "received-photos-dark").isNull());
    qApp->setStyleSheet(QString());
}

} // namespace

namespace {

class TetherMailTest : public TetherWindowTest {};

TEST_F(TetherMailTest, PackageInTheAttachmentFolderIsAddedAndTheEMailButtonAttachesThePackage)
{
    start();
    // A package received by mail: saving any attachment unpacks and adds it.
    QTemporaryDir other;
    organizer::OrganizerStore store;
    store.open(other.filePath("Favorites.cds"));
    AddAlbumHeader(store, "Lake");
    store.addEntry("DA", writePicture(other.filePath("l.jpg")), "Lake", "", "", "", "1");
    const packages::BuildResult built = packages::BuildAlbumPackage(store, other.path(), organizer::kAlbum, "Lake", "");
    ASSERT_TRUE(built.ok()) << built.error.toStdString();
    QDir().mkpath(rootFile("EMailAttm"));
    ASSERT_TRUE(QFile::copy(built.zipPath, rootFile("EMailAttm/Transfer.Zip")));
    Orvane1->Mail->ListBox6->addItem("note.txt");
    Orvane1->Mail->ListBox6->setCurrentRow(0);
    Orvane1->Mail->SaveAttBtnClick();
    ASSERT_TRUE(WaitFor([] { return !findWindow<TTetherWin1>()->busy(); }));
    EXPECT_TRUE(QFile::exists(rootFile("Pictures/l.jpg")));
    EXPECT_TRUE(models().albums.recordExists(" A", "Lake"));

    // The EMail button on the Organize tab: asks, builds, attaches.
    Orvane1->CURR_PHOTOALBUM = "Lake";
    Orvane1->setActiveTab(MainTab::Organize);
    dialogs->yesNoAnswers.push_back(true);
    Orvane1->Mail->OrgEMBtnClick();
    EXPECT_EQ(dialogs->last("yesNo")->text, "Do you want to Send this Photo Album - Lake to selected PC or Device ?");
    ASSERT_TRUE(WaitFor([] { return Orvane1->activeTab() == MainTab::CloudEMail; }));
    EXPECT_EQ(Orvane1->Mail->Edit17->text(), "Send Photo Album - Lake");
    EXPECT_TRUE(Orvane1->Mail->Memo4->toPlainText().contains("Send Photo Album - Lake"));
    EXPECT_TRUE(QFile::exists(rootFile("Transfer.Zip")));
    // Other tabs: nothing.
    Orvane1->setActiveTab(MainTab::Edit);
    const int asked = dialogs->count("yesNo");
    Orvane1->Mail->OrgEMBtnClick();
    EXPECT_EQ(dialogs->count("yesNo"), asked);
}

} // namespace
