// The Cloud / EMail tab under a real X server with each service's page
// filled from the fake services. With ORVANE_SCREENSHOT_DIR set the
// pictures are kept.
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "CloudFake.h"
#include "MailServers.h"

#include "core/TOrvane1.h"
#include "engines/core/ProgramSettings.h"
#include "widgets/ImageControl.h"
#include "cloud/CloudArea.h"
#include "cloud/DropboxFiles.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::testing;
using namespace orvane::cloud;
namespace svc = orvane::cloud::test;

namespace {

// Adds nothing to AppFixture; it gives these screenshot tests their own fixture name.
class CloudScreenshotTest : public AppFixture {};

TEST_F(CloudScreenshotTest, EachServicePageFilled)
{
    // The test is skipped, not failed, when onXServer reports no X server to draw and grab the
    // window on.
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    svc::CloudFake fake;
    // The fake services must be running before their configs are handed to the panels below.
    ASSERT_TRUE(fake.running());
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    // Keys go into Settings.ini before any Connect click, so no service stops at the empty-key
    // message; Dropbox gets a key with an empty secret.
    ProgramSettings s;
    s.keys(CloudService::GooglePhotos) = {"gkey", "gsecret"};
    s.keys(CloudService::Flickr) = {"flkey", "flsecret"};
    s.keys(CloudService::Facebook) = {"fbkey", "fbsecret"};
    s.keys(CloudService::Dropbox) = {"dbkey", ""};
    ASSERT_TRUE(WriteProgramSettings(rootFile("Settings.ini"), s, nullptr));
    CloudArea *cloud = Orvane1->Cloud;
    CloudServicePanel *google = cloud->panel(CloudArea::Google), *flickr = cloud->panel(CloudArea::Flickr),
                      *facebook = cloud->panel(CloudArea::Facebook), *db = cloud->panel(CloudArea::Dropbox);
    DropboxFiles *files = cloud->dropboxFiles();
    // Each panel is pointed at its fake service under the test root before the window is shown.
    cloud->setServiceConfig(CloudArea::Google, fake.config(svc::Service::Google, root()));
    cloud->setServiceConfig(CloudArea::Flickr, fake.config(svc::Service::Flickr, root()));
    cloud->setServiceConfig(CloudArea::Facebook, fake.config(svc::Service::Facebook, root()));
    cloud->setServiceConfig(CloudArea::Dropbox, fake.config(svc::Service::Dropbox, root()));
    showMain();
    Orvane1->resize(1240, 820);
    Orvane1->move(0, 0);
    Orvane1->setActiveTab(MainTab::CloudEMail);

    // The size of shell->opened is taken before the click. If it grew, a sign-in page was opened,
    // so browsing it does the user's part, and the wait lasts until pendingSignIn is empty, for up
    // to 5000 ms. The last waitForCloud catches the work the finished sign-in started.
    auto connectWith = [&](QToolButton *button) {
        const qsizetype opened = shell->opened.size();
        button->click();
        cloud->waitForCloud();
        if (shell->opened.size() > opened) {
            ASSERT_TRUE(svc::browse(QUrl(shell->opened.last())));
            mail::test::waitUntil([cloud] { return cloud->pendingSignIn().isEmpty(); }, 5000);
        }
        cloud->waitForCloud();
    };
    // itemClicked is emitted by hand because setCurrentItem only changes the selection and does
    // not emit it.
    auto click = [&](QTreeWidget *list, int row) {
        list->setCurrentItem(list->topLevelItem(row));
        emit list->itemClicked(list->topLevelItem(row), 0);
        cloud->waitForCloud();
    };
    // The picture to send is loaded once, before the loop, so it is in place for every page's
    // shot.
    dialogs->openNext({writePicture(rootFile("send.jpg"), 160, 120, 0xFFCC8833)});
    cloud->CldOpenBtnClick();

    const struct {
        int tab;
        const char *name;
    } pages[] = {{0, "cloud-google"}, {1, "cloud-flickr"}, {2, "cloud-facebook"}, {3, "cloud-dropbox"}};
    // Each page is switched to, connected and filled in its own way, then shot. More than 30
    // distinct colours counts as a page that was drawn.
    for (const auto &page : pages) {
        cloud->TabControl3->setCurrentIndex(page.tab);
        switch (page.tab) {
        case 0:
            connectWith(google->ConnectBtn);
            click(google->AlbumList, 0);
            click(google->PhotoList, 0);
            break;
        case 1:
            connectWith(flickr->ConnectBtn);
            click(flickr->AlbumList, 0);
            click(flickr->PhotoList, 1);
            break;
        case 2:
            connectWith(facebook->ConnectBtn);
            click(facebook->PhotoList, 2);
            break;
        case 3:
            connectWith(db->ConnectBtn);
            files->TreeView4->expandAll();
            // value(0) yields nullptr when no sea.jpg is found, which leaves the tree with no
            // current item.
            files->TreeView4->setCurrentItem(files->TreeView4->findItems("sea.jpg", Qt::MatchRecursive).value(0));
            files->TreeView4Click();
            cloud->waitForCloud();
            break;
        }
        const QImage shot = shootWindow(Orvane1, page.name);
        ASSERT_FALSE(shot.isNull());
        EXPECT_GT(distinctColours(shot), 30);
    }
    // The two panels spell their buttons differently, "Disconnect" and "DisConnect", and the
    // checks match each one as it is.
    EXPECT_EQ(google->ConnectBtn->text(), "Disconnect");
    EXPECT_EQ(db->ConnectBtn->text(), "DisConnect");
    EXPECT_GT(files->TreeView4->topLevelItemCount(), 0);
}

} // namespace
