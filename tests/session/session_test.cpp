#include "files/history_file.h"
#include "session/session.h"
#include "uhf/tag_row.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace cardcode {
namespace {

using TKind = TSession::TKind;

// A session keeping its history in a folder of the test's own.
class SessionTest : public testing::Test {
protected:
    SessionTest()
    {
        QObject::connect(&session, &TSession::Failed, [this](const QString& message) { failures << message; });
    }

    // The history file as a reader finds it on the disk now: what a program
    // killed at this point would leave.
    QStringList KeptLines() const
    {
        QFile file(history.Path());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!lines.isEmpty()) lines.removeFirst(); // its header
        return lines;
    }

    void WaitForLoading(TKind kind)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !session.IsLoading(kind); }, 30000));
    }

    static QString Cell(const TBatchTableModel& table, int row, int column)
    {
        return table.index(row, column).data().toString();
    }

    QTemporaryDir folder;
    THistoryFile history{folder.path(), QDateTime(QDate(2026, 12, 17), QTime(8, 0))};
    TSession session{&history};
    QStringList failures;
};

// Column 2 of a batch's table is the line as given.
constexpr int InputColumn = 2;

TEST_F(SessionTest, AScanWaitsBehindAListYetIsKeptAndCountedTheMomentItIsMade)
{
    QString list;
    for (int card = 1; card <= 50000; ++card) list += QString::number(card) + QLatin1Char('\n');
    session.AddList(TKind::Cards, list, QStringLiteral("list.txt"));
    session.AddScanned(TKind::Cards, QStringLiteral("0099999999"));

    // Not landed yet, but a program killed now has it.
    EXPECT_TRUE(session.IsLoading(TKind::Cards));
    EXPECT_EQ(session.Cards().rowCount(), 0);
    EXPECT_EQ(KeptLines(), QStringList{"0099999999"});
    EXPECT_EQ(session.Unexported(TKind::Cards), 1u);

    WaitForLoading(TKind::Cards);
    ASSERT_EQ(session.Cards().rowCount(), 50001);
    EXPECT_EQ(Cell(session.Cards(), 50000, InputColumn), "0099999999");
    EXPECT_EQ(session.Unexported(TKind::Cards), 50001u);
    // The list's lines after the scan, and the scan once only.
    const QStringList kept = KeptLines();
    ASSERT_EQ(kept.size(), 50001);
    EXPECT_EQ(kept[0], "0099999999");
    EXPECT_EQ(kept[1], "1");
    EXPECT_EQ(kept.count(QStringLiteral("0099999999")), 1);
}

// A list of many rows joins a part at a time, the window answering between
// the parts: what is posted to it after the first part is answered while
// the list is still coming. Stopped then, its rows come out again, and a
// scan waiting behind it lands.
TEST_F(SessionTest, ALargeListLandsInPartsAndStopsWhenCancelled)
{
    constexpr int Cards = 300000;
    QString list;
    for (int card = 1; card <= Cards; ++card) list += QString::number(card) + QLatin1Char('\n');
    session.AddList(TKind::Cards, list, QStringLiteral("list.txt"));
    bool posted = false;
    bool answered = false;
    bool stillLoading = false;
    int rowsShown = 0;
    std::pair<std::size_t, std::size_t> progress;
    QObject::connect(&session.Cards(), &QAbstractItemModel::rowsInserted, &session, [&] {
        if (posted) return;
        posted = true;
        QMetaObject::invokeMethod(&session, [&] {
            answered = true;
            stillLoading = session.IsLoading(TKind::Cards);
            rowsShown = session.Cards().rowCount();
            progress = session.Progress(TKind::Cards);
            session.AddScanned(TKind::Cards, QStringLiteral("0099999999"));
            session.CancelLoading(TKind::Cards);
        }, Qt::QueuedConnection);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered && !session.IsLoading(TKind::Cards); }, 30000));
    EXPECT_TRUE(stillLoading);
    EXPECT_GT(rowsShown, 0);
    EXPECT_LT(rowsShown, Cards);
    EXPECT_GT(progress.first, progress.second / 2);
    EXPECT_LT(progress.first, progress.second);

    ASSERT_EQ(session.Cards().rowCount(), 1);
    EXPECT_EQ(Cell(session.Cards(), 0, InputColumn), "0099999999");
    EXPECT_EQ(session.Unexported(TKind::Cards), 1u);
    EXPECT_EQ(session.Cards().Batch().Counts().Converted, 1u);
}

// Cancelled while still being read, a list leaves at once: the scan
// behind it lands, and the list's reading, when it ends, adds nothing.
TEST_F(SessionTest, AListCancelledWhileBeingReadLeavesAtOnce)
{
    QString list;
    for (int card = 1; card <= 100000; ++card) list += QString::number(card) + QLatin1Char('\n');
    session.AddList(TKind::Cards, list, QStringLiteral("list.txt"));
    session.AddScanned(TKind::Cards, QStringLiteral("0099999999"));
    session.CancelLoading(TKind::Cards);
    EXPECT_FALSE(session.IsLoading(TKind::Cards));
    EXPECT_EQ(session.Cards().rowCount(), 1);
    QTest::qWait(500);
    EXPECT_EQ(session.Cards().rowCount(), 1);
}

// Hundreds of thousands of rows are sorted as long work, which the window
// runs behind its progress dialog: with the batch held still meanwhile, so
// that a scan waits; cancelled, the rows keep their order and the view is
// told which.
TEST_F(SessionTest, ALargeTableIsSortedAsLongWorkAndKeepsItsOrderWhenCancelled)
{
    constexpr int Cards = 250000;
    QString list;
    for (int card = Cards; card >= 1; --card) list += QString::number(card) + QLatin1Char('\n');
    session.AddList(TKind::Cards, list, QStringLiteral("list.txt"));
    WaitForLoading(TKind::Cards);
    TBatchTableModel& table = session.Cards();
    const int cardColumn = static_cast<int>(std::find(table.Columns().begin(), table.Columns().end(),
                                                      TBatchColumn::Of(TRowColumn::Card)) - table.Columns().begin());
    bool cancel = false;
    int asked = 0;
    table.SetLongWork([&](const QString&, std::size_t steps, const auto& work) {
        ++asked;
        EXPECT_GT(steps, 0u);
        const int rows = table.rowCount();
        session.AddScanned(TKind::Cards, QStringLiteral("0099999999"));
        EXPECT_EQ(table.rowCount(), rows) << "a scan joined while the rows were being sorted";
        if (cancel) return false;
        work([] {});
        return true;
    });
    QSignalSpy kept(&table, &TBatchTableModel::SortKept);

    cancel = true;
    table.sort(cardColumn, Qt::AscendingOrder);
    EXPECT_EQ(Cell(table, 0, InputColumn), QString::number(Cards));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0][0].toInt(), -1);
    // The scan lands once the batch is let go.
    EXPECT_EQ(table.rowCount(), Cards + 1);

    cancel = false;
    table.sort(cardColumn, Qt::AscendingOrder);
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(table.rowCount(), Cards + 2);
    EXPECT_EQ(Cell(table, 0, InputColumn), "1");
    EXPECT_EQ(Cell(table, Cards + 1, InputColumn), "0099999999");
    EXPECT_EQ(kept.size(), 1);
}

// An export on another thread holds the rows shown as it began: a scan
// into the sorted table, a filter or another sort after that show anew
// without changing what it holds.
TEST_F(SessionTest, TheRowsShownHeldForAnExportStayAsTheyWereWhateverTheTableShowsAfter)
{
    session.AddList(TKind::Cards, QStringLiteral("30\n10\n20\n"), QStringLiteral("list.txt"));
    WaitForLoading(TKind::Cards);
    TBatchTableModel& table = session.Cards();
    EXPECT_EQ(table.ShownRowsHeld(), nullptr) << "the batch's own order is no list";
    const int cardColumn = static_cast<int>(std::find(table.Columns().begin(), table.Columns().end(),
                                                      TBatchColumn::Of(TRowColumn::Card)) - table.Columns().begin());
    table.sort(cardColumn, Qt::AscendingOrder);
    const auto held = table.ShownRowsHeld();
    ASSERT_NE(held, nullptr);
    const std::vector<std::size_t> sorted{1, 2, 0};
    EXPECT_EQ(*held, sorted);

    session.AddScanned(TKind::Cards, QStringLiteral("15"));
    ASSERT_EQ(table.rowCount(), 4);
    EXPECT_EQ(Cell(table, 1, InputColumn), "15");
    table.SetOnlyAttention(true);
    table.sort(cardColumn, Qt::DescendingOrder);
    EXPECT_EQ(*held, sorted);
}

TEST_F(SessionTest, CardsAndTagsLandEachInTheirOrderWithoutWaitingForEachOther)
{
    QString list;
    for (int card = 1; card <= 50000; ++card) list += QString::number(card) + QLatin1Char('\n');
    session.AddList(TKind::Cards, list, QStringLiteral("list.txt"));
    session.AddScanned(TKind::Tags, QStringLiteral("E2004125240B02000430EAF9"));
    EXPECT_EQ(session.Tags().rowCount(), 1);
    EXPECT_EQ(session.Unexported(), 1u);
    WaitForLoading(TKind::Cards);
    EXPECT_EQ(session.Unexported(), 50001u);
}

TEST_F(SessionTest, ExportedIsPerRowAndLostWhenARowChanges)
{
    for (const char* tag : {"E2004125240B02000430EAF9", "E2000000000000000000000A", "E200000000000000FF30EAF9"}) {
        session.AddScanned(TKind::Tags, QString::fromLatin1(tag));
    }
    session.AddScanned(TKind::Cards, QStringLiteral("42"));
    EXPECT_EQ(session.Unexported(), 4u);

    session.Tags().MarkExported({1});
    EXPECT_EQ(session.Unexported(TKind::Tags), 2u);
    session.Tags().MarkExported({1, 0, 2});
    EXPECT_EQ(session.Unexported(TKind::Tags), 0u);

    // Read from another byte, every tag gives other numbers: none of them
    // is what went out.
    TUhfOptions fromByte5;
    fromByte5.FirstByte = 5;
    session.SetTagOptions(fromByte5);
    EXPECT_EQ(session.Unexported(TKind::Tags), 3u);
    EXPECT_EQ(session.Tags().rowCount(), 3);

    session.Cards().MarkExported({0});
    EXPECT_EQ(session.Unexported(TKind::Cards), 0u);
    session.Clear(TKind::Tags);
    EXPECT_EQ(session.Unexported(), 0u);
}

TEST_F(SessionTest, RemovingTheSampleCardKeepsWhatTheOtherRowsWere)
{
    session.AddList(TKind::Cards, QStringLiteral("5\n0123456789  轉成  01883:52501\n7\n"), QStringLiteral("a.txt"));
    WaitForLoading(TKind::Cards);
    ASSERT_EQ(session.Cards().rowCount(), 3);
    session.Cards().MarkExported({2});
    EXPECT_EQ(session.RemoveSampleCards(), 1u);
    EXPECT_EQ(session.Unexported(TKind::Cards), 1u);
}

TEST_F(SessionTest, ClearingDropsTheScansWaitingButNotTheirHistory)
{
    session.AddList(TKind::Cards, QStringLiteral("1\n2\n"), QStringLiteral("a.txt"));
    session.AddScanned(TKind::Cards, QStringLiteral("3"));
    EXPECT_EQ(session.Unexported(TKind::Cards), 1u);
    session.Clear(TKind::Cards);
    EXPECT_EQ(session.Unexported(TKind::Cards), 0u);
    QTest::qWait(200);
    EXPECT_EQ(session.Cards().rowCount(), 0);
    EXPECT_EQ(KeptLines(), QStringList{"3"});
}

TEST_F(SessionTest, TheHistoryKeepsACardAsItWasTypedAndATagWithTheReadersSettings)
{
    session.KeepConversion(QStringLiteral("1234567890"), 1234567890, "1234567890  轉成  18838:00722");
    // Only its low 32 bits are in the log's line: the history puts the card
    // as typed before it.
    session.KeepConversion(QStringLiteral("0x0A004D7603"), 0x0A004D7603, "0005076483  轉成  00077:30211");
    TUhfOptions options;
    options.FirstByte = 5;
    options.Reverse = true;
    session.SetTagOptions(options);
    session.AddScanned(TKind::Tags, QStringLiteral("E2004125240B02000430EAF9"));
    EXPECT_EQ(KeptLines(), (QStringList{QString::fromUtf8("1234567890  轉成  18838:00722"),
                                        QString::fromUtf8("0x0A004D7603\t0005076483  轉成  00077:30211"),
                                        QString::fromUtf8("UHF標籤\tE2004125240B02000430EAF9\t起始位元組 5、反序")}));

    // Opened again, the history gives back the whole card, and the tag to
    // the tags only; none of its lines is kept a second time.
    session.OpenFile(TKind::Cards, history.Path());
    WaitForLoading(TKind::Cards);
    ASSERT_EQ(session.Cards().rowCount(), 2);
    EXPECT_EQ(session.Cards().Batch().Rows()[1].Reading.Value, 0x0A004D7603);
    session.OpenFile(TKind::Tags, history.Path());
    WaitForLoading(TKind::Tags);
    ASSERT_EQ(session.Tags().rowCount(), 2);
    EXPECT_EQ(session.Tags().Batch().Rows()[1].Input, "E2004125240B02000430EAF9");
    EXPECT_EQ(KeptLines().size(), 3);
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

TEST_F(SessionTest, TheMainWindowsLogTakenIsNotKeptAgain)
{
    session.KeepConversion(QStringLiteral("42"), 42, "0000000042  轉成  00000:00042");
    session.TakeLog({QString::fromUtf8("記錄  15:45:12"), QString::fromUtf8("0000000042  轉成  00000:00042")});
    WaitForLoading(TKind::Cards);
    EXPECT_EQ(session.Cards().rowCount(), 1);
    EXPECT_EQ(KeptLines().size(), 1);
}

TEST_F(SessionTest, ATableIsReadByTheColumnItsHeaderNamesAndSaysSo)
{
    QSignalSpy landed(&session, &TSession::Landed);
    session.AddList(TKind::Cards, QString::fromUtf8("\"序號\",\"姓名\",\"卡號\"\n\"1\",\"王小明\",\"0012345678\"\n"),
                    QStringLiteral("export.csv"));
    WaitForLoading(TKind::Cards);
    ASSERT_EQ(session.Cards().rowCount(), 1);
    EXPECT_EQ(session.Cards().Batch().Rows()[0].Reading.Value, 12345678);
    ASSERT_EQ(landed.count(), 1);
    EXPECT_EQ(landed[0][1].toString(), QString::fromUtf8("卡號取自第 3 欄「卡號」,表頭未轉換"));

    session.AddList(TKind::Cards, QString::fromUtf8("工號\t姓名\t編號\n1001\t王小明\t0012345678\n"),
                    QStringLiteral("staff.txt"));
    WaitForLoading(TKind::Cards);
    ASSERT_EQ(session.Cards().rowCount(), 2);
    EXPECT_EQ(session.Cards().Batch().Rows()[1].Reading.Status, TReadStatus::ColumnUnknown);
    ASSERT_EQ(landed.count(), 2);
    EXPECT_EQ(landed[1][1].toString(),
              QString::fromUtf8("卡號欄不明:第 1 欄「工號」、第 3 欄「編號」都可能是卡號,未轉換;請用「依卡號欄開啟…」選擇"));

    // Under a title, the facility codes in a column of their own; and a
    // column in hex.
    session.AddList(TKind::Cards, QString::fromUtf8("門禁卡片清單\n姓名,場碼,卡號\n王小明,77,30211\n"), QStringLiteral("w26.csv"));
    session.AddList(TKind::Cards, QString::fromUtf8("姓名\tUID (HEX)\n王小明\t12345678\n"), QStringLiteral("uid.txt"));
    WaitForLoading(TKind::Cards);
    ASSERT_EQ(session.Cards().rowCount(), 5);
    EXPECT_EQ(session.Cards().Batch().Rows()[3].Reading.Value, 77 << 16 | 30211);
    EXPECT_EQ(session.Cards().Batch().Rows()[4].Reading.Value, 0x12345678);
    ASSERT_EQ(landed.count(), 4);
    EXPECT_EQ(landed[2][1].toString(), QString::fromUtf8("卡號取自第 3 欄「卡號」,場碼取自第 2 欄「場碼」,第 2 行是表頭,未轉換"));
    EXPECT_EQ(landed[3][1].toString(), QString::fromUtf8("卡號取自第 2 欄「UID (HEX)」,讀作16進位,表頭未轉換"));
}

// A record whose quoted field holds a line break is one row, and one line
// of the history.
TEST_F(SessionTest, ARecordOverTwoLinesIsOneRowAndOneLineOfTheHistory)
{
    session.AddList(TKind::Cards, QString::fromUtf8("姓名,卡號,備註\n李四,0001234567,\"地址:\n台北市\"\n王,42,\n"),
                    QStringLiteral("notes.csv"));
    WaitForLoading(TKind::Cards);
    ASSERT_EQ(session.Cards().rowCount(), 2);
    EXPECT_EQ(session.Cards().Batch().Rows()[0].Reading.Value, 1234567);
    EXPECT_EQ(KeptLines(), (QStringList{QString::fromUtf8("李四,0001234567,\"地址: 台北市\""), QString::fromUtf8("王,42,")}));
}

TEST_F(SessionTest, TagFilesGetTheChecksCardListsGet)
{
    QTemporaryDir files;
    QFile picture(files.filePath("tags.txt"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    picture.close();
    QFile empty(files.filePath("empty.txt"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    QSignalSpy ended(&session, &TSession::LoadEnded);
    session.OpenFile(TKind::Tags, picture.fileName());
    session.OpenFile(TKind::Tags, empty.fileName());
    WaitForLoading(TKind::Tags);
    EXPECT_EQ(ended.count(), 2);
    EXPECT_EQ(failures, (QStringList{QString::fromUtf8("無法讀取「tags.txt」:不是文字清單 (含有二進位資料),未讀入"),
                                     QString::fromUtf8("無法讀取「empty.txt」:清單是空的,沒有卡號")}));
    EXPECT_EQ(session.Tags().rowCount(), 0);
}

TEST_F(SessionTest, TagsOnTheirWayAreReadWithTheSettingsInForceWhenTheyLand)
{
    QString list;
    for (int tag = 0; tag < 20000; ++tag) list += QStringLiteral("E2004125240B0200%1\n").arg(tag, 8, 16, QLatin1Char('0'));
    session.AddPastedList(TKind::Tags, list);
    TUhfOptions fromByte5;
    fromByte5.FirstByte = 5;
    session.SetTagOptions(fromByte5);
    WaitForLoading(TKind::Tags);
    ASSERT_EQ(session.Tags().rowCount(), 20000);
    EXPECT_EQ(TagOf(session.Tags().Batch().Rows()[0])->W34Bytes, "240B0200");
}

} // namespace
} // namespace cardcode
