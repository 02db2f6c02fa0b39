// Start-up shows the window first: the style the options name is in force
// before the first control is made (every control polished once, with it,
// never restyled), the window is drawn before the other start-up windows are
// made and the start picture is read, a close that comes first still runs
// the show handler first, and the MultiMedia tab's photo show makes its view
// only when it shows a picture.
#include "app/AppFixture.h"
#include "app/Startup.h"
#include "app/TabAreas.h"
#include "core/OptionsStore.h"
#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "mail/MailArea.h"
#include "slideshow/SlideShowArea.h"
#include "engines/files/BoundedFiles.h"
#include "widgets/ImageControl.h"
#include "widgets/SlideSurface.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeView>

using namespace orvane;
using namespace orvane::testing;

namespace {

class StartupOrderTest : public AppFixture {
protected:
    void TearDown() override
    {
        AppFixture::TearDown();
        qApp->setStyleSheet(QString());
    }
    static QString shipped(const QString &name)
    {
        QFile f(":/styles/" + name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return PrepareStyleSheet(f.readAll()).sheet;
    }
    QString photo()
    {
        return writePicture(rootFile("start.png"), 64, 48, 0xFF20A060);
    }
};

// Counts the style changes that reach the controls of windows.
class StyleChanges : public QObject {
public:
    StyleChanges() { qApp->installEventFilter(this); }
    ~StyleChanges() override { qApp->removeEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange && watched->isWidgetType())
            ++count;
        return false;
    }
};

// Counts the paints of one window's controls.
class Paints : public QObject {
public:
    explicit Paints(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~Paints() override { qApp->removeEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window)
            ++count;
        return false;
    }

private:
    QWidget *m_window;
};

QByteArray digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// A second start, with the style stored in the options: the sheet is in
// force when the tab areas are made, and applying it restyles no control.
// (Applied after the controls were made, it sent every one of them a style
// change and had each polished twice: the largest part of a start.)
TEST_F(StartupOrderTest, TheStoredStyleIsInForceBeforeTheControlsAreMade)
{
    createWindows();
    UpdateStoredOptions(*Orvane1, {{OptionsField::Style, QStringLiteral("Blue.Style")}});
    closeWindows();
    qApp->setStyleSheet(QString());

    QString sheetWhenAreasMade;
    StyleChanges changes;
    int changesWhileMade = 0;
    models::Models shared;
    TOrvane1 window({"orvane"}, [&](TOrvane1 &w) {
        sheetWhenAreasMade = qApp->styleSheet();
        MakeTabAreas(w, shared);
        w.buildTab(MainTab::Edit); // the tab shown first, built with the window
        changesWhileMade = changes.count;
    });
    EXPECT_EQ(sheetWhenAreasMade, shipped("Blue.Style"));
    EXPECT_EQ(window.STYLE_NAME, "Blue.Style");
    EXPECT_EQ(qApp->styleSheet(), shipped("Blue.Style"));
    // Made under the sheet, the controls need no style change afterwards.
    EXPECT_LT(changes.count - changesWhileMade, 50) << "controls restyled after they were made";
}

// What the early read of the options makes of each options file: the stored
// name, or nothing; it never changes, moves or reports a file (the start-up's
// own read does that, once, as before).
TEST_F(StartupOrderTest, TheEarlyReadOfTheStyleNameLeavesEveryFileAsItIs)
{
    createWindows();
    UpdateStoredOptions(*Orvane1, {{OptionsField::Style, QStringLiteral("Gray.Style")}});
    const QString options = Orvane1->OptionsFilePath();
    closeWindows();
    const QString garbage = rootFile("garbage.cds"), empty = rootFile("empty.cds");
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?><DATAPACKET><not-a-table");
        QFile e(empty);
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    }
    const struct {
        QString file;
        QString name;
    } cases[] = {{options, "Gray.Style"}, {garbage, ""}, {empty, ""}, {rootFile("missing.cds"), ""}, {root(), ""}};
    for (const auto &c : cases) {
        const QByteArray before = digest(c.file);
        EXPECT_EQ(StoredStyleName(c.file), c.name) << c.file.toStdString();
        EXPECT_EQ(digest(c.file), before) << c.file.toStdString();
    }
    EXPECT_EQ(QDir(root()).entryList({"*.bad*"}, QDir::Files), QStringList());
}

// The program shows and draws its main window before it makes the options
// window and the others: the lists take the style's colour and the options window's
// list selects the style in force, as when every window is made first.
TEST_F(StartupOrderTest, TheOptionsWindowMadeAfterTheShowSelectsTheStyleInForce)
{
    createWindows();
    UpdateStoredOptions(*Orvane1, {{OptionsField::Style, QStringLiteral("Blue.Style")},
                                   {OptionsField::QuikStrtOff, true}});
    closeWindows();

    const QString picture = photo();
    Windows windows = CreateMainWindows({"orvane", picture});
    EXPECT_EQ(SetOptn1, nullptr);
    // As the program starts: the other windows are made once the main
    // window has been drawn, before the rest of its show handler.
    const Paints paints(Orvane1);
    int made = 0, paintsBefore = 0;
    bool pictureReadBefore = true;
    Orvane1->Upcalls.makeStartWindows = [&] {
        ++made;
        paintsBefore = paints.count;
        pictureReadBefore = !Orvane1->Editor->Image1->isEmpty() || Orvane1->CURRENT_PATH == picture;
        CreateOtherWindows(windows);
    };
    Orvane1->show();
    EXPECT_EQ(made, 0);
    QApplication::processEvents(); // the first paint, then the rest of the show handler
    EXPECT_EQ(made, 1);
    EXPECT_GT(paintsBefore, 0) << "the other windows were made before the main window was drawn";
    EXPECT_FALSE(pictureReadBefore);
    Orvane1->Editor->waitForStartPicture();
    EXPECT_EQ(Orvane1->CURRENT_PATH, picture);
    ASSERT_NE(SetOptn1, nullptr);
    ASSERT_NE(SetOptn1->ListBox1->currentItem(), nullptr);
    EXPECT_EQ(SetOptn1->ListBox1->currentItem()->text(), "Blue");
    for (QWidget *list : {static_cast<QWidget *>(Orvane1->Mail->StringGrid4),
                          static_cast<QWidget *>(Orvane1->SlideShows->TreeView2)})
        EXPECT_EQ(list->property("textColor").value<QColor>().rgba(), 0xFF7FFFD4u) << list->objectName().toStdString();
    Orvane1->close();
    EXPECT_EQ(made, 1);
    windows.clear();
}

TEST_F(StartupOrderTest, TheStyleIsInForceBeforeTheFirstShow)
{
    createWindows();
    EXPECT_EQ(qApp->styleSheet(), shipped("Air.Style"));
    showMain();
    EXPECT_EQ(qApp->styleSheet(), shipped("Air.Style"));
}

TEST_F(StartupOrderTest, AStyleChosenBetweenCreateAndShowIsTheOneShown)
{
    createWindows();
    Orvane1->STYLE_NAME = "Blue.Style";
    showMain();
    EXPECT_EQ(qApp->styleSheet(), shipped("Blue.Style"));
}

TEST_F(StartupOrderTest, TheWindowIsUpBeforeTheStartPictureIsRead)
{
    const QString picture = photo();
    createWindows({"orvane", picture});
    Orvane1->QKSTRTNO_FLG = true;
    Orvane1->show();
    EXPECT_TRUE(Orvane1->isVisible());
    EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
    QApplication::processEvents();
    Orvane1->Editor->waitForStartPicture();
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(64, 48));
    EXPECT_EQ(Orvane1->CURRENT_PATH, picture);
}

// The show handler's part that waits for the event loop ran after the close
// handler, or not at all: the start picture was never stored as the last one.
TEST_F(StartupOrderTest, ACloseBeforeTheEventLoopRanRunsTheShowHandlerFirst)
{
    const QString picture = photo();
    createWindows({"orvane", picture});
    Orvane1->QKSTRTNO_FLG = true;
    int made = 0;
    Orvane1->Upcalls.makeStartWindows = [&made] { ++made; };
    Orvane1->show();
    Orvane1->close();
    EXPECT_EQ(made, 1) << "the start-up windows are made before the close uses them";
    EXPECT_EQ(Orvane1->LASTPICTURE, picture);
    EXPECT_EQ(Orvane1->CURRENT_PATH, picture);
    // The part ran once, and the start picture it began to read is not put
    // into the closed window: the loop that follows finds nothing to do.
    Orvane1->Editor->waitForStartPicture();
    QApplication::processEvents();
    EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
}

TEST_F(StartupOrderTest, ThePhotoShowMakesItsViewWhenItFirstShowsAPicture)
{
    QWidget parent;
    const std::unique_ptr<slideshow::SlideSurface> surface = slideshow::makeSlideSurfaceOnFirstUse(&parent);
    surface->setBackground(Qt::red);
    surface->setStretch(true);
    EXPECT_EQ(parent.findChild<slideshow::CpuTransitionView *>(), nullptr);
    EXPECT_TRUE(surface->frame().isNull());
    EXPECT_TRUE(surface->settle(100)); // nothing to wait for

    QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    surface->showPicture(picture);
    const auto *view = parent.findChild<slideshow::CpuTransitionView *>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), surface->widget());
    EXPECT_TRUE(view->stretched()); // settings given before are carried over
    ASSERT_TRUE(surface->settle(5000));
    EXPECT_EQ(surface->frame().size(), QSize(40, 30));
    // Later settings go straight to the view.
    surface->setStretch(false);
    EXPECT_FALSE(view->stretched());
}
