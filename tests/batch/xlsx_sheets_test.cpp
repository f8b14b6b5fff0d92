#include "batch/batch_export.h"
#include "batch/card_formats.h"
#include "batch/text_lines.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace cardcode {
namespace {

// Every sheet of a workbook as openpyxl, a reader that shares no code with
// ours, reads it.
QJsonArray ReadSheets(const QString& workbook)
{
    QProcess reader;
    reader.start(QStringLiteral(CARDCODE_READ_XLSX), {workbook});
    EXPECT_TRUE(reader.waitForFinished(60000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object()["sheets"].toArray();
}

QStringList FirstColumn(const QJsonObject& sheet)
{
    QStringList cells;
    for (const QJsonValue row : sheet["rows"].toArray()) cells << row.toArray()[0].toObject()["value"].toString();
    return cells;
}

// Seven cards on sheets of three, as a million and more go on sheets of
// Excel's 1,048,575: each sheet under its own frozen header, in order.
TEST(XlsxSheets, RowsBeyondASheetGoOnToTheNextUnderItsOwnHeader)
{
    const std::string text = "1\n2\n3\n4\n5\n6\n7\n";
    TBatch batch;
    batch.Add(ReadLines(SplitLines(text), 0, false).Rows);
    const std::vector<std::string> names{"cards.txt"};
    const TBatchTable table{batch, names, EveryRow(batch), {TBatchColumn::Of(TRowColumn::Input)}};
    QTemporaryDir folder;
    const QString workbook = folder.filePath(QStringLiteral("cards.xlsx"));
    ASSERT_EQ(WriteXlsx(table, workbook.toStdString(), folder.path().toStdString(), 3), "");

    const QStringList header{QString::fromUtf8("輸入 (input)")};
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"cards", header + QStringList{"1", "2", "3"}},
        {"cards 2", header + QStringList{"4", "5", "6"}},
        {"cards 3", header + QStringList{"7"}},
    };
    const QJsonArray sheets = ReadSheets(workbook);
    ASSERT_EQ(sheets.size(), static_cast<int>(expected.size()));
    for (int s = 0; s < sheets.size(); ++s) {
        const QJsonObject sheet = sheets[s].toObject();
        const auto& [name, cells] = expected[static_cast<std::size_t>(s)];
        EXPECT_EQ(sheet["name"].toString(), name);
        EXPECT_EQ(FirstColumn(sheet), cells) << s;
        EXPECT_EQ(sheet["frozen"].toString(), "A2") << s;
    }
}

} // namespace
} // namespace cardcode
