/*
 * Supplies the real versions of the program's outside-world seams: Qt message, file, input and
 * print dialogs, the system clock, Qt's global random generator, the desktop's open action and the
 * keyring, gathered by Services::real. One process-wide Services lives in a function-local static.
 * services() fills it with the real set on first use when it has no dialogs, and installServices
 * replaces the whole set. QtFilterList turns the program's pipe-separated filter text into the
 * name filters the file dialogs show.
 */
#include "core/Services.h"

#include "engines/secrets/KeyringSecrets.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QUrl>
#include <QFileInfo>

namespace orvane {

namespace {

class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget *parent) : m_parent(parent) {}

    void warning(const QString &title, const QString &text) override
    {
        QMessageBox::warning(parentWidget(), title, text, QMessageBox::Ok);
    }
    bool yesNo(const QString &title, const QString &text) override
    {
        // Testing against No rather than for Yes makes any result other than No count as Yes.
        return QMessageBox::question(parentWidget(), title, text, QMessageBox::Yes | QMessageBox::No) !=
               QMessageBox::No;
    }
    void error(const QString &text) override
    {
        QMessageBox::critical(parentWidget(), QApplication::applicationName(), text, QMessageBox::Ok);
    }
    void execModal(QDialog &window) override { window.exec(); }

    FileDialogResult openFile(const FileDialogRequest &r) override { return run(r, QFileDialog::AcceptOpen); }
    FileDialogResult saveFile(const FileDialogRequest &r) override { return run(r, QFileDialog::AcceptSave); }

    std::optional<QString> inputBox(const QString &title, const QString &prompt, const QString &value) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(parentWidget(), title, prompt, QLineEdit::Normal, value, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }
    bool printDialog(QPrinter &printer) override
    {
        QPrintDialog dialog(&printer, parentWidget());
        return dialog.exec() == QDialog::Accepted;
    }

private:
    // Without a parent given, each dialog attaches to whichever window is active when it opens,
    // which may be none.
    QWidget *parentWidget() const { return m_parent ? m_parent : QApplication::activeWindow(); }

    FileDialogResult run(const FileDialogRequest &r, QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog(parentWidget(), r.title);
        dialog.setAcceptMode(mode);
        const QStringList filters = QtFilterList(r.filter);
        dialog.setNameFilters(filters);
        // filterIndex is 1-based; an index outside 1..count leaves the dialog's own default filter
        // selected.
        if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
            dialog.selectNameFilter(filters.at(r.filterIndex - 1));
        if (!r.defaultExt.isEmpty())
            dialog.setDefaultSuffix(r.defaultExt);
        if (mode == QFileDialog::AcceptOpen)
            dialog.setFileMode(r.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        if (!r.fileName.isEmpty()) {
            const QFileInfo info(r.fileName);
            // A folder given as fileName opens the dialog in it; a file opens its folder with that
            // name preselected.
            if (info.isDir())
                dialog.setDirectory(info.absoluteFilePath());
            else {
                dialog.setDirectory(info.absolutePath());
                dialog.selectFile(info.fileName());
            }
        }
        FileDialogResult result;
        if (dialog.exec() != QDialog::Accepted)
            return result;
        result.accepted = true;
        result.files = dialog.selectedFiles();
        // indexOf gives -1 for a filter not in the list, so the result is then 0; otherwise it is
        // the 0-based position plus one.
        result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
        return result;
    }

    QWidget *m_parent;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class SystemRandom final : public RandomSource {
public:
    // A bound of zero or less answers 0 and is never passed on to the generator.
    int bounded(int bound) override { return bound <= 0 ? 0 : QRandomGenerator::global()->bounded(bound); }
};

class DesktopShell final : public Shell {
public:
    void open(const QString &target) override
    {
        // AssumeLocalFile makes input without a scheme a local file path rather than a host name.
        const QUrl url = QUrl::fromUserInput(target, QString(), QUrl::AssumeLocalFile);
        QDesktopServices::openUrl(url);
    }
};

Services &current()
{
    // Built on first call and shared by services() and installServices, so both always work on the
    // same set.
    static Services s;
    return s;
}

} // namespace

Services Services::real(QWidget *dialogParent)
{
    Services s;
    s.dialogs = std::make_shared<QtDialogs>(dialogParent);
    s.clock = std::make_shared<SystemClock>();
    s.random = std::make_shared<SystemRandom>();
    s.shell = std::make_shared<DesktopShell>();
    s.secrets = std::make_shared<KeyringSecrets>();
    return s;
}

Services &services()
{
    Services &s = current();
    // Empty dialogs mark a set never installed, so the first use takes the real services with no
    // dialog parent; an installed set without dialogs is replaced here too.
    if (!s.dialogs)
        s = Services::real();
    return s;
}

void installServices(Services s) { current() = std::move(s); }

QStringList QtFilterList(const QString &filterText)
{
    QStringList result;
    const QStringList parts = filterText.split(QLatin1Char('|'));
    // Parts are read as label/pattern pairs, and an unpaired last label is dropped. Example:
    // "Pictures | *.jpg;*.png;|All | *.*" gives "Pictures (*.jpg *.png)" and "All (*.*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts.at(i).trimmed();
        QStringList patterns;
        for (const QString &p : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            // A piece of only spaces survives SkipEmptyParts but is empty once trimmed, so it is
            // dropped here.
            if (!t.isEmpty())
                patterns << t;
        }
        result << label + " (" + patterns.join(QLatin1Char(' ')) + ")";
    }
    return result;
}

} // namespace orvane
