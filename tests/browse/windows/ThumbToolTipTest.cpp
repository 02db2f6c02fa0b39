// The details in a thumbnail's tool tip: read on the first hover without
// holding the window up, shown at once from then on, kept below a damaged
// file's reason, and read again after the caption was written from the
// information panel.
#include "BrowseFixture.h"

#include "browse/InfoPanel.h"
#include "browse/ThumbToolTips.h"
#include "engines/metadata/Metadata.h"

#include <QApplication>
#include <QBuffer>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>

using namespace orvane;
using namespace orvane::testing;

namespace {

class ThumbToolTip : public BrowseFixture {
protected:
    void SetUp() override
    {
        BrowseFixture::SetUp();
        if (QStandardPaths::findExecutable("exiftool").isEmpty())
            GTEST_SKIP() << "exiftool is needed to tag the photo";
        createWindows();
        Orvane1->setActiveTab(MainTab::ThumbNails);
    }

    // A photo with a date, a camera, an exposure, a caption and keywords.
    static void writeTaggedPhoto(const QString &path)
    {
        ASSERT_TRUE(photoLike(160, 120, 1).save(path, "JPEG", 90));
        QProcess p;
        p.start("exiftool", {"-q", "-overwrite_original", "-DateTimeOriginal=2025:06:01 12:34:56", "-Make=Canon",
                             "-Model=Canon EOS 5D", "-ExposureTime=0.004", "-FNumber=2.8", "-ISO=200",
                             "-FocalLength=50", "-XMP-dc:Subject=holiday", "-IPTC:Caption-Abstract=At the river",
                             path});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0);
    }
    static void writeCutPhoto(const QString &path)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        photoLike(640, 480, 3).save(&buffer, "JPEG");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes.left(bytes.size() / 2));
    }

    // The middle of a row's picture or of its name, in the list's viewport.
    static QPoint picture(int row) { return Orvane1->Thumbs->ListBox7->pictureRect(row).center(); }
    static QPoint caption(int row) { return Orvane1->Thumbs->ListBox7->captionRect(row).center(); }
    // The pointer rests on a point of the list long enough for a tool tip.
    static void hover(QPoint at)
    {
        QWidget *over = Orvane1->Thumbs->ListBox7->viewport();
        QHelpEvent event(QEvent::ToolTip, at, over->mapToGlobal(at));
        QApplication::sendEvent(over, &event);
    }
    static QString shownTip() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }
    static void hideTip()
    {
        QToolTip::hideText(); // after a short delay
        for (int i = 0; i < 100 && QToolTip::isVisible(); ++i)
            QTest::qWait(20);
    }
    static bool waitForDetails(const QString &path)
    {
        ThumbToolTips *tips = Orvane1->Thumbs->ToolTips;
        QSignalSpy read(tips, &ThumbToolTips::detailsRead);
        for (int i = 0; i < 200 && tips->cachedText(path).isEmpty(); ++i)
            read.wait(50);
        return !tips->cachedText(path).isEmpty();
    }
};

TEST_F(ThumbToolTip, TheFirstHoverReadsTheDetailsAndShowsThemWhileThePointerStays)
{
    const QString dir = folder("Tips");
    const QString photo = in(dir, "photo.jpg");
    writeTaggedPhoto(photo);
    list(dir);
    ASSERT_EQ(Orvane1->Thumbs->ListBox7->count(), 1);

    // Nothing known yet: the name shows (the item's own tool tip) while the
    // file is read on a worker thread, then the details replace it.
    hideTip();
    hover(picture(0));
    EXPECT_EQ(shownTip(), "photo.jpg");
    EXPECT_FALSE(shownTip().contains("Canon")) << shownTip().toStdString();
    ASSERT_TRUE(waitForDetails(photo));
    const QString details = Orvane1->Thumbs->ToolTips->cachedText(photo);
    for (const char *line : {"photo.jpg", "160 x 120", "Taken 2025-06-01 12:34:56", "Canon EOS 5D",
                             "1/250 s, f/2.8, ISO 200, 50 mm", "At the river", "Keywords: holiday"})
        EXPECT_TRUE(details.contains(QLatin1String(line))) << line << " in " << details.toStdString();
    EXPECT_EQ(shownTip(), details);

    // From then on the name below the picture shows them at once.
    hideTip();
    hover(caption(0));
    EXPECT_EQ(shownTip(), details);
}

TEST_F(ThumbToolTip, DetailsReadAfterThePointerLeftAreKeptButNotShown)
{
    const QString dir = folder("Tips");
    const QString photo = in(dir, "photo.jpg");
    writeTaggedPhoto(photo);
    list(dir);
    hover(picture(0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Orvane1->Thumbs->ListBox7->viewport(), &leave);
    hideTip();
    ASSERT_TRUE(waitForDetails(photo));
    EXPECT_EQ(shownTip(), QString());
}

TEST_F(ThumbToolTip, ADamagedPhotoKeepsItsReasonBelowTheDetails)
{
    const QString dir = folder("Tips");
    const QString cut = in(dir, "cut.jpg");
    writeCutPhoto(cut);
    list(dir);
    ASSERT_EQ(Orvane1->Thumbs->ListBox7->count(), 1);
    const QString reason = Orvane1->Thumbs->ListBox7->thumbs()->markText(0);
    ASSERT_TRUE(reason.contains("damaged")) << reason.toStdString();
    hover(picture(0));
    ASSERT_TRUE(waitForDetails(cut));
    hideTip();
    hover(picture(0));
    EXPECT_TRUE(shownTip().startsWith("cut.jpg")) << shownTip().toStdString();
    EXPECT_TRUE(shownTip().endsWith(reason)) << shownTip().toStdString();
}

TEST_F(ThumbToolTip, ACaptionWrittenFromThePanelShowsOnTheNextHover)
{
    const QString dir = folder("Tips");
    const QString photo = in(dir, "photo.jpg");
    writeTaggedPhoto(photo);
    list(dir);
    hover(picture(0));
    ASSERT_TRUE(waitForDetails(photo));

    InfoPanel *info = Orvane1->Thumbs->Info;
    Orvane1->Thumbs->ListBox7->setCurrentRow(0);
    ASSERT_TRUE(info->waitUntilRead());
    info->InfoCaption->setPlainText("Evening by the Seine");
    ASSERT_TRUE(info->SaveInfoBtnClick());

    hideTip();
    hover(picture(0));
    EXPECT_FALSE(shownTip().contains("Evening")) << "read again";
    ASSERT_TRUE(waitForDetails(photo));
    EXPECT_TRUE(Orvane1->Thumbs->ToolTips->cachedText(photo).contains("Evening by the Seine"));
}

} // namespace
