#include "core/Resources.h"

#include "engines/files/BoundedFiles.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QWidget>

#include <atomic>

namespace orvane {

static void copyMissing(const QString &resourceFolder, const QString &target)
{
    if (target.isEmpty() || !QFileInfo(target).isDir())
        return;
    const QDir source(resourceFolder);
    for (const QString &name : source.entryList(QDir::Files)) {
        const QString destination = QDir(target).filePath(name);
        if (QFileInfo::exists(destination))
            continue;
        QFile in(source.filePath(name));
        if (!in.open(QIODevice::ReadOnly))
            continue;
        QSaveFile out(destination);
        if (!out.open(QIODevice::WriteOnly))
            continue;
        out.write(in.readAll());
        out.commit();
    }
}

void WriteMissingResources(const QString &stylePath, const QString &bmpPath)
{
    copyMissing(":/styles", stylePath);
    copyMissing(":/bmps", bmpPath);
}

namespace {

// Qt reports a style sheet it cannot parse only as a warning; while a sheet
// is tried, that warning is caught and everything else passes on.
std::atomic<bool> parseFailed{false};
QtMessageHandler previousHandler = nullptr;

void catchParseWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Could not parse"))) {
        parseFailed = true;
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

QString StyleSheetParseError(const QString &sheet)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return {};
    // A widget of its own parses the sheet at once (the application's sheet
    // is parsed only when a widget is next polished).
    parseFailed = false;
    previousHandler = qInstallMessageHandler(catchParseWarning);
    {
        QWidget probe;
        probe.setAttribute(Qt::WA_DontShowOnScreen);
        probe.setStyleSheet(sheet);
        probe.ensurePolished();
    }
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    return parseFailed ? QCoreApplication::translate("Resources", "it is not a style sheet Qt can read") : QString();
}

bool ApplyStyleFile(const QString &path, QString *why)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!QFileInfo::exists(path)) {
        // Nothing to judge: the style in force stays.
        if (why)
            *why = QCoreApplication::translate("Resources", "The style file \"%1\" does not exist.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    StyleSheetRead read = ReadStyleSheetFile(path);
    // The shipped copy of this style: the built-in look when the file cannot
    // serve, and a sheet known to parse when the file is still that copy.
    const QString name = QFileInfo(path).fileName();
    QFile shipped(QStringLiteral(":/styles/") + name);
    StyleSheetRead builtIn;
    if (!name.isEmpty() && shipped.open(QIODevice::ReadOnly))
        builtIn = PrepareStyleSheet(shipped.readAll());
    const bool haveBuiltIn = shipped.isOpen() && builtIn.ok();
    if (read.ok()) {
        // Qt parses a sheet again for every widget it styles until the
        // application holds it; a user's edited copy is parsed once more
        // beforehand, on a probe, so that a broken one is never applied.
        const bool knownGood = haveBuiltIn && read.sheet == builtIn.sheet;
        const QString parseError = knownGood ? QString() : StyleSheetParseError(read.sheet);
        if (parseError.isEmpty()) {
            if (app && app->styleSheet() != read.sheet)
                app->setStyleSheet(read.sheet);
            return true;
        }
        read.error = parseError;
    }
    if (app)
        app->setStyleSheet(haveBuiltIn ? builtIn.sheet : QString());
    if (why)
        *why = QCoreApplication::translate("Resources", "The style file \"%1\" was not used: %2. %3")
                   .arg(QDir::toNativeSeparators(path), read.error,
                        haveBuiltIn ? QCoreApplication::translate("Resources", "Orvane shows its built-in %1 style.").arg(QFileInfo(path).baseName())
                                    : QCoreApplication::translate("Resources", "Orvane shows its plain look."));
    return false;
}

} // namespace orvane
