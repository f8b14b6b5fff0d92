#include "child_program.h"
#include "recording_sounds.h"

#include "files/history_file.h"
#include "session/session.h"
#include "ui/batch/batch_window.h"
#include "ui/main/e1_20220310.h"
#include "ui/platform/end_signal.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace cardcode {
namespace {

// The other program of the test below: the real windows, a card converted
// and one scanned into the batch and not exported; then it waits for the
// system to end it.
TEST(EndSignalChild, ConvertsAndScansThenWaits)
{
    const QByteArray folder = qgetenv("CARDCODE_END_SIGNAL_CHILD");
    if (folder.isEmpty()) GTEST_SKIP() << "run by EndSignal.EndsWithoutAQuestionAndWithTheHistoryWhole";
    TRecordingSounds sounds;
    TRecordingErrorBox errors;
    THistoryFile history(QString::fromLocal8Bit(folder), QDateTime::currentDateTime());
    TSession session(&history);
    TFRMTEST window(sounds, errors, session);
    WhenTheSystemEndsTheProgram(window, [&window] { window.EndNow(); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* input = window.findChild<QLineEdit*>(QStringLiteral("ediIn"));
    QTest::keyClicks(input, QStringLiteral("42"));
    QTest::keyClick(input, Qt::Key_Return);
    TBatchWindow& batch = window.BatchWindow();
    batch.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&batch));
    auto* scan = batch.findChild<QLineEdit*>(QStringLiteral("ediScan"));
    QTest::keyClicks(scan, QStringLiteral("077,30211"));
    QTest::keyClick(scan, Qt::Key_Return);
    std::puts("typed");
    std::fflush(stdout);
    QEventLoop waiting;
    QTimer::singleShot(60000, &waiting, &QEventLoop::quit);
    waiting.exec();
    std::printf("ended %s\n", window.isVisible() ? "shown" : "closed");
    std::fflush(stdout);
}

TEST(EndSignal, EndsWithoutAQuestionAndWithTheHistoryWhole)
{
    QTemporaryDir folder;
    QProcess child;
    // Under AddressSanitizer, LeakSanitizer's own tracer crashes at this
    // child's exit reading its threads' dynamic TLS ("Tracer caught signal
    // 11"), which would end the child with SIGABRT whatever it did: its leaks
    // are not what this test is about, so only the child runs without the
    // leak check.
    const QByteArray sanitizerOptions = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", sanitizerOptions + (sanitizerOptions.isEmpty() ? "" : ":") + "detect_leaks=0");
    const auto restoreOptions = qScopeGuard([&] {
        if (sanitizerOptions.isEmpty()) {
            qunsetenv("ASAN_OPTIONS");
        } else {
            qputenv("ASAN_OPTIONS", sanitizerOptions);
        }
    });
    QByteArray said = StartChildTests(child, QStringLiteral("EndSignalChild.*"),
                                      QStringLiteral("CARDCODE_END_SIGNAL_CHILD"), folder.path(), "typed",
                                      {QStringLiteral("-platform"), QGuiApplication::platformName()});
    ASSERT_TRUE(said.contains("typed")) << said.toStdString();
    child.terminate(); // SIGTERM, as a logout or `kill` sends it
    ASSERT_TRUE(child.waitForFinished(10000));
    said += child.readAllStandardOutput();

    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_TRUE(said.contains("ended closed")) << said.toStdString();
    const QStringList files = HistoryFiles(folder.path());
    ASSERT_EQ(files.size(), 1);
    QFile kept(files[0]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(kept.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.mid(1), (QStringList{QString::fromUtf8("0000000042  轉成  00000:00042"), "077,30211"}));
}

} // namespace
} // namespace cardcode
