// The pictures of the organizer tree's nodes: the screen the user scrolled
// to last is made first, and requests of nodes scrolled past long ago are
// dropped, to be asked again when those nodes show again.
#include "organizer/OrganizerTreeModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using orvane::organizer::OrganizerNode;

namespace {

bool hasPicture(const QModelIndex &node) { return node.data(Qt::DecorationRole).typeId() == QMetaType::QPixmap; }

// Runs the event loop until the test holds or 30 s have passed.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

} // namespace

TEST(OrganizerTreeIcons, TheLastScreenAskedForIsMadeFirstAndOldRequestsAreDropped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The pictures' thumbnails go to a cache of the test's own.
    const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", dir.filePath("cache").toUtf8());

    constexpr int count = 100, screen = 8;
    OrganizerNode list;
    list.header = true;
    list.key = list.name = "Album";
    for (int i = 0; i < count; ++i) {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 3, 200, 200));
        OrganizerNode entry;
        entry.key = entry.iconPath = dir.filePath(QString("p%1.jpg").arg(i, 3, 10, QChar('0')));
        ASSERT_TRUE(picture.save(entry.iconPath, "JPEG"));
        entry.link = "Album";
        list.children << entry;
    }
    {
        OrganizerTreeModel model(false);
        model.setNodes({list});
        const QModelIndex root = model.index(0, 0);
        auto node = [&](int row) { return model.index(row, 0, root); };

        QList<int> arrived; // rows, in the order their pictures arrive
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex &from, const QModelIndex &) {
            arrived << from.row();
        });

        // A fast scroll down the list: every node painted once, the last
        // screen last. Only the newest requests wait.
        for (int i = 0; i < count; ++i)
            node(i).data(Qt::DecorationRole);
        EXPECT_EQ(model.pendingIcons(), OrganizerTreeModel::kMaxQueuedIcons);

        ASSERT_TRUE(waitFor([&] {
            for (int i = count - screen; i < count; ++i)
                if (!hasPicture(node(i)))
                    return false;
            return true;
        }));
        // The last screen's pictures came first: among the first ones to
        // arrive. Before them may come what the workers took while the
        // scroll was still asking (on a loaded machine, up to a screen's
        // worth), never the older queued requests a first-come order would
        // make first (the last screen would then arrive after some 56 others).
        const QList<int> first = arrived.mid(0, 2 * screen + QThread::idealThreadCount());
        for (int i = count - screen; i < count; ++i)
            EXPECT_TRUE(first.contains(i)) << "row " << i << " arrived late";

        // The first node's request was dropped: painted again, it asks again and gets its picture.
        const int waiting = model.pendingIcons();
        EXPECT_FALSE(hasPicture(node(0)));
        EXPECT_EQ(model.pendingIcons(), waiting + 1);
        EXPECT_TRUE(waitFor([&] { return hasPicture(node(0)); }));
        // The model goes while pictures are still being made: nothing arrives afterwards.
    }
    QCoreApplication::processEvents();
    if (cacheHome.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", cacheHome);
}
