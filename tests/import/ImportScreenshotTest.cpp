// The import window under a real X server with real photographs on a
// Directory Browse camera, part imported before (greyed out). With
// ORVANE_SCREENSHOT_DIR set the picture is kept.
#include "app/AppFixture.h"
#include "app/Screenshots.h"
#include "ImportCard.h"

#include "core/TOrvane1.h"
#include "engines/import/Importer.h"
#include "import/ImportWindow.h"

#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using namespace orvane::testing;

namespace {

class ImportScreenshotTest : public AppFixture {};

TEST_F(ImportScreenshotTest, WindowWithACardPartlyImported)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    ImportCard card;
    QTemporaryDir dest;
    // May 3rd was imported before.
    {
        import::ImportStore store;
        QString error;
        ASSERT_TRUE(store.open(import::ImportStore::pathFor(root()), &error));
        auto source = import::openSource("disk:" + card.root(), &error);
        ASSERT_TRUE(source);
        const import::Listing l = import::listSource(*source, &store, {});
        QList<import::Item> may3;
        for (const import::Item &it : l.items)
            if (it.time.date() == QDate(2026, 5, 3))
                may3 << it;
        import::ImportOptions o;
        o.destination.folder = dest.path();
        ASSERT_EQ(import::importItems(*source, may3, &store, o).imported.size(), 2);
    }
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    Orvane1->Upcalls.showImport();
    auto *w = findWindow<importer::ImportWindow>();
    ASSERT_TRUE(w);
    w->DestEdit->setText(dest.path());
    QSignalSpy listed(w, &importer::ImportWindow::listed);
    w->openSource("disk:" + card.root());
    ASSERT_TRUE(listed.wait(20000));
    // The thumbnails come from the worker.
    QTest::qWait(1500);
    w->move(20, 20);
    // The last two days: new pictures and those imported before, greyed out.
    w->FilesView->scrollToBottom();
    const QImage shot = shootWindow(w, "import-window");
    EXPECT_GT(distinctColours(shot), 200);
}

} // namespace
