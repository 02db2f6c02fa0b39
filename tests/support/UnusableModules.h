#pragma once
// The ways a module the program opens on first use can be unusable, each
// laid into an empty folder the program is told to look in, with the words
// the loader's refusal gives for it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <functional>
#include <vector>

namespace orvane::testing {

struct UnusableModule {
    const char *what;
    std::function<void(const QDir &)> lay;
    const char *reason;
};

// fileName: the module's file name; otherModule: a module of another kind
// (another ABI name), copied under that name.
inline std::vector<UnusableModule> unusableModules(const QString &fileName, const QString &otherModule)
{
    return {
        {"no module at all", [](const QDir &) {}, "is missing"},
        {"a file that is no library",
         [fileName](const QDir &d) {
             QFile f(d.filePath(fileName));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("not a library\n");
         },
         "does not load"},
        {"another kind of module under its name",
         [fileName, otherModule](const QDir &d) { ASSERT_TRUE(QFile::copy(otherModule, d.filePath(fileName))); },
         "belongs to another version"},
    };
}

} // namespace orvane::testing
