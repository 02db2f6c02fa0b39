// libFuzzer target for the small files users may edit by hand. The first
// byte picks what the rest is: an INI text (parsed, written again, parsed
// again to the same values), a style sheet (checked and prepared), or
// "Settings.ini" itself read from disk under a small size bound (the bound
// must hold, and the settings read must survive a write and a read).
#include "engines/core/ProgramSettings.h"
#include "engines/files/BoundedFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace orvane;

namespace {
QTemporaryDir *dir = nullptr; // lives until exit()
constexpr qint64 kBound = 2048;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    dir = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 1 << 20)
        return 0;
    const QByteArrayView text(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0: {
        const IniRead first = ParseIni(text);
        QList<QPair<QString, QString>> entries;
        for (auto it = first.values.cbegin(); it != first.values.cend(); ++it)
            entries.append({it.key(), it.value()});
        const IniRead again = ParseIni(FormatIni(entries));
        if (again.values != first.values) {
            if (qEnvironmentVariableIsSet("ORVANE_FUZZ_DEBUG")) {
                for (auto it = first.values.cbegin(); it != first.values.cend(); ++it)
                    if (again.values.value(it.key()) != it.value() || !again.values.contains(it.key()))
                        qWarning() << "differs" << it.key() << it.value() << again.values.value(it.key());
                qWarning().noquote() << QString::fromUtf8(FormatIni(entries));
            }
            std::abort();
        } // what the writer writes reads back unchanged
        break;
    }
    case 1: {
        const StyleSheetRead r = PrepareStyleSheet(text);
        if (r.ok() == r.sheet.isEmpty())
            std::abort(); // a sheet or a reason, never both or neither
        break;
    }
    default: {
        const QString path = dir->filePath(QStringLiteral("Settings.ini"));
        {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 0;
            f.write(text.data(), text.size());
        }
        const SmallFileRead bounded = ReadSmallFile(path, kBound);
        if (bounded.ok() != (text.size() <= kBound) || bounded.bytes.size() > kBound)
            std::abort(); // the bound is kept, and only the bound refuses a file
        const SettingsRead read = ReadProgramSettings(path);
        QString error;
        if (read.error.isEmpty() && WriteProgramSettings(path, read.settings, &error)) {
            if (ReadProgramSettings(path).settings != read.settings)
                std::abort(); // settings survive a write and a read
        }
        break;
    }
    }
    return 0;
}
