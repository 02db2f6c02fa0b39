// The zip engine: archives written and read back, and hostile archives refused
// before anything is written.
#include "engines/zip/ZipArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

using namespace orvane::zip;

namespace {

// Returns size bytes from a generator seeded with seed, so the sequence is repeatable between runs
// and Deflate can barely shrink it.
QByteArray RandomBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator gen(seed);
    // fillRange counts 32-bit words, not bytes, so the byte buffer is reinterpreted as words and
    // the count is size / 4.
    gen.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// ASSERT_* inside a void helper ends only this helper, not the calling test; the failure is still
// recorded as fatal for the test.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Comparing the count written with the size catches a short write as well as an error (-1).
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty one.
QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lists every file below folder, recursing into subfolders, as sorted paths relative to folder.
// Hidden and system entries are included so a stray dot-named leftover would show up. A folder
// that does not exist yields an empty list, which the refusal tests rely on for "out".
QStringList FilesUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    // Sorting makes comparisons with fixed lists independent of directory order.
    found.sort();
    return found;
}

// A raw entry for hand-made archives: libzip stores any name we give it.
struct RawEntry {
    // Passed to libzip unchecked, so unsafe names such as "../x" reach the archive.
    const char *name;
    QByteArray data;
    // When true, the entry is marked as a Unix symbolic link and data becomes its target path.
    bool link = false;
};

// Builds an archive directly with libzip, bypassing ZipWriter's name checks, so the reader can be
// fed names the writer would refuse.
void WriteRawZip(const QString &path, const std::vector<RawEntry> &entries)
{
    int err = 0;
    // ZIP_TRUNCATE replaces any archive already at path.
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    for (const RawEntry &e : entries) {
        // With freep 0 libzip does not take ownership of the buffer; the bytes are read at
        // zip_close, and entries outlives that call.
        zip_source_t *src = zip_source_buffer(za, e.data.constData(), zip_uint64_t(e.data.size()), 0);
        // ZIP_FL_ENC_UTF_8 records the name as UTF-8, so names such as "ÄÖü.png" keep their
        // characters.
        const zip_int64_t idx = zip_file_add(za, e.name, src, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(idx, 0) << e.name;
        // Stored, not compressed, so the entry's bytes in the archive are exactly data.
        zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_STORE, 0);
        // The upper 16 bits of the external attributes hold the Unix mode; S_IFLNK | 0777 marks
        // the entry as a symbolic link.
        if (e.link)
            zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // libzip writes the file only here; 0 means the archive was written.
    ASSERT_EQ(zip_close(za), 0);
}

// Sets the declared uncompressed size of every entry, in the local and the
// central headers alike.
void PatchDeclaredSize(const QString &path, quint32 size)
{
    // The whole archive is patched in memory and written back.
    QByteArray bytes = ReadFile(path);
    // Writes size little-endian: byte i holds bits 8i to 8i+7, as the zip format stores its
    // numbers.
    auto put32 = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((size >> (8 * i)) & 0xff);
    };
    // In each local file header, found by its signature, the uncompressed size sits 22 bytes after
    // the start.
    for (qsizetype at = bytes.indexOf("PK\3\4"); at >= 0; at = bytes.indexOf("PK\3\4", at + 4))
        put32(at + 22);
    // In each central directory header the uncompressed size sits 24 bytes after the signature;
    // both are patched so the reader sees one consistent, false size.
    for (qsizetype at = bytes.indexOf("PK\1\2"); at >= 0; at = bytes.indexOf("PK\1\2", at + 4))
        put32(at + 24);
    WriteFile(path, bytes);
}

// Each test gets its own temporary directory, deleted with the fixture.
class ZipTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Resolves a name relative to the test's temporary directory.
    QString at(const QString &name) const { return dir.filePath(name); }
};

// IsSafeEntryName's second argument allows folders: only "album/index.html" differs between the
// two columns. Refused in both are empty and dot names, parent steps, doubled or leading slashes,
// backslashes, colons (drive letters and streams), control characters and a trailing slash.
TEST(ZipNames, SafeNamesTable)
{
    struct Case {
        const char *name;
        bool flat;
        bool nested;
    } cases[] = {
        {"Transfer.cds", true, true},
        {"photo 1.jpg", true, true},
        {"ÄÖü.png", true, true},
        {"album/index.html", false, true},
        {"", false, false},
        {"..", false, false},
        {".", false, false},
        {"../x.jpg", false, false},
        {"a/../../x", false, false},
        {"a//b", false, false},
        {"/etc/passwd", false, false},
        {"\\windows\\x", false, false},
        {"a\\..\\x", false, false},
        {"C:x.jpg", false, false},
        {"x.jpg:stream", false, false},
        {"line\nbreak", false, false},
        {"folder/", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsSafeEntryName(QString::fromUtf8(c.name), false), c.flat) << c.name;
        EXPECT_EQ(IsSafeEntryName(QString::fromUtf8(c.name), true), c.nested) << c.name;
    }
}

TEST_F(ZipTest, WritesEntriesInOrderWithDeflateAndReadsThemBack)
{
    // Random, so Deflate barely shrinks it; 3 MiB plus 17 bytes is not a multiple of any round
    // block size.
    const QByteArray big = RandomBytes(3 * 1024 * 1024 + 17, 7);
    const QByteArray text = QByteArray("<DATAPACKET/>\n").repeated(1000);
    WriteFile(at("big.bin"), big);
    // An existing file of the same name must be replaced by commit.
    WriteFile(at("Transfer.zip"), "old contents");

    ZipWriter writer;
    ASSERT_TRUE(writer.open(at("Transfer.zip")));
    ASSERT_TRUE(writer.addData("Transfer.cds", text));
    ASSERT_TRUE(writer.addFile("big.bin", at("big.bin")));
    ASSERT_TRUE(writer.addData("empty.txt", QByteArray()));
    double last = 0;
    // The callback receives the fraction done and returns true to go on; the last value reported
    // must be exactly 1.0.
    ASSERT_TRUE(writer.commit([&](double f) { last = f; return true; })) << writer.errorString().toStdString();
    EXPECT_DOUBLE_EQ(last, 1.0);

    ZipReader reader;
    ASSERT_TRUE(reader.open(at("Transfer.zip"))) << reader.errorString().toStdString();
    // Entries come back in the order they were added.
    ASSERT_EQ(reader.entries().size(), 3u);
    EXPECT_EQ(reader.entries()[0].name, "Transfer.cds");
    EXPECT_EQ(reader.entries()[1].name, "big.bin");
    EXPECT_EQ(reader.entries()[2].name, "empty.txt");
    for (const EntryInfo &e : reader.entries()) {
        // Every entry is deflated, including the empty one and the incompressible one.
        EXPECT_EQ(e.compressionMethod, ZIP_CM_DEFLATE) << e.name.toStdString();
        EXPECT_FALSE(e.isLink || e.isFolder);
    }
    EXPECT_LT(reader.entries()[0].compressedSize, text.size() / 10);

    QStringList written;
    // The third argument allows folders in entry names; written receives the paths extracted.
    ASSERT_TRUE(reader.extractAll(at("out"), Limits{}, false, &written)) << reader.errorString().toStdString();
    EXPECT_EQ(written.size(), 3);
    EXPECT_EQ(ReadFile(at("out/big.bin")), big);
    EXPECT_EQ(ReadFile(at("out/Transfer.cds")), text);
    EXPECT_TRUE(QFile::exists(at("out/empty.txt")));
    QByteArray cds;
    // The third argument bounds the entry's size: 1 << 20 is 1 MiB, above the 14000-byte text.
    ASSERT_TRUE(reader.readEntry("Transfer.cds", &cds, 1 << 20));
    EXPECT_EQ(cds, text);
    EXPECT_FALSE(reader.readEntry("big.bin", &cds, 1024)); // over the bound
    // Nothing but the archive and its sources beside it: no temporary files.
    EXPECT_EQ(FilesUnder(dir.path()),
              QStringList({"Transfer.zip", "big.bin", "out/Transfer.cds", "out/big.bin", "out/empty.txt"}));
}

TEST_F(ZipTest, ExtractionReplacesFilesOfTheSameNameAndKeepsFoldersWhenAllowed)
{
    // One flat entry and one inside a folder.
    WriteRawZip(at("a.zip"), {{"x.jpg", "new"}, {"pages/index.html", "<html>"}});
    QDir().mkpath(at("out"));
    WriteFile(at("out/x.jpg"), "old and longer");
    ZipReader reader;
    ASSERT_TRUE(reader.open(at("a.zip")));
    // A single folder entry refuses the whole archive, and x.jpg stays as it was.
    EXPECT_FALSE(reader.extractAll(at("out"), Limits{}, false)); // folders refused in flat mode
    EXPECT_EQ(ReadFile(at("out/x.jpg")), "old and longer");
    ASSERT_TRUE(reader.extractAll(at("out"), Limits{}, true)) << reader.errorString().toStdString();
    EXPECT_EQ(ReadFile(at("out/x.jpg")), "new");
    EXPECT_EQ(ReadFile(at("out/pages/index.html")), "<html>");
}

TEST_F(ZipTest, EmptyArchiveIsWrittenAndReads)
{
    ZipWriter writer;
    ASSERT_TRUE(writer.open(at("e.zip")));
    ASSERT_TRUE(writer.commit());
    ZipReader reader;
    ASSERT_TRUE(reader.open(at("e.zip"))) << reader.errorString().toStdString();
    EXPECT_TRUE(reader.entries().empty());
    EXPECT_TRUE(reader.extractAll(at("out"), Limits{}, false));
}

TEST_F(ZipTest, FailedOrCancelledWriteLeavesTheOldArchive)
{
    WriteFile(at("Transfer.zip"), "previous archive");
    WriteFile(at("src.bin"), RandomBytes(4 << 20, 3));
    {
        ZipWriter writer;
        ASSERT_TRUE(writer.open(at("Transfer.zip")));
        // A missing source is refused when it is added, not at commit.
        EXPECT_FALSE(writer.addFile("missing.jpg", at("missing.jpg")));
        // The writer applies the same name check as the reader.
        EXPECT_FALSE(writer.addData("../escape", "x"));
        ASSERT_TRUE(writer.addFile("src.bin", at("src.bin")));
        // The callback returns false once progress reaches 0.3, cancelling the commit.
        EXPECT_FALSE(writer.commit([](double f) { return f < 0.3; }));
        EXPECT_EQ(writer.errorString(), "Cancelled.");
    }
    {
        // The source vanishes before the archive is written.
        WriteFile(at("gone.bin"), "soon gone");
        ZipWriter writer;
        ASSERT_TRUE(writer.open(at("Transfer.zip")));
        ASSERT_TRUE(writer.addFile("gone.bin", at("gone.bin")));
        // addFile only records the path; the file is read at commit, which therefore fails.
        QFile::remove(at("gone.bin"));
        EXPECT_FALSE(writer.commit());
        EXPECT_FALSE(writer.errorString().isEmpty());
    }
    {
        // Destroyed without commit: the old archive must stay and no temporary file may remain.
        ZipWriter writer; // opened and dropped
        ASSERT_TRUE(writer.open(at("Transfer.zip")));
        ASSERT_TRUE(writer.addData("a", "b"));
    }
    EXPECT_EQ(ReadFile(at("Transfer.zip")), "previous archive");
    // gone.bin was deleted by the test and missing.jpg never existed, so these two are all that
    // may be left.
    EXPECT_EQ(FilesUnder(dir.path()), QStringList({"Transfer.zip", "src.bin"}));
}

TEST_F(ZipTest, HostileArchivesAreRefusedBeforeAnythingIsWritten)
{
    struct Case {
        const char *label;
        std::vector<RawEntry> entries;
        // From the cases below, the first three fields are the maximum entry count, the per-entry
        // size and the total size: {2, 100, 100} refuses three entries, {10, 100, 1000} refuses a
        // 200-byte entry, and {10, 100, 100} refuses 60 + 60 = 120 bytes.
        Limits limits;
        const char *message;
    } cases[] = {
        {"parent entry", {{"good.jpg", "g"}, {"../evil.jpg", "e"}}, {}, "unsafe entry name"},
        {"deep parent", {{"good.jpg", "g"}, {"a/../../evil.jpg", "e"}}, {}, "unsafe entry name"},
        {"absolute", {{"good.jpg", "g"}, {"/tmp/evil.jpg", "e"}}, {}, "unsafe entry name"},
        {"backslash", {{"good.jpg", "g"}, {"..\\evil.jpg", "e"}}, {}, "unsafe entry name"},
        {"drive", {{"good.jpg", "g"}, {"C:evil.jpg", "e"}}, {}, "unsafe entry name"},
        {"link", {{"good.jpg", "g"}, {"link.jpg", "/etc/passwd", true}}, {}, "link"},
        {"folder", {{"good.jpg", "g"}, {"sub/x.jpg", "e"}}, {}, "unsafe entry name"},
        {"too many", {{"a", "1"}, {"b", "2"}, {"c", "3"}}, {2, 100, 100}, "too many entries"},
        {"entry too large", {{"a", "1"}, {"b", QByteArray(200, 'x')}}, {10, 100, 1000}, "too large"},
        {"total too large", {{"a", QByteArray(60, 'x')}, {"b", QByteArray(60, 'x')}}, {10, 100, 100}, "too large together"},
    };
    // Every case starts with a harmless entry, so refusal must come before anything is extracted.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The label doubles as the archive's file name.
        const QString zipPath = at(QString("%1.zip").arg(c.label));
        WriteRawZip(zipPath, c.entries);
        ZipReader reader;
        ASSERT_TRUE(reader.open(zipPath));
        // Flat mode, which is why "sub/x.jpg" counts as an unsafe name.
        EXPECT_FALSE(reader.extractAll(at("out"), c.limits, false));
        EXPECT_TRUE(reader.errorString().contains(c.message, Qt::CaseInsensitive))
            << reader.errorString().toStdString();
        EXPECT_TRUE(FilesUnder(at("out")).isEmpty());
    }
    // The absolute entry must not have landed at its own path either.
    EXPECT_FALSE(QFile::exists("/tmp/evil.jpg") && ReadFile("/tmp/evil.jpg") == "e");
    EXPECT_FALSE(QFile::exists(at("evil.jpg")));
}

TEST_F(ZipTest, DeclaredFourGigabytesIsRefusedAndALyingSizeWritesNothing)
{
    WriteRawZip(at("big.zip"), {{"huge.jpg", "tiny"}});
    // 0xFFFFFFF0 is 4294967280 bytes, just under 4 GiB, while the entry really holds 4.
    PatchDeclaredSize(at("big.zip"), 0xFFFFFFF0u);
    ZipReader reader;
    ASSERT_TRUE(reader.open(at("big.zip"))) << reader.errorString().toStdString();
    ASSERT_EQ(reader.entries().size(), 1u);
    EXPECT_GT(reader.entries()[0].size, qint64(4000) * 1000 * 1000);
    // The default limits refuse the declared size before anything is extracted.
    EXPECT_FALSE(reader.extractAll(at("out"), Limits{}, false));
    EXPECT_TRUE(reader.errorString().contains("too large")) << reader.errorString().toStdString();
    // With limits wide enough, the short data is found out and nothing is left.
    Limits wide{10, qint64(8) << 30, qint64(8) << 30, 0, 0};
    EXPECT_FALSE(reader.extractAll(at("out"), wide, false));
    // The partly written file is removed too.
    EXPECT_TRUE(FilesUnder(at("out")).isEmpty());
}

// An archive whose entries expand beyond the allowed ratio is refused
// before a byte is written. Under the default thousandfold, compressible
// files, archives that hardly shrink and even a large picture of one colour
// (near Deflate's own limit) extract; a tighter ratio shows the refusal on
// an archive small enough to make here.
TEST_F(ZipTest, ArchivesThatExpandFarBeyondTheirSizeAreRefused)
{
    Limits hundredfold;
    hundredfold.maxExpansionRatio = 100;
    // 40 MiB of zeros deflates very well; noise (256 KiB of random words) hardly at all.
    const QByteArray zeros(40 * 1024 * 1024, '\0');
    QByteArray noise(256 * 1024, Qt::Uninitialized);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    struct Case {
        const char *label;
        std::vector<QByteArray> entries;
        Limits limits;
        bool accepted;
    } cases[] = {
        {"a few MB of zeros", {zeros.left(6 * 1024 * 1024)}, Limits{}, true},
        {"pictures that hardly shrink", {noise, noise}, Limits{}, true},
        {"three large pictures of one colour", {zeros, zeros, zeros}, Limits{}, true},
        {"three entries of 40 MB of zeros, a hundredfold allowed", {zeros, zeros, zeros}, hundredfold, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString zipPath = at(QString("%1.zip").arg(c.label));
        int err = 0;
        zip_t *za = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_NE(za, nullptr);
        for (size_t i = 0; i < c.entries.size(); ++i) {
            zip_source_t *src = zip_source_buffer(za, c.entries[i].constData(), zip_uint64_t(c.entries[i].size()), 0);
            // Entries are named part0.bmp, part1.bmp and so on.
            const zip_int64_t idx = zip_file_add(za, QByteArray("part" + QByteArray::number(qulonglong(i)) + ".bmp").constData(), src, 0);
            ASSERT_GE(idx, 0);
            // Level 9 gives the strongest compression, and with it the largest ratio.
            zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_DEFLATE, 9);
        }
        ASSERT_EQ(zip_close(za), 0);
        QDir(at("out")).removeRecursively();
        ZipReader reader;
        ASSERT_TRUE(reader.open(zipPath));
        EXPECT_EQ(reader.extractAll(at("out"), c.limits, false), c.accepted) << reader.errorString().toStdString();
        if (c.accepted) {
            EXPECT_EQ(FilesUnder(at("out")).size(), c.entries.size());
        } else {
            // Three entries of 40 MiB are 125829120 bytes, reported as 126 MB, from an archive
            // under 1 MiB: far past a hundredfold.
            EXPECT_LT(QFileInfo(zipPath).size(), 1024 * 1024);
            EXPECT_TRUE(reader.errorString().contains("would expand to 126 MB")) << reader.errorString().toStdString();
            EXPECT_TRUE(FilesUnder(at("out")).isEmpty());
        }
    }
}

TEST_F(ZipTest, TruncatedOrDamagedArchivesAreRefusedWithoutTornFiles)
{
    // Random data, so the compressed stream fills most of the archive and its middle lies inside
    // that stream.
    const QByteArray payload = RandomBytes(1 << 20, 11);
    WriteFile(at("p.bin"), payload);
    ZipWriter writer;
    ASSERT_TRUE(writer.open(at("good.zip")));
    ASSERT_TRUE(writer.addFile("p.bin", at("p.bin")));
    ASSERT_TRUE(writer.commit());
    const QByteArray good = ReadFile(at("good.zip"));

    // Cutting the second half loses the central directory at the end, so the archive cannot even
    // be opened.
    WriteFile(at("cut.zip"), good.left(good.size() / 2));
    ZipReader cut;
    EXPECT_FALSE(cut.open(at("cut.zip")));
    EXPECT_TRUE(cut.errorString().contains("not a readable zip archive")) << cut.errorString().toStdString();

    WriteFile(at("junk.zip"), "not a zip at all");
    ZipReader junk;
    EXPECT_FALSE(junk.open(at("junk.zip")));
    ZipReader missing;
    // A path with no file fails to open as well.
    EXPECT_FALSE(missing.open(at("missing.zip")));

    // Damaged compressed data: the CRC check fails and no file is left.
    QByteArray damaged = good;
    // Inverts 64 bytes in the middle of the compressed data; the central directory stays intact,
    // so open succeeds and only extraction finds the damage.
    for (int i = 0; i < 64; ++i)
        damaged[damaged.size() / 2 + i] = char(~damaged[damaged.size() / 2 + i]);
    WriteFile(at("damaged.zip"), damaged);
    ZipReader reader;
    ASSERT_TRUE(reader.open(at("damaged.zip"))) << reader.errorString().toStdString();
    EXPECT_FALSE(reader.extractAll(at("out"), Limits{}, false));
    EXPECT_TRUE(reader.errorString().contains("damaged")) << reader.errorString().toStdString();
    EXPECT_TRUE(FilesUnder(at("out")).isEmpty());
}

TEST_F(ZipTest, FolderThatIsALinkOutsideIsNotFollowed)
{
    QDir().mkpath(at("out"));
    QDir().mkpath(at("elsewhere"));
    // out/sub is a symbolic link to a folder outside out.
    ASSERT_TRUE(QFile::link(at("elsewhere"), at("out/sub")));
    WriteRawZip(at("a.zip"), {{"sub/x.jpg", "e"}});
    ZipReader reader;
    ASSERT_TRUE(reader.open(at("a.zip")));
    // Folders are allowed here, so only where sub/ really resolves refuses the archive.
    EXPECT_FALSE(reader.extractAll(at("out"), Limits{}, true));
    EXPECT_TRUE(reader.errorString().contains("outside")) << reader.errorString().toStdString();
    EXPECT_FALSE(QFile::exists(at("elsewhere/x.jpg")));
}

} // namespace
