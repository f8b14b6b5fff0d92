#include "window_fixture.h"

#include "child_program.h"

#include "files/history_file.h"
#include "ui/batch/batch_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QClipboard>
#include <QPointer>

#include <cstdio>
#include <cstdlib>

namespace cardcode {
namespace {

// The batch belongs to the program: these tests drive it through the main
// window and the batch window as the operator does.
class BatchSessionTest : public WindowTest {
protected:
    static QAbstractItemModel& Table(TBatchWindow& batch)
    {
        return *batch.findChild<QTableView*>(QStringLiteral("tblCards"))->model();
    }

    static QString Input(TBatchWindow& batch, int row) { return Table(batch).index(row, 2).data().toString(); }

    static void WaitForLoading(TBatchWindow& batch)
    {
        QSignalSpy loaded(&batch, &TBatchWindow::Loaded);
        while (batch.IsLoading()) ASSERT_TRUE(loaded.wait(20000));
    }

    // The operator types q and Enter, and answers the question the window
    // asks, if it asks, with the key given. Returns whether it asked.
    bool QuitAnswering(Qt::Key answer)
    {
        bool asked = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible() || asked) return;
            asked = box->objectName() == QLatin1String("msgUnexported");
            QTest::keyClick(box, answer);
        });
        poll.start(10);
        Find<QLineEdit>("ediIn").clear();
        Type("ediIn", "q");
        PressEnter("ediIn");
        // The window closes, or asks, once control is back in the event loop.
        QTest::qWait(200);
        return asked;
    }
};

TEST_F(BatchSessionTest, ABatchSurvivesClosingAndReopeningItsWindow)
{
    TBatchWindow* batch = &OpenBatchWindow();
    Scan(*batch, "1234567890");
    Scan(*batch, "42");
    QPointer<TBatchWindow> closed = batch;
    batch->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());

    batch = &OpenBatchWindow();
    ASSERT_EQ(Table(*batch).rowCount(), 2);
    EXPECT_EQ(Input(*batch, 1), "42");
    Scan(*batch, "42");
    EXPECT_TRUE(Table(*batch).index(2, 5).data().toString().startsWith(QString::fromUtf8("重覆 第2行")));
}

TEST_F(BatchSessionTest, EndingWithUnexportedRowsAsksAndCancelKeepsEverything)
{
    TBatchWindow& batch = OpenBatchWindow();
    Scan(batch, "1234567890");
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    EXPECT_TRUE(QuitAnswering(Qt::Key_Escape));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Table(window.BatchWindow()).rowCount(), 1);

    // Exported, the rows are safe: the window ends as it always has.
    QTemporaryDir folder;
    ASSERT_TRUE(window.BatchWindow().ExportCsv(folder.filePath("cards.csv")));
    EXPECT_FALSE(QuitAnswering(Qt::Key_Escape));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(BatchSessionTest, DiscardingEndsTheProgram)
{
    Scan(OpenBatchWindow(), "42");
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    bool asked = false;
    WhenModal([&](QWidget* box) {
        asked = true;
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("btnDiscardRows")), Qt::LeftButton);
    });
    Find<QAction>("_close").trigger();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(BatchSessionTest, AListPastedWhileALargeFileLoadsLandsAfterIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("large.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray lines = "1\n";
    for (int card = 100000; card < 400000; ++card) lines += QByteArray::number(card) + '\n';
    file.write(lines);
    file.close();

    TBatchWindow& batch = OpenBatchWindow();
    batch.OpenFile(path);
    QApplication::clipboard()->setText("7\n1\n");
    QTest::keyClick(batch.findChild<QTableView*>(QStringLiteral("tblCards")), Qt::Key_V, Qt::ControlModifier);
    WaitForLoading(batch);

    const int rows = Table(batch).rowCount();
    ASSERT_EQ(rows, 300001 + 2);
    EXPECT_EQ(Input(batch, 0), "1");
    EXPECT_EQ(Input(batch, rows - 2), "7");
    // The pasted copy of a card in the file is the repeat, not the file's.
    EXPECT_EQ(Table(batch).index(rows - 1, 5).data().toString(), QString::fromUtf8("重覆 large.txt 第1行"));
    EXPECT_EQ(Table(batch).index(0, 5).data().toString(), "");
}

// The child's side of the test below: the real windows, a history file in
// the folder the parent names, cards typed with real keys; then it waits to
// be killed.
TEST(HistoryChild, TypesCardsThenWaits)
{
    const QByteArray folder = qgetenv("CARDCODE_HISTORY_CHILD");
    if (folder.isEmpty()) GTEST_SKIP() << "run by HistoryFile.HoldsEveryCardAfterTheProgramIsKilled";
    TRecordingSounds sounds;
    TRecordingErrorBox errors;
    THistoryFile history(QString::fromLocal8Bit(folder), QDateTime::currentDateTime());
    TSession session(&history);
    TFRMTEST window(sounds, errors, session);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const char* card : {"1234567890", "42", "1234567890"}) {
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("ediIn")), QString::fromLatin1(card));
        QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("ediIn")), Qt::Key_Return);
    }
    TBatchWindow& batch = window.BatchWindow();
    batch.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&batch));
    auto* scan = batch.findChild<QLineEdit*>(QStringLiteral("ediScan"));
    QTest::keyClicks(scan, QStringLiteral("077,30211"));
    QTest::keyClick(scan, Qt::Key_Return);
    std::puts("typed");
    std::fflush(stdout);
    QTest::qWait(60000);
}

TEST(HistoryFile, HoldsEveryCardAfterTheProgramIsKilled)
{
    QTemporaryDir folder;
    QProcess child;
    // The child shows its windows where these tests do (Qt takes -platform
    // out of the arguments it leaves).
    const QByteArray said = StartChildTests(child, QStringLiteral("HistoryChild.*"),
                                            QStringLiteral("CARDCODE_HISTORY_CHILD"), folder.path(), "typed",
                                            {QStringLiteral("-platform"), QGuiApplication::platformName()});
    ASSERT_TRUE(said.contains("typed")) << said.toStdString();
    child.kill(); // SIGKILL: no destructor, no flush at exit
    child.waitForFinished();

    const QStringList files = HistoryFiles(folder.path());
    ASSERT_EQ(files.size(), 1);
    QFile kept(files[0]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(kept.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("cardcode 記錄 ")));
    EXPECT_EQ(lines[1], QString::fromUtf8("1234567890  轉成  18838:00722"));
    EXPECT_EQ(lines[2], QString::fromUtf8("0000000042  轉成  00000:00042"));
    EXPECT_EQ(lines[3], QString::fromUtf8("1234567890  轉成  18838:00722"));
    EXPECT_EQ(lines[4], "077,30211");
}

} // namespace
} // namespace cardcode
