// Entry point of every test executable: a QApplication on the offscreen
// platform (so windows can be created without a display), SDL's dummy audio
// driver, then all GoogleTest cases.
#include <QApplication>
#include "TestEnvironment.h"
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    PrepareTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
