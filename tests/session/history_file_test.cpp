/*
 * Tests history files on a real disk, with a second process where two programs must meet. That
 * process is this same test program, started again to run only HistoryHolder, which keeps one card
 * and holds its file until its input closes or it is killed. The tests then check which files are
 * live, which ones emptying or pruning may remove, and what error a folder that can't be made
 * gives.
 */
#include "files/history_file.h"
#include "files/saved_file.h"

#include "child_program.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace cardcode {
namespace {

// One fixed start time for both processes, so that they compete for the same second.
const QDateTime Started(QDate(2026, 12, 17), QTime(8, 0));

// Gives the file's lines without the empty ones. The first is the header, which callers drop with
// mid(1); a file that can't be opened gives an empty list.
QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The other program of the test below: a history file of its own, started
// in the same second as the test's, held until the test closes its input.
TEST(HistoryHolder, KeepsACardThenWaits)
{
    // Set only by the tests that start this one as a child, so an ordinary run of the whole suite
    // skips it instead of waiting for input.
    const QByteArray folder = qgetenv("CARDCODE_HISTORY_HOLDER");
    if (folder.isEmpty()) GTEST_SKIP() << "run by HistoryFile.TwoProgramsStartedInOneSecondKeepTwoFiles";
    THistoryFile history(QString::fromLocal8Bit(folder), Started);
    history.Append({QStringLiteral("77")});
    std::puts("held");
    // Output to a pipe is buffered, and getchar blocks next: without the flush the parent would
    // not see "held".
    std::fflush(stdout);
    // Returns at end of input, when the parent closes its end. Only then does the test end and let
    // go of the history.
    std::getchar();
}

TEST(HistoryFile, TwoProgramsStartedInOneSecondKeepTwoFiles)
{
    QTemporaryDir folder;
    QProcess other;
    const QByteArray said = StartChildTests(other, QStringLiteral("HistoryHolder.*"),
                                            QStringLiteral("CARDCODE_HISTORY_HOLDER"), folder.path(), "held");
    ASSERT_TRUE(said.contains("held")) << said.toStdString();

    {
        // The inner block ends the life of this history before the last EmptyHistory below, which
        // expects to remove its file too.
        THistoryFile mine(folder.path(), Started);
        mine.Append({QStringLiteral("42")});
        const QStringList files = HistoryFiles(folder.path());
        ASSERT_EQ(files.size(), 2);
        EXPECT_EQ(Lines(mine.Path()).mid(1), QStringList{"42"});
        // Which of the two files is listed first is left open, so the other one is found by path.
        const QString others = files[0] == mine.Path() ? files[1] : files[0];
        EXPECT_EQ(Lines(others).mid(1), QStringList{"77"});

        // Emptying the history in one leaves the other's live file, and its own.
        EXPECT_TRUE(PastHistoryFiles(folder.path()).isEmpty());
        // EmptyHistory returns how many files it removed: 0 while both are held, 2 after both have
        // ended.
        EXPECT_EQ(EmptyHistory(folder.path()), 0);
        EXPECT_EQ(HistoryFiles(folder.path()).size(), 2);
        mine.Append({QStringLiteral("43")});
        EXPECT_EQ(Lines(mine.Path()).mid(1), (QStringList{"42", "43"}));
    }

    other.closeWriteChannel();
    // The child has to be gone before the folder is emptied, or its file would still count as
    // live.
    ASSERT_TRUE(other.waitForFinished(30000));
    // Both ended, both files are the past's.
    EXPECT_EQ(EmptyHistory(folder.path()), 2);
    EXPECT_TRUE(HistoryFiles(folder.path()).isEmpty());
}

TEST(HistoryFile, AProgramKilledLeavesAFileTheNextOneMayRemove)
{
    QTemporaryDir folder;
    QProcess other;
    const QByteArray said = StartChildTests(other, QStringLiteral("HistoryHolder.*"),
                                            QStringLiteral("CARDCODE_HISTORY_HOLDER"), folder.path(), "held");
    ASSERT_TRUE(said.contains("held")) << said.toStdString();
    // A killed process runs no destructors, so its file can't be let go in an orderly way. It must
    // still stop counting as live, with its card intact.
    other.kill();
    other.waitForFinished();

    const QStringList files = HistoryFiles(folder.path());
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(Lines(files[0]).mid(1), QStringList{"77"});
    EXPECT_FALSE(IsLiveHistory(files[0]));
    EXPECT_EQ(EmptyHistory(folder.path()), 1);
}

TEST(HistoryFolder, OldFilesGoButNoneARunningProgramHolds)
{
    QTemporaryDir folder;
    const QDateTime now = QDateTime::currentDateTime();
    for (const char* name : {"2026-01-01_080000.txt", "2026-12-01_080000.txt", "notes.csv"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    THistoryFile running(folder.path(), now.addDays(-70));
    running.Append({QStringLiteral("42")});
    // Both files are dated 61 days back, one past the limit of 60. They differ in that one is held
    // by a running history, and that one has to stay.
    for (const QString& name : {QStringLiteral("2026-01-01_080000.txt"), QFileInfo(running.Path()).fileName()}) {
        QFile old(folder.filePath(name));
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        ASSERT_TRUE(old.setFileTime(now.addDays(-61), QFileDevice::FileModificationTime));
    }
    PruneHistory(folder.path(), 60, now);
    EXPECT_EQ(HistoryFiles(folder.path()), (QStringList{folder.filePath("2026-12-01_080000.txt"), running.Path()}));
    EXPECT_TRUE(QFile::exists(folder.filePath("notes.csv")));
}

TEST(HistoryFile, AFolderThatCannotBeMadeIsNamedWithWhy)
{
    QTemporaryDir folder;
    QFile blocker(folder.filePath("history"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    // Built outside the try block: the error is expected from Append, when the first card is to be
    // written.
    THistoryFile history(folder.filePath("history/sub"), Started);
    try {
        history.Append({QStringLiteral("42")});
        FAIL() << "no error";
    } catch (const TFileError& error) {
        EXPECT_TRUE(error.Path.endsWith(QStringLiteral("sub"))) << error.Path.toStdString();
        EXPECT_EQ(error.Reason, QString::fromUtf8("無法建立這個資料夾 (沒有權限,或路徑不能用)"));
    }
}

} // namespace
} // namespace cardcode
