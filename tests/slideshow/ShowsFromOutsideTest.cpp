// The slide shows changed by another program while Orvane runs on the same
// root folder (another copy writing the slide show tables): the Slide Show
// tab's tree and show list and the Thumbnails tab's show choices follow, and
// what the running program writes next keeps the other program's show.
#include "app/AppFixture.h"

#include "browse/ThumbsArea.h"
#include "core/TOrvane1.h"
#include "organizer/OrganizerTreeModel.h"
#include "slideshow/SlideShowArea.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QThread>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;
using namespace orvane::slideshow;

namespace {

class ShowsFromOutsideTest : public AppFixture {
protected:
    SlideShowArea &ss() { return *Orvane1->SlideShows; }
    static QStringList items(const QComboBox *box)
    {
        QStringList names;
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        return names;
    }
    QStringList treeShows()
    {
        QStringList names;
        for (const auto &root : ss().TreeModel->roots())
            names << root.link;
        return names;
    }
    int treePictures(const QString &show)
    {
        for (const auto &root : ss().TreeModel->roots())
            if (root.link == show)
                return int(root.children.size());
        return -1;
    }
    // Another program's store on the root folder's slide show tables.
    void otherProgram(const std::function<void(SlideShowStore &)> &change)
    {
        SlideShowStore other;
        const OrvaneState &s = *Orvane1;
        other.open(QDir(root()).filePath("SlideShow"), s.CURRENT_SLIDESHOWFILE, s.CURRENT_SLIDESHOWAUDFILE,
                   s.CURRENT_SLIDESHOWHDRFILE);
        change(other);
        other.close();
    }
    template <typename Test>
    bool eventually(Test test, int ms = 10000)
    {
        QDeadlineTimer deadline(ms);
        while (!test() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
        return test();
    }
};

TEST_F(ShowsFromOutsideTest, AShowAddedByAnotherProgramShowsOnTheTabsAndSurvivesTheNextSave)
{
    createWindows();
    showMain();
    Orvane1->setActiveTab(MainTab::SlideShow);
    // The user's own show, made on the tab.
    ss().SSNewBtnClick();
    ss().Edit11->setText("Mine");
    ss().Edit11Exit();
    ss().SSSaveBtnClick();
    ASSERT_EQ(treeShows(), QStringList({"Mine"}));
    ss().SSStopBtnClick(); // the tree shows every show again

    const QString a = writePicture(rootFile("Pictures/a.jpg"));
    otherProgram([&](SlideShowStore &s) {
        s.saveHeader("Outside", {});
        s.addFile("Outside", a, " 5", "", "1");
    });

    EXPECT_TRUE(eventually([&] { return treeShows().contains("Outside"); })) << treeShows().join(", ").toStdString();
    EXPECT_EQ(treePictures("Outside"), 1);
    EXPECT_TRUE(items(ss().CMBSLS).contains("Outside"));
    EXPECT_TRUE(items(Orvane1->Thumbs->CMBSLSTHM).contains("Outside"));

    // A picture the other program adds to the user's show shows in its branch.
    otherProgram([&](SlideShowStore &s) { s.addFile("Mine", a, " 7", "", "2"); });
    EXPECT_TRUE(eventually([&] { return treePictures("Mine") == 1; }));

    // The next show saved in the program is written over the files the other
    // program left, not over the ones the program read at start.
    ss().SSNewBtnClick();
    ss().Edit11->setText("Later");
    ss().Edit11Exit();
    ss().SSSaveBtnClick();
    SlideShowStore reader;
    const OrvaneState &s = *Orvane1;
    reader.open(QDir(root()).filePath("SlideShow"), s.CURRENT_SLIDESHOWFILE, s.CURRENT_SLIDESHOWAUDFILE,
                s.CURRENT_SLIDESHOWHDRFILE);
    EXPECT_EQ(reader.showNames(), QStringList({"Later", "Mine", "Outside"}));
    EXPECT_EQ(reader.picturesOf("Mine").size(), 1);
    closeWindows();
}

} // namespace
