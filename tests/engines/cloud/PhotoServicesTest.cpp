// The clients through the interfaces the Cloud tab uses, against the fake
// services on 127.0.0.1: every client signs in, keeps and forgets its
// tokens through CloudAccount alike (OAuth 2 with PKCE and flickr's OAuth
// 1.0a); the three photo services give albums, photos and pictures through
// PhotoService with the texts the tab shows; uploads of single photos and
// whole albums, with failures of single pictures counted, not raised.
#include "CloudFake.h"
#include "MailServers.h"

#include "engines/cloud/DropboxClient.h"
#include "engines/cloud/PhotoService.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace orvane;
using namespace orvane::cloud;
using namespace orvane::cloud::test;

namespace {

class PhotoServicesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fake = new CloudFake; }
    static void TearDownTestSuite() { delete fake; }
    void SetUp() override { ASSERT_TRUE(fake->running()); }
    CloudConfig config(Service s) const { return fake->config(s, tokens.path()); }

    // What the Cloud tab does: the listener, the browser, the answer.
    static void signIn(CloudAccount &account)
    {
        LoopbackReceiver receiver;
        QString why;
        ASSERT_TRUE(receiver.listen(account.config().callbackPort, &why)) << why.toStdString();
        QMap<QString, QString> got;
        QObject::connect(&receiver, &LoopbackReceiver::received, [&got](const QMap<QString, QString> &q) { got = q; });
        const SignInStart start = account.startSignIn();
        ASSERT_FALSE(start.keys.isEmpty());
        ASSERT_FALSE(start.expected.isEmpty());
        receiver.expect(start.keys, start.expected);
        ASSERT_TRUE(browse(start.url));
        ASSERT_TRUE(mail::test::waitUntil([&got] { return !got.isEmpty(); }, 5000));
        account.completeSignIn(start, got);
    }

    QTemporaryDir tokens;
    static CloudFake *fake;
};
CloudFake *PhotoServicesTest::fake = nullptr;

TEST_F(PhotoServicesTest, EveryClientSignsInKeepsAndForgetsItsTokensAlike)
{
    const struct {
        Service service;
        std::function<std::unique_ptr<CloudAccount>(const CloudConfig &)> make;
        bool refreshes;
    } cases[] = {
        {Service::Dropbox, [](const CloudConfig &c) { return std::make_unique<DropboxClient>(c); }, true},
        {Service::Google, [](const CloudConfig &c) { return std::make_unique<GooglePhotosClient>(c); }, true},
        {Service::Facebook, [](const CloudConfig &c) { return std::make_unique<FacebookClient>(c); }, false},
        {Service::Flickr, [](const CloudConfig &c) { return std::make_unique<FlickrClient>(c); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.service));
        const CloudConfig cfg = config(c.service);
        std::unique_ptr<CloudAccount> account = c.make(cfg);
        account->loadTokens();
        EXPECT_FALSE(account->testTokens()); // none yet
        EXPECT_FALSE(account->refreshAccess());
        signIn(*account);
        EXPECT_TRUE(account->testTokens());
        EXPECT_EQ(account->refreshAccess(), c.refreshes);

        // Another start of the program finds them in the token file.
        std::unique_ptr<CloudAccount> later = c.make(cfg);
        later->loadTokens();
        EXPECT_TRUE(later->testTokens());
        later->clearTokens();
        EXPECT_FALSE(later->testTokens());
        std::unique_ptr<CloudAccount> after = c.make(cfg);
        after->loadTokens();
        EXPECT_FALSE(after->testTokens());
    }
}

TEST_F(PhotoServicesTest, TwoSignInsAnswerOnlyTheirOwnStart)
{
    // An answer meant for an earlier sign-in does not finish a later one.
    GooglePhotosClient client(config(Service::Google));
    const SignInStart first = client.startSignIn(), second = client.startSignIn();
    EXPECT_NE(first.expected, second.expected);
    EXPECT_NE(first.verifier, second.verifier);
    EXPECT_NE(first.url, second.url);
    EXPECT_EQ(first.keys, QStringList{"state"});
}

TEST_F(PhotoServicesTest, AlbumsPhotosAndPicturesWithTheTabsTexts)
{
    GooglePhotosClient googleClient(config(Service::Google));
    FlickrClient flickrClient(config(Service::Flickr));
    FacebookClient facebookClient(config(Service::Facebook));
    GooglePhotoService google(googleClient);
    FlickrPhotoService flickr(flickrClient);
    FacebookPhotoService facebook(facebookClient);
    const struct {
        const char *name;
        PhotoService *service;
        QString album, headerText;
        QStringList photoNames;  // the files an album download writes
        QStringList firstColumns; // the first photo's row
    } cases[] = {
        {"google", &google, "Trip to the sea", {}, {"sea.jpg", "hills.jpg"}, {"sea.jpg", "The sea at noon"}},
        {"flickr", &flickr, "Coast", "Walks on the coast", {"Harbour", "Cliffs"},
         {"Harbour", QString(), "48.1 -4.25", "boats;dawn"}},
        {"facebook", &facebook, "Summer", "Summer Description", {"Facebook fbp1", "Facebook fbp2", "Picnic"},
         {"No Description"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        signIn(c.service->account());
        const QList<CloudAlbum> albums = c.service->albums(nullptr);
        ASSERT_FALSE(albums.isEmpty());
        EXPECT_EQ(albums[0].title, c.album);
        EXPECT_EQ(albums[0].columns.value(0), c.album);
        if (!c.headerText.isNull()) {
            EXPECT_EQ(albums[0].headerText, c.headerText);
        }
        const QList<CloudPhoto> photos = c.service->photos(albums[0], nullptr);
        QStringList names;
        for (const CloudPhoto &p : photos)
            names << p.name;
        EXPECT_EQ(names, c.photoNames);
        ASSERT_FALSE(photos.isEmpty());
        for (int i = 0; i < c.firstColumns.size(); ++i)
            if (!c.firstColumns[i].isNull()) {
                EXPECT_EQ(photos[0].columns.value(i), c.firstColumns[i]) << i;
            }
        // The picture comes whole and decodes by the name's extension.
        const CloudPicture picture = c.service->picture(photos[0], {}, nullptr);
        const QImage image = QImage::fromData(picture.bytes);
        EXPECT_FALSE(image.isNull());
        EXPECT_FALSE(QFileInfo(picture.fileName).suffix().isEmpty()) << picture.fileName.toStdString();
    }
    // Only Facebook has a feed, rows from the offset on.
    EXPECT_FALSE(google.hasFeed());
    ASSERT_TRUE(facebook.hasFeed());
    const QList<QStringList> feed = facebook.feed(10, 0, nullptr), more = facebook.feed(10, 10, nullptr);
    ASSERT_EQ(feed.size(), 10);
    EXPECT_EQ(feed[2].value(2), "Friend 2 shared a memory.");
    EXPECT_EQ(feed[0].size(), 4);
    EXPECT_FALSE(more.isEmpty());
    EXPECT_NE(more[0], feed[0]);
}

TEST_F(PhotoServicesTest, UploadsOfThePhotoToSendAndOfWholeAlbums)
{
    GooglePhotosClient googleClient(config(Service::Google));
    FlickrClient flickrClient(config(Service::Flickr));
    FacebookClient facebookClient(config(Service::Facebook));
    GooglePhotoService google(googleClient);
    FlickrPhotoService flickr(flickrClient);
    FacebookPhotoService facebook(facebookClient);
    for (PhotoService *s : std::initializer_list<PhotoService *>{&google, &flickr, &facebook})
        signIn(s->account());
    QTemporaryDir dir;
    const QString file = dir.filePath("send.png");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fake->picture("red.png"));
    }

    // Google's photo to send goes into the program's album, made once.
    EXPECT_TRUE(google.uploadRefusal().isEmpty());
    for (int round = 0; round < 2; ++round)
        google.uploadPhoto({}, file, "Photo to Send", "a red one", {}, nullptr);
    EXPECT_EQ(fake->state().value("google_albums").toArray().toVariantList().count(
                  QVariant(GooglePhotoService::SendAlbumTitle())),
              1);

    // flickr's joins the chosen set, and its row is what the list shows.
    const QList<CloudAlbum> sets = flickr.albums(nullptr);
    ASSERT_FALSE(sets.isEmpty());
    const CloudPhoto sent = flickr.uploadPhoto(sets[0], file, "Photo to Send", "a red one", {}, nullptr);
    EXPECT_EQ(sent.columns, (QStringList{"Photo to Send", "a red one", "0 0", QString()}));
    QStringList names;
    for (const CloudPhoto &p : flickr.photos(sets[0], nullptr))
        names << p.name;
    EXPECT_TRUE(names.contains("Photo to Send"));

    // A whole album: a picture that is not there is counted, the others go up.
    const QList<PictureToUpload> pictures = {{file, "first", " word "}, {dir.filePath("gone.jpg"), "second", "gone"},
                                             {file, "third", "three"}};
    QList<qint64> steps;
    const UploadCount up = flickr.uploadAlbum("Holiday", pictures, [&steps](qint64 done, qint64) { steps << done; }, nullptr);
    EXPECT_EQ(up.done, 2);
    EXPECT_EQ(up.failed, 1);
    EXPECT_EQ(steps, (QList<qint64>{0, 1, 2}));
    bool holiday = false;
    for (const QJsonValue &s : fake->state().value("flickr_sets").toArray())
        if (s.toObject().value("title").toString() == "Holiday") {
            holiday = true;
            EXPECT_EQ(s.toObject().value("photos").toArray().size(), 2);
        }
    EXPECT_TRUE(holiday);
    const UploadCount toGoogle = google.uploadAlbum("Holiday", pictures, {}, nullptr);
    EXPECT_EQ(toGoogle.done, 2);
    EXPECT_EQ(toGoogle.failed, 1);

    // A cancelled run stops at once instead of counting every picture as failed.
    net::CancelToken cancel;
    cancel.cancel();
    EXPECT_THROW(google.uploadAlbum("Holiday", pictures, {}, &cancel), CloudError);

    // Facebook takes no uploads from programs: said before anything is sent.
    EXPECT_FALSE(facebook.uploadRefusal().isEmpty());
    try {
        facebook.uploadPhoto({}, file, "Photo to Send", "a red one", {}, nullptr);
        ADD_FAILURE() << "Facebook took an upload";
    } catch (const CloudError &e) {
        EXPECT_EQ(e.kind(), CloudErrorKind::NotSupported);
    }
}

} // namespace
