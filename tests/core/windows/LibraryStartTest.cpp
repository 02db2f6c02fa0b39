// The photo library at start-up: opened after the first paint, the Pictures
// folder kept on a first start, what changed while the program was closed
// read at the next start, and a damaged catalogue set aside and rebuilt.
#include "app/AppFixture.h"
#include "engines/catalog/Catalog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

using namespace orvane;
using namespace orvane::testing;

namespace {

QStringList sorted(QStringList paths)
{
    paths.sort();
    return paths;
}

class LibraryStartTest : public AppFixture {
protected:
    QString pictures() const { return QDir(home()).filePath("Pictures"); }
    QString picture(const QString &relative)
    {
        const QString path = QDir(pictures()).filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        return writePicture(path, 64, 48, qRgb(40, 90, 160));
    }
    void start()
    {
        createWindows();
        showMain();
    }
    // The pictures the library finds, once it has found `count` of them
    // (or what it has after a generous wait).
    QStringList found(int count)
    {
        QDeadlineTimer deadline(30000);
        QStringList paths;
        while (!deadline.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            if (models().catalog.isOpen() && !models().catalog.indexing()) {
                paths = models().catalog.search({});
                if (paths.size() >= count)
                    break;
            }
            QThread::msleep(20);
        }
        paths.sort();
        return paths;
    }
};

TEST_F(LibraryStartTest, AFirstStartKeepsThePicturesFolderAndALaterStartReadsWhatChangedMeanwhile)
{
    const QString a = picture("a.jpg");
    const QString b = picture("2023/Paris/b.jpg");
    start();
    EXPECT_EQ(found(2), sorted({a, b}));
    EXPECT_EQ(models().catalog.keptFolders(), QStringList{pictures()});
    closeWindows();

    // Changed while the program was closed: one removed, one added.
    ASSERT_TRUE(QFile::remove(a));
    const QString c = picture("c.jpg");
    start();
    QDeadlineTimer deadline(30000);
    QStringList now;
    while (!deadline.hasExpired() && now != sorted({b, c})) {
        now = found(2);
        if (now != sorted({b, c}))
            QThread::msleep(50);
    }
    EXPECT_EQ(now, sorted({b, c}));
    EXPECT_EQ(dialogs->count("warning"), 0);
}

TEST_F(LibraryStartTest, ADamagedCatalogueIsSetAsideSaidOnceAndRebuiltFromTheFolders)
{
    const QString a = picture("a.jpg");
    const QString catalogue = catalog::Catalog::pathFor(root());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(catalogue).path()));
    {
        QFile f(catalogue);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("this is not a database, ").repeated(400));
    }
    start();
    EXPECT_EQ(found(1), QStringList{a});
    ASSERT_EQ(dialogs->count("warning"), 1);
    EXPECT_EQ(dialogs->last("warning")->title, "Library");
    // The damaged file is kept beside the new one, for whoever wants it.
    const QStringList beside = QDir(QFileInfo(catalogue).path()).entryList(QDir::Files);
    EXPECT_GE(beside.filter(QRegularExpression("^Catalog\\.sqlite\\.damaged-")).size(), 1) << beside.join(", ").toStdString();
}

} // namespace
