// The select window on the real start-up windows, as the Favorite button of
// the Organize tab shows it: the albums it lists and their pictures, Select,
// double-click, Cancel, Escape and the close box, an organizer without
// albums, and readable items in every style.
#include "app/AppFixture.h"
#include "organizer/groups/ReadableText.h"

#include "core/Resources.h"
#include "core/TOrvane1.h"
#include "engines/core/MainWindowRules.h"
#include "engines/albums/OrganizerStore.h"
#include "organizer/TSelectFile1.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace orvane;
using namespace orvane::testing;
using orvane::table::ClientDataSet;

namespace {

// Each helper looks the select window up again with findWindow on every call rather than keeping a
// pointer to it.
class SelectFileWindowTest : public AppFixture {
protected:
    void start()
    {
        createWindows();
        showMain();
        // favorite() clicks the Favorite button through mainControl, and that button belongs to
        // the Organize tab, so the tab is made active first.
        Orvane1->setActiveTab(MainTab::Organize);
    }
    ClientDataSet &organizer() { return models().albums.store().table(); }
    // Appends and posts one record. Path and link are written only when they are non-null, so the
    // default {} leaves those columns unset, while a blank but non-null string such as "   " is
    // still written.
    void addRecord(const QString &code, const QString &name, const QString &path = {},
                          const QString &link = {})
    {
        ClientDataSet &t = organizer();
        t.Append();
        t.setValue(organizer::colRecordType, code);
        t.setValue(organizer::colName, name);
        if (!path.isNull())
            t.setValue(organizer::colPath, path);
        if (!link.isNull())
            t.setValue(organizer::colLinkName, link);
        t.Post();
    }
    // Collects each item's Qt::UserRole value, which holds the album name, in list order. The
    // checks therefore compare names and order, not the displayed text.
    static QStringList listedTags()
    {
        QStringList tags;
        for (int i = 0; i < findWindow<TSelectFile1>()->ListBox1->count(); ++i)
            tags << findWindow<TSelectFile1>()->ListBox1->item(i)->data(Qt::UserRole).toString();
        return tags;
    }
    // Each row shows an item widget. cell returns that widget, and picture and nameLabel find its
    // children by object name.
    static QWidget *cell(int row) { return findWindow<TSelectFile1>()->ListBox1->itemWidget(findWindow<TSelectFile1>()->ListBox1->item(row)); }
    static QLabel *picture(int row) { return cell(row)->findChild<QLabel *>("AlbumPicture"); }
    static QLabel *nameLabel(int row) { return cell(row)->findChild<QLabel *>("AlbumName"); }
    static void choose(int row)
    {
        QListWidget *list = findWindow<TSelectFile1>()->ListBox1;
        // Clicks the centre of the row's rectangle on the viewport, so the selection goes through
        // the list's own mouse handling, as a user's click does.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // The Favorite button of the Organize tab, with what the user does while
    // the window is shown; the window's close box closes it if still open.
    void favorite(std::function<void()> whileShown)
    {
        // The queued action runs while the window is shown modally. As the comment above says, the
        // close box then closes the window if it is still open, so code after favorite() sees the
        // final state.
        dialogs->modalActions.push_back([whileShown](QDialog &) { whileShown(); });
        mainControl("FavoriteBtn")->click();
    }
};

TEST_F(SelectFileWindowTest, ListsTheAlbumsInTableOrderAndLeavesTheTableUnfiltered)
{
    start();
    // Only the three " A" records should be listed. The " M", " V" and "DA" records, including a
    // picture record linked to Holiday, check that other record types stay out.
    addRecord(" A", "Holiday");
    addRecord(" M", "Rock");
    addRecord("DA", "a.jpg", "/p/a.jpg", "Holiday");
    addRecord(" A", "O'Brien's album");
    addRecord(" V", "Clips");
    addRecord(" A", "A very long album name that wraps");
    organizer().setIndexFieldNames("Name");
    // The count is kept so the test can check afterwards that listing the albums removed no
    // records from the table through a filter.
    const int records = organizer().RecordCount();
    // seen proves the modal action ran; without it, the checks inside the lambda could be skipped
    // without any failure.
    bool seen = false;
    favorite([&] {
        seen = true;
        EXPECT_TRUE(findWindow<TSelectFile1>()->isVisible());
        EXPECT_EQ(findWindow<TSelectFile1>()->windowTitle(), "Select Favorite File");
        EXPECT_EQ(findWindow<TSelectFile1>()->OKBtn->text(), "Select");
        EXPECT_EQ(findWindow<TSelectFile1>()->CancelBtn->text(), "Cancel");
        EXPECT_FALSE(findWindow<TSelectFile1>()->Edit1->isVisible());
        EXPECT_FALSE(findWindow<TSelectFile1>()->Label1->isVisible());
        EXPECT_EQ(findWindow<TSelectFile1>()->ListBox1->height(), 145);
        EXPECT_EQ(listedTags(), QStringList({"A very long album name that wraps", "Holiday", "O'Brien's album"}));
        EXPECT_EQ(nameLabel(2)->text(), "O'Brien's album");
        EXPECT_EQ(nameLabel(0)->geometry(), QRect(35, 0, 105, 40));
        EXPECT_TRUE(nameLabel(0)->wordWrap());
        EXPECT_EQ(picture(0)->geometry(), QRect(10, 2, 20, 20));
        EXPECT_EQ(findWindow<TSelectFile1>()->ListBox1->item(0)->sizeHint().height(), 60);
        // Three items to a row.
        QListWidget *list = findWindow<TSelectFile1>()->ListBox1;
        // Items 0 and 2 share a top edge and item 1 lies to the right of item 0, so at least three
        // albums fit on one row.
        EXPECT_EQ(list->visualItemRect(list->item(0)).top(), list->visualItemRect(list->item(2)).top());
        EXPECT_LT(list->visualItemRect(list->item(0)).left(), list->visualItemRect(list->item(1)).left());
        // CANCEL_FLG is already true while the window is open. The later tests show that only
        // Select clears it.
        EXPECT_EQ(Orvane1->CANCEL_FLG, true);
    });
    ASSERT_TRUE(seen);
    EXPECT_TRUE(organizer().Filter().isEmpty());
    EXPECT_EQ(organizer().RecordCount(), records);
    EXPECT_TRUE(Orvane1->CANCEL_FLG); // closed by its close box
}

TEST_F(SelectFileWindowTest, AlbumPictureIsShownOnlyWhenItsFileIsAPicture)
{
    start();
    // The temporary QFile creates an empty file and closes it when it is destroyed at the end of
    // the statement. This gives a path that exists but is not a picture.
    QFile(rootFile("notes.txt")).open(QIODevice::WriteOnly);
    // The album names start with A to F, so sorting by Name keeps them in the order of cases, and
    // row i matches cases[i].
    const struct {
        const char *album;
        QString path;
        bool picture;
    } cases[] = {
        {"A picture", writePicture(rootFile("cover.png"), 64, 48), true},
        {"B no path", QString(), false},
        {"C blank path", "   ", false},
        {"D missing file", rootFile("gone.jpg"), false},
        {"E not a picture", rootFile("notes.txt"), false},
        {"F another picture", writePicture(rootFile("wide.jpg"), 90, 20), true},
    };
    for (const auto &c : cases)
        addRecord(" A", c.album, c.path);
    organizer().setIndexFieldNames("Name");
    favorite([&] {
        ASSERT_TRUE(findWindow<TSelectFile1>()->waitForPictures());
        // Pending events are handled before the pixmaps are read, so the labels show what the
        // loading set on them.
        QApplication::processEvents();
        ASSERT_EQ(findWindow<TSelectFile1>()->ListBox1->count(), int(std::size(cases)));
        for (int i = 0; i < int(std::size(cases)); ++i) {
            const QPixmap shown = picture(i)->pixmap();
            EXPECT_EQ(!shown.isNull(), cases[i].picture) << cases[i].album;
            if (!shown.isNull()) {
                // deviceIndependentSize divides by the pixmap's device pixel ratio, so the
                // 20-pixel limit also holds on high-density screens.
                const QSize size = shown.deviceIndependentSize().toSize();
                EXPECT_LE(size.width(), 20) << cases[i].album;
                EXPECT_LE(size.height(), 20) << cases[i].album;
                // The longer side must be exactly 20 and neither side may exceed it. For the 64x48
                // cover, 20x15 passes, while 26x20 fails.
                EXPECT_EQ(std::max(size.width(), size.height()), 20) << cases[i].album;
            }
        }
    });
    // A missing, blank or non-picture path may only leave the picture empty; it must not raise an
    // error dialog.
    EXPECT_EQ(dialogs->count("error"), 0);
}

TEST_F(SelectFileWindowTest, SelectMakesTheChosenAlbumCurrent)
{
    start();
    addRecord(" A", "Holiday");
    addRecord(" A", "O'Brien's album");
    // The picture record is linked to O'Brien's album, so once that album is selected the
    // Organizer's picture list holds exactly one entry.
    addRecord("DA", "a.png", writePicture(rootFile("a.png")), "O'Brien's album");
    organizer().setIndexFieldNames("Name");
    // After sorting, row 1 is O'Brien's album. Starting from Holiday means the changed current
    // album proves that Select took the clicked row.
    Orvane1->CURR_PHOTOALBUM = "Holiday";
    favorite([&] {
        choose(1);
        findWindow<TSelectFile1>()->OKBtn->click();
        EXPECT_FALSE(findWindow<TSelectFile1>()->isVisible());
    });
    EXPECT_FALSE(Orvane1->CANCEL_FLG);
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, "O'Brien's album");
    // The caller lists the album's pictures.
    EXPECT_EQ(Orvane1->Organizer->ListBox5->count(), 1);
}

TEST_F(SelectFileWindowTest, DoubleClickOnAnAlbumSelectsIt)
{
    start();
    addRecord(" A", "Holiday");
    addRecord(" A", "Work");
    organizer().setIndexFieldNames("Name");
    favorite([&] {
        // On the album's name, which lies over the item.
        QLabel *label = nameLabel(1);
        // The label lies over the list item, so a single click followed by a double click on the
        // label checks that the album under the label still gets selected.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    });
    EXPECT_FALSE(Orvane1->CANCEL_FLG);
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, "Work");
}

TEST_F(SelectFileWindowTest, CancelEscapeAndTheCloseBoxLeaveTheCurrentAlbum)
{
    start();
    addRecord(" A", "Holiday");
    addRecord(" A", "Work");
    const struct {
        const char *how;
        std::function<void()> leave; // none: the close box
    } ways[] = {
        {"Cancel", [] { findWindow<TSelectFile1>()->CancelBtn->click(); }},
        {"Escape", [] { QTest::keyClick(findWindow<TSelectFile1>(), Qt::Key_Escape); }},
        {"close box", nullptr},
    };
    for (const auto &w : ways) {
        // Both values are reset on each pass, so each way of leaving is judged on its own and not
        // on the result of the previous pass.
        Orvane1->CURR_PHOTOALBUM = "Holiday";
        Orvane1->CANCEL_FLG = false;
        favorite([&] {
            choose(1);
            // For the close-box case no action is taken here; the window is still open when the
            // lambda returns, and the close box ends it.
            if (w.leave) {
                w.leave();
                EXPECT_FALSE(findWindow<TSelectFile1>()->isVisible()) << w.how;
            }
        });
        EXPECT_TRUE(Orvane1->CANCEL_FLG) << w.how;
        EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, "Holiday") << w.how;
    }
}

TEST_F(SelectFileWindowTest, WithoutAlbumsSelectDoesNothing)
{
    start();
    addRecord(" M", "Rock");
    addRecord(" V", "Clips");
    Orvane1->CURR_PHOTOALBUM = "Rock";
    favorite([&] {
        EXPECT_EQ(findWindow<TSelectFile1>()->ListBox1->count(), 0);
        findWindow<TSelectFile1>()->OKBtn->click();
        // With no albums listed, neither Select nor Return on the list closes the window.
        EXPECT_TRUE(findWindow<TSelectFile1>()->isVisible());
        QTest::keyClick(findWindow<TSelectFile1>()->ListBox1, Qt::Key_Return);
        EXPECT_TRUE(findWindow<TSelectFile1>()->isVisible());
    });
    EXPECT_TRUE(Orvane1->CANCEL_FLG);
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, "Rock");
}

TEST_F(SelectFileWindowTest, SelectWithNoAlbumChosenDoesNothing)
{
    start();
    addRecord(" A", "Holiday");
    favorite([&] {
        // With the selection cleared there is no chosen album, so Select must leave the window
        // open and CANCEL_FLG set.
        findWindow<TSelectFile1>()->ListBox1->clearSelection();
        findWindow<TSelectFile1>()->OKBtn->click();
        EXPECT_TRUE(findWindow<TSelectFile1>()->isVisible());
    });
    EXPECT_TRUE(Orvane1->CANCEL_FLG);
}

TEST_F(SelectFileWindowTest, OtherModesKeepTheFileNameEntryAndListNothing)
{
    start();
    addRecord(" A", "Holiday");
    Orvane1->FRMSAVE_FLG = "O";
    // The window is run through execModal directly, not through the Favorite button. With
    // FRMSAVE_FLG "O" it shows the file-name entry and lists no albums.
    dialogs->modalActions.push_back([](QDialog &) {
        EXPECT_EQ(findWindow<TSelectFile1>()->windowTitle(), "Select Favorite or Slide Show");
        EXPECT_EQ(findWindow<TSelectFile1>()->ListBox1->count(), 0);
        EXPECT_TRUE(findWindow<TSelectFile1>()->Edit1->isVisible());
        EXPECT_TRUE(findWindow<TSelectFile1>()->Label1->isVisible());
        EXPECT_EQ(findWindow<TSelectFile1>()->Label1->text(), "Enter File Name for Favorites:");
    });
    services().dialogs->execModal(Orvane1->Organizer->selectWindow());
    EXPECT_TRUE(Orvane1->CANCEL_FLG);
}

TEST_F(SelectFileWindowTest, AlbumNamesAreReadableInEveryStyle)
{
    start();
    addRecord(" A", "Holiday");
    addRecord(" A", "Work");
    const QFont previous = QApplication::font();
    QFont plain = previous;
    // Antialiasing is turned off so glyph pixels are not blended with the background, which would
    // blur the text colour that readText measures.
    plain.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(plain);
    for (const QString &style : StyleNames()) {
        ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + style + ".Style")) << style.toStdString();
        favorite([&] {
            // Row 1 is chosen so that each style is measured on both a selected and an unselected
            // album name.
            choose(1);
            QApplication::processEvents();
            QListWidget *list = findWindow<TSelectFile1>()->ListBox1;
            const QImage shot = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const qreal ratio = shot.devicePixelRatio();
            for (int row : {0, 1}) {
                // The label's geometry is relative to its item widget. Moving it by the item's
                // rectangle gives viewport coordinates, and scaling by the ratio gives image
                // pixels. For example, (35,0) 105x40 in an item at (0,60) with ratio 2 becomes
                // (70,120) 210x80.
                const QRect box = nameLabel(row)->geometry().translated(list->visualItemRect(list->item(row)).topLeft());
                const TextReading r = readText(shot, QRect(box.topLeft() * ratio, box.size() * ratio));
                const char *what = row == 1 ? "chosen album" : "album";
                EXPECT_GT(r.textPixels, 10) << style.toStdString() << ", " << what;
                // 4.5 to 1 is the WCAG AA minimum contrast for normal-size text.
                EXPECT_GE(r.ratio, 4.5) << style.toStdString() << ", " << what << ": text "
                                        << QColor(r.text).name().toStdString() << " on "
                                        << QColor(r.background).name().toStdString();
            }
        });
    }
    qApp->setStyleSheet(QString());
    // The font and style sheet are restored so later tests do not inherit the non-antialiased font
    // or the last style applied.
    QApplication::setFont(previous);
}

TEST_F(SelectFileWindowTest, ControlsHaveAccessibleNames)
{
    start();
    addRecord(" A", "Holiday");
    favorite([&] {
        EXPECT_EQ(findWindow<TSelectFile1>()->OKBtn->accessibleName(), "Select");
        EXPECT_EQ(findWindow<TSelectFile1>()->CancelBtn->accessibleName(), "Cancel");
        EXPECT_FALSE(findWindow<TSelectFile1>()->ListBox1->accessibleName().isEmpty());
        EXPECT_FALSE(findWindow<TSelectFile1>()->ListBox1->accessibleDescription().isEmpty());
        // The visible name is a label inside the item widget, so the item's AccessibleTextRole
        // carries the album name for assistive tools.
        EXPECT_EQ(findWindow<TSelectFile1>()->ListBox1->item(0)->data(Qt::AccessibleTextRole).toString(), "Holiday");
        // As the default button, Select is the button Return triggers in the window.
        EXPECT_TRUE(findWindow<TSelectFile1>()->OKBtn->isDefault());
    });
}

} // namespace
