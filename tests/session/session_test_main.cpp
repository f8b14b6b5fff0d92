#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

// No window: the session is Qt Core, and its tests run without a display.
int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("cardcode"));
    QCoreApplication::setApplicationName(QStringLiteral("cardcode-tests"));
    std::unique_ptr<QCoreApplication> application;
    if (!testing::GTEST_FLAG(list_tests)) application = std::make_unique<QCoreApplication>(argc, argv);
    return RUN_ALL_TESTS();
}
