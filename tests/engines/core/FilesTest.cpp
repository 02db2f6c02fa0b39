// The files the program reads and writes beside its tables: bounded reads,
// the INI reader and writer (against QSettings, which wrote the files of
// earlier versions), atomic writes that report the system's reason, and the
// start-up sweep of leftovers of writes cut short.
#include "DiskRefusals.h"
#include "engines/core/ProgramSettings.h"
#include "engines/files/AtomicFile.h"
#include "engines/files/BoundedFiles.h"
#include "engines/files/StaleTemporaries.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace orvane;

namespace {

// Writes the whole byte array, truncating any earlier contents. Its assertions are fatal only
// inside this helper: a failed open returns from the helper, and the calling test goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A file that cannot be opened reads as an empty array, so a missing file and an empty one compare
// the same here.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Moves the modification time an hour into the past so that the sweep below sees the file as old.
// The file is opened read-write because QFileDevice::setFileTime works only on an open file.
void makeOld(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

} // namespace

// ---------------------------------------------------------------- bounded reads

TEST(BoundedReadTest, OnlyRegularFilesWithinTheBoundAreRead)
{
    // Holds one file of each kind: a file within the bound, a file over it, a folder and a named
    // pipe. Each must be refused or read by its own rule.
    QTemporaryDir dir;
    writeBytes(dir.filePath("small"), "12345");
    writeBytes(dir.filePath("large"), QByteArray(5000, 'x'));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // A named pipe exists and is found, but reading it would wait for a writer, so the reader must
    // refuse it before opening it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    // "found" is true for anything that exists, even when the read is refused. An empty errorPart
    // always matches, because contains("") is true, so the readable case only needs ok() to be
    // true.
    struct Case {
        const char *name;
        bool found, ok;
        const char *errorPart;
    } cases[] = {
        {"small", true, true, ""},
        {"missing", false, false, "does not exist"},
        {"large", true, false, "larger than 4 KB (5 KB)"},
        {"folder", true, false, "not a file"},
        {"pipe", true, false, "not a file"}, // would block a plain read
    };
    for (const Case &c : cases) {
        const SmallFileRead r = ReadSmallFile(dir.filePath(c.name), 4096);
        EXPECT_EQ(r.found, c.found) << c.name;
        EXPECT_EQ(r.ok(), c.ok) << c.name;
        EXPECT_TRUE(r.error.contains(c.errorPart)) << c.name << ": " << r.error.toStdString();
        // A refused read must hand back no bytes at all, not a partial buffer.
        if (!c.ok) {
            EXPECT_TRUE(r.bytes.isEmpty()) << c.name;
        }
    }
    // The bound is inclusive: the 5-byte file is read with a bound of 5 and refused with a bound
    // of 4.
    EXPECT_EQ(ReadSmallFile(dir.filePath("small"), 5).bytes, "12345"); // the bound itself is allowed
    EXPECT_FALSE(ReadSmallFile(dir.filePath("small"), 4).ok());
}

TEST(BoundedReadTest, ALargeSettingsFileIsRefusedAndTheDefaultsServe)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    QByteArray big = "[LocalNetwork]\nScope=network\n[Print]\nFontSize=5\n";
    // 2 << 20 is 2 097 152 semicolons, which are comment lines, so the file is well over 1 MB. If
    // the file had been parsed anyway, its first lines would have set Scope and FontSize, so
    // equality with the defaults below shows nothing was taken from it.
    big += QByteArray(2 << 20, ';');
    writeBytes(path, big);
    const SettingsRead r = ReadProgramSettings(path);
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.error.contains("larger than 1 MB")) << r.error.toStdString();
    EXPECT_EQ(r.settings, ProgramSettings());
    // The refused file is neither truncated nor rewritten with the defaults.
    EXPECT_EQ(readBytes(path).size(), big.size()); // left as it is
}

// ---------------------------------------------------------------- INI

TEST(IniFileTest, FilesQSettingsWroteReadTheSame)
{
    // The values cover separators, quotes, backslashes, blanks at the ends, control characters, a
    // character outside the BMP, a leading @, an empty value, a key with no group, a group
    // literally named General and a key two levels deep. Each is something the INI writer has to
    // escape or place with care.
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    const QList<QPair<QString, QString>> values = {
        {"Top", "no group"},
        {"LocalNetwork/Scope", "loopback"},
        {"Cloud/Secret", "Secret, with = and ; \"quotes\" and \\ back"},
        {"Cloud/Blanks", "  around  "},
        {"Cloud/Lines", "one\ntwo\tthree\r"},
        {"Cloud/Unicode", QString::fromUtf8("café ☕ \xF0\x9F\x93\xB7")},
        {"Cloud/Control", QString("a") + QChar(1) + "b" + QChar(0x7F) + "3"},
        {"Cloud/At", "@home"},
        {"Cloud/Empty", ""},
        {"General/Special", "the group named General"},
        {"Deep/Level/Key", "two levels"},
    };
    {
        // Scoped so that this QSettings object is gone before the file is read back. sync() and
        // the status check make sure the bytes are on disk first.
        QSettings s(path, QSettings::IniFormat);
        for (const auto &[k, v] : values)
            s.setValue(k, v);
        // QSettings stores a bool and an int as text, so they read back as a boolean value and as
        // the string "42".
        s.setValue("EMail/Flag", true);
        s.setValue("EMail/Number", 42);
        s.sync();
        ASSERT_EQ(s.status(), QSettings::NoError);
    }
    // ReadIniFile must give the exact strings QSettings stored, including its escapes and its
    // handling of General.
    const IniRead read = ReadIniFile(path);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    for (const auto &[k, v] : values)
        EXPECT_EQ(read.value(k), v) << k.toStdString() << "\n" << readBytes(path).toStdString();
    EXPECT_TRUE(read.boolValue("EMail/Flag", false));
    EXPECT_EQ(read.value("EMail/Number"), "42");

    // And the other way: what the program writes, QSettings reads the same.
    writeBytes(path, FormatIni(values));
    // Here the program's own FormatIni output is handed to QSettings, which must decode every
    // value unchanged.
    const QSettings s(path, QSettings::IniFormat);
    for (const auto &[k, v] : values)
        EXPECT_EQ(s.value(k).toString(), v) << k.toStdString() << "\n" << readBytes(path).toStdString();
    // A round trip through the program's own writer and parser keeps the same number of entries,
    // so none is dropped or doubled.
    EXPECT_EQ(ParseIni(FormatIni(values)).values.size(), values.size());
}

TEST(IniFileTest, HandWrittenLinesAndBinaryVariants)
{
    // Covers both comment styles, a padded group header with CRLF, a trailing comment, lines with
    // no equals sign or no key, an unclosed group header, a quoted value, a QDataStream variant, a
    // lone surrogate escape and a key path with empty levels.
    const IniRead r = ParseIni("; a comment\n"
                               "# another\n"
                               "  [ Print ]  \r\n"
                               "FontSize = 4 ; four\r\n"
                               "no equals sign\n"
                               "=no key\n"
                               "[Broken\n"
                               "Quoted=\"a ; b\"  \n"
                               // QSettings would decode this through QDataStream: a list of
                               // 4 294 967 295 strings, gigabytes before the first one is read.
                               "Huge=@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xff)\n"
                               "Half=\\xDFFF\n"        // half a UTF-16 character
                               "\\\\Deep\\\\\\\\Key=1\n" // empty levels around "Deep"
                               "[EMail]\nPasswordsInKeyring=0\nMailsToRead=12\n");
    EXPECT_EQ(r.value("Print/FontSize"), "4");
    // The unclosed "[Broken" line changes nothing, so "Quoted" still lands in Print.
    EXPECT_EQ(r.value("Print/Quoted"), "a ; b"); // "[Broken" starts no group
    // The @Variant value is dropped rather than decoded, so the key does not exist at all.
    EXPECT_FALSE(r.contains("Print/Huge"));
    EXPECT_FALSE(r.boolValue("EMail/PasswordsInKeyring", true));
    EXPECT_TRUE(r.boolValue("EMail/Missing", true));
    // A lone low surrogate cannot stand on its own and becomes U+FFFD.
    EXPECT_EQ(r.value("Print/Half"), QString(QChar::ReplacementCharacter));
    // The doubled backslashes yield empty key levels, which are dropped, leaving Print/Deep/Key.
    EXPECT_EQ(r.value("Print/Deep/Key"), "1");
    // Six values remain: Print/FontSize, Print/Quoted, Print/Half, Print/Deep/Key,
    // EMail/PasswordsInKeyring and EMail/MailsToRead.
    EXPECT_EQ(r.values.size(), 6);
    // What the writer makes of them reads back the same.
    QList<QPair<QString, QString>> entries;
    // Turns the parsed map back into ordered pairs so that FormatIni can write them.
    for (auto it = r.values.cbegin(); it != r.values.cend(); ++it)
        entries.append({it.key(), it.value()});
    // Writing the parsed values and parsing them again must give an identical map, including the
    // replacement character.
    EXPECT_EQ(ParseIni(FormatIni(entries)).values, r.values);
}

// ---------------------------------------------------------------- atomic writes

TEST(AtomicWriteTest, AFullDiskIsReportedWithTheSystemsReasonAndChangesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    writeBytes(path, "old contents");
    QString error;
    {
        // The limit holds only inside these braces, so the checks below run without it. A
        // 100000-byte write under a 4096-byte limit has to fail with EFBIG.
        const orvane::testing::FileSizeLimit limit(4096);
        EXPECT_FALSE(WriteFileAtomically(path, QByteArray(100000, 'x'), FileAccess::Private, &error));
    }
    // The error is the fixed prefix followed by the system's own text for EFBIG, decoded from the
    // local 8-bit encoding.
    EXPECT_EQ(error, QStringLiteral("cannot write the file: ") + QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_FALSE(error.contains("Unknown"));
    EXPECT_EQ(readBytes(path), "old contents");
    // The failed write's temporary file is removed, leaving only the original file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Settings.ini"})); // no temporary left

    ProgramSettings s;
    s.printFontSize = 3;
    {
        // Ten bytes is too few for any settings file, so the settings writer must pass on the same
        // system reason.
        const orvane::testing::FileSizeLimit limit(10);
        EXPECT_FALSE(WriteProgramSettings(path, s, &error));
    }
    EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << error.toStdString();
    EXPECT_EQ(readBytes(path), "old contents");
}

TEST(AtomicWriteTest, PermissionsOfNewAndReplacedFiles)
{
    QTemporaryDir dir;
    const QString shared = dir.filePath("Options.cds"), secret = dir.filePath("token.ini");
    QString error;
    ASSERT_TRUE(WriteFileAtomically(shared, "a", FileAccess::Shared, &error)) << error.toStdString();
    // A new Shared file is created readable by others.
    EXPECT_TRUE(QFileInfo(shared).permissions() & QFileDevice::ReadOther);
    // The permissions are narrowed by hand so the next write can show whether a replacement keeps
    // them.
    QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    ASSERT_TRUE(WriteFileAtomically(shared, "b", FileAccess::Shared, &error));
    // Replacing a file keeps the permissions it already had rather than widening them again.
    // ReadUser and WriteUser appear because QFileInfo also reports the current user's bits, and
    // here that user is the owner.
    EXPECT_EQ(QFileInfo(shared).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                             QFileDevice::ReadGroup | QFileDevice::ReadUser |
                                                             QFileDevice::WriteUser);
    ASSERT_TRUE(WriteFileAtomically(secret, "s", FileAccess::Private, &error));
    // A Private file is never readable by the group or by others.
    EXPECT_FALSE(QFileInfo(secret).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_EQ(readBytes(shared), "b");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Folder.cds"));
    // A folder in the target's place is refused, with an error that names it as a folder.
    EXPECT_FALSE(WriteFileAtomically(dir.filePath("Folder.cds"), "x", FileAccess::Shared, &error));
    EXPECT_TRUE(error.contains("folder")) << error.toStdString();
}

// ---------------------------------------------------------------- leftovers

TEST(StaleTemporariesTest, TemporaryNamesAndTheFilesTheyBelongTo)
{
    // Each temporary-looking name maps to the file it belongs to; an empty target means the name
    // is not a temporary. The suffix must be six letters or digits, optionally followed by .lock
    // or .tmp or a second six, or be a bare .lock, or be hex followed by .part. "a1B2c" and a
    // 4-digit ".3F9A.part" do not qualify.
    const struct {
        const char *name, *target;
    } cases[] = {
        {"Settings.ini.a1B2c3", "Settings.ini"},
        {"Settings.ini.a1B2c3.lock", "Settings.ini"},
        {"Settings.ini.lock", "Settings.ini"},
        {"dropbox.ini.Zz9Yy8.Q1w2E3", "dropbox.ini"},
        {"Options.cds.x7Y8z9.tmp", "Options.cds"},
        {"Settings.ini", ""},
        {"Settings.ini.backup", ""}, // a word a person typed
        {"Settings.ini.BACKUP", ""},
        {"Options.cds.bad", ""}, // an unreadable table set aside
        {"Settings.ini.a1B2c", ""},
        {"Settings.ini.a1B2c3.old", ""},
        {"show.mp4.q8W2e4", "show.mp4"},           // a killed video export
        {"Transfer.Zip.3f9a0c12be.part", "Transfer.Zip"}, // a killed package
        {"photo.jpg.part", ""},
        {"photo.jpg.3F9A.part", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TemporaryTarget(c.name), QString::fromLatin1(c.target)) << c.name;
}

TEST(StaleTemporariesTest, LeftoversOfDeadWritesGoAndLiveOnesStay)
{
    // Three groups of names: stale leftovers that must go, user files that only look like
    // leftovers, and leftovers of a write still in progress that must stay.
    QTemporaryDir dir;
    const QDir root(dir.path());
    for (const char *folder : {"Styles", "Pictures", "SlideShow", "Favorites", "Temp", "Trips"})
        ASSERT_TRUE(root.mkdir(folder));
    const QStringList stale = {"Settings.ini.a1B2c3", "Settings.ini.a1B2c3.lock", "dropbox.ini.Qw3Er4",
                               "dropbox.ini.Qw3Er4.lock", "Options.cds.x7Y8z9.tmp", "Styles/Air.Style.p0O9i8",
                               "Pictures/Transfer.cds.Lk8Jh7.tmp", "Settings.ini.lock",
                               // pictures saved, videos exported, packages packed, undo steps
                               "photo.jpg.a1B2c3", "Pictures/big.png.Ab3dE9", "Pictures/IMG_1.JPG.x9Y8z7",
                               "SlideShow/show.mp4.q8W2e4", "Favorites/trip.webm.M3n4B5", "show.mkv.Zz1Xx2",
                               "Pictures/Transfer.Zip.3f9a0c12be.part", "Temp/Undo3.png.Rt5Yu6"};
    // Files of the user's that look like leftovers but are not the program's:
    // words, other kinds of files, a folder the program does not own.
    const QStringList others = {"Settings.ini", "Options.cds", "Options.cds.bad", "Settings.ini.backup",
                                "Styles/Air.Style", "Pictures/big.png", "photo.jpg.backup", "photo.jpg.ORIGIN",
                                "clip.mp4.old", "Pictures/notes.txt.Ab3dE9", "Pictures/photo.png.2",
                                "Trips/big.png.Ab3dE9", "SlideShow/show.mp4", "Pictures/photo.jpg.part"};
    // These four are kept for different reasons: one has a lock still held, one is open, one was
    // just written, and one is the held lock file itself.
    const QStringList live = {"Settings.ini.F5g6H7", "Settings.ini.F5g6H7.lock", "flickr.ini.Op1Op2",
                              "Groups.cds.Zx3Cv4.tmp"};
    // Every file is created and then made old, so age alone cannot save any of them. Only the live
    // cases below are made recent or held again.
    for (const QString &name : stale + others + live)
        writeBytes(root.filePath(name), "x");
    for (const QString &name : stale + others + live)
        makeOld(root.filePath(name));

    // Locks of a process that has ended: a child's.
    QProcess child;
    // `true` exits at once, so its process ID belongs to a process that has ended. When
    // processId() gives 0, 999999 is used instead.
    child.start("true");
    ASSERT_TRUE(child.waitForFinished());
    const qint64 deadPid = child.processId() ? child.processId() : 999999;
    // Lock contents follow QLockFile's layout of process ID, application name and host name. This
    // machine's host name makes the ID check apply here, where that process is gone.
    const QByteArray deadInfo = QByteArray::number(deadPid) + "\norvane\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    for (const char *lock : {"Settings.ini.a1B2c3.lock", "dropbox.ini.Qw3Er4.lock", "Settings.ini.lock"}) {
        writeBytes(root.filePath(lock), deadInfo);
        makeOld(root.filePath(lock));
    }
    // A write in progress in another copy: its lock lives (held here), one
    // temporary is held open, one was made a moment ago.
    QFile::remove(root.filePath("Settings.ini.F5g6H7.lock"));
    // The old "x" file was removed just above so that QLockFile can create and hold a fresh lock.
    // tryLock(0) fails at once rather than waiting if it cannot.
    QLockFile held(root.filePath("Settings.ini.F5g6H7.lock"));
    ASSERT_TRUE(held.tryLock(0));
    // A temporary still held open by a writer must survive the sweep.
    QFile open(root.filePath("flickr.ini.Op1Op2"));
    ASSERT_TRUE(open.open(QIODevice::ReadWrite));
    // Rewriting the file gives it a current modification time, so it counts as being written right
    // now.
    writeBytes(root.filePath("Groups.cds.Zx3Cv4.tmp"), "being written");

    // The sweep returns what it removed and what it kept, counted below against the stale and live
    // lists.
    const TemporarySweep sweep = RemoveStaleTemporaries(dir.path());
    for (const QString &name : stale)
        EXPECT_FALSE(QFileInfo::exists(root.filePath(name))) << name.toStdString();
    for (const QString &name : others + live)
        EXPECT_TRUE(QFileInfo::exists(root.filePath(name))) << name.toStdString();
    EXPECT_EQ(sweep.removed.size(), stale.size());
    EXPECT_EQ(sweep.kept.size(), live.size());

    // Once the other copy is done, the next start removes what it left.
    held.unlock();
    // With the lock released, the file closed and both temporaries made old, nothing marks any of
    // the live leftovers as in use any more.
    open.close();
    makeOld(root.filePath("flickr.ini.Op1Op2"));
    makeOld(root.filePath("Groups.cds.Zx3Cv4.tmp"));
    RemoveStaleTemporaries(dir.path());
    for (const QString &name : live)
        EXPECT_FALSE(QFileInfo::exists(root.filePath(name))) << name.toStdString();
}
