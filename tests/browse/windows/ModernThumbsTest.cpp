// The ThumbNails tab with today's formats: a folder of WebP pictures (the
// format of Debian's own wallpapers) shows their thumbnails, a folder of
// mixed formats shows every picture, and the newer filter groups list only
// their own.
#include "BrowseFixture.h"

#include "engines/codec/Codec.h"

#include <QComboBox>

#include <algorithm>

using namespace orvane;
using namespace orvane::testing;

namespace {

class ModernThumbnails : public BrowseFixture {
protected:
    void SetUp() override
    {
        BrowseFixture::SetUp();
        createWindows();
        Orvane1->setActiveTab(MainTab::ThumbNails);
    }
    static void write(const QString &path, const QImage &picture)
    {
        QString error;
        ASSERT_TRUE(orvane::codec::encodeFile(picture, path, &error)) << error.toStdString();
    }
    static QStringList sorted(QStringList list)
    {
        std::sort(list.begin(), list.end());
        return list;
    }
    // The thumbnail shown for each listed file, by name.
    static QHash<QString, QImage> shownPictures()
    {
        QHash<QString, QImage> shown;
        ThumbListView *box = Orvane1->Thumbs->ListBox7;
        for (int i = 0; i < box->count(); ++i) {
            const QString tag = box->tag(i);
            shown.insert(tag.mid(tag.lastIndexOf(QDir::separator()) + 1), box->thumbs()->picture(i));
        }
        return shown;
    }
};

TEST_F(ModernThumbnails, FolderOfWebpPicturesShowsTheirThumbnails)
{
    const QString dir = folder("Wallpapers");
    for (int i = 0; i < 3; ++i)
        write(in(dir, QStringLiteral("wallpaper-%1.webp").arg(i)), photoLike(640, 400, i));
    writeText(in(dir, "README"));
    list(dir);
    EXPECT_EQ(sorted(listedNames()), QStringList({"wallpaper-0.webp", "wallpaper-1.webp", "wallpaper-2.webp"}));
    const QHash<QString, QImage> shown = shownPictures();
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QImage &thumb = it.value();
        ASSERT_FALSE(thumb.isNull());
        EXPECT_LE(thumb.width(), 256); // a thumbnail, not the whole picture
        EXPECT_EQ(thumb.width() * 400, thumb.height() * 640); // the picture's proportions
        // The sky of the picture is at the top of its thumbnail.
        const int seed = it.key().mid(10, 1).toInt();
        const QColor expected = photoLike(640, 400, seed).scaled(thumb.size()).pixelColor(thumb.width() / 10, 1);
        const QColor got = thumb.pixelColor(thumb.width() / 10, 1);
        EXPECT_LT(qAbs(got.hue() - expected.hue()), 30);
    }
}

TEST_F(ModernThumbnails, MixedFolderListsEveryFormatAndTheNewGroupsFilterIt)
{
    const QString dir = folder("Mixed");
    write(in(dir, "beach.webp"), photoLike(320, 240, 1));
    write(in(dir, "phone.heic"), photoLike(320, 240, 2));
    write(in(dir, "web.avif"), photoLike(320, 240, 3));
    write(in(dir, "modern.jxl"), photoLike(320, 240, 4));
    write(in(dir, "older.jpg"), photoLike(320, 240, 5));
    list(dir);
    EXPECT_EQ(sorted(listedNames()), QStringList({"beach.webp", "modern.jxl", "older.jpg", "phone.heic", "web.avif"}));
    for (const QImage &thumb : shownPictures())
        EXPECT_FALSE(thumb.isNull());

    // The filter offers the older groups, "All Picture Files" (chosen at
    // start-up, at its old place), then the newer groups.
    QComboBox *filter = Orvane1->Thumbs->CMBFILTER;
    ASSERT_EQ(filter->count(), 12);
    EXPECT_EQ(filter->itemText(8), "All Picture Files");
    EXPECT_EQ(filter->itemText(9), "WebP Format");
    filter->setCurrentIndex(10); // AVIF, HEIC and JPEG XL
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    EXPECT_EQ(sorted(listedNames()), QStringList({"modern.jxl", "phone.heic", "web.avif"}));
    filter->setCurrentIndex(9);
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    EXPECT_EQ(listedNames(), QStringList({"beach.webp"}));
}

} // namespace
