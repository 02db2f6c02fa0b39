// The import window, opened from the main window's toolbar, against
// libgphoto2's Directory Browse camera: the listing by day with a RAW+JPEG
// pair, "New only" greying out what came before, the preview of the
// templates, an import into an album and the library, delete-after asked
// first, and the controls' accessible names.
#include "app/AppFixture.h"
#include "ImportCard.h"

#include "core/TOrvane1.h"
#include "import/ImportWindow.h"
#include "models/Models.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;
using orvane::importer::ImportWindow;

namespace {

class ImportWindowTest : public AppFixture {
protected:
    ImportWindow *open()
    {
        createWindows();
        Orvane1->QKSTRTNO_FLG = true;
        showMain();
        // The window's import action (Ctrl+I, and the first entry of every tab's menu).
        QAction *import = Orvane1->findChild<QAction *>("ImportAction");
        EXPECT_TRUE(import && import->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_I));
        if (import)
            import->trigger();
        ImportWindow *w = findWindow<ImportWindow>();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    static void list(ImportWindow *w, const QString &spec)
    {
        QSignalSpy listed(w, &ImportWindow::listed);
        w->openSource(spec);
        ASSERT_TRUE(listed.wait(20000));
    }
    static void import(ImportWindow *w)
    {
        QSignalSpy done(w, &ImportWindow::importFinished);
        ASSERT_TRUE(w->ImportBtn->isEnabled());
        w->ImportBtn->click();
        ASSERT_TRUE(done.wait(30000));
    }
    static QStringList filesUnder(const QString &folder)
    {
        QStringList out;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(folder).relativeFilePath(it.next());
        out.sort();
        return out;
    }
};

TEST_F(ImportWindowTest, ListsByDayImportsNewOnlyIntoAnAlbumAndAsksBeforeDeleting)
{
    ImportCard card;
    QTemporaryDir dest;
    ImportWindow *w = open();
    ASSERT_TRUE(w);
    list(w, "disk:" + card.root());
    auto &model = w->listModel();
    // Headings and files, newest first: May 5th (1), May 4th (4: a pair), May 3rd (2).
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r)
        rows << model.index(r).data(Qt::AccessibleTextRole).toString();
    ASSERT_EQ(rows.size(), 10) << qPrintable(rows.join(" | "));
    EXPECT_TRUE(model.index(0).data(importer::ImportListModel::HeadingRole).toBool());
    EXPECT_TRUE(rows[0].endsWith("(1)")) << qPrintable(rows[0]);
    EXPECT_EQ(rows[1], "IMG_0006.JPG");
    EXPECT_TRUE(rows[2].endsWith("(4)")) << qPrintable(rows[2]);
    EXPECT_EQ(rows.mid(3, 4), QStringList({"IMG_0005.JPG", "IMG_0004.JPG", "IMG_0004.CR2", "IMG_0003.JPG"}));
    EXPECT_EQ(model.checkedCount(), 7);
    EXPECT_TRUE(w->SummaryLabel->text().contains("7 files, 7 new")) << qPrintable(w->SummaryLabel->text());

    // Destination and the dated name template, previewed.
    w->DestEdit->setText(dest.path());
    w->NameTemplateBox->setCurrentText("{date}_{time}_{name}");
    EXPECT_EQ(w->PreviewLabel->text(), "e.g. " + dest.path() + "/2026/2026-05-05/20260505_150000_IMG_0006.JPG");
    w->FolderTemplateBox->setCurrentText("{nope}");
    EXPECT_TRUE(w->PreviewLabel->text().contains("unknown field {nope}"));
    EXPECT_FALSE(w->ImportBtn->isEnabled());
    w->FolderTemplateBox->setCurrentText("{yyyy}/{yyyy-MM-dd}");

    // Only part of it, into an album of today.
    model.setData(model.index(1), Qt::Unchecked, Qt::CheckStateRole); // IMG_0006
    w->AlbumBox->setChecked(true);
    import(w);
    EXPECT_TRUE(w->lastResult().ok());
    EXPECT_EQ(w->lastResult().imported.size(), 6);
    EXPECT_TRUE(w->SummaryLabel->text().startsWith("6 files imported")) << qPrintable(w->SummaryLabel->text());
    const QStringList files = filesUnder(dest.path());
    EXPECT_EQ(files.size(), 6) << qPrintable(files.join(' '));
    EXPECT_TRUE(files.contains("2026/2026-05-04/20260504_130000_IMG_0004.CR2")) << qPrintable(files.join(' '));
    EXPECT_TRUE(files.contains("2026/2026-05-04/20260504_130000_IMG_0004.JPG")) << qPrintable(files.join(' '));
    EXPECT_EQ(w->ProgressBar1->value(), 1000);
    const QString album = "Imported " + QDate::currentDate().toString(Qt::ISODate);
    EXPECT_TRUE(models().albums.albumNames().contains(album));
    EXPECT_EQ(models().albums.albumPictures(album).size(), 6);

    // Listed again: what came is greyed out and left out; the rest is ticked.
    EXPECT_EQ(model.checkedCount(), 1);
    const int row6 = model.rowOfItem(0);
    EXPECT_FALSE(model.flags(model.index(row6 + 2)).testFlag(Qt::ItemIsEnabled)); // IMG_0005, imported
    EXPECT_TRUE(model.flags(model.index(row6)).testFlag(Qt::ItemIsEnabled));      // IMG_0006, new
    w->NewOnlyBox->setChecked(false);
    EXPECT_EQ(model.checkedCount(), 7);
    w->NewOnlyBox->setChecked(true);

    // Delete after import: asked first; No leaves everything.
    w->DeleteAfterBox->setChecked(true);
    dialogs->yesNoAnswers = {false};
    w->ImportBtn->click();
    EXPECT_FALSE(w->busy());
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked.back().kind, "yesNo");
    dialogs->yesNoAnswers = {true};
    import(w);
    EXPECT_EQ(w->lastResult().imported.size(), 1);
    EXPECT_EQ(w->lastResult().deleted, QStringList({"/DCIM/100CANON/IMG_0006.JPG"}));
    EXPECT_FALSE(QFileInfo::exists(card.root() + "/DCIM/100CANON/IMG_0006.JPG"));
    EXPECT_EQ(filesUnder(dest.path()).size(), 7);
}

TEST_F(ImportWindowTest, ControlsHaveAccessibleNamesAndTheMenuOpensTheWindow)
{
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    // The first entry of a tab's menu.
    Orvane1->setActiveTab(MainTab::ThumbNails);
    Orvane1->MnuBtn1Click();
    QMenu *menu = Orvane1->Thumbs->menu();
    ASSERT_TRUE(menu && !menu->actions().isEmpty());
    QAction *import = menu->actions().first();
    EXPECT_EQ(import->objectName(), "ImportAction");
    menu->hide();
    import->trigger();
    ImportWindow *w = findWindow<ImportWindow>();
    ASSERT_TRUE(w);
    for (QWidget *c : std::initializer_list<QWidget *>{w->DeviceBox, w->FolderBtn, w->FilesView, w->NewOnlyBox, w->DestEdit,
                                                      w->DestBtn, w->FolderTemplateBox, w->NameTemplateBox,
                                                      w->PreviewLabel, w->DeleteAfterBox, w->AlbumBox, w->ProgressBar1,
                                                      w->ImportBtn, w->CancelBtn, w->CloseBtn}) {
        EXPECT_FALSE(c->accessibleName().isEmpty()) << qPrintable(c->objectName());
        EXPECT_FALSE(c->toolTip().isEmpty()) << qPrintable(c->objectName());
    }
    EXPECT_TRUE(w->NewOnlyBox->isChecked());
    EXPECT_FALSE(w->DeleteAfterBox->isChecked());
    EXPECT_EQ(w->FolderTemplateBox->currentText(), "{yyyy}/{yyyy-MM-dd}");
    EXPECT_EQ(w->NameTemplateBox->currentText(), "{name}");
    // Opened a second time: the same window.
    Orvane1->Upcalls.showImport();
    int windows = 0;
    for (QWidget *t : QApplication::topLevelWidgets())
        windows += qobject_cast<ImportWindow *>(t) ? 1 : 0;
    EXPECT_EQ(windows, 1);
}

} // namespace
