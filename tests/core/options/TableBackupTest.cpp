// Backup copies and restores of the tables: a full disk reported with the
// system's reason (in the engine and in the options window), tables of
// secrets copied and restored readable by the user only, copies found but not
// restored named, and older mail account copies restorable onto newer tables.
#include "app/AppFixture.h"

#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "engines/core/TableBackup.h"
#include "engines/table/ClientDataSet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cerrno>
#include <cstring>

using namespace orvane;
using namespace orvane::testing;
using orvane::table::ClientDataSet;
using orvane::table::FieldDef;
using orvane::table::FieldType;

namespace {

// Owner and User flags together, as QFile::permissions reports both for a file the running user
// owns; the expected permissions below are compared with that report.
const auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
// Adds read for group and others, so a copy that keeps this mode differs from an owner-only one.
const auto kEveryone = kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// Writes a table with one record whose first field holds first. Different fields or values let
// copies be told apart. The defs must hold at least one field.
void writeTable(const QString &path, const QList<FieldDef> &defs, const QString &first)
{
    ClientDataSet t(defs);
    t.CreateDataSet();
    t.Append();
    t.setValue(0, first);
    t.Post();
    t.SaveToFile(path);
}

// A file that cannot be opened gives an empty array, so a missing file compares equal to an empty
// one.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small file system that is full: a tmpfs of 64 KB filled up. Needs root
// (mount); tests skip without it.
class FullDisk {
public:
    // Each failing step returns early and leaves full() false, so the test skips. Only a
    // successful mount sets m_mounted, which tells the destructor to unmount.
    FullDisk()
    {
        if (!m_dir.isValid())
            return;
        // A non-zero exit, for example without root, leaves nothing mounted.
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", m_dir.path()}) != 0)
            return;
        m_mounted = true;
        // Keep one small table there, then fill the rest.
        writeTable(path("EMailCfg.CDS"), {{"Name", FieldType::String, 20}}, "before");
        QFile filler(path("filler"));
        // Unbuffered, so each write reaches the file system and the loop below sees the refusal at
        // once instead of at a later flush.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        // Ends when a write returns 0 or -1, which on 64 KB happens within about sixteen blocks.
        while (filler.write(block) > 0) {
        }
        m_full = true;
    }
    ~FullDisk()
    {
        // The destructor body runs before m_dir is destroyed, so the unmount comes before the
        // temporary folder is removed.
        if (m_mounted)
            QProcess::execute("umount", {m_dir.path()});
    }
    bool full() const { return m_full; }
    QString path(const QString &name = {}) const { return name.isEmpty() ? m_dir.path() : m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false, m_full = false;
};

class TableBackupTest : public AppFixture {};

TEST_F(TableBackupTest, AFullDiskIsReportedWithTheSystemsReason)
{
    FullDisk disk;
    if (!disk.full())
        GTEST_SKIP() << "no small file system can be mounted here (needs root)";
    // The message for ENOSPC in the local encoding; the error must carry this text rather than a
    // generic one.
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const QString source = rootFile("big.cds");
    // 100000 characters make the source far larger than anything left on the full 64 KB disk, so
    // the copy must fail part way.
    writeTable(source, {{"Name", FieldType::String, 20}}, QString(100000, QLatin1Char('n')));
    const QByteArray before = contentOf(disk.path("EMailCfg.CDS"));
    QString error;
    EXPECT_FALSE(CopyFileAtomically(source, disk.path("EMailCfg.CDS"), &error));
    EXPECT_TRUE(error.contains(noSpace)) << error.toStdString();
    EXPECT_FALSE(error.contains("Unknown error")) << error.toStdString();
    EXPECT_EQ(contentOf(disk.path("EMailCfg.CDS")), before);
    // Only EMailCfg.CDS and filler may remain; a partly written copy must not.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files).size(), 2) << "no temporary file left";

    // The options window's Backup into that folder says the same.
    createWindows();
    // Runs when the options window opens modally. It answers the save dialog with a folder on the
    // full disk and says yes to up to six questions, then presses OK on TabItem4.
    dialogs->modalActions.push_back([&](QDialog &window) {
        auto &o = static_cast<TSetOptn1 &>(window);
        o.RDBACKREST1->setChecked(true);
        dialogs->saveAnswers.push_back({true, {disk.path("Backup.d")}, 1});
        dialogs->yesNoAnswers.assign(6, true);
        o.TabControl1->setCurrentWidget(o.TabItem4);
        o.OKBtn->click();
        EXPECT_EQ(o.Label10->text(), " Files not Copied.");
    });
    mainControl("OptionsBtn")->click();
    // The window's Backup must show an error dialog carrying the same system reason.
    ASSERT_NE(dialogs->last("error"), nullptr);
    EXPECT_TRUE(dialogs->last("error")->text.contains(noSpace)) << dialogs->last("error")->text.toStdString();
}

TEST_F(TableBackupTest, CopiesOfSecretTablesAreTheUsersAloneOthersKeepTheirPermissions)
{
    const QString source = rootFile("t.cds");
    writeTable(source, {{"Name", FieldType::String, 20}}, "x");
    ASSERT_TRUE(QFile::setPermissions(source, kEveryone));
    struct Case {
        const char *name;
        bool ownerOnly;
        bool targetExists;
        QFileDevice::Permissions want;
    };
    // A new copy takes the source's mode unless it is secret. A plain copy over an existing file
    // keeps that file's mode. A secret copy is always owner-only.
    const Case cases[] = {
        {"secret, new copy", true, false, kOwnerOnly},
        {"secret, over a copy others could read", true, true, kOwnerOnly},
        {"plain table, new copy: the source's", false, false, kEveryone},
        {"plain table, over a copy of the user's: kept", false, true, kOwnerOnly},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = rootFile("copy.cds");
        QFile::remove(target);
        if (c.targetExists) {
            writeTable(target, {{"Name", FieldType::String, 20}}, "old");
            // The old copy gets the opposite of the wanted mode, so each case shows the mode
            // changing or being kept.
            ASSERT_TRUE(QFile::setPermissions(target, c.ownerOnly ? kEveryone : kOwnerOnly));
        }
        QString error;
        ASSERT_TRUE(CopyFileAtomically(source, target, &error, c.ownerOnly)) << error.toStdString();
        EXPECT_EQ(QFile::permissions(target), c.want);
        EXPECT_EQ(contentOf(target), contentOf(source));
    }
}

TEST_F(TableBackupTest, ARestoreNamesCopiesWithoutATableAndTakesOlderMailTables)
{
    QList<FieldDef> mail;
    // Twelve string fields F0 to F11 form the older mail table; newer adds one boolean field.
    for (int i = 0; i < 12; ++i)
        mail << FieldDef{QStringLiteral("F%1").arg(i), FieldType::String, 20};
    QList<FieldDef> newer = mail;
    newer << FieldDef{"AllowPlainLogin", FieldType::Boolean, 0};
    QList<FieldDef> foreign = {{"Name", FieldType::String, 20}};
    const QList<BackupEntry> entries = BackupEntries("Favorites.cds", "SlideShows.cds", "SlideShowsAUD.cds",
                                                     "SlideShowsHDR.cds");
    QTemporaryDir root, backup;
    struct Case {
        const char *name;
        QList<FieldDef> target; // empty: no table file
        QList<FieldDef> copy;
        int items, damaged, skipped;
    };
    const Case cases[] = {
        {"no mail table here", {}, mail, 0, 0, 1},
        {"older copy onto a newer table", newer, mail, 1, 0, 0},
        {"newer copy onto an older table", mail, newer, 1, 0, 0},
        {"another table's copy", newer, foreign, 0, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a table in root; the backup copy is rewritten every time.
        QFile::remove(root.filePath("EMailCfg.cds"));
        if (!c.target.isEmpty())
            writeTable(root.filePath("EMailCfg.cds"), c.target, "a");
        writeTable(backup.filePath("EMailCfg.CDS"), c.copy, "b");
        const RestorePlan plan = PlanRestore(backup.path(), root.path(), "/", entries);
        EXPECT_EQ(plan.items.size(), c.items);
        EXPECT_EQ(plan.damaged.size(), c.damaged);
        ASSERT_EQ(plan.skipped.size(), c.skipped);
        if (c.skipped) {
            // The copy is named as spelled in the backup, the missing table as spelled in root.
            EXPECT_EQ(plan.skipped[0], "EMailCfg.CDS: there is no EMailCfg.cds here to replace");
        }
        if (c.items) {
            QString error;
            ASSERT_EQ(ReplaceFromCopies(plan.items, &error).size(), 1) << error.toStdString();
            // A restored table is owner-only, whatever mode writeTable left on the file it
            // replaced.
            EXPECT_EQ(QFile::permissions(root.filePath("EMailCfg.cds")), kOwnerOnly);
        }
    }
}

} // namespace
