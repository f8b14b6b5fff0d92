/*
 * Pins the exact text a batch becomes when it is exported as CSV, TSV and JSON. Each test first
 * calls the fixture's Read to fill the batch, then passes Table, with chosen columns or all of
 * them, to one of the writers. CSV and TSV are compared byte for byte, while JSON is parsed back
 * with Qt and checked field by field.
 */
#include "batch/batch_export.h"
#include "batch/card_formats.h"
#include "batch/text_lines.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cardcode {
namespace {

// A batch of the lines of one input named "cards.txt", and its whole table.
class ExportedBatch : public testing::Test {
protected:
    void Read(const std::string& text)
    {
        // SplitLines returns views into its argument, so the text is kept in the fixture, where it
        // outlives this call.
        m_text = text;
        batch.Add(ReadLines(SplitLines(m_text), 0, true).Rows);
    }
    TBatchTable Table(std::vector<TBatchColumn> columns = AllBatchColumns()) const
    {
        return {batch, names, EveryRow(batch), std::move(columns)};
    }

    TBatch batch;
    std::vector<std::string> names{"cards.txt"};

private:
    std::string m_text;
};

TEST_F(ExportedBatch, CsvHasAByteOrderMarkBilingualHeadersQuotingAndCrlf)
{
    Read("1234567890\n\"a,\"\"b\"");
    const std::string csv = CsvText(Table({TBatchColumn::Of(TRowColumn::Input), TBatchColumn::Format(2)}));
    // The low 24 bits of 1234567890 (0x499602D2) are 0x96 and 0x02D2, hence 150,00722. The second
    // line is no card, so its code cell stays empty after the comma.
    EXPECT_EQ(csv, "\xEF\xBB\xBF輸入 (input),\"SOCA八碼 (W26 FC,CN)\"\r\n"
                   "1234567890,\"150,00722\"\r\n"
                   "\"\"\"a,\"\"\"\"b\"\"\",\r\n");
}

// Each row on one line, and no control character a terminal would run (an
// escape sequence read in with a line).
TEST_F(ExportedBatch, TsvKeepsEachRowOnOneLineAndRunsNothingOnATerminal)
{
    Read("00722\tAmy\tx\n42 \x1B]0;title\x07");
    // With false no header row is written. Tabs inside the input become spaces, since a tab would
    // start another cell.
    EXPECT_EQ(TsvText(Table({TBatchColumn::Of(TRowColumn::Input), TBatchColumn::Format(1)}), false),
              "00722 Amy x\t0000000722\n42 \uFFFD]0;title\uFFFD\t\n");
}

TEST_F(ExportedBatch, JsonIsOneArrayOfRowsAProgramCanRead)
{
    Read("1234567890\n077,30211\n1234567890\n\n5529535186\n12ab\u0001");
    const std::string json = JsonText(Table());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json;
    const QJsonArray rows = document.array();
    ASSERT_EQ(rows.size(), 5);

    const QJsonObject first = rows[0].toObject();
    EXPECT_EQ(first["line"].toInt(), 1);
    EXPECT_EQ(first["file"].toString(), "cards.txt");
    EXPECT_EQ(first["ok"].toBool(), true);
    EXPECT_EQ(first["card"].toDouble(), 1234567890.0);
    EXPECT_EQ(first["form"].toString(), "integer");
    EXPECT_EQ(first["codes"].toObject()["facilityCard"].toString(), "150,00722");
    EXPECT_EQ(first["codes"].toObject().size(), static_cast<int>(CardFormats.size()));
    EXPECT_TRUE(first["repeatOf"].isNull());

    const QJsonObject w26 = rows[1].toObject();
    EXPECT_TRUE(w26["card"].isNull());
    EXPECT_EQ(w26["form"].toString(), "facility-card");
    EXPECT_EQ(w26["knownBits"].toInt(), 24);
    // 24 known bits cannot fill a code that needs 32, so its key is left out.
    EXPECT_FALSE(w26["codes"].toObject().contains("aba10"));

    EXPECT_EQ(rows[2].toObject()["repeatOf"].toInt(), 1);
    const QJsonArray clashes = rows[3].toObject()["clashes"].toArray();
    ASSERT_EQ(clashes.size(), 1);
    EXPECT_EQ(clashes[0].toObject()["line"].toInt(), 1);
    EXPECT_TRUE(clashes[0].toObject()["formats"].toArray().contains(QStringLiteral("aba10")));

    const QJsonObject bad = rows[4].toObject();
    EXPECT_EQ(bad["ok"].toBool(), false);
    EXPECT_EQ(bad["status"].toString(), "not-a-number");
    // Unlike TSV, JSON keeps the control character, escaped.
    EXPECT_EQ(bad["input"].toString(), QStringLiteral("12ab\u0001"));
    EXPECT_TRUE(bad["card"].isNull());
}

TEST_F(ExportedBatch, AnEmptyBatchIsAnEmptyArrayAndAHeaderRow)
{
    Read("");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(JsonText(Table()))).array().size(), 0);
    EXPECT_EQ(TsvText(Table({TBatchColumn::Of(TRowColumn::Line)}), true), "行 (line)\n");
}

} // namespace
} // namespace cardcode
