// The Batch tab in each mode under a real X server, with photos in the list,
// in the start style and a dark one; and the tab during a run (progress bar
// and Cancel in the status bar). With ORVANE_SCREENSHOT_DIR set the pictures
// are kept (make screenshots).
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "core/Resources.h"
#include "core/TOrvane1.h"
#include "widgets/ImageControl.h"
#include "widgets/TrackBar.h"
#include "engines/codec/Codec.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRadialGradient>

using namespace orvane;
using namespace orvane::testing;

namespace {

class BatchScreenshotTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (!onXServer())
            GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        createWindows();
        Orvane1->QKSTRTNO_FLG = true;
        showMain();
        Orvane1->resize(1180, 800);
        Orvane1->setActiveTab(MainTab::Batch);
        QDir(root()).mkpath("Holiday");
        QStringList files;
        for (int k = 0; k < 6; ++k)
            files << photo(rootFile(QString("Holiday/beach-%1.jpg").arg(k + 1)), k);
        Orvane1->Batch->open(files, 1);
    }
    void TearDown() override
    {
        if (Orvane1)
            Orvane1->Batch->WaitForRun();
        qApp->setStyleSheet(QString());
        AppFixture::TearDown();
    }

    // A small photo-like picture: sky, sea and a sun.
    static QString photo(const QString &path, int seed)
    {
        QImage image(640, 480, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient sky(0, 0, 0, 300);
        sky.setColorAt(0, QColor::fromHsv((200 + seed * 25) % 360, 120, 240));
        sky.setColorAt(1, QColor::fromHsv((30 + seed * 20) % 360, 90, 250));
        p.fillRect(0, 0, 640, 300, sky);
        p.fillRect(0, 300, 640, 180, QColor::fromHsv(200, 180, 150 + seed * 10));
        QRadialGradient sun(QPointF(120 + seed * 70, 120), 60);
        sun.setColorAt(0, QColor(255, 240, 180));
        sun.setColorAt(1, QColor(255, 200, 120, 0));
        p.setBrush(sun);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(120 + seed * 70, 120), 60, 60);
        p.end();
        EXPECT_TRUE(codec::encodeFile(image, path));
        return path;
    }
};

} // namespace

TEST_F(BatchScreenshotTest, EveryMode)
{
    BatchArea *b = Orvane1->Batch;
    const struct {
        QRadioButton *button;
        const char *name;
        QString location;
    } modes[] = {{b->RDBTCOPY, "copy", rootFile("Pictures")},
                 {b->RDBTMOVE, "move", rootFile("Pictures")},
                 {b->RDBTRENAME, "rename", rootFile("Pictures/Holiday.jpg")},
                 {b->RDBTSEND, "send", QString()},
                 {b->RDBTEDIT, "edit", rootFile("Pictures")},
                 {b->RDBTHTML, "html", rootFile("Album/holiday.htm")},
                 {b->RDBMERG, "merge", rootFile("Pictures/sheet.jpg")},
                 {b->RDBTCONVERT, "convert", rootFile("Pictures")}};
    for (const auto &m : modes) {
        m.button->click();
        b->Edit4->setText(m.location);
        if (m.button == b->RDBTHTML)
            b->Edit7->setText("Holiday 2026");
        const QImage shot = shootWindow(Orvane1, QString("batch-") + m.name);
        ASSERT_FALSE(shot.isNull());
        EXPECT_GT(distinctColours(shot), 50) << m.name;
        EXPECT_TRUE(b->BTOKBtn->isVisible());
        EXPECT_TRUE(b->ListBox11->isVisible());
    }
    // The merge sheet made and shown in the preview, in a dark style.
    ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + "Dark.Style"));
    b->RDBMERG->click();
    b->BTOKBtn->click();
    b->WaitForRun();
    EXPECT_EQ(b->Image5->Bitmap().size(), QSize(860, 800));
    const QImage sheet = shootWindow(Orvane1, "batch-merge-dark");
    EXPECT_GT(distinctColours(sheet), 50);
}

TEST_F(BatchScreenshotTest, ARunShowsItsProgressAndCancel)
{
    BatchArea *b = Orvane1->Batch;
    // Large photos and a strong blur, so that the run lasts while the screen is taken.
    QStringList more;
    for (int k = 0; k < 80; ++k) {
        QImage big(1600, 1200, QImage::Format_RGB32);
        big.fill(QColor::fromHsv(k * 9, 120, 200));
        const QString path = rootFile(QString("Holiday/large-%1.jpg").arg(k));
        ASSERT_TRUE(codec::encodeFile(big, path));
        more << path;
    }
    b->open(more, 1);
    b->RDBTEDIT->click();
    b->CHKBLUR->setChecked(true);
    b->TrackBar9->SetValue(10);
    b->BTOKBtn->click();
    ASSERT_TRUE(b->Running());
    EXPECT_TRUE(b->BatchProgress->isVisible());
    EXPECT_TRUE(b->BatchCancelBtn->isVisible());
    // Cancelled as soon as the screen is grabbed: writing the PNG takes long
    // enough for the run to end otherwise.
    const QImage shot = grabShownWindow(Orvane1);
    b->CancelRun();
    keepShot(shot, "batch-running");
    EXPECT_FALSE(shot.isNull());
    b->WaitForRun();
    EXPECT_TRUE(Orvane1->statusText().startsWith("Cancelled:"));
}

// The question a copy over files of the same name asks, once for the run.
TEST_F(BatchScreenshotTest, CopyOverFilesOfTheSameNameAsks)
{
    BatchArea *b = Orvane1->Batch;
    const QString target = rootFile("Pictures");
    QDir().mkpath(target);
    for (const QString &file : b->BatchFiles().mid(0, 3))
        QFile::copy(file, target + "/" + QFileInfo(file).fileName());
    b->RDBTCOPY->click();
    b->Edit4->setText(target);
    QImage shot;
    dialogs->modalActions.push_back([&](QDialog &question) {
        question.adjustSize();
        shot = shootWindow(&question, "batch-files-already-there");
        question.findChild<QPushButton *>("KeepBothBtn")->click();
    });
    b->BTOKBtn->click();
    b->WaitForRun();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(distinctColours(shot), 5);
    EXPECT_TRUE(QFile::exists(target + "/beach-1-2.jpg"));
}
