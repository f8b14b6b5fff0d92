#include "ui/platform/fonts.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

// The application object is made only to run tests: listing them (as test
// discovery does at build time) needs no display.
int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // Settings and data in a place of the tests' own, not the operator's.
    // Without an organisation's name, Windows keeps no settings at all.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("cardcode"));
    QCoreApplication::setApplicationName(QStringLiteral("cardcode-tests"));
    std::unique_ptr<QApplication> application;
    if (!testing::GTEST_FLAG(list_tests)) {
        application = std::make_unique<QApplication>(argc, argv);
        cardcode::InstallFonts();
    }
    return RUN_ALL_TESTS();
}
