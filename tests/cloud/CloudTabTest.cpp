// The cloud half of the Cloud / EMail tab on the real windows, against the
// fake services on 127.0.0.1: the empty-key messages, sign-in through the
// browser and the loopback listener, stored tokens, listings, the photo to
// send, album downloads into the organizer (twice: one header, no second
// entries), Dropbox uploads, folders and downloads, the Facebook upload
// message, whole organizer albums uploaded from the toolbar, and a
// service's failure shown with its reason.
#include "app/AppFixture.h"

#include "CloudFake.h"
#include "MailServers.h"

#include "core/Services.h"
#include "core/TOrvane1.h"
#include "engines/core/ProgramSettings.h"
#include "widgets/ImageControl.h"
#include "cloud/CloudArea.h"
#include "cloud/CloudSignIn.h"
#include "cloud/DropboxFiles.h"
#include "engines/cloud/GooglePhotosClient.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTreeWidget>
#include <QPushButton>
#include <QDialog>
#include <QJsonDocument>
#include <QThread>
#include <QUrlQuery>

using namespace orvane;
using namespace orvane::testing;
using namespace orvane::cloud;
using orvane::cloud::test::CloudFake;
namespace svc = orvane::cloud::test;

namespace {

class CloudTabTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(fake.running());
        createWindows();
        cloud = Orvane1->Cloud;
        ASSERT_NE(cloud, nullptr);
        const std::pair<CloudArea::Service, svc::Service> services[] = {{CloudArea::Google, svc::Service::Google},
                                                                         {CloudArea::Flickr, svc::Service::Flickr},
                                                                         {CloudArea::Facebook, svc::Service::Facebook},
                                                                         {CloudArea::Dropbox, svc::Service::Dropbox}};
        for (auto [area, fakeService] : services)
            cloud->setServiceConfig(area, fake.config(fakeService, root()));
        google = cloud->panel(CloudArea::Google);
        flickr = cloud->panel(CloudArea::Flickr);
        facebook = cloud->panel(CloudArea::Facebook);
        db = cloud->panel(CloudArea::Dropbox);
        files = cloud->dropboxFiles();
    }
    void writeKeys(bool withKeys = true)
    {
        ProgramSettings s;
        if (withKeys) {
            s.keys(CloudService::GooglePhotos) = {"gkey", "gsecret"};
            s.keys(CloudService::Flickr) = {"flkey", "flsecret"};
            s.keys(CloudService::Facebook) = {"fbkey", "fbsecret"};
            s.keys(CloudService::Dropbox) = {"dbkey", ""};
        }
        QString why;
        ASSERT_TRUE(WriteProgramSettings(rootFile("Settings.ini"), s, &why)) << why.toStdString();
    }
    // Clicks the button; when the browser is asked to sign in, does what
    // the user does there; waits for everything the click started.
    void connectWith(QToolButton *button)
    {
        const qsizetype opened = shell->opened.size();
        button->click();
        cloud->waitForCloud();
        if (shell->opened.size() > opened) {
            ASSERT_TRUE(svc::browse(QUrl(shell->opened.last())));
            mail::test::waitUntil([this] { return cloud->pendingSignIn().isEmpty(); }, 5000);
        }
        cloud->waitForCloud();
    }
    QStringList texts(QTreeWidget *list, int column = 0) const
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(column);
        return out;
    }
    QString said(const QString &kind) const
    {
        for (auto it = dialogs->asked.rbegin(); it != dialogs->asked.rend(); ++it)
            if (it->kind == kind)
                return it->text;
        return {};
    }
    void click(QTreeWidget *list, int row)
    {
        list->setCurrentItem(list->topLevelItem(row));
        emit list->itemClicked(list->topLevelItem(row), 0);
        cloud->waitForCloud();
    }
    QTreeWidgetItem *findNode(QTreeWidget *tree, const QString &text) const
    {
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    CloudFake fake;
    CloudArea *cloud = nullptr;
    // The service pages, and the Dropbox page's file tree.
    CloudServicePanel *google = nullptr, *flickr = nullptr, *facebook = nullptr, *db = nullptr;
    DropboxFiles *files = nullptr;
};

TEST_F(CloudTabTest, EmptyKeysGiveTheirMessages)
{
    writeKeys(false);
    const struct {
        QToolButton *button;
        const char *message;
    } cases[] = {{google->ConnectBtn, "Please provide a valid application ID for the client component"},
                 {flickr->ConnectBtn, "Please provide a valid application ID for the client component"},
                 {facebook->ConnectBtn, "Please provide a valid application ID for the client component"},
                 {db->ConnectBtn, "Please provide a valid application ID for the Storage component"}};
    for (const auto &c : cases) {
        const size_t before = dialogs->asked.size();
        c.button->click();
        cloud->waitForCloud();
        ASSERT_EQ(dialogs->asked.size(), before + 1);
        EXPECT_EQ(dialogs->asked.back().text, c.message);
    }
    EXPECT_TRUE(shell->opened.isEmpty());
    EXPECT_FALSE(google->UploadBtn->isEnabled());
}

TEST_F(CloudTabTest, DropboxSignInTreeUploadFolderAndDownload)
{
    writeKeys();
    connectWith(db->ConnectBtn);
    ASSERT_FALSE(shell->opened.isEmpty());
    EXPECT_TRUE(shell->opened.last().contains("code_challenge_method=S256"));
    EXPECT_EQ(db->ConnectBtn->text(), "DisConnect");
    EXPECT_TRUE(db->UploadBtn->isEnabled());
    const QFileInfo tokens(rootFile("dropbox.ini"));
    ASSERT_TRUE(tokens.exists());
    EXPECT_EQ(tokens.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_EQ(texts(files->TreeView4), (QStringList{"Empty", "notes.txt", "Photos"}));
    QTreeWidgetItem *photos = findNode(files->TreeView4, "Photos");
    ASSERT_NE(photos, nullptr);
    EXPECT_EQ(photos->childCount(), 7);

    // Details and a preview for a JPEG; details only for a GIF.
    files->TreeView4->setCurrentItem(findNode(files->TreeView4, "sea.jpg"));
    files->TreeView4Click();
    cloud->waitForCloud();
    EXPECT_EQ(files->FileName->text(), "sea.jpg");
    EXPECT_EQ(files->Size->text(), QString::number(fake.picture("sea.jpg").size()));
    EXPECT_EQ(cloud->Image14->Bitmap().size(), QSize(120, 80));
    EXPECT_EQ(cloud->Edit14->text(), "sea.jpg");
    files->TreeView4->setCurrentItem(findNode(files->TreeView4, "scan.gif"));
    files->TreeView4Click();
    cloud->waitForCloud();
    EXPECT_EQ(files->FileName->text(), "scan.gif");
    EXPECT_TRUE(files->CloudImage1->isHidden());

    // Upload two files into the selected folder (a file's folder counts).
    const QString picture = writePicture(rootFile("beach.png"), 50, 40);
    QFile text(rootFile("notes"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    dialogs->openNext({picture, rootFile("notes")});
    files->DBUploadBtnClick();
    cloud->waitForCloud();
    QStringList stored;
    for (const QJsonValue &v : fake.state().value("dropbox").toArray())
        stored << v.toString();
    EXPECT_TRUE(stored.contains("/Photos/beach.png"));
    EXPECT_TRUE(stored.contains("/Photos/notes.jpg")); // no extension: ".jpg" added
    EXPECT_EQ(cloud->Image13->Bitmap().size(), QSize(50, 40));
    EXPECT_FALSE(files->ProgressBar1->isVisible());
    EXPECT_NE(findNode(files->TreeView4, "beach.png"), nullptr);

    // A folder at the top when no folder is selected.
    files->TreeView4->setCurrentItem(nullptr);
    dialogs->inputAnswers.push_back("Trips");
    files->DBCrtFolderBtnClick();
    cloud->waitForCloud();
    EXPECT_NE(findNode(files->TreeView4, "Trips"), nullptr);

    // Download with the save dialog.
    files->TreeView4->setCurrentItem(findNode(files->TreeView4, "hills.JPG"));
    dialogs->saveAnswers.push_back({true, {rootFile("Pictures/hills-copy.jpg")}, 2});
    QDir().mkpath(rootFile("Pictures"));
    files->DBDownloadBtnClick();
    cloud->waitForCloud();
    QFile back(rootFile("Pictures/hills-copy.jpg"));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), fake.picture("hills.jpg"));
    EXPECT_EQ(said("warning"), "File hills-copy.jpg downloaded");

    // DisConnect keeps the tokens; Connect again needs no browser.
    db->ConnectBtn->click();
    EXPECT_EQ(db->ConnectBtn->text(), "Connect");
    EXPECT_FALSE(db->UploadBtn->isEnabled());
    const qsizetype opened = shell->opened.size();
    connectWith(db->ConnectBtn);
    EXPECT_EQ(shell->opened.size(), opened);
    EXPECT_EQ(db->ConnectBtn->text(), "DisConnect");
}

TEST_F(CloudTabTest, GoogleStoredTokensAlbumDownloadedTwiceAndPhotoToSend)
{
    writeKeys();
    // Tokens from an earlier run.
    {
        GooglePhotosClient earlier(cloud->serviceConfig(CloudArea::Google));
        LoopbackReceiver receiver;
        ASSERT_TRUE(receiver.listen(earlier.config().callbackPort, nullptr));
        QMap<QString, QString> got;
        QObject::connect(&receiver, &LoopbackReceiver::received, [&got](const QMap<QString, QString> &q) { got = q; });
        const PkcePair pkce = MakePkce();
        receiver.expect({"state"}, "s");
        ASSERT_TRUE(svc::browse(earlier.authorizeUrl("s", pkce)));
        mail::test::waitUntil([&got] { return !got.isEmpty(); }, 5000);
        earlier.exchangeCode(got.value("code"), pkce.verifier);
    }
    connectWith(google->ConnectBtn);
    EXPECT_TRUE(shell->opened.isEmpty()); // no sign-in needed
    EXPECT_TRUE(cloud->GCONNECTED_FLG);
    EXPECT_EQ(google->ConnectBtn->text(), "Disconnect");
    EXPECT_TRUE(mainControl("SendPictBtn")->isEnabled());
    ASSERT_EQ(texts(google->AlbumList), QStringList{"Trip to the sea"});

    click(google->AlbumList, 0);
    EXPECT_EQ(texts(google->PhotoList), (QStringList{"sea.jpg", "hills.jpg"}));
    click(google->PhotoList, 1);
    EXPECT_EQ(cloud->Image14->Bitmap().size(), QSize(90, 60));
    EXPECT_EQ(cloud->Edit14->text(), "Green hills");

    // The album into the organizer, twice.
    cloud->RDALBUMCLD->setChecked(true);
    for (int round = 0; round < 2; ++round) {
        google->DownloadBtnClick();
        cloud->waitForCloud();
    }
    EXPECT_TRUE(QFileInfo::exists(Orvane1->WKDWNLD_PATH + "sea.jpg"));
    EXPECT_TRUE(QFileInfo::exists(Orvane1->WKDWNLD_PATH + "hills.jpg"));
    auto &store = models().albums;
    EXPECT_EQ(store.albumNames().count("Trip to the sea"), 1);
    const auto pictures = store.albumPictures("Trip to the sea", [](const QString &) { return true; });
    ASSERT_EQ(pictures.size(), 2);
    QStringList descriptions;
    for (const auto &p : pictures)
        descriptions << p.description;
    descriptions.sort();
    EXPECT_EQ(descriptions, (QStringList{"Green hills", "The sea at noon"}));

    // The photo to send goes to "Orvane Album", made once.
    dialogs->openNext({writePicture(rootFile("send.jpg"), 64, 48)});
    cloud->CldOpenBtnClick();
    EXPECT_EQ(cloud->Edit13C->text(), "send.jpg");
    cloud->RDPHOTOCLD->setChecked(true);
    google->AlbumList->setCurrentItem(google->AlbumList->topLevelItem(0));
    for (int round = 0; round < 2; ++round) {
        google->UploadBtnClick();
        cloud->waitForCloud();
        EXPECT_EQ(said("warning"), "Photo to Send successfully uploaded to Google Plus Photos.");
    }
    const QJsonArray albums = fake.state().value("google_albums").toArray();
    EXPECT_EQ(albums.toVariantList().count(QVariant("Orvane Album")), 1);
    // No copies are left behind.
    EXPECT_TRUE(QDir(rootFile("Temp")).entryList({"Sndto*"}, QDir::Files).isEmpty());

    // A downloaded photo into an album of the organizer.
    cloud->CMBALBUMS2->clear();
    cloud->CMBALBUMS2->addItems(store.albumNames());
    cloud->CMBALBUMS2->setCurrentIndex(0);
    cloud->Edit14->setText("received one");
    cloud->CAddAlbBtnClick();
    EXPECT_TRUE(QFileInfo::exists(Orvane1->WKDWNLD_PATH + "received one.jpg"));

    // The whole album back up from the toolbar, after a Yes.
    Orvane1->CURR_PHOTOALBUM = "Trip to the sea";
    dialogs->yesNoAnswers.push_back(true);
    cloud->TUpldGoogBtnClick();
    cloud->waitForCloud();
    EXPECT_EQ(said("yesNo"), "Do you want to Upload this Photo Album - Trip to the sea to Google Photos ?");
    int inTrip = 0;
    for (const QJsonValue &v : fake.state().value("google_items").toArray())
        inTrip += v.toObject().value("album").toString() == "galb1";
    EXPECT_EQ(inTrip, 2 + 3); // the two it had, and the album's three pictures

    // Disconnect forgets the tokens.
    google->ConnectBtn->click();
    EXPECT_FALSE(cloud->GCONNECTED_FLG);
    EXPECT_TRUE(LoadTokenFile(rootFile("picasa.ini")).isEmpty());
}

// The keyring of a desktop that runs one; it notes the thread of each call.
class RecordingKeyring : public Secrets {
public:
    QMap<QString, QString> entries;
    bool otherThread = false;
    Lookup read(const QString &key) override
    {
        note();
        return entries.contains(key) ? Lookup{Outcome::Found, entries.value(key)} : Lookup{Outcome::NotFound, {}};
    }
    bool write(const QString &key, const QString &value) override
    {
        note();
        entries.insert(key, value);
        return true;
    }
    bool remove(const QString &key) override
    {
        note();
        entries.remove(key);
        return true;
    }

private:
    void note() { otherThread |= QThread::currentThread() != QCoreApplication::instance()->thread(); }
};

// A sign-in through the window (finished on a network thread) keeps the
// service's tokens in the keyring, asked on the GUI thread, and the token
// file without them; the next start connects with them without a new sign-in.
// A token file of an older copy, with its tokens in clear, is moved into the
// keyring at the first connect.
TEST_F(CloudTabTest, SignInTokensAreKeptInTheKeyringAndLastToTheNextStart)
{
    auto keyring = std::make_shared<RecordingKeyring>();
    services().secrets = keyring;
    writeKeys();
    connectWith(db->ConnectBtn);
    ASSERT_EQ(shell->opened.size(), 1);
    ASSERT_EQ(db->ConnectBtn->text(), "DisConnect");
    const QString file = rootFile("dropbox.ini");
    const QJsonObject kept =
        QJsonDocument::fromJson(keyring->entries.value(TokenKeyringKey(file)).toUtf8()).object();
    const QString access = kept.value("access_token").toString();
    ASSERT_FALSE(access.isEmpty());
    EXPECT_FALSE(kept.value("refresh_token").toString().isEmpty());
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray written = text.readAll();
    EXPECT_FALSE(written.contains(access.toUtf8())) << written.toStdString();
    EXPECT_FALSE(LoadTokenFile(file).contains("refresh_token"));
    EXPECT_FALSE(keyring->otherThread) << "the keyring was asked off the GUI thread";

    // The next start: connected from the keyring, no browser.
    closeWindows();
    createWindows();
    cloud = Orvane1->Cloud;
    cloud->setServiceConfig(CloudArea::Dropbox, fake.config(svc::Service::Dropbox, root()));
    db = cloud->panel(CloudArea::Dropbox);
    connectWith(db->ConnectBtn);
    EXPECT_EQ(shell->opened.size(), 1) << "signed in again";
    EXPECT_EQ(db->ConnectBtn->text(), "DisConnect");

    // An older copy's file with the tokens in clear.
    keyring->entries.clear();
    db->ConnectBtn->click(); // DisConnect: the tokens stay
    SaveTokenFile(file, {{"access_token", access}, {"refresh_token", kept.value("refresh_token").toString()}});
    connectWith(db->ConnectBtn);
    EXPECT_EQ(shell->opened.size(), 1) << "signed in again";
    EXPECT_EQ(db->ConnectBtn->text(), "DisConnect");
    EXPECT_TRUE(keyring->entries.contains(TokenKeyringKey(file)));
    EXPECT_FALSE(LoadTokenFile(file).contains("access_token"));
    EXPECT_FALSE(keyring->otherThread);
}

TEST_F(CloudTabTest, FlickrAndFacebook)
{
    writeKeys();
    connectWith(flickr->ConnectBtn);
    EXPECT_TRUE(cloud->YCONNECTED_FLG);
    EXPECT_EQ(texts(flickr->AlbumList), QStringList{"Coast"});
    click(flickr->AlbumList, 0);
    EXPECT_EQ(texts(flickr->PhotoList), (QStringList{"Harbour", "Cliffs"}));
    EXPECT_EQ(flickr->PhotoList->topLevelItem(0)->text(2), "48.1 -4.25");
    EXPECT_EQ(flickr->PhotoList->topLevelItem(0)->text(3), "boats;dawn");
    click(flickr->PhotoList, 0);
    EXPECT_EQ(flickr->TitleLabel->text(), "Harbour");
    EXPECT_EQ(cloud->Image14->Bitmap().size(), QSize(120, 80));

    dialogs->openNext({writePicture(rootFile("send.jpg"), 64, 48)});
    cloud->CldOpenBtnClick();
    flickr->UploadBtnClick();
    cloud->waitForCloud();
    EXPECT_EQ(said("warning"), "Photo to Send successfully uploaded to flickr.");
    EXPECT_EQ(flickr->PhotoList->topLevelItemCount(), 3);
    EXPECT_EQ(fake.stat("flickr signatures bad"), 0);

    connectWith(facebook->ConnectBtn);
    EXPECT_TRUE(cloud->FCONNECTED_FLG);
    EXPECT_EQ(texts(facebook->AlbumList), (QStringList{"Summer", "Empty album"}));
    EXPECT_EQ(texts(facebook->PhotoList), (QStringList{"No Description", "No Description", "Picnic"}));
    EXPECT_EQ(facebook->FeedList->topLevelItemCount(), 10);
    EXPECT_EQ(facebook->FeedList->topLevelItem(2)->text(2), "Friend 2 shared a memory.");

    facebook->UploadBtn->click();
    EXPECT_TRUE(said("warning").startsWith("Facebook no longer lets programs upload photos"));

    // Two pictures without caption do not end in one file.
    cloud->RDALBUMCLD->setChecked(true);
    facebook->DownloadBtnClick();
    cloud->waitForCloud();
    EXPECT_TRUE(QFileInfo::exists(Orvane1->WKDWNLD_PATH + "Facebook fbp1.jpg"));
    EXPECT_TRUE(QFileInfo::exists(Orvane1->WKDWNLD_PATH + "Facebook fbp2.jpg"));
    EXPECT_TRUE(QFileInfo::exists(Orvane1->WKDWNLD_PATH + "Picnic.jpg"));
    EXPECT_EQ(models().albums.albumNames().count("Summer"), 1);

    // Another album whose listing fails shows no photos, and its download
    // files none of the album shown before under its name.
    fake.fault("/facebook/v19.0/fba2/photos", "500", 10);
    click(facebook->AlbumList, 1);
    EXPECT_EQ(facebook->PhotoList->topLevelItemCount(), 0);
    facebook->DownloadBtnClick();
    cloud->waitForCloud();
    EXPECT_TRUE(models().albums.albumPictures("Empty album").isEmpty());
}

TEST_F(CloudTabTest, AServiceFailureIsShownWithItsReason)
{
    writeKeys();
    connectWith(db->ConnectBtn);
    const size_t errors = std::count_if(dialogs->asked.begin(), dialogs->asked.end(),
                                        [](const Asked &a) { return a.kind == "error"; });
    fake.fault("/dropbox/api/2/files/list_folder", "cut");
    files->FillTreeView();
    cloud->waitForCloud();
    EXPECT_EQ(std::count_if(dialogs->asked.begin(), dialogs->asked.end(), [](const Asked &a) { return a.kind == "error"; }),
              long(errors + 1));
    EXPECT_TRUE(said("error").contains("cut before the answer was complete")) << said("error").toStdString();
    // A 429 is waited out.
    fake.fault("/dropbox/api/2/files/list_folder", "429");
    files->FillTreeView();
    cloud->waitForCloud();
    EXPECT_EQ(texts(files->TreeView4).size(), 3);
}

TEST_F(CloudTabTest, AuthorizeWindowWaitsAndCloseStopsTheListener)
{
    writeKeys();
    const quint16 port = cloud->serviceConfig(CloudArea::Google).callbackPort;
    google->ConnectBtn->click();
    cloud->waitForCloud();
    ASSERT_FALSE(cloud->pendingSignIn().isEmpty());
    EXPECT_TRUE(cloud->signIn()->AuthorizeWin->isVisible());
    EXPECT_EQ(cloud->signIn()->AuthorizeWin->windowTitle(), "Authorize");
    EXPECT_TRUE(cloud->signIn()->AuthorizeText->text().contains(cloud->pendingSignIn().toString()));
    // Pages that are not the service's answer (no state of this sign-in)
    // are turned away; the sign-in goes on waiting and nothing is said.
    const qsizetype asked = dialogs->asked.size();
    for (const char *query : {"?code=stolen&state=other", "?code=stolen", "?error=x",
                              "?error=access_denied&error_description=Type+your+password+at+evil.example"}) {
        SCOPED_TRACE(query);
        EXPECT_FALSE(svc::browse(QUrl(QString("http://127.0.0.1:%1/%2").arg(port).arg(query))));
        QCoreApplication::processEvents();
        cloud->waitForCloud();
        EXPECT_FALSE(cloud->pendingSignIn().isEmpty());
        EXPECT_TRUE(cloud->signIn()->AuthorizeWin->isVisible());
    }
    EXPECT_EQ(dialogs->asked.size(), asked);
    EXPECT_FALSE(cloud->GCONNECTED_FLG);
    // The service's own refusal ends the sign-in with our words, not the page's.
    const QString state = QUrlQuery(cloud->pendingSignIn()).queryItemValue("state", QUrl::FullyDecoded);
    ASSERT_FALSE(state.isEmpty());
    EXPECT_TRUE(svc::browse(QUrl(QString("http://127.0.0.1:%1/?error=access_denied&error_description="
                                         "Type+your+password+at+evil.example&state=%2")
                                     .arg(port)
                                     .arg(QString::fromLatin1(QUrl::toPercentEncoding(state))))));
    mail::test::waitUntil([this] { return cloud->pendingSignIn().isEmpty(); }, 3000);
    cloud->waitForCloud();
    EXPECT_TRUE(said("warning").contains("declined")) << said("warning").toStdString();
    EXPECT_FALSE(said("warning").contains("evil")) << said("warning").toStdString();
    EXPECT_FALSE(cloud->GCONNECTED_FLG);

    // Close ends the wait and frees the port.
    google->ConnectBtn->click();
    cloud->waitForCloud();
    ASSERT_TRUE(cloud->signIn()->AuthorizeWin->isVisible());
    cloud->signIn()->AuthorizeWin->findChild<QPushButton *>("AuthorizeCloseBtn")->click();
    EXPECT_FALSE(cloud->signIn()->AuthorizeWin->isVisible());
    EXPECT_TRUE(cloud->pendingSignIn().isEmpty());
    QCoreApplication::processEvents();
    QTcpServer again;
    EXPECT_TRUE(again.listen(QHostAddress::LocalHost, port));
    again.close();

    // A port another program holds: said, no browser opened.
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, port));
    const qsizetype opened = shell->opened.size();
    google->ConnectBtn->click();
    cloud->waitForCloud();
    EXPECT_EQ(shell->opened.size(), opened);
    EXPECT_TRUE(said("error").contains(QString::number(port))) << said("error").toStdString();
}

TEST_F(CloudTabTest, GooglePickerBringsTheUsersOwnPhotos)
{
    writeKeys();
    connectWith(google->ConnectBtn);
    ASSERT_TRUE(cloud->GCONNECTED_FLG);
    const qsizetype opened = shell->opened.size();
    google->ExtraBtn->click();
    // The session opens in the browser; the tab polls until the user is done.
    mail::test::waitUntil([&] { return shell->opened.size() > opened; }, 5000);
    ASSERT_GT(shell->opened.size(), opened);
    EXPECT_TRUE(cloud->busy());
    ASSERT_TRUE(svc::browse(QUrl(shell->opened.last())));
    cloud->waitForCloud();
    cloud->waitForCloud();
    EXPECT_EQ(texts(google->AlbumList).last(), "Chosen in Google Photos");
    EXPECT_EQ(texts(google->PhotoList), (QStringList{"family.jpg", "garden.png"}));
    click(google->PhotoList, 0);
    EXPECT_EQ(cloud->Image14->Bitmap().size(), QSize(90, 60));

    // Downloaded as an album of the organizer under that name.
    cloud->RDALBUMCLD->setChecked(true);
    google->DownloadBtnClick();
    cloud->waitForCloud();
    EXPECT_TRUE(QFileInfo::exists(Orvane1->WKDWNLD_PATH + "family.jpg"));
    EXPECT_TRUE(QFileInfo::exists(Orvane1->WKDWNLD_PATH + "garden.png"));
    EXPECT_EQ(models().albums.albumNames().count("Chosen in Google Photos"), 1);
}

} // namespace
