// The ThumbNails tab: which files of a folder become thumbnails and in what
// order, the items' layout, the picture groups of CMBFILTER, bitmap
// thumbnails, opening a thumbnail in the editor, and a listing replaced by a
// newer one.
#include "BrowseFixture.h"

#include "browse/InfoPanel.h"
#include "browse/ThumbMark.h"
#include "core/Errors.h"
#include "core/Resources.h"
#include "engines/core/MainWindowRules.h"
#include "engines/metadata/Metadata.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>

#include <QComboBox>
#include <QDataStream>
#include <QMimeData>
#include <QUrl>
#include <QHash>
#include <QSet>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

struct FolderCase {
    const char *name;
    // Files in the order they are made: "p:" a picture, "t:" a text file,
    // "c:" a photo cut short (only a part can be read), "h:" a picture's
    // header with nothing readable after it, "r:" random bytes, "e:" an
    // empty file.
    std::vector<const char *> files;
    QStringList listed;
    QStringList unreadable = {}; // listed with the broken-picture mark
    QStringList damaged = {};    // listed with what could be read and the damage badge
};

// A photo whose file ends half-way through its picture data.
void writeCutPhoto(const QString &path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photoLike(640, 480, 3).save(&buffer, "JPEG");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes.left(bytes.size() / 2));
}

class ThumbnailListing : public BrowseFixture, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(ThumbnailListing, ListsTheDecodablePicturesOfTheGroupByName)
{
    createWindows();
    const QString dir = folder("Shots");
    for (const char *entry : GetParam().files) {
        const QString spec = QString::fromLatin1(entry);
        const QString path = in(dir, spec.mid(2));
        if (spec.startsWith("p:"))
            writePicture(path, 120, 90);
        else if (spec.startsWith("c:"))
            writeCutPhoto(path);
        else if (spec.startsWith("h:"))
            writeText(path, QByteArray("\x89PNG\r\n\x1A\n", 8) + "nothing more");
        else if (spec.startsWith("r:")) {
            QByteArray noise(4096, Qt::Uninitialized);
            QRandomGenerator gen(7);
            for (char &c : noise)
                c = char(gen.bounded(256));
            writeText(path, noise);
        } else if (spec.startsWith("e:"))
            writeText(path, QByteArray());
        else
            writeText(path);
    }
    mainControl("SaveBtn")->setEnabled(false);
    list(dir);
    TOrvane1 &m = *Orvane1;
    EXPECT_EQ(listedNames(), GetParam().listed);
    EXPECT_EQ(m.TOTLTHMBDSP, GetParam().listed.size() + 1);
    EXPECT_EQ(m.CURRENT_THUMBS, dir);
    EXPECT_EQ(m.statusText(), dir);
    EXPECT_EQ(mainControl("SaveBtn")->isEnabled(), !GetParam().listed.isEmpty());
    // Each item: its full path as tag, 102 high, an 85 x 85 picture with the
    // thumbnail, the file name below it.
    ThumbListView *box = m.Thumbs->ListBox7;
    for (int i = 0; i < box->count(); ++i) {
        const QModelIndex item = box->rowIndex(i);
        EXPECT_EQ(box->tag(i), in(dir, GetParam().listed.at(i)));
        const QRect cell = cellRect(i);
        EXPECT_EQ(cell.height(), 102);
        EXPECT_EQ(box->pictureRect(i).size(), QSize(85, 85));
        EXPECT_TRUE(cell.contains(box->pictureRect(i)));
        const QString name = GetParam().listed.at(i);
        const bool unreadable = GetParam().unreadable.contains(name), damaged = GetParam().damaged.contains(name);
        const QImage picture = box->thumbs()->picture(i);
        EXPECT_EQ(picture.isNull(), unreadable);
        EXPECT_LE(picture.width(), 256); // a thumbnail, not the whole picture
        // A picture that cannot be read, wholly or in part, is marked and
        // says so to the pointer and to a screen reader; a good one is not.
        const QVariant mark = item.data(ThumbListModel::MarkRole);
        const QString tip = item.data(Qt::ToolTipRole).toString();
        if (unreadable || damaged) {
            ASSERT_TRUE(mark.isValid()) << name.toStdString();
            EXPECT_EQ(ThumbMark::Kind(mark.toInt()), unreadable ? ThumbMark::Kind::Unreadable : ThumbMark::Kind::Damaged);
            const QString told = unreadable ? "cannot be read" : "damaged";
            EXPECT_TRUE(tip.startsWith(name)) << tip.toStdString();
            EXPECT_TRUE(tip.contains(told)) << tip.toStdString();
            EXPECT_TRUE(box->thumbs()->markText(i).contains(told)) << box->thumbs()->markText(i).toStdString();
        } else {
            EXPECT_FALSE(mark.isValid()) << name.toStdString();
            EXPECT_EQ(tip, name);
            EXPECT_TRUE(box->thumbs()->markText(i).isEmpty());
        }
        // A screen reader reads each item's file name, and its details as description.
        EXPECT_EQ(item.data(Qt::AccessibleTextRole).toString(), name);
        const QString details = item.data(Qt::AccessibleDescriptionRole).toString();
        EXPECT_TRUE(details.contains(QFileInfo(name).suffix().toUpper() + " picture")) << details.toStdString();
        if (unreadable)
            EXPECT_TRUE(details.contains("cannot be read")) << details.toStdString();
        else
            EXPECT_TRUE(details.contains(" x ")) << details.toStdString();
        if (QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m.Thumbs->ListBox7)) {
            QAccessibleInterface *cellInterface = list->child(i);
            ASSERT_NE(cellInterface, nullptr);
            EXPECT_EQ(cellInterface->text(QAccessible::Name), name);
            EXPECT_EQ(cellInterface->text(QAccessible::Description), details);
        }
        EXPECT_EQ(box->captionText(i), GetParam().listed.at(i));
        // Below the picture and inside its own cell, never under the next caption.
        const QRect caption = box->captionRect(i);
        EXPECT_EQ(caption.topLeft() - cell.topLeft(), QPoint(0, 87));
        EXPECT_EQ(caption.height(), 25);
        EXPECT_LE(caption.right(), cell.right());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ThumbnailListing,
    ::testing::Values(FolderCase{"OnePicture", {"p:only.jpg"}, {"only.jpg"}},
                      FolderCase{"PicturesAmongOtherFiles",
                                 {"p:c.png", "t:notes.txt", "p:a.bmp", "t:song.mp3", "p:b.JPG", "t:archive.tar.gz"},
                                 {"a.bmp", "b.JPG", "c.png"}},
                      FolderCase{"ReadmeAfterAPicture", {"p:photo.jpg", "t:readme"}, {"photo.jpg"}},
                      // A file under a picture's name that cannot be read at all shows the broken picture.
                      FolderCase{"TextNamedLikeAPicture", {"t:photo.jpg", "p:real.png"}, {"photo.jpg", "real.png"},
                                 {"photo.jpg"}},
                      FolderCase{"NoPictureAtAll", {"t:a.txt"}, {}},
                      FolderCase{"NothingReadable", {"t:a.txt", "t:photo.jpg", "r:noise.jpg", "e:empty.png"},
                                 {"empty.png", "noise.jpg", "photo.jpg"}, {"empty.png", "noise.jpg", "photo.jpg"}},
                      FolderCase{"DamagedPictures",
                                 {"p:good.png", "c:cut.jpg", "h:header.png", "t:notes.jpg"},
                                 {"cut.jpg", "good.png", "header.png", "notes.jpg"},
                                 {"header.png", "notes.jpg"},
                                 {"cut.jpg"}}),
    [](const auto &info) { return std::string(info.param.name); });

class ThumbnailViewTest : public BrowseFixture {
protected:
    void SetUp() override
    {
        BrowseFixture::SetUp();
        createWindows();
        Orvane1->setActiveTab(MainTab::ThumbNails);
    }
};

TEST_F(ThumbnailViewTest, BmpGroupOverJpegFilesShowsAnEmptyListNamingTheFolder)
{
    const QString first = folder("First");
    writePicture(in(first, "x.png"));
    list(first);
    ASSERT_EQ(Orvane1->Thumbs->ListBox7->count(), 1);
    const QString jpegs = folder("Jpegs");
    writePicture(in(jpegs, "a.jpg"));
    writePicture(in(jpegs, "b.jpeg"));
    Orvane1->SETFOLDER = jpegs;
    Orvane1->Thumbs->CMBFILTER->setCurrentIndex(2); // "BMP Formats"
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    EXPECT_EQ(Orvane1->Thumbs->ListBox7->count(), 0);
    EXPECT_EQ(Orvane1->CURRENT_THUMBS, jpegs);
    EXPECT_EQ(Orvane1->statusText(), jpegs);
    EXPECT_EQ(Orvane1->Types.FILETYPE_ARR[0], "BMP");
    EXPECT_EQ(Orvane1->Types.FILETYPE_ARR[1], "");
    // Back to "All Picture Files": the JPEG files are listed again.
    Orvane1->Thumbs->CMBFILTER->setCurrentIndex(8);
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    EXPECT_EQ(listedNames(), QStringList({"a.jpg", "b.jpeg"}));
}

TEST_F(ThumbnailViewTest, FilterChoiceWhileTheWindowIsCreatedListsNothing)
{
    const QString dir = folder("Shots");
    writePicture(in(dir, "a.bmp"));
    writePicture(in(dir, "b.png"));
    Orvane1->SETFOLDER = dir;
    QSignalSpy listed(Orvane1->Thumbs, &ThumbsArea::thumbnailsListed);
    Orvane1->SKIP_FLG = true; // as while the create handler runs
    Orvane1->Thumbs->CMBFILTER->setCurrentIndex(4);
    EXPECT_EQ(listed.count(), 0);
    EXPECT_EQ(Orvane1->Thumbs->ListBox7->count(), 0);
    EXPECT_EQ(Orvane1->Types.FILETYPE_ARR[0], "JPG"); // the group in force is unchanged
    Orvane1->SKIP_FLG = false;
    Orvane1->Thumbs->CMBFILTER->setCurrentIndex(2); // "BMP Formats"
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    EXPECT_EQ(listed.count(), 1);
    EXPECT_EQ(listedNames(), QStringList({"a.bmp"}));
}

TEST_F(ThumbnailViewTest, MissingOrEmptyFolderKeepsWhatTheListShowed)
{
    const QString dir = folder("Shots");
    writePicture(in(dir, "a.png"));
    list(dir);
    const QString shown = Orvane1->CURRENT_THUMBS;
    Orvane1->SETFOLDER = rootFile("NoSuchFolder");
    Orvane1->Thumbs->LoadThumbNails();
    EXPECT_EQ(Orvane1->SETFOLDER, Orvane1->ROOTPATH + Orvane1->FILE_DELIM + "Pictures");
    EXPECT_EQ(listedNames(), QStringList({"a.png"}));
    EXPECT_EQ(Orvane1->CURRENT_THUMBS, shown);
    Orvane1->SETFOLDER = folder("Empty");
    Orvane1->Thumbs->LoadThumbNails();
    EXPECT_FALSE(Orvane1->Thumbs->thumbnailsRunning());
    EXPECT_EQ(listedNames(), QStringList({"a.png"}));
    EXPECT_EQ(Orvane1->CURRENT_THUMBS, shown);
}

TEST_F(ThumbnailViewTest, ListingReplacedByANewerOneEndsWithTheNewerFolderOnly)
{
    const QString big = folder("Big");
    for (int i = 0; i < 40; ++i)
        photoLike(900, 600, i).save(in(big, QString("big%1.png").arg(i, 2, 10, QChar('0'))));
    const QString small = folder("Small");
    for (const char *name : {"s1.png", "s2.png", "s3.png"})
        writePicture(in(small, name));
    QSignalSpy listed(Orvane1->Thumbs, &ThumbsArea::thumbnailsListed);
    Orvane1->SETFOLDER = big;
    Orvane1->Thumbs->LoadThumbNails();
    EXPECT_TRUE(Orvane1->Thumbs->thumbnailsRunning());
    EXPECT_TRUE(Orvane1->Thumbs->ThumbProgress->isVisibleTo(Orvane1));
    // The window keeps handling events while the thumbnails are made.
    QTest::qWait(20);
    list(small);
    QTest::qWait(200); // late results of the replaced listing must not appear
    EXPECT_EQ(listedNames(), QStringList({"s1.png", "s2.png", "s3.png"}));
    EXPECT_EQ(Orvane1->TOTLTHMBDSP, 4);
    EXPECT_EQ(Orvane1->CURRENT_THUMBS, small);
    EXPECT_EQ(listed.count(), 1);
    EXPECT_FALSE(Orvane1->Thumbs->ThumbProgress->isVisibleTo(Orvane1));
}

TEST_F(ThumbnailViewTest, PictureOpenedWhileThumbnailsArriveKeepsTheStatusLabel)
{
    const QString shots = folder("Shots");
    for (int i = 0; i < 12; ++i)
        photoLike(900, 600, i).save(in(shots, QString("shot%1.png").arg(i, 2, 10, QChar('0'))));
    const QString other = folder("Other");
    const QString picture = writePicture(in(other, "opened.png"));
    Orvane1->SETFOLDER = shots;
    Orvane1->Thumbs->LoadThumbNails();
    // Before any thumbnail has arrived, the user opens a picture on the Edit tab.
    Orvane1->setActiveTab(MainTab::Edit);
    dialogs->openNext({picture});
    Orvane1->TOpenBtnClick();
    ASSERT_EQ(Orvane1->SETFOLDER, other + Orvane1->FILE_DELIM);
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    EXPECT_EQ(Orvane1->Thumbs->ListBox7->count(), 12);
    EXPECT_EQ(Orvane1->CURRENT_THUMBS, shots); // the folder that was listed
    EXPECT_EQ(Orvane1->statusText(), picture);
    Orvane1->setActiveTab(MainTab::ThumbNails);
    EXPECT_EQ(Orvane1->statusText(), shots);
}

TEST_F(ThumbnailViewTest, SecondListingOfAFolderComesFromTheCache)
{
    const QString dir = folder("Shots");
    photoLike(1200, 800, 3).save(in(dir, "wide.jpg"));
    list(dir);
    ASSERT_EQ(Orvane1->Thumbs->ListBox7->count(), 1);
    // The cache lives where XDG_CACHE_HOME points, never in the user's home.
    EXPECT_FALSE(QDir(cacheRoot() + "/thumbnails/normal").entryList(QDir::Files).isEmpty());
}

TEST_F(ThumbnailViewTest, CameraThumbnailOpensInTheEditorInsideTheReceivedFolder)
{
    const QImage shot = photoLike(320, 240, 7);
    const int before = Orvane1->TOTLTHMBDSP;
    mainControl("SaveBtn")->setEnabled(false);
    Orvane1->Thumbs->AddThumbNailBitmap(shot, "Camera1.jpg");
    ASSERT_EQ(Orvane1->Thumbs->ListBox7->count(), 1);
    EXPECT_EQ(Orvane1->TOTLTHMBDSP, before + 1);
    EXPECT_TRUE(mainControl("SaveBtn")->isEnabled());
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    EXPECT_EQ(box->tag(0), "Camera1.jpg");
    EXPECT_EQ(box->captionRect(0).translated(-cellRect(0).topLeft()), QRect(42, 87, 160, 25));

    box->setCurrentRow(0);
    Orvane1->Thumbs->ListBox7DblClick();
    EXPECT_EQ(Orvane1->CURRENT_PATH, Orvane1->SAVETOTRAN_FOLDER + "Camera1.jpg");
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap(), shot);
    EXPECT_EQ(Orvane1->Editor->Image2->Bitmap(), shot);
    EXPECT_EQ(Orvane1->HLDPATH, Orvane1->CURRENT_PATH);
    EXPECT_EQ(Orvane1->activeTab(), MainTab::Edit);
    EXPECT_EQ(Orvane1->OpenedPictures, QStringList({Orvane1->CURRENT_PATH}));
}

// Save on the ThumbNails tab writes the selected thumbnail's whole picture to
// the chosen file: a folder thumbnail its file's picture, a thumbnail added
// as a bitmap (a camera or received picture, whose tag is only a name) its
// own bitmap. The dialog proposes the file, or the name in the folder for
// received pictures.
TEST_F(ThumbnailViewTest, SaveWritesTheSelectedThumbnailsWholePicture)
{
    const QString dir = folder("Shots");
    const QImage photo = photoLike(640, 480, 2);
    ASSERT_TRUE(photo.save(in(dir, "hill.png")));
    list(dir);
    const QImage shot = photoLike(320, 240, 7);
    Orvane1->Thumbs->AddThumbNailBitmap(shot, "Camera1.png");
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    ASSERT_EQ(box->count(), 2);

    const struct {
        int row;
        QImage picture;
        QString proposed;
    } cases[] = {
        {0, photo, in(dir, "hill.png")},
        {1, shot, Orvane1->SAVETOTRAN_FOLDER + "Camera1.png"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        box->setCurrentRow(c.row);
        const QString target = rootFile(QString("saved%1.png").arg(c.row));
        dialogs->saveAnswers.push_back(FileDialogResult{true, {target}, 5});
        mainControl("SaveBtn")->click();
        ASSERT_NE(dialogs->last("save"), nullptr);
        EXPECT_EQ(dialogs->last("save")->title, "Save Photo in ThumbNail to Folder");
        EXPECT_EQ(dialogs->last("save")->fileName, c.proposed);
        EXPECT_EQ(dialogs->count("error"), 0) << dialogs->last("error")->text.toStdString();
        const QImage written(target);
        ASSERT_FALSE(written.isNull()) << "nothing was written";
        EXPECT_EQ(written.size(), c.picture.size()) << "the whole picture, not the thumbnail";
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), c.picture.convertToFormat(QImage::Format_RGB32));
    }
}

// A bitmap thumbnail shows its picture made small; an empty one shows none
// and never asks for one.
TEST_F(ThumbnailViewTest, BitmapThumbnailShowsItsPictureAndAnEmptyOneNone)
{
    Orvane1->resize(900, 600);
    Orvane1->show();
    Orvane1->Thumbs->AddThumbNailBitmap(QImage(), "Empty.jpg");
    Orvane1->Thumbs->AddThumbNailBitmap(photoLike(1600, 1200, 4), "Camera2.jpg");
    ThumbListModel *model = Orvane1->Thumbs->ListBox7->thumbs();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->picture(1).isNull(); }, 10000));
    EXPECT_FALSE(model->hasPicture(0));
    EXPECT_TRUE(model->picture(0).isNull());
    EXPECT_FALSE(model->fetching());
    const QImage shown = model->picture(1);
    EXPECT_LE(qMax(shown.width(), shown.height()), 256); // made small, not the whole picture
    EXPECT_EQ(shown.width() * 1200, shown.height() * 1600);
    EXPECT_EQ(model->index(1).data(ThumbListModel::BitmapRole).value<QImage>().size(), QSize(1600, 1200));
}

TEST_F(ThumbnailViewTest, DoubleClickOpensTheWholePictureAndKeepsThePreviousOne)
{
    const QString dir = folder("Shots");
    writePicture(in(dir, "first.png"), 1600, 1200, 0xFF112233);
    writePicture(in(dir, "second.png"), 64, 48, 0xFF445566);
    list(dir);
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    box->setCurrentRow(0);
    Orvane1->Thumbs->ListBox7DblClick();
    EXPECT_EQ(Orvane1->CURRENT_PATH, in(dir, "first.png"));
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(1600, 1200)); // the file, not the thumbnail
    EXPECT_EQ(Orvane1->Editor->Image2->Bitmap().size(), QSize(1600, 1200));
    EXPECT_TRUE(Orvane1->Editor->Image3->isEmpty());
    Orvane1->setActiveTab(MainTab::ThumbNails);
    box->setCurrentRow(1);
    Orvane1->Thumbs->ListBox7DblClick();
    EXPECT_EQ(Orvane1->CURRENT_PATH, in(dir, "second.png"));
    EXPECT_EQ(Orvane1->Editor->Image3->Bitmap().size(), QSize(1600, 1200));
    EXPECT_EQ(Orvane1->HLDPATH, in(dir, "second.png"));
    EXPECT_EQ(Orvane1->statusText(), in(dir, "second.png"));
}

TEST_F(ThumbnailViewTest, ClickOnAThumbnailPictureSelectsItsItem)
{
    Orvane1->resize(900, 600);
    Orvane1->show();
    const QString dir = folder("Shots");
    writePicture(in(dir, "a.png"));
    writePicture(in(dir, "b.png"));
    list(dir);
    QApplication::processEvents();
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    const QPoint picture = box->pictureRect(1).center();
    ASSERT_TRUE(box->viewport()->rect().contains(picture));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, picture);
    EXPECT_EQ(box->currentRow(), 1);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, picture);
    EXPECT_EQ(Orvane1->CURRENT_PATH, in(dir, "b.png"));
    EXPECT_EQ(Orvane1->activeTab(), MainTab::Edit);
}

TEST_F(ThumbnailViewTest, RowsHoldAsManyThumbnailsAsTheWindowWidthGivesColumns)
{
    const QString dir = folder("Shots");
    for (int i = 0; i < 14; ++i)
        writePicture(in(dir, QString("p%1.png").arg(i, 2, 10, QChar('0'))));
    Orvane1->show();
    list(dir);
    for (const auto &[width, columns] : {std::pair{1200, 6}, std::pair{500, 4}, std::pair{700, 5}}) {
        Orvane1->resize(width, 600);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        ASSERT_EQ(Orvane1->Thumbs->ThumbColumns, columns) << width;
        ThumbListView *box = Orvane1->Thumbs->ListBox7;
        const int firstRow = cellRect(0).top();
        EXPECT_EQ(cellRect(columns - 1).top(), firstRow) << width;
        EXPECT_GT(cellRect(columns).top(), firstRow) << width;
        // Every cell is wide enough for its picture.
        EXPECT_GE(box->gridSize().width(), 85) << width;
        EXPECT_EQ(cellRect(0).width(), box->gridSize().width()) << width;
        EXPECT_TRUE(cellRect(0).contains(box->pictureRect(0))) << width;
    }
}

// The marks read in every style: drawn in the style's text colour on its
// window colour, their strokes stand out from their plate as text does.
TEST_F(ThumbnailViewTest, MarksOfUnreadablePicturesReadInEveryStyle)
{
    const QString dir = folder("Shots");
    writeCutPhoto(in(dir, "cut.jpg"));
    writeText(in(dir, "header.png"), QByteArray("\x89PNG\r\n\x1A\n", 8) + "nothing more");
    writePicture(in(dir, "good.png"), 120, 90);
    Orvane1->resize(900, 600);
    Orvane1->show();
    list(dir);
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    std::vector<std::pair<int, ThumbMark::Kind>> marks;
    for (int row = 0; row < box->count(); ++row)
        if (const QVariant mark = box->rowIndex(row).data(ThumbListModel::MarkRole); mark.isValid())
            marks.emplace_back(row, ThumbMark::Kind(mark.toInt()));
    ASSERT_EQ(marks.size(), 2u);
    for (const QString &style : StyleNames()) {
        ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + style + ".Style")) << style.toStdString();
        QApplication::processEvents();
        for (const auto &[row, kind] : marks) {
            const QString what = ThumbMark::name(kind);
            const QRect area = ThumbMark::area(kind, box->pictureRect(row));
            const QImage image = box->viewport()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
            QHash<QRgb, int> counts;
            for (int y = 2; y < image.height() - 2; ++y)
                for (int x = 2; x < image.width() - 2; ++x)
                    ++counts[image.pixel(x, y)];
            QRgb plate = 0, ink = 0;
            int most = 0, next = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > most)
                    most = it.value(), plate = it.key();
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.key() != plate && it.value() > next)
                    next = it.value(), ink = it.key();
            EXPECT_GE(next, 12) << style.toStdString() << ", " << what.toStdString();
            EXPECT_GE(ContrastRatio(ink, plate), 4.5)
                << style.toStdString() << ", " << what.toStdString() << ": "
                << QColor(ink).name().toStdString() << " on " << QColor(plate).name().toStdString();
        }
    }
    qApp->setStyleSheet(QString());
}

TEST_F(ThumbnailViewTest, ThumbnailWhoseFileVanishedOpensAsNothingAndReportsTheError)
{
    const QString dir = folder("Shots");
    const QString path = writePicture(in(dir, "gone.png"));
    list(dir);
    // The file is replaced by text after listing: the editor load fails.
    QFile::remove(path);
    writeText(path);
    Orvane1->Thumbs->ListBox7->setCurrentRow(0);
    EXPECT_THROW(Orvane1->Thumbs->ListBox7DblClick(), orvane::Error);
    EXPECT_EQ(Orvane1->CURRENT_PATH, path); // set before the load, and it stays
    EXPECT_TRUE(Orvane1->OpenedPictures.isEmpty());
}

// A caption typed into the information panel and not saved is offered for
// saving when the program is closed, as unsaved edits are: Yes writes it into
// the file, No leaves the file as it was.
TEST_F(ThumbnailViewTest, ACaptionTypedAndNotSavedIsOfferedWhenTheWindowCloses)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        if (!Orvane1)
            createWindows();
        Orvane1->setActiveTab(MainTab::ThumbNails);
        showMain();
        const QString dir = folder(yes ? "Yes" : "No");
        const QString photo = in(dir, "photo.jpg");
        ASSERT_TRUE(photoLike(64, 48, 1).save(photo, "JPEG"));
        list(dir);
        Orvane1->Thumbs->ListBox7->setCurrentRow(0);
        InfoPanel *info = Orvane1->Thumbs->Info;
        ASSERT_TRUE(info->waitUntilRead());
        ASSERT_TRUE(info->InfoCaption->isEnabled());
        info->InfoCaption->setFocus();
        QTest::keyClicks(info->InfoCaption, "Family trip");
        const int asked = dialogs->count("yesNo");
        dialogs->yesNoAnswers.push_back(yes);
        Orvane1->close();
        ASSERT_EQ(dialogs->count("yesNo"), asked + 1);
        EXPECT_TRUE(dialogs->last("yesNo")->text.contains("photo.jpg")) << dialogs->last("yesNo")->text.toStdString();
        EXPECT_EQ(metadata::readSummary(photo).caption, yes ? QString("Family trip") : QString());
        closeWindows();
    }
}

// The chosen thumbnail shows as chosen, whether it was clicked or reached
// with the arrow keys, and only that one.
TEST_F(ThumbnailViewTest, TheChosenThumbnailIsHighlightedByClickAndByArrowKey)
{
    Orvane1->resize(900, 600);
    Orvane1->show();
    const QString dir = folder("Shots");
    for (const char *name : {"a.png", "b.png", "c.png"})
        writePicture(in(dir, name), 40, 30, 0xFF808080);
    list(dir);
    QApplication::processEvents();
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    const QColor highlight = box->palette().color(QPalette::Highlight);
    // The cell's left edge beside the picture, where the highlight's frame
    // runs and nothing else is drawn.
    const auto highlighted = [&](int row) {
        const QImage shot = box->viewport()->grab(cellRect(row)).toImage();
        const QColor corner = shot.pixelColor(1, shot.height() / 3);
        return qAbs(corner.red() - highlight.red()) + qAbs(corner.green() - highlight.green()) +
                   qAbs(corner.blue() - highlight.blue()) < 40;
    };
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(highlighted(row)) << row;
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->pictureRect(1).center());
    ASSERT_EQ(box->currentRow(), 1);
    EXPECT_EQ(std::vector<bool>({highlighted(0), highlighted(1), highlighted(2)}), std::vector<bool>({false, true, false}));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Right);
    ASSERT_EQ(box->currentRow(), 2);
    EXPECT_EQ(std::vector<bool>({highlighted(0), highlighted(1), highlighted(2)}), std::vector<bool>({false, false, true}));
}

// Long names that would read the same once shortened show the part that
// differs; the whole name stays in the tool tip and the accessible name.
TEST_F(ThumbnailViewTest, LongCaptionsThatWouldReadTheSameShowWhatDiffers)
{
    const QString dir = folder("Trip");
    const QStringList names = {"Family trip 2023 to the lake, day one (copy).JPG",
                               "Family trip 2024 to the lake, day one (copy).JPG",
                               "Family trip 2024 to the sea, day one (copy).JPG", "short.png"};
    for (const QString &name : names)
        writePicture(in(dir, name), 40, 30);
    list(dir);
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    ASSERT_EQ(box->count(), 4);
    QStringList captions;
    for (int i = 0; i < box->count(); ++i) {
        const QString name = box->rowIndex(i).data(Qt::AccessibleTextRole).toString();
        captions << box->captionText(i);
        EXPECT_EQ(box->rowIndex(i).data(Qt::ToolTipRole).toString(), name);
        EXPECT_LE(box->fontMetrics().horizontalAdvance(captions.last()), box->captionRect(i).width()) << name.toStdString();
        EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()).size(), captions.size())
            << "every caption reads differently: " << captions.join(" | ").toStdString();
    }
    EXPECT_EQ(captions.last(), "short.png");
    // The differing years and places are what shows.
    EXPECT_TRUE(captions[0].contains("2023")) << captions[0].toStdString();
    EXPECT_TRUE(captions[0].endsWith(".JPG"));
}

// The Thumbnails tab's Save says what the chosen format could not keep of
// the photo's details; a format that keeps them all says nothing more.
TEST_F(ThumbnailViewTest, SaveSaysWhatTheChosenFormatLeftOut)
{
    const QString dir = folder("Shots");
    const QString photo = in(dir, "photo.jpg");
    ASSERT_TRUE(photoLike(64, 48, 3).save(photo, "JPEG"));
    QString error;
    ASSERT_TRUE(metadata::writeCaptionAndKeywords(photo, "At the lake", {"holiday"}, &error)) << error.toStdString();
    list(dir);
    Orvane1->Thumbs->ListBox7->setCurrentRow(0);
    const struct {
        const char *name;
        bool leftOut;
    } cases[] = {{"kept.jpg", false}, {"flat.bmp", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int warnings = dialogs->count("warning");
        const QString target = rootFile(c.name);
        dialogs->saveAnswers.push_back(FileDialogResult{true, {target}, 3});
        mainControl("SaveBtn")->click();
        ASSERT_TRUE(QFile::exists(target));
        EXPECT_TRUE(Orvane1->statusText().startsWith("Saved " + QDir::toNativeSeparators(target)))
            << Orvane1->statusText().toStdString();
        EXPECT_EQ(dialogs->count("warning"), warnings + (c.leftOut ? 1 : 0));
        if (c.leftOut) {
            EXPECT_TRUE(dialogs->last("warning")->text.contains("cannot hold")) << dialogs->last("warning")->text.toStdString();
            EXPECT_TRUE(Orvane1->statusText().contains("cannot hold")) << Orvane1->statusText().toStdString();
        } else {
            EXPECT_EQ(metadata::readSummary(target).caption, "At the lake");
        }
    }
}

} // namespace


namespace {

// The rows whose cells the list's viewport shows, wholly or in part.
QList<int> rowsOnScreen()
{
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    QList<int> rows;
    for (int row = 0; row < box->count(); ++row)
        if (box->viewport()->rect().intersects(box->visualRect(box->rowIndex(row))))
            rows << row;
    return rows;
}

bool screenHasItsPictures()
{
    QApplication::processEvents();
    const ThumbListModel *model = Orvane1->Thumbs->ListBox7->thumbs();
    for (int row : rowsOnScreen())
        if (model->picture(row).isNull())
            return false;
    return !rowsOnScreen().isEmpty();
}

} // namespace

// Only the thumbnails on screen and a bounded number around them stay
// decoded: those scrolled away from leave memory, and scrolling back makes
// them again (from the desktop's thumbnail cache), the same pictures as
// before. A budget smaller than a screen still keeps the whole screen.
TEST_F(ThumbnailViewTest, PicturesLeaveMemoryWhenScrolledAwayAndComeBackTheSame)
{
    Orvane1->resize(900, 600);
    Orvane1->show();
    const QString dir = folder("Many");
    for (int i = 0; i < 150; ++i)
        ASSERT_TRUE(photoLike(320, 240, i).save(in(dir, QString("p%1.jpg").arg(i, 3, 10, QChar('0'))), "JPEG"));
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    ThumbListModel *model = box->thumbs();
    model->setCacheBudget(1); // nothing beyond what the screen needs
    list(dir);
    ASSERT_EQ(box->count(), 150);
    box->scrollToTop();
    ASSERT_TRUE(QTest::qWaitFor(screenHasItsPictures, 20000));
    const QList<int> top = rowsOnScreen();
    ASSERT_LT(top.size(), 60) << "the screen shows a part of the list";
    QHash<int, QImage> shown;
    for (int row : top)
        shown.insert(row, model->picture(row).convertToFormat(QImage::Format_RGB32));
    EXPECT_LE(model->cachedBytes(), model->cacheBudget());
    EXPECT_LT(model->cachedPictures(), 150);

    box->scrollToBottom();
    ASSERT_TRUE(QTest::qWaitFor(screenHasItsPictures, 20000));
    EXPECT_FALSE(rowsOnScreen().contains(0));
    EXPECT_TRUE(model->picture(0).isNull()) << "the first row's picture left memory";
    EXPECT_LE(model->cachedBytes(), model->cacheBudget());

    box->scrollToTop();
    ASSERT_TRUE(QTest::qWaitFor(screenHasItsPictures, 20000));
    for (int row : top)
        EXPECT_EQ(model->picture(row).convertToFormat(QImage::Format_RGB32), shown.value(row)) << row;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model->fetching(); }, 5000));
}

// Dragged thumbnails carry their files: the rows' paths (what an album of
// the Organize tab reads) and the files' addresses (what a file manager
// reads); a picture without a file carries its name only.
TEST_F(ThumbnailViewTest, DraggedThumbnailsCarryTheirFiles)
{
    const QString dir = folder("Shots");
    const QString a = writePicture(in(dir, "a.png"));
    list(dir);
    Orvane1->Thumbs->AddThumbNailBitmap(photoLike(64, 48, 1), "Camera1.jpg");
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    ASSERT_EQ(box->count(), 2);
    const struct {
        int row;
        QString tag;
        QList<QUrl> urls;
    } cases[] = {{0, a, {QUrl::fromLocalFile(a)}}, {1, "Camera1.jpg", {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        std::unique_ptr<QMimeData> data(box->model()->mimeData({box->rowIndex(c.row)}));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->urls(), c.urls);
        QByteArray encoded = data->data("application/x-qabstractitemmodeldatalist");
        QDataStream stream(&encoded, QIODevice::ReadOnly);
        int row = -1, column = -1;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        EXPECT_EQ(roles.value(Qt::UserRole).toString(), c.tag);
        EXPECT_FALSE(roles.contains(Qt::DecorationRole)) << "no picture in the drag";
    }
    EXPECT_TRUE(box->model()->flags(box->rowIndex(0)).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_TRUE(box->dragEnabled());
}
