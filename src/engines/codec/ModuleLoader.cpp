// Opens the picture libraries' modules on first use.
#include "engines/codec/CodecModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <mutex>

#ifdef ORVANE_CODEC_LOADABLE
#include <QLibrary>
#endif

namespace orvane::codec::detail {

const char *backendName(Backend backend)
{
    switch (backend) {
    case Backend::Magick: return "magick";
    case Backend::Jp2: return "jp2";
    case Backend::Jxr: return "jxr";
    case Backend::Webp: return "webp";
    case Backend::Avif: return "avif";
    case Backend::Heif: return "heif";
    case Backend::Jxl: return "jxl";
    case Backend::Raw: return "raw";
    }
    return "";
}

QString backendFormats(Backend backend)
{
    switch (backend) {
    case Backend::Magick: return QStringLiteral("PSD, WMF, GIF and TGA");
    case Backend::Jp2: return formatName(Format::Jp2);
    case Backend::Jxr: return formatName(Format::Jxr);
    case Backend::Webp: return formatName(Format::Webp);
    case Backend::Avif: return formatName(Format::Avif);
    case Backend::Heif: return formatName(Format::Heif);
    case Backend::Jxl: return formatName(Format::JpegXl);
    case Backend::Raw: return formatName(Format::Raw);
    }
    return {};
}

#ifndef ORVANE_CODEC_LOADABLE

const ModuleEntry *backend(Backend which, QString *error)
{
    const ModuleEntry *entry = builtInEntry(which);
    if (!entry && error)
        *error = "this build cannot read or write " + backendFormats(which) + " pictures";
    return entry;
}

#else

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

// Where the modules are looked for, first match wins: the folder named by
// ORVANE_CODEC_MODULES alone when it is set (a packager's or a test's
// choice), else the installed layout beside the program, else this build's
// folder of modules (programs run from the build tree).
QStringList moduleFolders()
{
    const QString chosen = qEnvironmentVariable("ORVANE_CODEC_MODULES");
    if (!chosen.isEmpty())
        return {chosen};
    QStringList folders;
    const QString program = programFolder();
    if (!program.isEmpty())
        folders << QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(ORVANE_CODEC_MODULES_RELATIVE));
    folders << QStringLiteral(ORVANE_CODEC_MODULES_BUILD_DIR);
    return folders;
}

struct Slot {
    std::once_flag once;
    const ModuleEntry *entry = nullptr;
    QString error;
};

const ModuleEntry *load(Backend which, QString *error)
{
    const QString file = QStringLiteral("orvane-codec-") + QLatin1String(backendName(which))
        + QStringLiteral(ORVANE_CODEC_MODULE_SUFFIX);
    const QString cannot = "cannot read or write " + backendFormats(which) + " pictures: the module " + file;
    const QStringList folders = moduleFolders();
    for (const QString &folder : folders) {
        const QString path = folder + QLatin1Char('/') + file;
        if (!QFileInfo(path).isFile())
            continue;
        // The module stays loaded until the process ends (it is never
        // unloaded): pictures and threads of the library may outlive any
        // owner. Its handle is kept for that whole time, not dropped.
        static QLibrary handles[kBackendCount];
        QLibrary &library = handles[int(which)];
        library.setFileName(path);
        if (!library.load()) {
            *error = cannot + " does not load (" + library.errorString() + ")";
            return nullptr;
        }
        using EntryFunction = const ModuleEntry *(*)();
        const auto function = reinterpret_cast<EntryFunction>(library.resolve("orvane_codec_module"));
        const ModuleEntry *entry = function ? function() : nullptr;
        if (!entry || entry->abi != kModuleAbi || qstrcmp(entry->name, backendName(which)) != 0
            || !entry->decode || !entry->readSize) {
            // Another build's module, or another library under this name: calling it could crash.
            *error = cannot + " in " + QDir::toNativeSeparators(folder) + " belongs to another version of the program";
            return nullptr;
        }
        return entry;
    }
    *error = cannot + " is missing (looked in " + QDir::toNativeSeparators(folders.join(QStringLiteral(", "))) + ")";
    return nullptr;
}

} // namespace

const ModuleEntry *backend(Backend which, QString *error)
{
    // Each library is opened once; the others stay free meanwhile.
    static Slot loaded[kBackendCount];
    Slot &slot = loaded[int(which)];
    std::call_once(slot.once, [&] { slot.entry = load(which, &slot.error); });
    if (!slot.entry && error)
        *error = slot.error;
    return slot.entry;
}

#endif

} // namespace orvane::codec::detail
