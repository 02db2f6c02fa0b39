// The slides' Ken Burns motion in the picture table: tables of the older
// layout (a fixture written before the motion fields existed) open as they
// are and are not rewritten unless a motion is set; setting one adds the
// fields and keeps every row; motions survive reopening and a slide show
// package's way from one copy to another.
#include "engines/packages/Packages.h"
#include "engines/shows/SlideShowStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::slideshow;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fixture() { return QStringLiteral(ORVANE_SHOWS_FIXTURES "/SlideShows-2026-12.cds"); }

struct Folder {
    QTemporaryDir dir;
    SlideShowStore store;
    QString table() const { return dir.filePath("SlideShow/SlideShows.cds"); }
    void open()
    {
        QDir().mkpath(dir.filePath("SlideShow"));
        store.open(dir.filePath("SlideShow"), "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
    }
};

KenBurns custom(QRectF a, QRectF b)
{
    KenBurns kb;
    kb.motion = Motion::Custom;
    kb.start = a;
    kb.end = b;
    return kb;
}

} // namespace

TEST(MotionStoreTest, AnOlderTableOpensAsItIsAndReadsAsNoMotion)
{
    Folder f;
    QDir().mkpath(f.dir.filePath("SlideShow"));
    ASSERT_TRUE(QFile::copy(fixture(), f.table()));
    const QByteArray before = readAll(f.table());
    ASSERT_FALSE(before.isEmpty());
    f.open();
    EXPECT_FALSE(hasMotionFields(f.store.pictures()));
    const QList<ShowFile> trip = f.store.picturesOf("Trip");
    ASSERT_EQ(trip.size(), 2);
    EXPECT_EQ(trip[0].path, "/home/ann/Pictures/beach.jpg");
    EXPECT_EQ(trip[0].time, " 5");
    EXPECT_EQ(trip[1].effect, "RippleTransition");
    for (const ShowFile &s : trip + f.store.picturesOf("Garden"))
        EXPECT_TRUE(s.motion.isNone()) << s.path.toStdString();
    // Asking for no motion changes nothing; the file is not written.
    EXPECT_TRUE(f.store.setMotion(trip[0].id, KenBurns{}));
    EXPECT_FALSE(hasMotionFields(f.store.pictures()));
    f.store.trees();
    f.store.close();
    EXPECT_EQ(readAll(f.table()), before);
    // Reopened it is still the same file.
    f.open();
    f.store.close();
    EXPECT_EQ(readAll(f.table()), before);
}

TEST(MotionStoreTest, SettingAMotionAddsTheFieldsAndKeepsEveryRow)
{
    Folder f;
    QDir().mkpath(f.dir.filePath("SlideShow"));
    ASSERT_TRUE(QFile::copy(fixture(), f.table()));
    QFile::setPermissions(f.table(), QFile::ReadOwner | QFile::WriteOwner);
    f.open();
    const QList<ShowFile> before = f.store.picturesOf("Trip") + f.store.picturesOf("Garden");

    KenBurns random;
    random.motion = Motion::Random;
    random.seed = 123456789;
    KenBurns gentle;
    gentle.motion = Motion::GentleZoomIn;
    const KenBurns moved = custom({0.1, 0.1, 0.5, 0.5}, {0.3, 0.25, 0.7, 0.7});
    EXPECT_TRUE(f.store.setMotions({{before[0].id, random}, {before[1].id, moved}, {before[2].id, gentle}}));
    EXPECT_TRUE(hasMotionFields(f.store.pictures()));
    // An ID that is not there is reported; the others are set.
    EXPECT_FALSE(f.store.setMotions({{999, gentle}}));

    // The fields come after the older ones: older copies still read the file.
    const QList<table::FieldDef> defs = f.store.pictures().FieldDefs();
    ASSERT_EQ(defs.size(), pictureFieldDefs().size() + motionFieldDefs().size());
    for (int i = 0; i < pictureFieldDefs().size(); ++i)
        EXPECT_EQ(defs[i].name, pictureFieldDefs()[i].name);

    for (int round = 0; round < 2; ++round) {
        const QList<ShowFile> after = f.store.picturesOf("Trip") + f.store.picturesOf("Garden");
        ASSERT_EQ(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].id, before[i].id);
            EXPECT_EQ(after[i].path, before[i].path);
            EXPECT_EQ(after[i].time, before[i].time);
            EXPECT_EQ(after[i].effect, before[i].effect);
            EXPECT_EQ(after[i].lastUpdatedNull, before[i].lastUpdatedNull);
        }
        EXPECT_EQ(after[0].motion, random);
        EXPECT_EQ(after[0].motion.seed, 123456789u);
        EXPECT_EQ(after[1].motion, moved);
        EXPECT_EQ(after[2].motion, gentle);
        f.store.close();
        f.open(); // from the file
    }
    // A new picture continues the IDs and has no motion; back to none works.
    f.store.addFile("Trip", "/home/ann/Pictures/zebra.jpg", " 4", "", "now");
    const QList<ShowFile> trip = f.store.picturesOf("Trip");
    ASSERT_EQ(trip.size(), 3);
    EXPECT_EQ(trip[2].id, 5);
    EXPECT_TRUE(trip[2].motion.isNone());
    EXPECT_TRUE(f.store.setMotion(trip[0].id, KenBurns{}));
    EXPECT_TRUE(f.store.picturesOf("Trip")[0].motion.isNone());
}

TEST(MotionStoreTest, UnreadableMotionValuesReadAsNoMotionOrTheWholePicture)
{
    Folder f;
    f.open();
    f.store.addFile("S", "/p/a.jpg", " 5", "", "now");
    f.store.addFile("S", "/p/b.jpg", " 5", "", "now");
    const QList<ShowFile> s = f.store.picturesOf("S");
    ASSERT_TRUE(f.store.setMotions({{s[0].id, custom({0, 0, 1, 1}, {0.2, 0.2, 0.5, 0.5})},
                                    {s[1].id, custom({0, 0, 1, 1}, {0.2, 0.2, 0.5, 0.5})}}));
    table::ClientDataSet &t = f.store.pictures();
    t.setIndexFieldNames("ID");
    t.First();
    t.Edit();
    t.setValue(t.FieldIndex(MotionFieldName::Motion), 42); // a motion of a later version
    t.Post();
    t.Next();
    t.Edit();
    t.setValue(t.FieldIndex(MotionFieldName::End), "half the picture");
    t.Post();
    const QList<ShowFile> read = f.store.picturesOf("S");
    EXPECT_TRUE(read[0].motion.isNone());
    EXPECT_EQ(read[1].motion.motion, Motion::Custom);
    EXPECT_EQ(read[1].motion.end, QRectF(0, 0, 1, 1));
}

TEST(MotionStoreTest, MotionsTravelInASlideShowPackage)
{
    Folder sender, receiver;
    sender.open();
    receiver.open();
    // The receiver's table is of the older layout: the package adds the fields.
    receiver.store.addFile("Own", "/p/own.jpg", " 3", "", "now");
    ASSERT_FALSE(hasMotionFields(receiver.store.pictures()));
    QDir().mkpath(sender.dir.filePath("media"));
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"}) {
        QFile file(sender.dir.filePath(QString("media/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("picture");
        file.close();
        sender.store.addFile("Trip", file.fileName(), " 5", "FadeTransition", "now");
    }
    const QList<ShowFile> slides = sender.store.picturesOf("Trip");
    KenBurns random;
    random.motion = Motion::Random;
    random.seed = 77;
    const KenBurns moved = custom({0.05, 0.1, 0.6, 0.6}, {0.3, 0.3, 0.7, 0.7});
    ASSERT_TRUE(sender.store.setMotions({{slides[0].id, random}, {slides[2].id, moved}}));
    sender.store.saveHeader("Trip", {});

    const packages::BuildResult built =
        packages::BuildSlideShowPackage(sender.store, sender.dir.path(), "Trip", QString());
    ASSERT_TRUE(built.ok()) << built.error.toStdString();
    QDir().mkpath(receiver.dir.filePath("Received"));
    ASSERT_TRUE(QFile::copy(built.zipPath, receiver.dir.filePath("Received/Transfer.Zip")));
    const packages::ExtractResult got =
        packages::ExtractPackage(receiver.dir.filePath("Received/Transfer.Zip"), receiver.dir.path());
    ASSERT_TRUE(got.ok()) << got.error.toStdString();
    const packages::ImportResult imported =
        packages::ImportSlideShowPackage(receiver.store, receiver.dir.path(), "now");
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();

    const QList<ShowFile> received = receiver.store.picturesOf("Trip");
    ASSERT_EQ(received.size(), 3);
    EXPECT_EQ(received[0].motion, random);
    EXPECT_TRUE(received[1].motion.isNone());
    EXPECT_EQ(received[2].motion, moved);
    EXPECT_EQ(receiver.store.picturesOf("Own").size(), 1);
    // And from the receiver's file.
    receiver.store.close();
    receiver.open();
    EXPECT_EQ(receiver.store.picturesOf("Trip")[2].motion, moved);
}
