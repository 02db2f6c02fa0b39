// Marks on the Thumbnails tab: stars, pick, reject and colour labels set on
// several chosen thumbnails by key and by the context menu, written into the
// files (or a sidecar), shown over the thumbnails, and undone; the library's
// progress in the status bar; its folders in the Options window; marks made
// by orvane-tool while the window is open.
#include "BrowseFixture.h"

#include "browse/LibraryStatus.h"
#include "browse/ThumbMarking.h"
#include "browse/ThumbMarksOverlay.h"
#include "core/TSetOptn1.h"
#include "duplicates/DuplicatesWindow.h"
#include "engines/catalog/Catalog.h"
#include "engines/catalog/Marks.h"
#include "engines/core/ProgramSettings.h"

#include <QAction>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <sys/stat.h>

using namespace orvane;
using namespace orvane::testing;
using orvane::catalog::Marks;
using orvane::catalog::readMarks;

namespace {

class ThumbMarksTest : public BrowseFixture {
protected:
    void SetUp() override
    {
        BrowseFixture::SetUp();
        createWindows();
        QSignalSpy opened(&models().catalog, &models::CatalogModel::opened);
        showMain(); // opens the library after the first paint
        ASSERT_TRUE(models().catalog.waitUntilOpen());
        // The start's own rescan (and the albums' references) over first.
        ASSERT_TRUE(waitFor([&] { return !opened.isEmpty(); }));
        QTest::qWait(1000);
        ASSERT_TRUE(waitFor([&] { return !models().catalog.indexing(); }));
        QCoreApplication::processEvents();
        Orvane1->setActiveTab(MainTab::ThumbNails);
    }

    static bool waitFor(const std::function<bool()> &done, int ms = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return true;
    }
    // Runs the event loop until the marks worker has written everything
    // asked so far (the marksChanged or marksFailed of it have come).
    void settle()
    {
        // A change of nothing still passes through the worker in order.
        bool passed = false;
        models().catalog.setMarks({}, {}, [&](const catalog::MarkResult &) { passed = true; });
        ASSERT_TRUE(waitFor([&] { return passed; }));
        QCoreApplication::processEvents();
    }
    static ThumbListView *box() { return Orvane1->Thumbs->ListBox7; }
    static ThumbMarks shown(int row) { return box()->thumbs()->pictureMarks(row); }
    static void choose(const QList<int> &rows)
    {
        QItemSelectionModel *s = box()->selectionModel();
        s->clearSelection();
        for (int row : rows)
            s->select(box()->rowIndex(row), QItemSelectionModel::Select);
        s->setCurrentIndex(box()->rowIndex(rows.first()), QItemSelectionModel::NoUpdate);
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        box()->setFocus();
        QTest::keyClick(box(), Qt::Key(key), modifiers);
        settle();
    }
    QStringList photos(const QString &dir, const QStringList &names)
    {
        QStringList paths;
        for (int i = 0; i < names.size(); ++i) {
            paths << in(dir, names[i]);
            photoLike(320, 240, i).save(paths.last(), "JPEG", 85);
        }
        return paths;
    }
    static Marks marks(int rating, const QString &label = {}, bool picked = false)
    {
        Marks m;
        m.rating = rating;
        m.label = label;
        m.picked = picked;
        return m;
    }
    static QAction *menuAction(const char *name)
    {
        return Orvane1->Thumbs->Marking->menu()->findChild<QAction *>(QString::fromLatin1(name));
    }
    // The list as drawn.
    static QImage drawn()
    {
        box()->viewport()->repaint();
        return box()->viewport()->grab().toImage();
    }
};

// Three of four thumbnails chosen: 4 stars, then reject, unmark, a yellow
// label, each on all three in one step; Undo gives each file back the marks
// it had, different ones per file; the fourth is never touched.
TEST_F(ThumbMarksTest, KeysMarkTheChosenPicturesAndUndoRestoresEach)
{
    const QString dir = folder("Trip"); // outside the library's folders
    const QStringList files = photos(dir, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    ASSERT_TRUE(catalog::writeMarks(files[0], marks(2, "Red")));
    ASSERT_TRUE(catalog::writeMarks(files[1], marks(0, {}, true)));
    ASSERT_TRUE(catalog::writeMarks(files[3], marks(1)));
    const QByteArray pixelsBefore = [&] {
        QImage i(files[0]);
        return QByteArray(reinterpret_cast<const char *>(i.constBits()), i.sizeInBytes());
    }();
    list(dir);
    ASSERT_EQ(box()->count(), 4);
    choose({0, 1, 2});

    press(Qt::Key_4);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(readMarks(files[i]).rating, 4);
        EXPECT_EQ(shown(i).rating, 4);
        EXPECT_TRUE(box()->rowIndex(i).data(Qt::AccessibleDescriptionRole).toString().startsWith("4 stars"));
    }
    EXPECT_EQ(readMarks(files[0]).label, "Red"); // stars alone changed
    EXPECT_TRUE(readMarks(files[1]).picked);
    EXPECT_EQ(readMarks(files[3]), marks(1));
    // Files outside the library's folders are in the catalogue once marked.
    EXPECT_TRUE(models().catalog.record(files[2]).has_value());
    QImage after(files[0]);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(after.constBits()), after.sizeInBytes()), pixelsBefore);

    press(Qt::Key_X);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(readMarks(files[i]).rating, catalog::kRejected);
        EXPECT_FALSE(readMarks(files[i]).picked);
        EXPECT_EQ(shown(i).rating, -1);
    }
    press(Qt::Key_U);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(readMarks(files[i]).rating, 0);
        EXPECT_EQ(shown(i).rating, 0);
    }
    press(Qt::Key_7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(readMarks(files[i]).label, "Yellow");
        EXPECT_EQ(shown(i).label, "Yellow");
    }
    EXPECT_EQ(readMarks(files[3]), marks(1));

    // Undo, step by step, back to what each file had at first: by Ctrl+Z
    // on the list and by the toolbar's Undo of this tab.
    press(Qt::Key_Z, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(readMarks(files[i]).label.isEmpty() || i == 0) << i;
    EXPECT_EQ(readMarks(files[0]).label, "Red");
    QToolButton *undo = mainControl("UndoBtn");
    ASSERT_TRUE(undo);
    EXPECT_TRUE(undo->isEnabled());
    undo->click(); // the unmark
    settle();
    undo->click(); // the reject
    settle();
    press(Qt::Key_Z, Qt::ControlModifier); // the 4 stars
    EXPECT_EQ(readMarks(files[0]), marks(2, "Red"));
    EXPECT_EQ(readMarks(files[1]), marks(0, {}, true));
    EXPECT_EQ(readMarks(files[2]), Marks());
    EXPECT_EQ(readMarks(files[3]), marks(1));
    EXPECT_EQ(shown(0), (ThumbMarks{2, false, "Red"}));
    EXPECT_EQ(shown(1), (ThumbMarks{0, true, {}}));
    EXPECT_TRUE(shown(2).empty());
    EXPECT_FALSE(Orvane1->Thumbs->Marking->canUndo());
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(dialogs->count("warning"), 0);
}

TEST_F(ThumbMarksTest, KeysForEveryMark)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool taken;
        std::optional<int> rating;
        std::optional<QString> label;
        std::optional<bool> picked;
        bool unmark;
    };
    const Case cases[] = {
        {Qt::Key_0, {}, true, 0, {}, {}, false},
        {Qt::Key_5, {}, true, 5, {}, {}, false},
        {Qt::Key_3, Qt::KeypadModifier, true, 3, {}, {}, false},
        {Qt::Key_6, {}, true, {}, QString("Red"), {}, false},
        {Qt::Key_7, {}, true, {}, QString("Yellow"), {}, false},
        {Qt::Key_8, {}, true, {}, QString("Green"), {}, false},
        {Qt::Key_9, {}, true, {}, QString("Blue"), {}, false},
        {Qt::Key_P, {}, true, {}, {}, true, false},
        {Qt::Key_X, {}, true, catalog::kRejected, {}, {}, false},
        {Qt::Key_U, {}, true, {}, {}, {}, true},
        {Qt::Key_P, Qt::ShiftModifier, true, {}, {}, true, false},
        {Qt::Key_4, Qt::ControlModifier, false, {}, {}, {}, false},
        {Qt::Key_X, Qt::AltModifier, false, {}, {}, {}, false},
        {Qt::Key_A, {}, false, {}, {}, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        const auto change = ThumbMarking::changeForKey(c.key, c.modifiers & ~Qt::KeypadModifier);
        ASSERT_EQ(change.has_value(), c.taken);
        if (!change)
            continue;
        EXPECT_EQ(change->rating, c.rating);
        EXPECT_EQ(change->label, c.label);
        EXPECT_EQ(change->picked, c.picked);
        EXPECT_EQ(change->unmark, c.unmark);
    }
}

// The mouse's way: the context menu's Rating, Label, Pick and Reject on
// two chosen thumbnails; its Undo; the menu opens on a right click.
TEST_F(ThumbMarksTest, ContextMenuMarksTheChosenPictures)
{
    const QString dir = folder("Menu");
    const QStringList files = photos(dir, {"one.jpg", "two.jpg", "three.jpg"});
    list(dir);
    choose({1, 2});
    for (const char *name : {"MarkRating3", "MarkLabelGreen", "MarkPick"}) {
        QAction *a = menuAction(name);
        ASSERT_TRUE(a) << name;
        Orvane1->Thumbs->Marking->menu()->popup(QPoint(10, 10)); // the entries follow the choice when shown
        Orvane1->Thumbs->Marking->menu()->hide();
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        settle();
    }
    for (int i : {1, 2}) {
        EXPECT_EQ(readMarks(files[i]), marks(3, "Green", true));
        EXPECT_EQ(shown(i), (ThumbMarks{3, true, "Green"}));
    }
    EXPECT_TRUE(readMarks(files[0]).empty());
    menuAction("MarkReject")->trigger();
    settle();
    EXPECT_EQ(readMarks(files[1]), marks(catalog::kRejected, "Green"));
    ASSERT_TRUE(menuAction("MarkUndo"));
    menuAction("MarkUndo")->trigger();
    settle();
    EXPECT_EQ(readMarks(files[2]), marks(3, "Green", true));
    // The status bar's menu button offers the same menu on this tab.
    EXPECT_EQ(Orvane1->Thumbs->menu(), Orvane1->Thumbs->Marking->menu());

    // A right click on a thumbnail opens the menu there.
    const QRect cell = cellRect(0);
    QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, cell.center());
    QSignalSpy asked(box(), &QWidget::customContextMenuRequested);
    QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(), box()->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(box()->viewport(), &event);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(waitFor([] { return Orvane1->Thumbs->Marking->menu()->isVisible(); }, 3000));
    Orvane1->Thumbs->Marking->menu()->hide();
    EXPECT_EQ(Orvane1->Thumbs->Marking->chosenFiles(), QStringList{files[0]});
}

// A read-only picture gets its marks in a sidecar (the picture's bytes
// unchanged); a file gone since it was listed is named in a message and
// the others are still marked.
TEST_F(ThumbMarksTest, ReadOnlyPictureGetsASidecarAndAGoneFileIsNamed)
{
    const QString dir = folder("Locked");
    const QStringList files = photos(dir, {"locked.jpg", "gone.jpg", "open.jpg"});
    list(dir);
    ASSERT_EQ(::chmod(QFile::encodeName(files[0]).constData(), 0444), 0);
    QFile f(files[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    ASSERT_TRUE(QFile::remove(files[1]));
    choose({0, 1, 2});
    press(Qt::Key_5);
    EXPECT_TRUE(QFileInfo::exists(files[0] + ".xmp"));
    EXPECT_EQ(readMarks(files[0]).rating, 5);
    EXPECT_EQ(shown(int(listedTags().indexOf(files[0]))).rating, 5);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    EXPECT_EQ(readMarks(files[2]).rating, 5);
    EXPECT_FALSE(QFileInfo::exists(files[2] + ".xmp"));
    ASSERT_EQ(dialogs->count("warning"), 1);
    const QString text = dialogs->last("warning")->text;
    EXPECT_TRUE(text.contains(files[1])) << text.toStdString();
    EXPECT_FALSE(text.contains(files[0]));
    ::chmod(QFile::encodeName(files[0]).constData(), 0644);
}

// Two pictures of the same name in two folders, listed together (an
// album), marked differently: each keeps its own marks.
TEST_F(ThumbMarksTest, SameNameInTwoFoldersKeepsItsOwnMarks)
{
    const QString first = folder("Summer"), second = folder("Winter");
    const QString a = photos(first, {"IMG_0001.jpg"}).first(), b = photos(second, {"IMG_0001.jpg"}).first();
    Orvane1->Thumbs->ListThumbnailFiles({a, b}, "Two folders");
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    ASSERT_EQ(box()->count(), 2);
    choose({0});
    press(Qt::Key_2);
    choose({1});
    press(Qt::Key_5);
    press(Qt::Key_9);
    EXPECT_EQ(readMarks(a), marks(2));
    EXPECT_EQ(readMarks(b), marks(5, "Blue"));
    EXPECT_EQ(shown(0), (ThumbMarks{2, false, {}}));
    EXPECT_EQ(shown(1), (ThumbMarks{5, false, "Blue"}));
}

// Albums name their pictures to the library (searched by album name);
// pictures marked outside the library's folders keep their rows when the
// albums change.
TEST_F(ThumbMarksTest, AlbumReferencesKeptAndMarkedPicturesOutsideStay)
{
    const QString dir = folder("Loose");
    const QStringList files = photos(dir, {"in-album.jpg", "marked.jpg"});
    list(dir);
    choose({1});
    press(Qt::Key_3);
    ASSERT_EQ(shown(1).rating, 3);

    QSignalSpy finished(&models().catalog, &models::CatalogModel::indexFinished);
    organizer::RecordDetails header;
    header.recordType = " A";
    header.name = "Seaside";
    header.lastUpdated = "20261213";
    models().albums.saveRecord("Seaside", header);
    ASSERT_TRUE(models().albums.albumNames().contains("Seaside"));
    ASSERT_TRUE(models().albums.addEntry("DA", files[0], "Seaside", QString(), "High", "Family", "20261213"));
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty() && !models().catalog.indexing(); }));
    QCoreApplication::processEvents();
    const auto inAlbum = models().catalog.record(files[0]);
    ASSERT_TRUE(inAlbum.has_value());
    EXPECT_EQ(inAlbum->albums, QStringList{"Seaside"});
    catalog::Query q;
    q.words = "seas";
    EXPECT_EQ(models().catalog.search(q), QStringList{QDir::cleanPath(files[0])});
    // The marked picture outside the library's folders is still found and shown.
    EXPECT_TRUE(models().catalog.record(files[1]).has_value());
    EXPECT_EQ(shown(1).rating, 3);

    // The album deleted: its picture leaves the library, the marked one stays.
    finished.clear();
    models().albums.deleteList(" A", "Seaside");
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty() && !models().catalog.indexing(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(models().catalog.record(files[0]).has_value());
    EXPECT_TRUE(models().catalog.record(files[1]).has_value());
    EXPECT_EQ(shown(1).rating, 3);
}

// No library (it is opened after the first paint, or could not be): the
// marks are still written into the files, and undone.
class ThumbMarksWithoutLibrary : public ThumbMarksTest {
protected:
    void SetUp() override
    {
        BrowseFixture::SetUp();
        createWindows();
        Orvane1->setActiveTab(MainTab::ThumbNails);
    }
};

TEST_F(ThumbMarksWithoutLibrary, MarksStillGoIntoTheFiles)
{
    ASSERT_FALSE(models().catalog.isOpen());
    const QString dir = folder("NoLibrary");
    const QStringList files = photos(dir, {"a.jpg", "b.jpg"});
    list(dir);
    choose({0, 1});
    press(Qt::Key_4);
    press(Qt::Key_8);
    EXPECT_EQ(readMarks(files[0]), marks(4, "Green"));
    EXPECT_EQ(readMarks(files[1]), marks(4, "Green"));
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(readMarks(files[0]).empty());
    EXPECT_TRUE(readMarks(files[1]).empty());
    EXPECT_EQ(dialogs->count("warning"), 0);
}

// The overlay is drawn over the picture's lower left only, in the list's
// ink, and nothing is drawn for an unmarked picture.
TEST_F(ThumbMarksTest, OverlayDrawnOnlyWhereMarked)
{
    const QString dir = folder("Drawn");
    photos(dir, {"x.jpg", "y.jpg"});
    list(dir);
    const QImage plain = drawn();
    box()->thumbs()->setPictureMarks(0, ThumbMarks{5, true, "Red"});
    const QImage marked = drawn();
    const QRect place = box()->pictureRect(0);
    QRect plate;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != marked.pixel(x, y))
                plate |= QRect(x, y, 1, 1);
    ASSERT_FALSE(plate.isEmpty());
    EXPECT_TRUE(place.contains(plate)) << "outside the picture's place";
    EXPECT_GT(plate.top(), place.center().y()); // along the bottom
    EXPECT_LE(plate.height(), 16);
    EXPECT_GE(plate.width(), 70); // a flag, five stars and a dot
    // Stars in the list's text colour on its base colour.
    const QColor ink = box()->palette().color(QPalette::Text);
    int inked = 0;
    for (int y = plate.top(); y <= plate.bottom(); ++y)
        for (int x = plate.left(); x <= plate.right(); ++x) {
            const QColor c = marked.pixelColor(x, y);
            inked += qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) + qAbs(c.blue() - ink.blue()) < 40;
        }
    EXPECT_GT(inked, 60);
    // Unmarked again: drawn as before.
    box()->thumbs()->setPictureMarks(0, {});
    EXPECT_EQ(drawn(), plain);
}

// Marks set by orvane-tool into the same library while the window is open
// show after the rescan that comes when the program is brought to the front.
TEST_F(ThumbMarksTest, MarksSetByTheToolShowAfterTheNextRescan)
{
    const QString dir = folder("Kept");
    const QStringList files = photos(dir, {"p.jpg", "q.jpg"});
    QSignalSpy finished(&models().catalog, &models::CatalogModel::indexFinished);
    models().catalog.index({dir});
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    list(dir);
    EXPECT_TRUE(shown(1).empty());

    QProcess tool;
    tool.start(QStringLiteral(ORVANE_TOOL_PATH),
               {"library", "set", "--root", root(), "--rating", "3", "--label", "Purple", files[1]});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // Another program's change of the file itself (exiftool, another viewer).
    ASSERT_TRUE(catalog::writeMarks(files[0], marks(1)));

    finished.clear();
    models().catalog.rescanOnFocus();
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(1), (ThumbMarks{3, false, "Purple"}));
    EXPECT_EQ(shown(0), (ThumbMarks{1, false, {}}));
}

// "Find similar pictures" on one chosen thumbnail opens the review of
// copies with that picture first and its copy beside it; "Find duplicates"
// groups the library. Neither is offered for two chosen pictures.
TEST_F(ThumbMarksTest, SimilarPicturesAndDuplicatesFromTheContextMenu)
{
    const QString dir = folder("Copies");
    const QStringList files = photos(dir, {"a.jpg", "b.jpg"});
    ASSERT_TRUE(QFile::copy(files[0], in(dir, "a copy.jpg")));
    QSignalSpy finished(&models().catalog, &models::CatalogModel::indexFinished);
    models().catalog.index({dir});
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    list(dir);
    QMenu *menu = Orvane1->Thumbs->Marking->menu();
    QAction *similar = menu->findChild<QAction *>("FindSimilar");
    QAction *copies = menu->findChild<QAction *>("FindDuplicates");
    ASSERT_TRUE(similar && copies);
    const auto shownMenu = [menu] {
        menu->popup(QPoint(10, 10)); // the entries follow the choice when shown
        menu->hide();
    };
    choose({0, 1});
    shownMenu();
    EXPECT_FALSE(similar->isEnabled());
    EXPECT_TRUE(copies->isEnabled());

    choose({0});
    const QString chosen = Orvane1->Thumbs->Marking->chosenFiles().value(0);
    shownMenu();
    ASSERT_TRUE(similar->isEnabled());
    similar->trigger();
    auto *review = findWindow<duplicates::DuplicatesWindow>();
    ASSERT_TRUE(review);
    EXPECT_TRUE(review->isVisible());
    QSignalSpy grouped(review, &duplicates::DuplicatesWindow::groupingFinished);
    ASSERT_TRUE(waitFor([&] { return !grouped.isEmpty(); }, 60000));
    ASSERT_EQ(review->groups().size(), 1);
    EXPECT_EQ(review->groups()[0].members.front().path, QDir::cleanPath(chosen));
    EXPECT_GE(review->groups()[0].members.size(), 2);

    // The same window, asked again: every group of the library.
    grouped.clear();
    copies->trigger();
    EXPECT_EQ(findWindow<duplicates::DuplicatesWindow>(), review);
    ASSERT_TRUE(waitFor([&] { return !grouped.isEmpty(); }, 60000));
    ASSERT_FALSE(review->groups().isEmpty());
    review->close();
}

// The status bar while the library indexes: the count read of the count
// found, with Cancel; gone when the index ends. Cancel stops the index.
TEST_F(ThumbMarksTest, IndexingProgressAndCancelInTheStatusBar)
{
    auto *status = Orvane1->findChild<LibraryStatus *>("LibraryStatus");
    ASSERT_TRUE(status);
    EXPECT_FALSE(status->isVisible());
    const QLocale before;
    for (const QLocale &l : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(l);
        EXPECT_EQ(LibraryStatus::indexText(1234, 5000, 5000), "Indexing pictures: 1,234 of 5,000");
        EXPECT_EQ(LibraryStatus::indexText(0, 0, 1500), "Looking for pictures: 1,500 found");
    }
    QLocale::setDefault(before);

    const QString dir = folder("Many");
    for (int i = 0; i < 200; ++i)
        photoLike(64, 48, i).save(in(dir, QString("p%1.jpg").arg(i)), "JPEG", 80);
    QSignalSpy finished(&models().catalog, &models::CatalogModel::indexFinished);
    // Asked and cancelled at once: the job ends cancelled, having read nothing.
    models().catalog.index({dir});
    emit models().catalog.indexProgress(0, 200, 200); // as the job's first report
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), "Indexing pictures: 0 of 200");
    EXPECT_TRUE(status->cancelButton()->isVisible());
    EXPECT_EQ(status->cancelButton()->accessibleName(), "Cancel indexing");
    status->cancelButton()->click();
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    EXPECT_TRUE(finished.first().first().value<catalog::IndexResult>().cancelled);
    EXPECT_FALSE(status->isVisible());

    // A whole index: gone at its end, every picture in the library.
    finished.clear();
    models().catalog.index({dir});
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(status->isVisible());
    EXPECT_EQ(models().catalog.catalogue().count(), 200);

    // A long change of marks shows its progress (no Cancel: it is short
    // and each file is written whole), a short one does not.
    emit models().catalog.marksProgress(5, 100);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), "Writing marks: 5 of 100");
    EXPECT_FALSE(status->cancelButton()->isVisible());
    emit models().catalog.marksProgress(100, 100);
    EXPECT_FALSE(status->isVisible());
    emit models().catalog.marksProgress(1, 3);
    EXPECT_FALSE(status->isVisible());
}

// The Options window lists the library's folders; Add indexes a folder,
// Remove (once confirmed) drops it; the pictures stay.
TEST_F(ThumbMarksTest, LibraryFoldersInTheOptionsWindow)
{
    ASSERT_TRUE(SetOptn1);
    const QString dir = folder("Added");
    const QStringList files = photos(dir, {"k.jpg"});
    EXPECT_FALSE(SetOptn1->LibraryRemoveBtn->isEnabled());
    QSignalSpy finished(&models().catalog, &models::CatalogModel::indexFinished);
    dialogs->openNext({in(dir, "a")});
    SetOptn1->LibraryAddBtn->click();
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    QCoreApplication::processEvents();
    const QString clean = QDir::cleanPath(dir);
    EXPECT_TRUE(models().catalog.keptFolders().contains(clean));
    EXPECT_TRUE(SetOptn1->libraryFolders().contains(clean));
    EXPECT_TRUE(models().catalog.record(files[0]).has_value());
    EXPECT_EQ(SetOptn1->LibraryFolders->accessibleName(), "Library folders");
    // The choice is kept in Settings.ini, not only in the catalogue.
    const auto chosen = [] { return ReadProgramSettings(SetOptn1->SettingsFilePath()).settings; };
    EXPECT_TRUE(chosen().libraryFoldersChosen);
    EXPECT_TRUE(chosen().libraryFolders.contains(clean));

    const auto rows = SetOptn1->LibraryFolders->findItems(QDir::toNativeSeparators(clean), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    SetOptn1->LibraryFolders->setCurrentItem(rows.first());
    EXPECT_TRUE(SetOptn1->LibraryRemoveBtn->isEnabled());
    SetOptn1->LibraryRemoveBtn->click(); // answered No
    EXPECT_TRUE(SetOptn1->libraryFolders().contains(clean));
    dialogs->yesNoAnswers.push_back(true);
    finished.clear();
    SetOptn1->LibraryRemoveBtn->click();
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(models().catalog.keptFolders().contains(clean));
    EXPECT_FALSE(SetOptn1->libraryFolders().contains(clean));
    EXPECT_FALSE(models().catalog.record(files[0]).has_value());
    EXPECT_TRUE(QFileInfo::exists(files[0]));
    EXPECT_TRUE(chosen().libraryFoldersChosen);
    EXPECT_FALSE(chosen().libraryFolders.contains(clean));
}

} // namespace
