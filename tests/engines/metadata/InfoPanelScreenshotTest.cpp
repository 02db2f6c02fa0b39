// The information panel beside the thumbnails under a real X server: a real
// photo's details, and its text readable in every style the program ships.
// With ORVANE_SCREENSHOT_DIR set the pictures are kept there.
#include "browse/windows/BrowseFixture.h"
#include "app/Screenshots.h"

#include "browse/InfoPanel.h"
#include "core/Resources.h"

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using namespace orvane;
using namespace orvane::testing;

namespace {

class InfoPanelScreenshotTest : public BrowseFixture {};

// Weighted sum with the Rec. 709 luma coefficients, giving a value from 0 to 255.
double luminance(QRgb c) { return 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c); }

// How far the text of a label stands out from its background: the largest
// luminance difference between the label's most common colour and any other.
double textContrast(QWidget *label)
{
    // Converted to RGB32 so that every pixel is one comparable QRgb key.
    const QImage shot = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double contrast = 0;
    // The largest difference from the background picks the text pixel that stands out most.
    // Example: a white background (255) with black text (0) gives 255. A label of one flat colour
    // gives 0.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        contrast = std::max(contrast, std::abs(luminance(it.key()) - luminance(background)));
    return contrast;
}

TEST_F(InfoPanelScreenshotTest, APhotosDetailsBesideTheThumbnailsInEveryStyle)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    if (QStandardPaths::findExecutable("exiftool").isEmpty())
        GTEST_SKIP() << "exiftool is needed";
    const QString dir = folder("Holiday");
    const char *names[] = {"beach", "canyon", "harbour", "lake", "meadow", "ridge"};
    // Six photos, each made with its own index, so the list has several entries around the tagged
    // one.
    for (int i = 0; i < 6; ++i)
        photoLike(1200, 800, i).save(in(dir, QString("%1.jpg").arg(names[i])), "JPEG", 90);
    const QString photo = in(dir, "harbour.jpg");
    // Writes camera, exposure, position, keywords and a caption into one photo, so the panel's
    // fields have values to show.
    QProcess tag;
    tag.start("exiftool", {"-q", "-overwrite_original", "-DateTimeOriginal=2025:06:01 19:42:10", "-Make=FUJIFILM",
                           "-Model=X-T4", "-LensModel=XF16-80mmF4 R OIS WR", "-ExposureTime=0.002", "-FNumber=5.6",
                           "-ISO=160", "-FocalLength=23", "-FocalLengthIn35mmFormat=35", "-GPSLatitude=43.2965",
                           "-GPSLatitudeRef=N", "-GPSLongitude=5.3698", "-GPSLongitudeRef=E", "-GPSAltitude=12",
                           "-XMP-dc:Subject=holiday", "-XMP-dc:Subject=Marseille", "-XMP-dc:Subject=boats",
                           "-IPTC:Caption-Abstract=The old harbour at sunset, fishing boats coming in", photo});
    ASSERT_TRUE(tag.waitForFinished(60000));
    ASSERT_EQ(tag.exitCode(), 0);

    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    Orvane1->resize(1200, 720);
    Orvane1->move(0, 0);
    // The thumbnails tab is made active before the folder is listed.
    Orvane1->setActiveTab(MainTab::ThumbNails);
    list(dir);
    ASSERT_EQ(Orvane1->Thumbs->ListBox7->count(), 6);
    InfoPanel *info = Orvane1->Thumbs->Info;
    // Finds the row whose tag is the tagged photo's path and makes it current. The panel's read is
    // then awaited before any field is checked.
    for (int i = 0; i < Orvane1->Thumbs->ListBox7->count(); ++i)
        if (Orvane1->Thumbs->ListBox7->tag(i) == photo)
            Orvane1->Thumbs->ListBox7->setCurrentRow(i);
    ASSERT_TRUE(info->waitUntilRead());
    ASSERT_EQ(info->InfoCamera->text(), "FUJIFILM X-T4");
    EXPECT_TRUE(info->isVisible());
    EXPECT_GE(info->width(), info->minimumWidth());

    const QImage shot = shootWindow(Orvane1, "thumbnails-information");
    ASSERT_FALSE(shot.isNull());
    // The panel's rectangle in window coordinates must lie inside the screenshot.
    const QRect panel(info->mapTo(Orvane1, QPoint(0, 0)), info->size());
    EXPECT_TRUE(QRect(QPoint(0, 0), shot.size()).contains(panel));
    EXPECT_GT(distinctColours(shot, panel), 8); // labels, fields and buttons, not a blank area

    // Every style the program ships: the details stay readable.
    QStringList styles;
    for (QDirIterator it(Orvane1->STYLE_PATH, {"*.Style"}, QDir::Files); it.hasNext();)
        styles << it.next();
    styles.sort();
    // Sorted for a stable order. At least 30 style files are expected in the style folder.
    ASSERT_GE(styles.size(), 30);
    for (const QString &style : styles) {
        SCOPED_TRACE(style.toStdString());
        ASSERT_TRUE(ApplyStyleFile(style));
        // Processes pending events so the new style is applied before the fields are grabbed.
        QApplication::processEvents();
        for (QWidget *field : {static_cast<QWidget *>(info->InfoCamera), static_cast<QWidget *>(info->InfoDate),
                               static_cast<QWidget *>(info->InfoExposure)})
            EXPECT_GT(textContrast(field), 90) << field->objectName().toStdString();
        // Screenshots are kept only for the Dark and Jet styles.
        if (style.endsWith("Dark.Style") || style.endsWith("Jet.Style"))
            shootWindow(Orvane1, "thumbnails-information-" + QFileInfo(style).baseName().toLower());
    }
    // Clears the application style sheet so later tests start without a style.
    qApp->setStyleSheet(QString());
}

} // namespace
