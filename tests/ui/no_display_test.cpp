#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

namespace cardcode {
namespace {

// Started where no window can be shown, the program says so in one line and
// exits with status 2, rather than aborting with Qt's own half a dozen lines.
TEST(StartWithoutADesktop, SaysSoInOneLineAndExitsWithTwo)
{
    // No display at all, and one that cannot be reached.
    for (const char* display : {"", ":97"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("DISPLAY");
        if (*display) environment.insert("DISPLAY", display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(CARDCODE_PROGRAM), QStringList());
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << display;
        EXPECT_EQ(program.exitCode(), 2) << display;
        const QString said = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
        EXPECT_TRUE(said.startsWith("cardcode: no desktop")) << said.toStdString();
        EXPECT_FALSE(said.contains("offscreen")) << said.toStdString();
    }
}

// Anything else that stops Qt is said in Qt's own words, in one line.
TEST(StartWithoutADesktop, ABrokenPlatformPluginIsReportedInQtsOwnWords)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CARDCODE_PROGRAM), QStringList());
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString said = QString::fromUtf8(program.readAllStandardError());
    const QString last = said.trimmed().section('\n', -1);
    EXPECT_TRUE(last.startsWith("cardcode: Qt cannot start:")) << said.toStdString();
    EXPECT_TRUE(last.contains("platform plugin")) << said.toStdString();
    EXPECT_FALSE(said.contains("no desktop")) << said.toStdString();
}

} // namespace
} // namespace cardcode
