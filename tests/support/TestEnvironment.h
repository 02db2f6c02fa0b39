#pragma once
// The environment every test program sets up before its application object:
// the offscreen platform (so windows can be created without a display) unless
// another was asked for, and SDL's dummy audio driver.
//
// Sanitizer runs start the test programs with the sanitizer's runtime (and
// Mesa's driver) preloaded and ORVANE_TEST_DROP_PRELOAD set: the preload is
// taken out of the environment again here, so the programs a test starts
// (python, ImageMagick, ffmpeg, ...) run as they were built instead of under
// the sanitizer, whose reports about them would fail the test.
#include <QtGlobal>

inline void PrepareTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    if (qEnvironmentVariableIsSet("ORVANE_TEST_DROP_PRELOAD")) {
        qunsetenv("LD_PRELOAD");
        qunsetenv("ORVANE_TEST_DROP_PRELOAD");
    }
}
