#include "engines/files/Modules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>

#include <list>

namespace orvane::files {

namespace {

// The folder of the running program, also without an application object.
QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#ifdef Q_OS_LINUX
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
#else
    return {};
#endif
}

} // namespace

QStringList moduleFolders(const ModulePlaces &places)
{
    const QString chosen = qEnvironmentVariable(places.variable);
    if (!chosen.isEmpty())
        return {chosen};
    QStringList folders;
    const QString program = programFolder();
    if (!program.isEmpty())
        folders << QDir::cleanPath(program + QLatin1Char('/') + places.besideProgram);
    folders << places.buildFolder;
    return folders;
}

bool detail::loadModule(const QString &file, const ModulePlaces &places, const char *symbol, const QString &cannot,
                        QFunctionPointer *function, QString *folder, QString *error)
{
    // The handles of every module opened, kept for the whole process (a
    // module is never unloaded). Modules of different kinds may be opened
    // from different threads at once.
    static QMutex guard;
    static std::list<QLibrary> handles;
    const QStringList folders = moduleFolders(places);
    for (const QString &candidate : folders) {
        const QString path = candidate + QLatin1Char('/') + file;
        if (!QFileInfo(path).isFile())
            continue;
        QLibrary *library = nullptr;
        {
            QMutexLocker lock(&guard);
            library = &handles.emplace_back(path);
        }
        if (!library->load()) {
            *error = cannot + " does not load (" + library->errorString() + ")";
            return false;
        }
        *function = library->resolve(symbol);
        *folder = candidate;
        return true;
    }
    *error = cannot + " is missing (looked in " + QDir::toNativeSeparators(folders.join(QStringLiteral(", "))) + ")";
    return false;
}

} // namespace orvane::files
