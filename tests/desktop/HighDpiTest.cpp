// The main window at a high scale factor (QT_SCALE_FACTOR 1.5 or 2, set by
// ctest) on a real X server: the window renders at device resolution, icons
// and thumbnails have pixels for it, and a rectangle dragged with the real
// pointer lands on the same picture pixels as at factor 1.
// The controls are found by their object names, as an outside driver would.
// With ORVANE_SCREENSHOT_DIR set the shots are kept (docs/screenshots).
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "browse/ThumbListModel.h"
#include "core/TOrvane1.h"
#include "widgets/ImageControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>

using namespace orvane::testing;

namespace {

// The window points of the drag, and the logical size of the window.
const QPoint kDragFrom(100, 100);
const QPoint kDragTo(150, 120);
const QSize kWindowSize(1180, 760);
const char *const kResultVariable = "ORVANE_HIDPI_DRAG_RESULT";

qreal requestedFactor()
{
    bool ok = false;
    const qreal f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && f > 0 ? f : 1.0;
}

QString factorName(qreal factor) { return QString::number(factor); }

// A photo-like picture: sky over a hill with a sun, smooth so that any drawn
// pixel shows; variant turns the colours (time of day) and the hill.
QImage photo(int width, int height, int variant = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    const int skyHue = (205 + variant * 37) % 360, hillHue = (110 + variant * 23) % 360;
    const QPointF sun(width * (0.2 + 0.12 * variant), height * 0.25);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool hill = y > height * 2 / 3 - 30 * std::sin(x / 80.0 + variant);
            QColor c;
            if (hill)
                c = QColor::fromHsv(hillHue, 150, 90 + 100 * y / height);
            else if (std::hypot(x - sun.x(), y - sun.y()) < height / 10.0)
                c = QColor(255, 214, 90);
            else
                c = QColor::fromHsv(skyHue, 60 + 120 * y / height, 240);
            image.setPixel(x, y, c.rgb());
        }
    return image;
}

struct ProcessResult {
    int exitCode = -1;
    QString output;
};

ProcessResult run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    ProcessResult r;
    if (!p.waitForStarted(10000) || !p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        r.output = program + ": " + p.errorString();
        return r;
    }
    r.output = QString::fromLocal8Bit(p.readAll());
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

void settle(int rounds = 10)
{
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}

bool chooseTab(QWidget *window, const char *tabWidget, const QString &text)
{
    auto *tabs = window->findChild<QTabWidget *>(tabWidget);
    if (!tabs)
        return false;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == text) {
            tabs->setCurrentIndex(i);
            return true;
        }
    return false;
}

class HighDpiTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (!onXServer())
            GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        factor = requestedFactor();
    }

    // Starts the program as "Open with" does: the picture as the last
    // argument; the main window alone on the screen at the top left.
    void start(const QStringList &arguments = {"orvane"})
    {
        createWindows(arguments);
        Orvane1->QKSTRTNO_FLG = true;
        showMain();
        Orvane1->move(0, 0);
        Orvane1->resize(kWindowSize);
        settle();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != Orvane1 && top->isVisible())
                top->hide();
        settle();
    }

    QWidget *window() const { return Orvane1; }
    template <typename T> T *control(const char *name) const { return window()->findChild<T *>(name); }

    // Drags with the X server's pointer (XTEST through xdotool), so the
    // events come in device pixels as a mouse's do: window point p is device
    // pixel window origin + p × factor.
    void dragWithPointer(QPoint from, QPoint to)
    {
        const ProcessResult geometry = run("xdotool", {"getwindowgeometry", "--shell", QString::number(window()->winId())});
        ASSERT_EQ(geometry.exitCode, 0) << geometry.output.toStdString();
        QMap<QString, int> g;
        for (const QString &line : geometry.output.split('\n', Qt::SkipEmptyParts)) {
            const QStringList kv = line.split('=');
            if (kv.size() == 2)
                g.insert(kv[0], kv[1].toInt());
        }
        // The window covers its logical size times the factor in device pixels.
        EXPECT_NEAR(g.value("WIDTH"), kWindowSize.width() * factor, 1.0);
        EXPECT_NEAR(g.value("HEIGHT"), kWindowSize.height() * factor, 1.0);
        const auto device = [&](QPoint p) {
            return QStringList{QString::number(g.value("X") + qRound(p.x() * factor)),
                               QString::number(g.value("Y") + qRound(p.y() * factor))};
        };
        const QPoint mid = (from + to) / 2;
        QStringList args{"mousemove", "--sync"};
        args << device(from) << "mousedown" << "1"
             << "mousemove" << "--sync" << device(mid) << "mousemove" << "--sync" << device(to) << "mouseup" << "1";
        const ProcessResult drag = run("xdotool", args);
        ASSERT_EQ(drag.exitCode, 0) << drag.output.toStdString();
        settle(20);
    }

    // Opens a photo on the Edit tab's Draw sub-tab, chooses the rectangle
    // tool and drags it between the window points; returns the picture.
    QImage drawRectangle(QImage *before)
    {
        const QString path = rootFile("hill.png");
        if (!photo(520, 380).save(path)) {
            ADD_FAILURE() << "cannot write " << path.toStdString();
            return {};
        }
        start({"orvane", path});
        auto *image = control<TImage>("Image1");
        if (!image || !chooseTab(window(), "TabControl1", "Edit") || !chooseTab(window(), "TabControl2", "Draw")) {
            ADD_FAILURE() << "no picture Image1, or no Edit tab with a Draw sub-tab";
            return {};
        }
        settle();
        *before = image->Bitmap();
        if (auto *pen = control<QSlider>("TrackBar2"))
            pen->setValue(3);
        auto *tool = control<QToolButton>("TDRect");
        if (!tool) {
            ADD_FAILURE() << "no rectangle tool TDRect";
            return {};
        }
        tool->click();
        settle();
        // The drag's window points lie on the shown picture.
        const QPointF a = image->toBitmap(image->mapFrom(window(), kDragFrom));
        const QPointF b = image->toBitmap(image->mapFrom(window(), kDragTo));
        expectedBox = QRectF(a, b).normalized();
        EXPECT_TRUE(QRectF(before->rect()).contains(expectedBox)) << "the drag misses the picture";
        dragWithPointer(kDragFrom, kDragTo);
        return image->Bitmap();
    }

    qreal factor = 1.0;
    QRectF expectedBox; // picture pixels under the drag's window points
};

// Bounding box of the pixels that differ between two pictures.
QRect changedBox(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int r = 0; r < qMin(x.height(), y.height()); ++r)
        for (int c = 0; c < qMin(x.width(), y.width()); ++c)
            if (x.pixel(c, r) != y.pixel(c, r))
                box |= QRect(c, r, 1, 1);
    return box;
}

TEST_F(HighDpiTest, MainWindowRendersAtDeviceResolution)
{
    // A folder of photos as thumbnails, then the Edit tab with one of them.
    QDir().mkpath(rootFile("Pictures"));
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(photo(640, 480, i).save(rootFile(QString("Pictures/photo%1.jpg").arg(i))));
    }
    start();
    ASSERT_DOUBLE_EQ(window()->devicePixelRatioF(), factor) << "QT_SCALE_FACTOR is not in force";
    ASSERT_TRUE(chooseTab(window(), "TabControl1", "ThumbNails"));
    QSignalSpy listed(Orvane1->Thumbs, &ThumbsArea::thumbnailsListed);
    Orvane1->SETFOLDER = rootFile("Pictures") + "/";
    Orvane1->Thumbs->LoadThumbNails();
    ASSERT_TRUE(listed.count() > 0 || listed.wait(30000));
    settle();

    const QImage thumbs = shootWindow(window(), "main-thumbnails-scale-" + factorName(factor));
    EXPECT_NEAR(thumbs.width(), kWindowSize.width() * factor, 1.0);
    EXPECT_NEAR(thumbs.height(), kWindowSize.height() * factor, 1.0);
    EXPECT_GT(distinctColours(thumbs), 40);

    // Each thumbnail holds pixels for the device resolution of its place,
    // so it is drawn scaled down, never up.
    ThumbListView *list = Orvane1->Thumbs->ListBox7;
    ASSERT_EQ(list->count(), 6);
    for (int row = 0; row < list->count(); ++row) {
        const QSize shown = list->pictureRect(row).size() * factor;
        const QSize pixels = list->thumbs()->picture(row).size();
        EXPECT_GE(qMax(pixels.width(), pixels.height()), qMax(shown.width(), shown.height()) - 1)
            << "a " << pixels.width() << "x" << pixels.height() << " thumbnail shown on " << shown.width() << "x"
            << shown.height() << " device pixels";
    }

    const QString path = rootFile("Pictures/photo0.jpg");
    closeWindows();
    start({"orvane", path});
    ASSERT_TRUE(chooseTab(window(), "TabControl1", "Edit"));
    settle();
    const QImage edit = shootWindow(window(), "main-edit-scale-" + factorName(factor));
    EXPECT_NEAR(edit.width(), kWindowSize.width() * factor, 1.0);
    EXPECT_GT(distinctColours(edit), 40);
}

// Every icon of the main window (buttons, combo and list items, tabs) has a
// pixmap for the device resolution: at the factor it is as many times larger
// as at factor 1, so it is not stretched (blurred) on screen.
TEST_F(HighDpiTest, IconsHavePixelsForTheDeviceResolution)
{
    start();
    QStringList blurry;
    int checked = 0;
    const auto check = [&](const QIcon &icon, QSize size, const QString &what) {
        if (icon.isNull() || size.isEmpty())
            return;
        ++checked;
        const QSize one = icon.pixmap(size, 1.0).size();
        const QSize device = icon.pixmap(size, factor).size();
        if (device.width() < qFloor(one.width() * factor) || device.height() < qFloor(one.height() * factor))
            blurry << QString("%1 (%2x%3 pixels for %4x%5 device pixels)")
                          .arg(what)
                          .arg(device.width())
                          .arg(device.height())
                          .arg(qRound(one.width() * factor))
                          .arg(qRound(one.height() * factor));
    };
    for (QAbstractButton *b : window()->findChildren<QAbstractButton *>())
        check(b->icon(), b->iconSize(), "button " + b->objectName());
    for (QComboBox *c : window()->findChildren<QComboBox *>())
        for (int i = 0; i < c->count(); ++i)
            check(c->itemIcon(i), c->iconSize(), QString("%1 item %2").arg(c->objectName()).arg(i));
    for (QListWidget *l : window()->findChildren<QListWidget *>())
        for (int i = 0; i < l->count(); ++i)
            check(l->item(i)->icon(), l->iconSize(), QString("%1 item %2").arg(l->objectName()).arg(i));
    for (QTabBar *t : window()->findChildren<QTabBar *>())
        for (int i = 0; i < t->count(); ++i)
            check(t->tabIcon(i), t->iconSize(), "tab " + t->tabText(i));
    ASSERT_GT(checked, 0) << "no icons found in the main window";
    EXPECT_TRUE(blurry.isEmpty()) << "icons stretched at scale factor " << factor << ":\n  "
                                  << blurry.join("\n  ").toStdString();
}

// The reference run: the same drag at factor 1, in a copy of this program
// started by the test below; it writes the drawn picture to a file.
TEST_F(HighDpiTest, DISABLED_DrawRectangleForTheReference)
{
    const QString out = qEnvironmentVariable(kResultVariable);
    ASSERT_FALSE(out.isEmpty());
    QImage before;
    const QImage after = drawRectangle(&before);
    ASSERT_FALSE(after.isNull());
    ASSERT_TRUE(after.save(out, "PNG"));
}

TEST_F(HighDpiTest, DraggedRectangleLandsOnTheSamePicturePixelsAsAtFactorOne)
{
    // Factor 1 first, in a separate process on the same X server.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString referencePath = dir.filePath("reference.png");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", "1");
    env.insert(kResultVariable, referencePath);
    const ProcessResult reference = run(QCoreApplication::applicationFilePath(),
                              {"--gtest_also_run_disabled_tests", "--gtest_color=no",
                               "--gtest_filter=HighDpiTest.DISABLED_DrawRectangleForTheReference"},
                              env);
    ASSERT_EQ(reference.exitCode, 0) << reference.output.toStdString();
    const QImage atOne(referencePath);
    ASSERT_FALSE(atOne.isNull());

    QImage before;
    const QImage here = drawRectangle(&before);
    ASSERT_FALSE(here.isNull());

    // Both runs drew the rectangle's outline around the picture pixels under
    // the drag's window points (the pen is 3 pixels wide).
    for (const auto &[name, picture] : {std::pair{"factor 1", atOne}, std::pair{"this factor", here}}) {
        const QRect box = changedBox(before, picture);
        ASSERT_FALSE(box.isEmpty()) << name << ": nothing was drawn";
        const QRectF slack = expectedBox.adjusted(-4, -4, 4, 4);
        EXPECT_TRUE(slack.contains(QRectF(box))) << name << ": drawn at " << box.x() << "," << box.y() << " "
                                                 << box.width() << "x" << box.height() << ", the drag covers "
                                                 << expectedBox.x() << "," << expectedBox.y() << " "
                                                 << expectedBox.width() << "x" << expectedBox.height();
    }
    const QRect a = changedBox(before, atOne), b = changedBox(before, here);
    EXPECT_EQ(a, b) << "factor 1 drew at " << a.x() << "," << a.y() << " " << a.width() << "x" << a.height()
                    << ", factor " << factor << " at " << b.x() << "," << b.y() << " " << b.width() << "x"
                    << b.height();
    EXPECT_EQ(atOne.convertToFormat(QImage::Format_RGB32), here.convertToFormat(QImage::Format_RGB32))
        << "the pictures differ";
}

} // namespace
