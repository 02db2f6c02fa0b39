#include "models/AccountsModel.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace orvane::models {

using namespace orvane::mail;
using orvane::table::ClientDataSet;
using orvane::table::DataSetState;

AccountsModel::AccountsModel(QObject *parent)
    : QObject(parent), m_watcher(new QFileSystemWatcher(this)), m_settle(new QTimer(this))
{
    // A writer that replaces the file atomically makes the folder and the
    // file report several times in a row: one read after they settle.
    m_table.setOwnerOnly(true); // it holds passwords
    m_settle->setSingleShot(true);
    m_settle->setInterval(150);
    connect(m_settle, &QTimer::timeout, this, &AccountsModel::checkForOutsideChange);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_settle, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle, qOverload<>(&QTimer::start));
}

AccountsModel::~AccountsModel() = default;

MailAccountOpen AccountsModel::open(const QString &path)
{
    m_path = path;
    m_letGo = false;
    MailAccountOpen opened;
    if (m_table.Active())
        m_table.Close();
    if (!QFileInfo::exists(path)) {
        // Nothing to read: empty accounts in memory, bound to no file until
        // the setup window makes it (a start never writes one by itself).
        m_table.setFileName(QString());
        m_table.setFilter(QString());
        m_table.setIndexFieldNames(QString());
        m_table.setFieldDefs(mailAccountFieldDefs());
        m_table.CreateDataSet();
    } else {
        opened = OpenMailAccountTable(m_table, path);
    }
    takeSnapshot();
    watch();
    return opened;
}

void AccountsModel::close()
{
    m_settle->stop();
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_editing = false;
    m_table.Close();
}

void AccountsModel::tablesReplacing(const QStringList &files)
{
    if (m_path.isEmpty() || !files.contains(m_path) || !m_table.Active())
        return;
    close();
    m_letGo = true;
}

MailAccountOpen AccountsModel::tablesReplaced(const QStringList &)
{
    if (!m_letGo)
        return {};
    const MailAccountOpen opened = open(m_path);
    emit accountsChanged();
    return opened;
}

void AccountsModel::watch()
{
    // The folder is watched as well as the file: a replaced file is a new
    // inode, and a file made by another program is seen in its folder.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher->directories().contains(folder) && QFileInfo(folder).isDir())
        m_watcher->addPath(folder);
    if (QFileInfo::exists(m_path) && !m_watcher->files().contains(m_path))
        m_watcher->addPath(m_path);
}

void AccountsModel::checkForOutsideChange()
{
    if (!m_table.Active() || m_path.isEmpty())
        return;
    watch();
    if (m_editing)
        return; // the editor's table stays as it is until it is done
    const bool made = m_table.FileName().isEmpty() && QFileInfo::exists(m_path);
    if (made || (!m_table.FileName().isEmpty() && m_table.FileReplacedByAnother()))
        reload();
}

void AccountsModel::reload()
{
    // What this copy changed was written when the editor saved or closed,
    // so nothing of its own is lost by reading the file another writer left.
    try {
        m_table.Close();
    } catch (const std::exception &) {
        // Rows this copy could not write stay beside the file (the table's
        // rule for a stale file); the file on disk is what is read.
        m_table.setFileName(QString());
        m_table.Close();
    }
    try {
        open(m_path);
    } catch (const std::exception &) {
        // A file that cannot be set aside or written: the accounts stay
        // empty in memory, as at a start that met it.
        if (!m_table.Active()) {
            m_table.setFileName(QString());
            m_table.setFieldDefs(mailAccountFieldDefs());
            m_table.CreateDataSet();
        }
        takeSnapshot();
    }
    emit accountsChanged();
    emit reloadedFromOutside();
}

void AccountsModel::takeSnapshot()
{
    m_accounts.clear();
    m_names.clear();
    if (!m_table.Active())
        return;
    // The posted rows in stored order, read from a copy: the editor's
    // current record, order and unposted edit are left as they are.
    ClientDataSet copy;
    copy.setXMLData(m_table.XMLData());
    m_names = MailAccountNames(copy);
    for (copy.First(); !copy.Eof(); copy.Next())
        m_accounts << Account{copy.Value(macAccountName).toString(), ReadMailAccount(copy)};
}

std::optional<AccountsModel::Account> AccountsModel::account(const QString &name) const
{
    for (const Account &a : m_accounts)
        if (name.isEmpty() || a.name == name)
            return a;
    return std::nullopt;
}

MailAccountOpen AccountsModel::beginEditing()
{
    if (!m_editing)
        checkForOutsideChange();
    m_editing = true;
    if (m_table.Active() && !m_table.FileName().isEmpty())
        return {};
    // No file yet (or one that could not be read): the editor works on one.
    const MailAccountOpen opened = OpenMailAccountTable(m_table, m_path);
    takeSnapshot();
    watch();
    return opened;
}

void AccountsModel::endEditing()
{
    m_editing = false;
    if (!m_table.Active())
        return;
    if (m_table.State() != DataSetState::Browse)
        m_table.Cancel();
    // As a table's close: written when something changed or the file is gone.
    if (!m_table.FileName().isEmpty() && (m_table.ChangedSinceSaved() || !QFileInfo::exists(m_table.FileName())))
        write();
    checkForOutsideChange();
}

void AccountsModel::write()
{
    if (!m_table.Active())
        return;
    if (!m_table.FileName().isEmpty())
        m_table.SaveToFile();
    takeSnapshot();
    emit accountsChanged();
}

} // namespace orvane::models
