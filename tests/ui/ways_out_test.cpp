/*
 * Checks that the program asks before it drops rows or tags that were neither exported nor copied,
 * on ending and on clearing, and before an export replaces a file. The tests make some work, set a
 * handler with WhenModal for the dialog to come, and then do what raises it. A dialog that leads
 * to another needs its handler to set the next one. The last test has a main window with a real
 * error box, to see that a card scanned over the box is not lost.
 */
#include "window_fixture.h"

#include "session/batch_table_model.h"
#include "ui/batch/batch_window.h"
#include "ui/uhf/uhf_window.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>

namespace cardcode {
namespace {

// What the operator made, and every way the program can end or lose it.
class WaysOutTest : public WindowTest {
protected:
    static void TypeAndEnter(QWidget& field, const QString& text)
    {
        field.setFocus();
        QTest::keyClicks(&field, text);
        QTest::keyClick(&field, Qt::Key_Return);
    }

    static QTableView& Table(QWidget& window, const char* name)
    {
        return *window.findChild<QTableView*>(QString::fromLatin1(name));
    }

    // The operator ends the program with 結束 and answers the question, if
    // one comes, with the button named. Returns the question's text.
    QString EndAnswering(const char* button)
    {
        QString question;
        // The handler is set before the click, because the click may not return until the box is
        // answered. A dialog that is no message box leaves the returned text empty.
        WhenModal([&](QWidget* box) {
            if (auto* message = qobject_cast<QMessageBox*>(box)) question = message->text();
            QTest::mouseClick(box->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        });
        window.activateWindow();
        QTest::mouseClick(&Find("btnClose"), Qt::LeftButton);
        QTest::qWait(100);
        return question;
    }

    // Answers the next save dialog with the name given.
    static void SaveAs(const QString& path)
    {
        WhenModal([path](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
    }

    // Writes 300000 cards, 100000 to 399999, one to a line, and returns the file's path. The file
    // goes when the folder does, so the caller keeps the folder for as long as the list may be
    // read.
    static QString LargeList(QTemporaryDir& folder)
    {
        QFile file(folder.filePath(QStringLiteral("large.txt")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray lines;
        for (int card = 100000; card < 400000; ++card) lines += QByteArray::number(card) + '\n';
        file.write(lines);
        return file.fileName();
    }
};

TEST_F(WaysOutTest, AScanMadeWhileAListLoadsIsAskedAboutOnEndingAndOnClearing)
{
    QTemporaryDir folder;
    TBatchWindow& batch = OpenBatchWindow();
    // The list stays waiting however fast this machine reads it: its rows
    // wait as they do behind an export.
    TBatchTableModel& cards = session.Cards();
    cards.BeginReading();
    // A failed ASSERT returns from the test at once; the guard ends the reading on that way out
    // too, so the model is not left held.
    const auto endReading = qScopeGuard([&cards] { cards.EndReading(); });
    batch.OpenFile(LargeList(folder));
    Scan(batch, QStringLiteral("42"));
    // The test says something only while the list is still waiting, so it stops here if the list
    // is already in.
    ASSERT_TRUE(batch.IsLoading());

    bool asked = false;
    WhenModal([&](QWidget* box) {
        asked = true;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    batch.findChild<QAction*>(QStringLiteral("actClear"))->trigger();
    EXPECT_TRUE(asked);
    // Escape has refused the clearing, so the load must go on as well as the scanned row stay.
    EXPECT_TRUE(batch.IsLoading());

    ASSERT_TRUE(batch.IsLoading());
    // The count is 1, the card scanned by hand; the 300000 rows still waiting are not part of it.
    EXPECT_EQ(EndAnswering("btnCancelEnd"), QString::fromUtf8("批次轉換中有 1 列還沒有匯出或複製。結束前要匯出嗎?"));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WaysOutTest, UhfTagsAreAskedAboutOnEndingAndOnClearing)
{
    Find<QAction>("UHF1").trigger();
    TUhfWindow& uhf = window.UhfWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&uhf));
    auto& tag = *uhf.findChild<QLineEdit*>(QStringLiteral("ediTag"));
    for (const char* epc : {"E2004125240B02000430EAF9", "E2000000000000000000000A", "E200000000000000FF30EAF9"}) {
        TypeAndEnter(tag, QString::fromLatin1(epc));
    }

    bool asked = false;
    WhenModal([&](QWidget* box) {
        asked = true;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::mouseClick(uhf.findChild<QPushButton*>(QStringLiteral("btnClear")), Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_EQ(uhf.Tags().rowCount(), 3);

    EXPECT_EQ(EndAnswering("btnCancelEnd"), QString::fromUtf8("UHF轉換中有 3 個標籤還沒有匯出或複製。結束前要匯出嗎?"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(uhf.Tags().rowCount(), 3);
}

// Copying marks the copied rows as kept, not the whole table: of three cards the middle one is
// copied, and the question on ending still counts 2.
TEST_F(WaysOutTest, CopyingOneRowCountsThatRowOnly)
{
    TBatchWindow& batch = OpenBatchWindow();
    for (const char* card : {"1", "2", "3"}) Scan(batch, QString::fromLatin1(card));
    QTableView& table = Table(batch, "tblCards");
    table.selectRow(1);
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QLatin1Char('2')));

    EXPECT_EQ(EndAnswering("btnCancelEnd"), QString::fromUtf8("批次轉換中有 2 列還沒有匯出或複製。結束前要匯出嗎?"));
    EXPECT_TRUE(window.isVisible());
}

#ifdef CARDCODE_READ_CSV
// The question's 匯出 writes what would be lost, not what the table shows:
// every row, every column, whatever the filter, the sort and the columns.
TEST_F(WaysOutTest, TheEndQuestionsExportWritesEveryRowAndColumn)
{
    TBatchWindow& batch = OpenBatchWindow();
    for (const char* card : {"1234567890", "42", "1234567890"}) Scan(batch, QString::fromLatin1(card));
    // The filter leaves one of the three rows, the one for the repeated card, so an export of just
    // what is shown would fall short of the row count checked below.
    batch.SetOnlyAttention(true);
    ASSERT_EQ(Table(batch, "tblCards").model()->rowCount(), 1);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("all.csv"));
    WhenModal([&](QWidget* box) {
        // The save dialog opens from the click on the next line, so its handler has to be in place
        // before that.
        SaveAs(path);
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("btnExportRows")), Qt::LeftButton);
    });
    window.activateWindow();
    QTest::mouseClick(&Find("btnClose"), Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_FALSE(window.isVisible());

    QProcess reader;
    reader.start(QStringLiteral(CARDCODE_READ_CSV), {path});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QJsonArray rows = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    // The header and three cards make 4 rows. They come in the order of scanning, so rows[2] is
    // the second card, 42, and the header is as wide as the session's full list of columns.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray().size(), static_cast<int>(session.Cards().Columns().size()));
    EXPECT_EQ(rows[2].toArray()[2].toString(), "42");
}
#endif

TEST_F(WaysOutTest, AnExportNamedWithoutItsSuffixAsksBeforeReplacingTheFile)
{
    TBatchWindow& batch = OpenBatchWindow();
    Scan(batch, QStringLiteral("42"));
    QTemporaryDir folder;
    QFile kept(folder.filePath(QStringLiteral("cards.csv")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("yesterday's cards\n");
    kept.close();

    bool askedToReplace = false;
    WhenModal([&](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(folder.filePath(QStringLiteral("cards")));
        // Three dialogs follow one another: the name "cards" leads to the question about the
        // existing cards.csv, the no leads back to the save dialog, and Escape there gives the
        // export up. That is why ChooseAndExport returns false and the file keeps its text.
        WhenModal([&](QWidget* question) {
            askedToReplace = qobject_cast<QMessageBox*>(question) != nullptr;
            QTest::keyClick(question, Qt::Key_Escape); // no
            WhenModal([](QWidget* sameDialog) { QTest::keyClick(sameDialog, Qt::Key_Escape); });
        });
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_FALSE(batch.ChooseAndExport());
    EXPECT_TRUE(askedToReplace);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "yesterday's cards\n");
}

// The real error box, which the reader's keys reach.
class ReaderOverErrorBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    TRecordingSounds sounds;
    TMessageErrorBox errors;
    TSession session{nullptr};
    // Declared last because it is given the sounds, the error box and the session: members are
    // made in this order and destroyed in reverse, so the window goes before what it was given.
    // Its clock stands at 15:45:12.
    TFRMTEST window{sounds, errors, session, [] { return TTimeOfDay{15, 45, 12}; }};
};

// "12ab" raises the box, and the scan made over it must end up in ediIn and be converted.
// 1234567890 is 499602D2 hex: 4996 hex is 18838 and 02D2 hex is 722, hence 18838:00722.
TEST_F(ReaderOverErrorBoxTest, ACardScannedWhileTheBoxIsUpClosesItAndConverts)
{
    auto& input = *window.findChild<QLineEdit*>(QStringLiteral("ediIn"));
    QString boxText;
    WindowTest::WhenModal([&](QWidget* box) {
        boxText = qobject_cast<QMessageBox*>(box)->text();
        // Keys go to the box's focused child, or to the box itself if it has none, as they would
        // from a keyboard. The target is looked up again for Return.
        QTest::keyClicks(box->focusWidget() ? box->focusWidget() : box, QStringLiteral("1234567890"));
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    input.setFocus();
    input.selectAll();
    QTest::keyClicks(&input, QStringLiteral("12ab"));
    QTest::keyClick(&input, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return input.text() == "1234567890"; }));
    // Gives a second error box time to appear, which the last check would then find.
    QTest::qWait(50);
    EXPECT_EQ(boxText, QStringLiteral("'12ab' is not a valid integer value."));
    EXPECT_TRUE(window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText().contains(
        QString::fromUtf8("1234567890  轉成  18838:00722")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace cardcode
