/*
 * Drives the UHF window with key strokes and clicks, as an operator and a reader that types would,
 * and checks what its tables, labels and settings then show. The fixture opens the window from the
 * main window's menu; input goes in through TypeInto, and results come back through Cell and
 * InUhf. The tag list and its options live in the session, which some tests read directly to learn
 * that a delayed change has arrived. Saved layouts also reach the batch window, so two tests keep
 * one open alongside.
 */
#include "window_fixture.h"

#include "ui/batch/batch_window.h"
#include "ui/uhf/uhf_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace cardcode {
namespace {

// The public pair of a Wiegand library's issue thread (monkeyboard #10):
// this EPC on a reader sending bytes 5 to 8 gave the controller 604701184.
const QString PublicEpc = QStringLiteral("E2004125240B02000430EAF9");

class UhfWindowTest : public WindowTest {
protected:
    // The order matters: QSettings() opens the store of the current application name, so the name
    // is changed first, then that store is emptied, and the UHF window is opened last.
    void SetUp() override
    {
        // The reader's settings start from nothing, and are this test's
        // own: tests running side by side would change each other's, and
        // so would the same test in the whole suite's run at scale 2.
        m_applicationName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(m_applicationName + QStringLiteral("-") +
                                             QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                             QStringLiteral("-") + QString::number(QCoreApplication::applicationPid()));
        QSettings().clear();
        WindowTest::SetUp();
        Find<QAction>("UHF1").trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&uhf()));
    }

    // Empties the store while the test's own name still selects it. Once the old name is back,
    // QSettings() would clear the settings kept under that one instead.
    void TearDown() override
    {
        QSettings().clear();
        QCoreApplication::setApplicationName(m_applicationName);
    }

    TUhfWindow& uhf() { return window.UhfWindow(); }

    // Looks a control up by object name and type. It returns a reference, so a missing control, or
    // one of another type, leaves by exception, which GoogleTest reports as the test's failure.
    template <typename Control = QWidget>
    Control& InUhf(const char* name)
    {
        auto* control = uhf().findChild<Control*>(QString::fromUtf8(name));
        if (!control) throw std::runtime_error(std::string("no control ") + name);
        return *control;
    }

    // A cell by its column's title, as the header or its tooltip gives it.
    QString Cell(const char* table, int row, const char* header)
    {
        // The model is the view's own, so rows count as the table shows them, after its filter. A
        // QTableWidget is a QTableView too, so tblTags and tblFrames both work here.
        const QAbstractItemModel& model = *InUhf<QTableView>(table).model();
        for (int column = 0; column < model.columnCount(); ++column) {
            for (const int role : {Qt::DisplayRole, Qt::ToolTipRole}) {
                if (model.headerData(column, Qt::Horizontal, role).toString() == QString::fromUtf8(header)) {
                    return model.data(model.index(row, column)).toString();
                }
            }
        }
        throw std::runtime_error(std::string("no column ") + header);
    }

    // Types at the field's cursor without clearing what it holds, so a second call adds to text
    // left there. With enter false the field is filled but not submitted, for forms of several
    // fields.
    void TypeInto(const char* name, const QString& text, bool enter = true)
    {
        QWidget& field = InUhf(name);
        field.setFocus();
        QTest::keyClicks(&field, text);
        if (enter) QTest::keyClick(&field, Qt::Key_Return);
    }

    QString m_applicationName;
};

TEST_F(UhfWindowTest, TheMenuItemOpensItWithTheTagFieldReady)
{
    EXPECT_TRUE(uhf().isVisible());
    EXPECT_EQ(uhf().windowTitle(), QString::fromUtf8("UHF轉換 - RFID 轉碼工具"));
    EXPECT_EQ(uhf().focusWidget(), &InUhf("ediTag"));
}

// The EPC ends in the bytes 04 30 EA F9. W26 takes the last three: 30 hex is facility 48, EAF9 hex
// is card 60153. The 8H10D number takes all four, 0430EAF9 hex, which is 70314745.
TEST_F(UhfWindowTest, AScannedTagGivesTheLastBytesAsW26AndW34)
{
    TypeInto("ediTag", PublicEpc);
    ASSERT_EQ(InUhf<QTableView>("tblTags").model()->rowCount(), 1);
    EXPECT_EQ(Cell("tblTags", 0, "W26位元組 (W26 bytes)"), "30EAF9");
    EXPECT_EQ(Cell("tblTags", 0, "W26場碼,卡號 (W26 FC,CN)"), "048,60153");
    EXPECT_EQ(Cell("tblTags", 0, "ABA碼 (8H10D)"), "0070314745");
    EXPECT_TRUE(InUhf<QLineEdit>("ediTag").text().isEmpty());
    EXPECT_TRUE(InUhf<QLabel>("lblByteMap").text().contains(QStringLiteral("<b>EA</b>")));

    // Lower case makes it no other tag. The flags count rows from 1, while Cell counts them from
    // 0.
    TypeInto("ediTag", PublicEpc.toLower());
    EXPECT_EQ(Cell("tblTags", 1, "標記 (flags)"), QString::fromUtf8("重覆 第1行"));
}

// The first and third tags share their last three bytes, 30EAF9, but differ in the byte before, 04
// against FF. So they clash in W26 alone; the second tag, ending in 00000A, clashes with neither.
TEST_F(UhfWindowTest, TagsTheControllerCannotTellApartClashOnBothRowsAndAreWhatTheFilterShows)
{
    TypeInto("ediTag", PublicEpc);
    TypeInto("ediTag", QStringLiteral("E2000000000000000000000A"));
    TypeInto("ediTag", QStringLiteral("E200000000000000FF30EAF9"));
    EXPECT_EQ(Cell("tblTags", 0, "標記 (flags)"), QString::fromUtf8("衝突 第3行 (W26)"));
    EXPECT_EQ(Cell("tblTags", 2, "標記 (flags)"), QString::fromUtf8("衝突 第1行 (W26)"));

    QTest::keyClick(&InUhf("chkOnlyAttention"), Qt::Key_Space);
    EXPECT_EQ(InUhf<QTableView>("tblTags").model()->rowCount(), 2);
    QWidget& table = InUhf("tblTags");
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header line and the two rows the filter leaves, so the third tag stands in copied[2].
    ASSERT_EQ(copied.size(), 3);
    EXPECT_TRUE(copied[0].contains(QString::fromUtf8("W26場碼,卡號 (W26 FC,CN)")));
    EXPECT_TRUE(copied[2].contains(QStringLiteral("E200000000000000FF30EAF9")));
}

// Spaces and lower case are accepted in a tag. From byte 5 on, the bytes are 24 0B 02 00: W26 uses
// the first three, facility 24 hex = 36 and card 0B02 hex = 2818, and all four as one number,
// 240B0200 hex, are 604701184.
TEST_F(UhfWindowTest, AChangedStartByteReadsEveryTagAgainAndIsRemembered)
{
    TypeInto("ediTag", QStringLiteral("e2 00 41 25 24 0b 02 00 04 30 ea f9"));
    QTest::keyClick(&InUhf("chkStart"), Qt::Key_Space);
    QSpinBox& start = InUhf<QSpinBox>("spnStart");
    start.setFocus();
    start.selectAll();
    QTest::keyClicks(&start, QStringLiteral("5"));
    EXPECT_EQ(start.value(), 5);
    // The tags are read again a little after the box changes, so the new bytes are waited for
    // before the other cells are compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Cell("tblTags", 0, "W34位元組 (W34 bytes)") == "240B0200"; }));
    EXPECT_EQ(Cell("tblTags", 0, "W26場碼,卡號 (W26 FC,CN)"), "036,02818");
    // The 4 bytes as a card, in the main window's formats.
    EXPECT_EQ(Cell("tblTags", 0, "ABA碼 (8H10D)"), "0604701184");
    EXPECT_EQ(Cell("tblTags", 0, "手機APP讀出的數字 (reversed hex)"), "00020B24");
    // An export names the reader's settings the tags were read with.
    QTemporaryDir folder;
    ASSERT_TRUE(uhf().ExportCsv(folder.filePath(QStringLiteral("tags.csv"))));
    QFile exported(folder.filePath(QStringLiteral("tags.csv")));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(exported.readAll());
    EXPECT_TRUE(text.contains(QString::fromUtf8("讀卡機設定 (reader settings)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("起始位元組 5"))) << text.toStdString();

    TUhfWindow next(session, errors);
    EXPECT_TRUE(next.findChild<QCheckBox*>(QStringLiteral("chkStart"))->isChecked());
    EXPECT_EQ(next.findChild<QSpinBox*>(QStringLiteral("spnStart"))->value(), 5);
}

// Stepping the start byte from 1 to 5 reads the pile of tags once, when the
// box holds still, not at every step.
TEST_F(UhfWindowTest, SteppingTheStartByteReadsTheTagsOnceWhenItHoldsStill)
{
    TypeInto("ediTag", PublicEpc);
    QTest::keyClick(&InUhf("chkStart"), Qt::Key_Space);
    // Ticking the box brings a reading of its own, at byte 1. It has to be over before the spy
    // starts, or it would be counted too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.TagOptions().FirstByte == 1; }));
    QSignalSpy readAgain(&session.Tags(), &QAbstractItemModel::modelReset);
    QSpinBox& start = InUhf<QSpinBox>("spnStart");
    start.setFocus();
    for (int step = 0; step < 4; ++step) QTest::keyClick(&start, Qt::Key_Up);
    EXPECT_EQ(start.value(), 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.TagOptions().FirstByte == 5; }));
    // The expected reading has arrived by now; this wait gives a surplus one time to show up in
    // the count.
    QTest::qWait(100);
    EXPECT_EQ(readAgain.count(), 1);
    EXPECT_EQ(Cell("tblTags", 0, "W34位元組 (W34 bytes)"), "240B0200");
}

// The digits are right-aligned in the 37 bits, so 584A2B940 gets a 0 in front. In H10304 the 16
// bits after the first are 584A hex = 22602, and the next 19 are 15CA0 hex = 89248. Bits are
// numbered from 0: bits 1 to 7 are 0101100, C37's OEM code 44, where that format wants 0101000.
TEST_F(UhfWindowTest, AFrameTypedListsEveryFormatOfItsLengthWithItsParityMark)
{
    TypeInto("ediFrame", QStringLiteral("584A2B940/37"));
    ASSERT_EQ(InUhf<QTableWidget>("tblFrames").rowCount(), 7);
    QStringList marks;
    for (int row = 0; row < 7; ++row) {
        marks << Cell("tblFrames", row, "格式 (format)") + " " + Cell("tblFrames", row, "同位檢查 (parity)");
    }
    EXPECT_EQ(marks.join(", "), QString::fromUtf8("H10302 相符, H10304 相符, P10004 相符, MDI37 相符, H10320 不符, HGen37 不符, C37 不符"));
    EXPECT_EQ(Cell("tblFrames", 1, "場碼 (facility)"), "22602");
    EXPECT_EQ(Cell("tblFrames", 1, "卡號 (card)"), "89248");
    EXPECT_EQ(Cell("tblFrames", 6, "OEM 碼 (oem)"), "44");
    EXPECT_EQ(Cell("tblFrames", 6, "問題 (problem)"), QString::fromUtf8("第 1–7 位元應為 0101000"));
    EXPECT_EQ(InUhf<QLabel>("lblFrameMatched").text(), QString::fromUtf8("37 位元的格式有 7 種,4 種的同位檢查相符"));
    // The next frame is not appended to the last.
    EXPECT_TRUE(InUhf<QLineEdit>("ediFrame").text().isEmpty());
    // In 26 bits this is 1 01111011 0001000111010111 0: parity, facility 123, card 4567, parity.
    TypeInto("ediFrame", QStringLiteral("2F623AE/26"));
    ASSERT_EQ(InUhf<QTableWidget>("tblFrames").rowCount(), 4);
    EXPECT_EQ(Cell("tblFrames", 0, "卡號 (card)"), "4567");
}

// The other fields are filled first, and Enter in the card field encodes. The expected 32 bits
// hold issue level 1 as 00001, facility 91 as 01011011 and card 17767 as 0100010101100111.
TEST_F(UhfWindowTest, EncodingTakesTheIssueLevelOfAFormatThatHasOne)
{
    QComboBox& format = InUhf<QComboBox>("cmbFormat");
    format.setCurrentIndex(format.findText(QStringLiteral("Kastle"), Qt::MatchStartsWith));
    TypeInto("ediFacility", QStringLiteral("91"), false);
    TypeInto("ediIssueLevel", QStringLiteral("1"), false);
    TypeInto("ediOem", QStringLiteral("7"), false);
    TypeInto("ediCard", QStringLiteral("17767"));
    // Kastle's fields laid out as Proxmark3's table places them; it has no
    // OEM code, so the 7 typed is left out.
    EXPECT_TRUE(InUhf<QLabel>("lblEncoded").text().startsWith(QString("0 1 00001 01011011 0100010101100111 0").remove(' ')))
        << InUhf<QLabel>("lblEncoded").text().toStdString();
}

// A controller's own layout, typed in the frames tab: refused with its line
// while wrong; saved, it decodes, encodes, gives the batch window a frame
// column and is remembered; removed, its column goes.
TEST_F(UhfWindowTest, ASavedLayoutDecodesEncodesAndGivesTheBatchAFrameColumn)
{
    // Opened before the layout exists, so the new column has to reach a table already on show.
    // Card 8065495 is 123 * 65536 + 4567, the facility and card number used further down.
    TBatchWindow& batch = OpenBatchWindow();
    Scan(batch, QStringLiteral("8065495"));
    auto& cards = *batch.findChild<QTableView*>(QStringLiteral("tblCards"));
    const QAbstractItemModel& table = *cards.model();
    const auto column = [&](const QString& title) {
        for (int c = 0; c < table.columnCount(); ++c) {
            if (table.headerData(c, Qt::Horizontal).toString() == title) return c;
        }
        return -1;
    };
    uhf().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&uhf()));
    InUhf<QTabWidget>("tabUhf").setCurrentIndex(1);
    TypeInto("ediLayoutName", QStringLiteral("door"), false);
    TypeInto("ediLayoutPattern", QStringLiteral("PFFFFFFFFIIIIiiiiiiiiiiiiX"));
    // The X is the last of the pattern's 26 letters; the message calls it bit 25 because it counts
    // from 0.
    EXPECT_EQ(InUhf<QLabel>("lblLayout").text(),
              QString::fromUtf8("樣式第 25 位元的「X」不是樣式的字母:可用 F、I、C、L、M (大寫歸偶同位,小寫歸奇同位)、E、O、P、0、1"));
    // The refused pattern stays in the field, so one Backspace takes the X away and the P typed
    // next completes it.
    QTest::keyClick(&InUhf("ediLayoutPattern"), Qt::Key_Backspace);
    TypeInto("ediLayoutPattern", QStringLiteral("P"));
    EXPECT_TRUE(InUhf<QLabel>("lblLayout").text().startsWith(QString::fromUtf8("已儲存格式 door (26 個位元)")))
        << InUhf<QLabel>("lblLayout").text().toStdString();
    EXPECT_EQ(QSettings().value(QStringLiteral("wiegand/layouts")).toStringList(),
              QStringList{QStringLiteral("door=PFFFFFFFFIIIIiiiiiiiiiiiiP")});

    TypeInto("ediFrame", QStringLiteral("2F623AE/26"));
    // One row more than the four that 26 bits give without a saved layout, which is listed last,
    // in row 4.
    ASSERT_EQ(InUhf<QTableWidget>("tblFrames").rowCount(), 5);
    EXPECT_EQ(Cell("tblFrames", 4, "格式 (format)"), "door");
    EXPECT_EQ(Cell("tblFrames", 4, "場碼 (facility)"), "123");
    EXPECT_EQ(Cell("tblFrames", 4, "卡號 (card)"), "4567");
    EXPECT_EQ(Cell("tblFrames", 4, "同位檢查 (parity)"), QString::fromUtf8("相符"));

    // Saving has also chosen the layout for encoding. Facility 123 and card 4567 then give back
    // the very frame decoded above.
    EXPECT_TRUE(InUhf<QComboBox>("cmbFormat").currentText().startsWith(QStringLiteral("door")));
    TypeInto("ediFacility", QStringLiteral("123"), false);
    TypeInto("ediCard", QStringLiteral("4567"));
    EXPECT_EQ(InUhf<QLabel>("lblEncoded").text(), QStringLiteral("10111101100010001110101110\n2F623AE/26"));

    // The batch window, open all along, shows the new column.
    const int door = column(QString::fromUtf8("door韋根框"));
    ASSERT_GE(door, 0);
    EXPECT_FALSE(cards.isColumnHidden(door));
    EXPECT_EQ(table.index(0, door).data().toString(), "2F623AE");
    // The pattern places its fields and parity bits as W26 does, so both columns must hold the
    // same frame for the same card.
    EXPECT_EQ(table.index(0, door).data().toString(), table.index(0, column(QString::fromUtf8("W26韋根框"))).data().toString());

    QTest::mouseClick(&InUhf("btnRemoveLayout"), Qt::LeftButton);
    EXPECT_EQ(InUhf<QLabel>("lblLayout").text(), QString::fromUtf8("已刪除格式 door"));
    EXPECT_EQ(column(QString::fromUtf8("door韋根框")), -1);
    EXPECT_TRUE(QSettings().value(QStringLiteral("wiegand/layouts")).toStringList().isEmpty());
}

// Columns the operator chose stay chosen; the new layout's column joins them,
// and the column menu has it.
TEST_F(UhfWindowTest, ALayoutSavedAfterTheBatchColumnsWereChosenJoinsThem)
{
    TBatchWindow& batch = OpenBatchWindow();
    auto* menu = batch.findChild<QMenu*>(QStringLiteral("mnuColumns"));
    // The menu's actions stand in the order of the table's columns, so the index 6 here and the
    // last index below serve for both.
    menu->popup(batch.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    menu->setActiveAction(menu->actions().at(6)); // 卡號 (card), hidden at first
    QTest::keyClick(menu, Qt::Key_Space);
    menu->close();

    uhf().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&uhf()));
    InUhf<QTabWidget>("tabUhf").setCurrentIndex(1);
    // Blanks in a pattern are not counted: 1 + 16 + 16 + 1 letters make 34 bits. No name was
    // typed, so the layout is named after its length.
    TypeInto("ediLayoutPattern", QStringLiteral("P FFFFFFFFFFFFFFFF iiiiiiiiiiiiiiii P"));
    EXPECT_EQ(InUhf<QLineEdit>("ediLayoutName").text(), "layout34");

    const auto& cards = *batch.findChild<QTableView*>(QStringLiteral("tblCards"));
    const int last = cards.model()->columnCount() - 1;
    EXPECT_EQ(cards.model()->headerData(last, Qt::Horizontal).toString(), QString::fromUtf8("layout34韋根框"));
    EXPECT_FALSE(cards.isColumnHidden(last));
    EXPECT_FALSE(cards.isColumnHidden(6));
    EXPECT_TRUE(QSettings().value(QStringLiteral("batchWindow/columns")).toStringList().contains(QStringLiteral("layout34Frame")));
    QAction* frame = menu->actions().at(last);
    EXPECT_EQ(frame->text(), QString::fromUtf8("layout34韋根框 (layout34 frame hex)"));
    EXPECT_TRUE(frame->isChecked());
}

TEST_F(UhfWindowTest, TheFinderNamesTheTransformOrShowsBothNumbers)
{
    // The first value waits in its field, and Enter in the second starts the search. 604701184 is
    // 240B0200 hex, which is the EPC's bytes 5 to 8.
    TypeInto("ediFirst", PublicEpc, false);
    TypeInto("ediSecond", QStringLiteral("604701184"));
    EXPECT_TRUE(InUhf<QPlainTextEdit>("memLinks").toPlainText().contains(QString::fromUtf8("第5–8位元組")));

    // ediFirst still holds the EPC, so a new second value is enough. The field is cleared because
    // TypeInto adds to what it finds.
    InUhf<QLineEdit>("ediSecond").clear();
    TypeInto("ediSecond", QStringLiteral("1"));
    EXPECT_TRUE(InUhf<QPlainTextEdit>("memLinks").toPlainText().startsWith(QString::fromUtf8("找不到")));
}

} // namespace
} // namespace cardcode
