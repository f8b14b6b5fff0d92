/*
 * Drives the batch window the way an operator does, by scans, pastes, header clicks, menus and
 * files, then checks the table, the clipboard, the written files, the sounds and the reported
 * errors. The fixture opens the window from the main window's menu, and its helpers type a card,
 * find a control or read a cell. Checks read the view's model, so row numbers are places in the
 * table as sorted and filtered, not the order of entry. Lists and files load while the event loop
 * runs, so a test waits for loading to end before it counts rows. Exports also let events through,
 * which the tests use to act in the middle of one.
 */
#include "window_fixture.h"

#include "batch/batch_table.h"
#include "session/batch_table_model.h"
#include "ui/batch/batch_window.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QBrush>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>

namespace cardcode {
namespace {

// The batch reference is bound when the fixture is built, before SetUp shows the window. It refers
// to that one window: a test that closes it and has it deleted must ask the main window for the
// new one and leave batch alone.
class BatchWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the menu item opens the window. The wait matters
        // because focus checks need an active window, and the sounds are cleared so that a test
        // counts only those of its own scans.
        WindowTest::SetUp();
        Find<QAction>("N3").trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&batch));
        sounds.played.clear();
    }

    // Throws instead of returning null, so a renamed control, or one of another type than asked
    // for, fails the test with its name rather than crashing it.
    template <typename Control = QWidget>
    Control& InBatch(const char* name)
    {
        auto* control = batch.findChild<Control*>(QString::fromUtf8(name));
        if (!control) throw std::runtime_error(std::string("no control ") + name);
        return *control;
    }

    // The model the view shows, with sorting and filtering applied: its row count drops when the
    // filter is on.
    QAbstractItemModel& Table() { return *InBatch<QTableView>("tblCards").model(); }

    // The text shown in a row and column, the column found by its header.
    QString Cell(int row, const char* header)
    {
        // Searches the model rather than the view, so a hidden column can be read too. The header
        // must match in full; a header that is absent throws instead of giving an empty text that
        // a check might accept.
        for (int column = 0; column < Table().columnCount(); ++column) {
            if (Table().headerData(column, Qt::Horizontal).toString() == QString::fromUtf8(header)) {
                return Table().index(row, column).data().toString();
            }
        }
        throw std::runtime_error(std::string("no column ") + header);
    }

    // Works as a reader that types does: the digits, then Enter. It does not wait, so a scan made
    // while the batch is being read may not be in the table yet when this returns.
    void Scan(const QString& card)
    {
        QLineEdit& scan = InBatch<QLineEdit>("ediScan");
        QTest::keyClicks(&scan, card);
        QTest::keyClick(&scan, Qt::Key_Return);
    }

    void WaitForLoading()
    {
        // The spy exists before the first look at IsLoading, so a signal sent in between is not
        // missed. The loop covers several lists in a row, with up to ten seconds for each signal.
        // A timeout records a failure but leaves only this helper; the calling test goes on.
        QSignalSpy loaded(&batch, &TBatchWindow::Loaded);
        while (batch.IsLoading()) {
            ASSERT_TRUE(loaded.wait(10000));
        }
    }

    TBatchWindow& batch = window.BatchWindow();
    QTemporaryDir folder;
};

TEST_F(BatchWindowTest, TheMenuItemOpensItWithinTheScreen)
{
    EXPECT_TRUE(batch.isVisible());
    EXPECT_EQ(batch.windowTitle(), QString::fromUtf8("批次轉換 - RFID 轉碼工具"));
    EXPECT_EQ(batch.focusWidget(), &InBatch("ediScan"));
    // The offscreen screen is 800 by 600, narrower than the window's 1100.
    EXPECT_TRUE(batch.screen()->availableGeometry().contains(batch.frameGeometry())) << batch.frameGeometry().width();
}

TEST_F(BatchWindowTest, TheColumnMenuStaysOpenAndTheChoiceIsKeptForTheNextWindow)
{
    // The column choice is kept in the settings, so an earlier run's choice would change which
    // columns start hidden. It is removed here and again at the end, to leave nothing for later
    // tests.
    QSettings().remove(QStringLiteral("batchWindow"));
    auto* menu = batch.findChild<QMenu*>(QStringLiteral("mnuColumns"));
    menu->popup(batch.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QAction* card = menu->actions().at(6); // 卡號 (card), hidden at first
    ASSERT_FALSE(card->isChecked());
    // Space triggers the active item. An ordinary QMenu closes when an item is triggered, so the
    // menu still being visible is the behaviour under test.
    menu->setActiveAction(card);
    QTest::keyClick(menu, Qt::Key_Space);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(card->isChecked());
    menu->close();

    // Closing only schedules the deletion. Sending the deferred delete now makes the menu item
    // build a new window, which has to get its columns from the settings; from here on batch
    // refers to a window that is gone.
    batch.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Find<QAction>("N3").trigger();
    TBatchWindow& again = window.BatchWindow();
    auto& table = *again.findChild<QTableView*>(QStringLiteral("tblCards"));
    EXPECT_FALSE(table.isColumnHidden(6));
    // The last column was not chosen and stays hidden, which shows that the one choice was kept
    // rather than every column being shown.
    EXPECT_TRUE(table.isColumnHidden(static_cast<int>(AllBatchColumns().size()) - 1));
    QSettings().remove(QStringLiteral("batchWindow"));
}

TEST_F(BatchWindowTest, EachScannedCardIsARowAndTheFocusStaysForTheNext)
{
    Scan("1234567890");
    Scan("42");
    Scan("1234567890");
    ASSERT_EQ(Table().rowCount(), 3);
    // 1234567890 is 499602D2 in hexadecimal. Its low 24 bits are 9602D2, split into 96 (150) and
    // 02D2 (722), hence 150,00722.
    EXPECT_EQ(Cell(0, "SOCA八碼"), "150,00722");
    EXPECT_EQ(Cell(1, "ABA碼"), "0000000042");
    EXPECT_EQ(Cell(2, "標記"), QString::fromUtf8("重覆 第1行"));
    // The repeat in its own colour, on every cell of its row; a plain card in the table's.
    for (int column : {0, 5, 10}) {
        EXPECT_EQ(Table().index(2, column).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0xE0, 0xB2));
    }
    EXPECT_FALSE(Table().index(1, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(InBatch<QLineEdit>("ediScan").text().isEmpty());
    EXPECT_EQ(batch.focusWidget(), &InBatch("ediScan"));
    // The reader's tones for each card, and the double tone for the repeat.
    EXPECT_EQ(sounds.played.size(), 3 * 2 + 2u);
    // Eight sounds in all: two for each of the three scans, and two more for the repeat. The
    // repeat's pair comes last, so its second tone ends the list.
    EXPECT_EQ(sounds.played.back(), "tone 584 80");
}

TEST_F(BatchWindowTest, APastedListBecomesRowsWithItsHeaderSetAside)
{
    QApplication::clipboard()->setText(QString::fromUtf8("卡號\r\n00722\r\n077,30211\r\n"));
    QTest::keyClick(&InBatch("tblCards"), Qt::Key_V, Qt::ControlModifier);
    WaitForLoading();
    // Three lines give two rows: the header is not counted as a card but is named in the summary,
    // so the operator can see what was left out.
    ASSERT_EQ(Table().rowCount(), 2);
    EXPECT_EQ(Cell(0, "輸入"), "00722");
    // The input column keeps 00722 as it was pasted, while the code is padded to ten digits.
    EXPECT_EQ(Cell(0, "ABA碼"), "0000000722");
    EXPECT_EQ(Cell(1, "讀法"), QString::fromUtf8("場碼,卡號 (只知低24位元)"));
    EXPECT_TRUE(InBatch<QLabel>("lblSummary").text().contains(QString::fromUtf8("卡號」是表頭")));

    // A list pasted into the reader's field goes to the table too.
    QApplication::clipboard()->setText("1\n2");
    // The paste must become two more rows, and none of it may stay in the one-line field, where it
    // would run into the next scan.
    QTest::keyClick(&InBatch("ediScan"), Qt::Key_V, Qt::ControlModifier);
    WaitForLoading();
    EXPECT_EQ(Table().rowCount(), 4);
    EXPECT_TRUE(InBatch<QLineEdit>("ediScan").text().isEmpty());
}

TEST_F(BatchWindowTest, TakingTheLogTakesItsCardsNotItsHeaderOrReports)
{
    // The second 42 is a duplicate in the main window's log, which ends up holding a report in
    // place of that line. Taking the log therefore gives two rows, not three, and no row for the
    // header or the report.
    for (const char* card : {"42", "7", "42"}) {
        Find<QLineEdit>("ediIn").setText(QString::fromLatin1(card));
        window.RunStartAction();
    }
    batch.TakeLog();
    WaitForLoading();
    ASSERT_EQ(Table().rowCount(), 2);
    EXPECT_EQ(Cell(0, "ABA碼"), "0000000042");
    EXPECT_EQ(Cell(1, "ABA碼"), "0000000007");
    // The card is read back from two five-digit halves: 00000:00042 is 0 times 65536 plus 42, so
    // only the low 32 bits are known.
    EXPECT_EQ(Cell(0, "讀法"), QString::fromUtf8("兩段5碼 (只知低32位元)"));
}

TEST_F(BatchWindowTest, AFileThatIsNotUtf8IsReadAsBig5)
{
    const QString path = folder.filePath("cards.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes cannot be UTF-8: the first, A5, is a continuation byte, which never begins a
    // character. The card is taken from the first field, but the input column keeps the whole
    // line, name included, so a wrong decoding would show there.
    file.write("\xA5\x64\xB8\xB9,\xA9\x6D\xA6\x57\r\n1234567890,\xA4\xFD\xA4\x70\xA9\xFA\r\n");
    file.close();
    batch.OpenFile(path);
    WaitForLoading();
    ASSERT_EQ(Table().rowCount(), 1);
    EXPECT_EQ(Cell(0, "輸入"), QString::fromUtf8("1234567890,王小明"));
    EXPECT_TRUE(InBatch<QLabel>("lblSummary").text().contains(QString::fromUtf8("卡號,姓名")));
}

// A list still on its way shows its progress with a button that stops it:
// the list's rows never come, and a card scanned meanwhile stays. An export
// reading the batch holds the list back, as long as the test needs.
TEST_F(BatchWindowTest, TheCancelButtonBesideTheProgressStopsAListOnItsWay)
{
    const QString path = folder.filePath("long.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int card = 1; card <= 50000; ++card) file.write(QByteArray::number(card) + "\r\n");
    file.close();
    TBatchTableModel& cards = session.Cards();
    // Must come before OpenFile, or rows of the file could reach the table before the button is
    // pressed.
    cards.BeginReading();
    batch.OpenFile(path);
    auto& cancel = InBatch<QToolButton>("btnCancelLoading");
    // The button does not have to show at once, so the test waits for it rather than checking
    // straight after OpenFile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancel.isVisible(); }, 30000));
    EXPECT_TRUE(InBatch<QProgressBar>("barLoading").isVisible());
    Scan("0099999999");
    QTest::mouseClick(&cancel, Qt::LeftButton);
    // Lets the held changes through. The cancel has already been given, so only the scanned card
    // may arrive; the row count means something only after this call.
    cards.EndReading();
    EXPECT_FALSE(batch.IsLoading());
    EXPECT_FALSE(cancel.isVisible());
    ASSERT_EQ(Table().rowCount(), 1);
    EXPECT_EQ(Cell(0, "輸入"), "0099999999");
}

TEST_F(BatchWindowTest, ScannedCardsShowWholeInAFreshWindow)
{
    Scan("1234567890");
    Scan("1,234");
    auto& table = InBatch<QTableView>("tblCards");
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < Table().columnCount(); ++column) {
            // Notes are whole in their tooltips; a column of them stops short of
            // pushing the codes off the screen.
            const QString title = Table().headerData(column, Qt::Horizontal).toString();
            if (table.isColumnHidden(column) || title == QString::fromUtf8("標記")) continue;
            const QString text = Table().index(row, column).data().toString();
            // The advance is the width of the text alone, without the cell's margins, so this is
            // the least width at which the text is not cut.
            EXPECT_GE(table.columnWidth(column), table.fontMetrics().horizontalAdvance(text))
                << Table().headerData(column, Qt::Horizontal).toString().toStdString() << ": " << text.toStdString();
        }
    }
}

TEST_F(BatchWindowTest, ABinaryFileAndAnEmptyFileEachGiveTheirOneLine)
{
    // The file is closed when the lambda returns, so the bytes are on disk before OpenFile gets
    // the name.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // The length is given because the data holds zero bytes; without it the array would end at the
    // first one.
    QByteArray picture("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11);
    // As 7 and 256 share no factor, the values run through every byte, zero included, once in each
    // 256 steps.
    for (int i = 0; i < 4096; ++i) picture += static_cast<char>(i * 7 % 256);
    batch.OpenFile(write("photo.jpg", picture));
    WaitForLoading();
    // The file is not zero bytes long: a lone line break is enough to show that blank lines do not
    // count as cards. Each file is waited for before the next, which fixes the order of the two
    // messages.
    batch.OpenFile(write("empty.txt", "\r\n"));
    WaitForLoading();
    EXPECT_EQ(Table().rowCount(), 0);
    ASSERT_EQ(errors.shown.size(), 2);
    EXPECT_TRUE(errors.shown[0].endsWith(QString::fromUtf8("|無法讀取「photo.jpg」:不是文字清單 (含有二進位資料),未讀入")))
        << errors.shown[0].toStdString();
    EXPECT_TRUE(errors.shown[1].endsWith(QString::fromUtf8("|無法讀取「empty.txt」:清單是空的,沒有卡號")))
        << errors.shown[1].toStdString();
}

TEST_F(BatchWindowTest, AClickOnAHeaderSortsByThatColumnAndTheCopyFollowsIt)
{
    for (const char* card : {"42", "1234567890", "7"}) Scan(card);
    auto& table = InBatch<QTableView>("tblCards");
    QHeaderView& header = *table.horizontalHeader();
    // The header is clicked by column index, while Cell finds its column by title. If the columns
    // are reordered, this index has to follow.
    const int aba = 8;
    // The point lies five pixels inside the header's section, wherever scrolling has put it. The
    // first click sorts ascending, a second on the same header descending.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(header.sectionViewportPosition(aba) + 5, 5));
    EXPECT_EQ(Cell(0, "ABA碼"), "0000000007");
    EXPECT_EQ(Cell(2, "ABA碼"), "1234567890");
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(header.sectionViewportPosition(aba) + 5, 5));
    EXPECT_EQ(Cell(0, "ABA碼"), "1234567890");
    // With no rows chosen, the copy takes all the shown rows in their shown order. Section 1 of
    // the text is the first row after the header line.
    table.clearSelection();
    batch.CopyRows();
    EXPECT_TRUE(QApplication::clipboard()->text().section('\n', 1, 1).contains("1234567890"));
}

// A scan joins a sorted or filtered table in its place: the rows around it
// and the operator's selection stay where they are.
TEST_F(BatchWindowTest, AScanIntoASortedFilteredTableLandsInPlaceAndTheSelectionStays)
{
    for (const char* card : {"42", "1234567890", "7", "42", "x"}) Scan(card);
    auto& table = InBatch<QTableView>("tblCards");
    QHeaderView& header = *table.horizontalHeader();
    const int aba = 8;
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(header.sectionViewportPosition(aba) + 5, 5));
    batch.SetOnlyAttention(true);
    ASSERT_EQ(Table().rowCount(), 2); // the repeat of 42, and x
    // The line x has no code and sorts first as empty text, so row 1 is the repeat of 42.
    table.selectRow(1);
    const QString selected = Cell(1, "輸入");

    Scan("7"); // a repeat, which the filter shows, sorted by its code
    ASSERT_EQ(Table().rowCount(), 3);
    EXPECT_EQ(Cell(0, "ABA碼"), "");
    EXPECT_EQ(Cell(1, "ABA碼"), "0000000007");
    EXPECT_EQ(Cell(2, "ABA碼"), "0000000042");
    // The new 7 lands between x and 42 and pushes the selected row from 1 to 2. Comparing the
    // input text rather than the row number proves that the selection moved with its card.
    const QModelIndexList rows = table.selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(Table().index(rows[0].row(), 2).data().toString(), selected);

    Scan("1000"); // no repeat: the filter leaves it out
    EXPECT_EQ(Table().rowCount(), 3);
    batch.SetOnlyAttention(false);
    // Seven rows are the five first scans, the second 7 and 1000; the filter hid rows without
    // dropping them.
    EXPECT_EQ(Table().rowCount(), 7);
    EXPECT_EQ(Cell(6, "ABA碼"), "1234567890");
}

// A scan into a sorted table is brought into view and selected, wherever
// the sort puts it, so that the operator sees which row it is; once the
// operator has chosen rows, scans leave the choice alone.
TEST_F(BatchWindowTest, AScannedRowIsSelectedInViewUnlessTheOperatorChoseRows)
{
    for (int card = 1; card <= 300; ++card) Scan(QString::number(card * 1000));
    auto& table = InBatch<QTableView>("tblCards");
    QHeaderView& header = *table.horizontalHeader();
    const int aba = 8;
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(header.sectionViewportPosition(aba) + 5, 5));
    // The scan of 1500 will land in row 1, between 1000 and 2000. Scrolling to the end first puts
    // that place out of view, so the window has to scroll back to show it.
    table.scrollToBottom();
    // Gives the input of the one selected row. With none or several it gives their number, so that
    // a failed check says how many there were.
    const auto selectedInput = [&] {
        const QModelIndexList rows = table.selectionModel()->selectedRows();
        return rows.size() == 1 ? Table().index(rows[0].row(), 2).data().toString() : QString::number(rows.size());
    };

    QWidget* focused = QApplication::focusWidget();
    Scan("1500");
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_EQ(selectedInput(), "1500");
    const QModelIndex scanned = table.selectionModel()->selectedRows().value(0);
    EXPECT_EQ(scanned.row(), 1);
    EXPECT_TRUE(table.viewport()->rect().intersects(table.visualRect(scanned)));
    // The selection left by the previous scan is not the operator's choice, so it gives way to the
    // new row.
    Scan("2500");
    EXPECT_EQ(selectedInput(), "2500");

    // Stands for the operator choosing a row: from here a scan must leave the selection as it is.
    table.selectRow(200);
    const QString chosen = selectedInput();
    Scan("3500");
    EXPECT_EQ(selectedInput(), chosen);
}

// A table whose header does not name its card column: the operator picks
// the column, seeing the first lines, with the keyboard.
TEST_F(BatchWindowTest, TheColumnPickerChoosesTheColumnTheCardsAreReadFrom)
{
    QFile file(folder.filePath(QStringLiteral("staff.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("工號,姓名,感應卡\n1001,王小明,0012345678\n1002,李四,0012345679\n");
    file.close();
    QString shown;
    // The handler is set before the action runs, because a modal dialog keeps control until it
    // closes. For the same reason the picker's handler is set inside this one, before Enter
    // accepts the file name.
    WhenModal([&](QWidget* open) {
        auto* name = open->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(file.fileName());
        WhenModal([&](QWidget* picker) {
            auto* column = picker->findChild<QComboBox*>(QStringLiteral("cmbCardColumn"));
            ASSERT_TRUE(column);
            // Row 1 of the preview is the file's second line, as the header takes row 0; column 2
            // is the third field.
            shown = picker->findChild<QTableWidget*>(QStringLiteral("tblPreview"))->item(1, 2)->text();
            // Two steps down go from the first column to the third, the one the summary names at
            // the end.
            QTest::keyClick(column, Qt::Key_Down);
            QTest::keyClick(column, Qt::Key_Down);
            QTest::keyClick(picker, Qt::Key_Return);
        });
        QTest::keyClick(name, Qt::Key_Return);
    });
    InBatch<QAction>("actOpenByColumn").trigger();
    WaitForLoading();
    EXPECT_EQ(shown, "0012345678");
    ASSERT_EQ(Table().rowCount(), 2);
    EXPECT_EQ(Cell(0, "ABA碼"), "0012345678");
    EXPECT_EQ(Cell(1, "ABA碼"), "0012345679");
    EXPECT_TRUE(InBatch<QLabel>("lblSummary").text().contains(QString::fromUtf8("卡號取自第 3 欄「感應卡」")));
}

TEST_F(BatchWindowTest, AFileThatCannotBeReadIsReportedAndAddsNothing)
{
    // The load still has to end when the file cannot be opened, or the wait below would time out.
    batch.OpenFile(folder.filePath("missing.txt"));
    WaitForLoading();
    EXPECT_EQ(Table().rowCount(), 0);
    ASSERT_EQ(errors.shown.size(), 1);
    EXPECT_TRUE(errors.shown[0].contains("missing.txt"));
}

TEST_F(BatchWindowTest, CopyWritesTheShownColumnsOfTheChosenRowsAsTabSeparatedText)
{
    Scan("1234567890");
    Scan("42");
    auto& table = InBatch<QTableView>("tblCards");
    for (int column = 0; column < Table().columnCount(); ++column) {
        const QString header = Table().headerData(column, Qt::Horizontal).toString();
        table.setColumnHidden(column, header != QString::fromUtf8("輸入") && header != QString::fromUtf8("SOCA八碼"));
    }
    table.selectRow(1);
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    // The copied header is the longer title, with its English part, not the short one the table
    // shows. Only the selected row follows it.
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("輸入 (input)\tSOCA八碼 (W26 FC,CN)\n42\t000,00042\n"));
    // Beside the text, a table whose cells spreadsheets take as text, by
    // one rule for the whole table.
    const QString html = QApplication::clipboard()->mimeData()->html();
    // This style is the spreadsheet's text format. Without it a cell such as 000,00042 could be
    // taken for a number and lose its zeros.
    EXPECT_TRUE(html.contains(R"(<style>td{mso-number-format:"\@";}</style>)")) << html.toStdString();
    EXPECT_TRUE(html.contains("<td>000,00042</td>")) << html.toStdString();
}

// A row whose one shown cell is empty (a line that is no number has no
// codes) keeps its place, so the pasted column lines up with its rows.
TEST_F(BatchWindowTest, CopiedTableKeepsARowWhoseOnlyShownCellIsEmpty)
{
    for (const char* card : {"1234567890", "x", "42"}) Scan(card);
    auto& table = InBatch<QTableView>("tblCards");
    for (int column = 0; column < Table().columnCount(); ++column) {
        table.setColumnHidden(column, Table().headerData(column, Qt::Horizontal).toString() != QString::fromUtf8("SOCA八碼"));
    }
    table.selectAll();
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("SOCA八碼 (W26 FC,CN)\n150,00722\n\n000,00042\n"));

    // Reads the copied HTML back as a program receiving the paste would, since an empty row might
    // be present in the markup and still be dropped on reading.
    QTextDocument pasted;
    pasted.setHtml(QApplication::clipboard()->mimeData()->html());
    auto* cells = qobject_cast<QTextTable*>(pasted.rootFrame()->childFrames().value(0));
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rows(), 4);
    const auto cellText = [&](int row) {
        // The table's first row is the header, so card row 0 is table row 1; that also makes the
        // four rows expected above.
        const QTextTableCell cell = cells->cellAt(row + 1, 0);
        QTextCursor text = cell.firstCursorPosition();
        text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return text.selectedText();
    };
    EXPECT_EQ(cellText(0), "150,00722");
    EXPECT_EQ(cellText(1), "");
    EXPECT_EQ(cellText(2), "000,00042");
}

TEST_F(BatchWindowTest, TheFilterShowsEveryRowThatNeedsAttentionBothSidesOfAClashIncluded)
{
    // 172848643 is 5076483 plus 10 times 16777216, so both have the same low 24 bits, 077,30211: a
    // clash, not a repeat. Rows 1 and 3 clash, row 4 repeats row 2 and x is no number, which makes
    // four rows; the first 1 and the 7 stay hidden.
    for (const char* card : {"5076483", "1", "172848643", "1", "x", "7"}) Scan(card);
    batch.SetOnlyAttention(true);
    ASSERT_EQ(Table().rowCount(), 4);
    EXPECT_TRUE(Cell(0, "標記").startsWith(QString::fromUtf8("衝突 第3行 (SOCA八碼")));
    EXPECT_TRUE(Cell(1, "標記").startsWith(QString::fromUtf8("衝突 第1行 (SOCA八碼")));
    EXPECT_EQ(Cell(2, "標記"), QString::fromUtf8("重覆 第2行"));
    EXPECT_EQ(Cell(3, "狀態"), QString::fromUtf8("不是數字"));
    // A copy of the filtered table holds both sides of the clash.
    InBatch<QTableView>("tblCards").clearSelection();
    batch.CopyRows();
    // Five line ends: the header and the four shown rows.
    EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 5);
    // A card scanned while filtered shows if it needs attention.
    Scan("7");
    EXPECT_EQ(Table().rowCount(), 5);
    batch.SetOnlyAttention(false);
    EXPECT_EQ(Table().rowCount(), 7);
}

TEST_F(BatchWindowTest, AnExportThatFailsSaysWhyAndLeavesNoFile)
{
    Scan("1234567890");
    // With the whole folder removed, neither path has a directory to be written in, so both
    // exports must fail.
    ASSERT_TRUE(QDir(folder.path()).removeRecursively());
    for (const char* name : {"gone/cards.csv", "gone/cards.xlsx"}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        const bool csv = path.endsWith(".csv");
        EXPECT_FALSE(csv ? batch.ExportCsv(path) : batch.ExportXlsx(path));
        EXPECT_FALSE(QFile::exists(path));
    }
    ASSERT_EQ(errors.shown.size(), 2);
    EXPECT_TRUE(errors.shown[0].contains("cards.csv")) << errors.shown[0].toStdString();
}

// A long export is written off the window's thread: the window takes a scan
// meanwhile, which joins the table once the export is done; 取消 (Escape)
// stops it and leaves no file.
TEST_F(BatchWindowTest, ALongExportCanBeCancelledAndLeavesNoFileWhileScansWait)
{
    QString list;
    for (int card = 1; card <= 200000; ++card) list += QString::number(card) + QLatin1Char('\n');
    QApplication::clipboard()->setText(list);
    QTest::keyClick(&InBatch("tblCards"), Qt::Key_V, Qt::ControlModifier);
    WaitForLoading();
    ASSERT_EQ(Table().rowCount(), 200000);

    const QString path = folder.filePath(QStringLiteral("cards.xlsx"));
    // Starts at a value no table can have, so the check below also fails if the timer's function
    // never got as far as counting.
    int rowsDuringExport = -1;
    // As soon as the export has begun, whatever this machine's speed: the
    // progress bar shows only after a moment.
    QTimer::singleShot(0, &batch, [&] {
        // Runs once the export lets events through. The scan is taken at once, but the row count
        // must not change while the rows are being read; the card is the extra row found after the
        // cancel.
        auto* progress = batch.findChild<QProgressDialog*>(QStringLiteral("dlgExportProgress"));
        ASSERT_NE(progress, nullptr);
        Scan("4294967295");
        rowsDuringExport = Table().rowCount();
        QTest::keyClick(progress, Qt::Key_Escape);
    });
    EXPECT_FALSE(batch.ExportXlsx(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(rowsDuringExport, 200000);
    EXPECT_EQ(Table().rowCount(), 200001);
    // A cancel is the operator's own wish and is not reported as an error.
    EXPECT_TRUE(errors.shown.isEmpty());
}

// An export writes the rows as they were shown when it began: a click on
// a header or the filter in the moment before the progress shows changes
// the table, not the file.
TEST_F(BatchWindowTest, AnExportWritesTheOrderShownAsItBeganWhateverTheOperatorClicksMeanwhile)
{
    constexpr int Cards = 150000;
    QString list;
    for (int card = 1; card <= Cards; ++card) list += QString::number(card) + QLatin1Char('\n');
    QApplication::clipboard()->setText(list);
    QTest::keyClick(&InBatch("tblCards"), Qt::Key_V, Qt::ControlModifier);
    WaitForLoading();
    auto& table = InBatch<QTableView>("tblCards");
    QHeaderView& header = *table.horizontalHeader();
    const int aba = 8;
    const QPoint abaHeader(header.sectionViewportPosition(aba) + 5, 5);
    // Two clicks give the descending order, so the file should begin with 150000, the reverse of
    // the order in which the cards were pasted.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, abaHeader);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, abaHeader);
    ASSERT_EQ(Cell(0, "ABA碼"), "0000150000");

    const QString path = folder.filePath(QStringLiteral("cards.csv"));
    // The third click turns the table back to ascending and the filter then hides every row, as no
    // card is repeated. If the export read the live table, the file would be empty or in the other
    // order.
    QTimer::singleShot(0, &batch, [&] {
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, abaHeader);
        batch.SetOnlyAttention(true);
    });
    ASSERT_TRUE(batch.ExportCsv(path));
    EXPECT_EQ(Table().rowCount(), 0) << "no row needs attention";
    batch.SetOnlyAttention(false);
    EXPECT_EQ(Cell(0, "ABA碼"), "0000000001");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), Cards + 1);
    EXPECT_TRUE(lines[1].contains(",0000150000,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[Cards].contains(",0000000001,")) << lines[Cards].toStdString();
    // Filtering during the export must not leave rows counted as unexported: all of them were
    // written.
    EXPECT_EQ(session.Unexported(), 0u);
}

TEST_F(BatchWindowTest, ExportedCsvHoldsEveryShownRow)
{
    Scan("1234567890");
    Scan("x");
    const QString path = folder.filePath(QString::fromUtf8("卡號.csv"));
    ASSERT_TRUE(batch.ExportCsv(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    // Four parts: the header, the two rows and the empty text after the last line end.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("\uFEFF來源 (source),行 (line)")));
    // The code holds a comma, so it must be quoted to stay one field. The x row is written as
    // well, with the reason it has no codes.
    EXPECT_TRUE(lines[1].contains("\"150,00722\""));
    EXPECT_TRUE(lines[2].contains(QString::fromUtf8("不是數字")));
}

} // namespace
} // namespace cardcode
