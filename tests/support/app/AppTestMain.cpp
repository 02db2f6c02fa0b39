// Entry point of the window tests: the program's own application object
// (errors reaching the event loop are shown, not fatal) on the offscreen
// platform unless another platform was asked for, in the language
// ORVANE_LANGUAGE names (English under ctest).
#include "core/OrvaneApplication.h"
#include "TestEnvironment.h"
#include "engines/core/Translations.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The main window searches for other copies of the program when it shows.
// ctest gives each test program a block of discovery ports of its own; a
// program started by hand takes one too (from its process number, apart
// from ctest's blocks, the benchmarks' and the program's default ports), so
// no copy of the program running meanwhile finds a test, pairs with it or
// puts a question on it. Transfers stay on loopback.
void IsolateFromOtherCopies()
{
    if (qEnvironmentVariableIsEmpty("ORVANE_LAN_SCOPE"))
        qputenv("ORVANE_LAN_SCOPE", "loopback");
    if (qEnvironmentVariableIsEmpty("ORVANE_LAN_PORT_BASE"))
        qputenv("ORVANE_LAN_PORT_BASE", QByteArray::number(22000 + int(getpid() % 500) * 16));
}

} // namespace

int main(int argc, char **argv)
{
    PrepareTestEnvironment();
    IsolateFromOtherCopies();
    ::testing::InitGoogleTest(&argc, argv);
    OrvaneApplication app(argc, argv);
    // ctest runs every test in English; a run by hand with ORVANE_LANGUAGE set
    // (de, pseudo, ...) shows the windows in that language.
    orvane::InstallTranslations(app, orvane::ResolveLanguage(QString()));
    return RUN_ALL_TESTS();
}
