// The select window under a real X server with albums and their pictures,
// in a light and a dark style. With ORVANE_SCREENSHOT_DIR set the pictures
// are kept (make screenshots).
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "core/Resources.h"
#include "core/TOrvane1.h"
#include "engines/albums/OrganizerStore.h"
#include "organizer/TSelectFile1.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace orvane;
using namespace orvane::testing;

namespace {
// Empty fixture: every window, table and root folder this test uses comes from AppFixture.
class SelectFileScreenshotTest : public AppFixture {};
} // namespace

TEST_F(SelectFileScreenshotTest, SelectWindowWithAlbums)
{
    // Without an X server the test is skipped, not failed, because the steps below show real
    // windows and grab their pixels.
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    const struct {
        const char *name;
        QRgb colour; // 0: no picture
    } albums[] = {{"Holiday 2024", 0xFF2E86DE}, {"Family", 0xFFE67E22}, {"Garden in spring and summer", 0xFF27AE60},
                  {"Work", 0}, {"O'Brien's wedding", 0xFF8E44AD}};
    table::ClientDataSet &t = models().albums.store().table();
    for (const auto &a : albums) {
        t.Append();
        // The record type " A", with its leading space, marks an album; the select window lists
        // only these, and the window test shows " M", " V" and "DA" records being left out.
        t.setValue(organizer::colRecordType, " A");
        t.setValue(organizer::colName, a.name);
        if (a.colour)
            t.setValue(organizer::colPath, writePicture(rootFile(QString(a.name).remove('\'') + ".png"), 64, 64, a.colour));
        t.Post();
    }
    // Sorting by Name sets the listed order: Family, Garden in spring and summer, Holiday 2024,
    // O'Brien's wedding, Work. Row 1, chosen below, is therefore "Garden in spring and summer".
    t.setIndexFieldNames("Name");
    const struct {
        const char *style;
        const char *name;
    } shots[] = {{"Light", "select-window"}, {"Dark", "select-window-dark"}};
    for (const auto &s : shots) {
        ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + s.style + ".Style"));
        // "OO" makes the window list albums; the window test shows that "O" instead gives a
        // file-name entry and an empty list.
        Orvane1->FRMSAVE_FLG = "OO";
        TSelectFile1 *select = &Orvane1->Organizer->selectWindow();
        select->move(80, 80);
        select->show();
        // The shot is taken only after the album pictures are in, so the image holds them rather
        // than empty picture slots.
        ASSERT_TRUE(select->waitForPictures());
        select->ListBox1->setCurrentRow(1);
        const QImage shot = shootWindow(select, s.name);
        ASSERT_FALSE(shot.isNull()) << s.name;
        // More than 8 distinct colours shows that the grab holds painted content and not a blank
        // window.
        EXPECT_GT(distinctColours(shot), 8) << s.name;
        EXPECT_EQ(select->ListBox1->count(), 5);
        EXPECT_TRUE(select->OKBtn->isVisible());
        select->close();
    }
    // The application's style sheet is reset so the last style applied here does not carry into
    // later tests.
    qApp->setStyleSheet(QString());
}
