#include "batch/batch.h"
#include "batch/batch_export.h"
#include "batch/batch_table.h"
#include "batch/card_formats.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <string>
#include <vector>

namespace cardcode {
namespace {

std::vector<std::string_view> Lines(const std::vector<std::string>& lines)
{
    return {lines.begin(), lines.end()};
}

// A batch of one input, its lines as given.
class BatchOf {
public:
    explicit BatchOf(std::vector<std::string> lines, bool mayHaveHeader = true) : m_lines(std::move(lines))
    {
        TReadLines read = ReadLines(Lines(m_lines), 0, mayHaveHeader);
        header = read.Header;
        batch.Add(std::move(read.Rows));
    }

    // The row read from the 1-based line.
    const TBatchRow& Line(std::size_t line) const { return batch.Rows()[Index(line)]; }
    std::size_t Index(std::size_t line) const
    {
        for (std::size_t i = 0; i < batch.Rows().size(); ++i) {
            if (batch.Rows()[i].Line == line) return i;
        }
        throw std::runtime_error("no row for line " + std::to_string(line));
    }
    std::optional<std::size_t> LineOf(std::optional<std::size_t> row) const
    {
        if (!row) return std::nullopt;
        return batch.Rows()[*row].Line;
    }
    std::vector<std::string> SharedKeys(std::size_t line, std::size_t other) const
    {
        std::vector<std::string> keys;
        for (const std::size_t format : batch.SharedFormats(Index(line), Index(other))) {
            keys.emplace_back(CardFormats[format].Key);
        }
        return keys;
    }

    TBatch batch;
    std::optional<std::string> header;

private:
    std::vector<std::string> m_lines;
};

// Blanks alone, wide ones too, and a table's empty row (",,," as Excel
// saves it) are blank lines: no row, but counted.
TEST(BatchLines, EveryLineThatIsNotBlankIsARowWithItsLineNumber)
{
    const BatchOf b({"1", "", "   ", "x", "\u00A0\u3000", ",,;", "3"}, false);
    ASSERT_EQ(b.batch.Rows().size(), 3u);
    EXPECT_EQ(b.batch.Rows()[1].Line, 4u);
    EXPECT_EQ(b.batch.Rows()[1].Reading.Status, TReadStatus::NotANumber);
    EXPECT_EQ(b.batch.Rows()[2].Line, 7u);
}

struct HeaderCase {
    std::vector<std::string> lines;
    std::optional<std::string> header;
    std::size_t rows;
};

class HeaderRule : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderRule, AFirstLineThatIsNoNumberHeadsAColumnOfNumbers)
{
    const BatchOf b(GetParam().lines);
    EXPECT_EQ(b.header, GetParam().header);
    EXPECT_EQ(b.batch.Rows().size(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, HeaderRule,
    testing::Values(HeaderCase{{"Card Number", "1", "2"}, "Card Number", 2},
                    HeaderCase{{"卡號", "1", "", "281474976710656"}, "卡號", 2},
                    HeaderCase{{"CardNumber,Name", "077,30211", "1,Amy"}, "CardNumber,Name", 2},
                    HeaderCase{{"", "Card", "1"}, "Card", 1},
                    // Whatever the lines further down hold.
                    HeaderCase{{"Card No", "1", "x", "42 "}, "Card No", 3},
                    // A second line that is no number either: nothing is a header.
                    HeaderCase{{"Card", "x", "1"}, std::nullopt, 3},
                    HeaderCase{{"Card"}, std::nullopt, 1}, HeaderCase{{"1", "Card", "2"}, std::nullopt, 3},
                    HeaderCase{{"   ", "1"}, std::nullopt, 1},
                    // Written as the lines under it: a card in hex, an EM4100 ID.
                    HeaderCase{{"00BC614E", "00123456", "00ABCDEF"}, std::nullopt, 3},
                    HeaderCase{{"0A004D7603", "0012345678"}, std::nullopt, 2}));

// Tables as access-control software and Excel export them: the card is in
// the column the header names, whichever it is.
struct CardColumnCase {
    std::vector<std::string> lines;
    std::optional<TColumnChoice> choice;
    std::optional<std::size_t> column;
    std::vector<std::int64_t> cards; // -1: not converted
    std::vector<std::size_t> candidates = {};
};

class CardColumnRule : public testing::TestWithParam<CardColumnCase> {};

TEST_P(CardColumnRule, TheCardIsReadFromItsColumn)
{
    const CardColumnCase& c = GetParam();
    const TReadLines read = ReadLines(Lines(c.lines), 0, true, nullptr, c.choice);
    EXPECT_EQ(read.CardColumn, c.column);
    std::vector<std::int64_t> cards;
    for (const TBatchRow& row : read.Rows) {
        cards.push_back(row.Reading.Status == TReadStatus::Converted ? row.Reading.Value : -1);
    }
    EXPECT_EQ(cards, c.cards);
    std::vector<std::size_t> candidates;
    for (const TTableColumn& column : read.CandidateColumns) candidates.push_back(column.Number);
    EXPECT_EQ(candidates, c.candidates);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CardColumnRule,
    testing::Values(
        // An access-control export: UTF-8 with a byte-order mark, quoted fields.
        CardColumnCase{{"\xEF\xBB\xBF\"序號\",\"姓名\",\"部門\",\"卡號\"", "\"1\",\"王小明\",\"業務\",\"0012345678\"",
                        "\"2\",\"李四\",\"工程\",\"077,30211\""},
                       std::nullopt, 4, {12345678, 77 << 16 | 30211}},
        // Excel's "Unicode Text": tabs, a number in the first column.
        CardColumnCase{{"工號\t姓名\t卡號\t部門", "1001\t王小明\t0012345678\t業務"}, std::nullopt, 3, {12345678}},
        CardColumnCase{{"Name;Card No.", "Wang;1234567890", "Lee;"}, std::nullopt, 2, {1234567890, -1}},
        CardColumnCase{{"name,UID", "a,42"}, std::nullopt, 2, {42}},
        // Typed with a Chinese input method: full-width brackets; and a name
        // the software gives it.
        CardColumnCase{{"序號,姓名,卡號（十進位）,部門", "1,王小明,0012345678,業務"}, std::nullopt, 3, {12345678}},
        CardColumnCase{{"工號\t姓名\t門禁卡號", "1001\t王小明\t0012345678"}, std::nullopt, 3, {12345678}},
        // Chosen: by number, with no header (the first line holds a card
        // there), and by name.
        CardColumnCase{{"1001\t0012345678", "1002\t0012345679"}, TColumnChoice{2, ""}, 2, {12345678, 12345679}},
        CardColumnCase{{"id,badge", "1,7", "2,8"}, TColumnChoice{0, "badge"}, 2, {7, 8}},
        CardColumnCase{{"id,Badge No", "1,7"}, TColumnChoice{0, "badge no"}, 2, {7}},
        CardColumnCase{{"工號,IC卡號", "1001,0012345678"}, std::nullopt, 2, {12345678}},
        // The card first, apart by semicolons or tabs: the field, a printed
        // form with its comma too.
        CardColumnCase{{"Card No;Name", "077,30211;王", "0012345678;李"}, std::nullopt, 1, {77 << 16 | 30211, 12345678}},
        CardColumnCase{{"077,30211;李四", "1,234,567,890;王"}, std::nullopt, 1, {77 << 16 | 30211, 1234567890}},
        CardColumnCase{{"0012345678\t王", "0012345679\t李"}, std::nullopt, 1, {12345678, 12345679}},
        // The card first: the whole line, as ever.
        CardColumnCase{{"CardNumber,Name", "077,30211", "1,Amy"}, std::nullopt, std::nullopt, {77 << 16 | 30211, 1}},
        // No column named: the only column of cards, with its header or without.
        CardColumnCase{{"王小明,0012345678", "李四,0012345679"}, std::nullopt, 2, {12345678, 12345679}},
        CardColumnCase{{"Name;Badge", "Wang;1234567890", "Lee;"}, std::nullopt, 2, {1234567890, -1}},
        CardColumnCase{{"0012345678,王小明", "0012345679,李四"}, std::nullopt, std::nullopt, {12345678, 12345679}},
        // Several columns of numbers and none named: none is taken for the card.
        CardColumnCase{{"1001\t0012345678", "1002\t0012345679"}, std::nullopt, std::nullopt, {-1, -1}, {1, 2}},
        CardColumnCase{{"工號\t姓名\t編號\t部門", "1001\t王小明\t0012345678\t業務"},
                       std::nullopt, std::nullopt, {-1}, {1, 3}},
        CardColumnCase{{"077,30211,李四"}, std::nullopt, std::nullopt, {-1}, {1, 2}},
        // A word in the column of cards (a total below them, a card not yet
        // issued) leaves it a column of cards, and a blank too.
        CardColumnCase{{"0012345678,1001", "0001234567,1002", "合計,2"}, std::nullopt, std::nullopt, {-1, -1, -1}, {1, 2}},
        CardColumnCase{{"0012345678\t1001", "待發卡\t1002", "0000000722\t1003"}, std::nullopt, std::nullopt,
                       {-1, -1, -1}, {1, 2}},
        CardColumnCase{{"王小明,0012345678,1001", "李四,,1002"}, std::nullopt, std::nullopt, {-1, -1}, {2, 3}},
        // A title above the header: the header is found under it; the title
        // is a line like any other.
        CardColumnCase{{"門禁卡片清單 2026-12-01", "序號,姓名,卡號", "1,王小明,0012345678", "2,李四,0001234567"},
                       std::nullopt, 3, {-1, 12345678, 1234567}},
        // Under it, a comma table's cards in the first column are read by
        // whole lines, printed forms whole; a line above a header read by a
        // column is a title, whatever its fields.
        CardColumnCase{{"卡片清單", "卡號,工號", "0012345678,1001"}, std::nullopt, std::nullopt, {-1, 12345678}},
        CardColumnCase{{"門禁卡片清單", "Card No,Name", "077,30211", "1,234"}, std::nullopt, std::nullopt,
                       {-1, 77 << 16 | 30211, -1}},
        CardColumnCase{{"筆數,120", "姓名,卡號", "王,0012345678"}, std::nullopt, 2, {-1, 12345678}},
        // A column chosen by its number under a title line of one field.
        CardColumnCase{{"員工名冊", "工號,姓名,編號", "1001,王,0012345678"}, TColumnChoice{3, ""}, 3, {-1, 12345678}},
        // A name in the header holding a line break, as a field may.
        CardColumnCase{{"工號,\"備註", "(選填)\",卡號", "1001,x,0012345678", "1002,y,0012345679"}, std::nullopt, 3,
                       {12345678, 12345679}},
        // Two columns named the card's: the operator chooses.
        CardColumnCase{{"Card No,Name,UID", "0012345678,王小明,04A3C6CA"}, std::nullopt, std::nullopt, {-1}, {1, 3}},
        // A header that says hex: digits alone are hex digits.
        CardColumnCase{{"姓名,卡號(16進位)", "王小明,12345678", "李四,04A3C6CA"}, std::nullopt, 2, {0x12345678, 0x04A3C6CA}},
        CardColumnCase{{"Card (Hex),Name", "000000BC614E,Wang"}, std::nullopt, 1, {12345678}},
        // The facility code in a column of its own: the card as far as the
        // two tell; a whole card beside it is the card.
        CardColumnCase{{"FC,Card No", "123,45678", "123,", "256,1"}, std::nullopt, 2, {123 << 16 | 45678, -1, -1}},
        CardColumnCase{{"Name,Facility Code,Card Number", "Wang,77,30211"}, std::nullopt, 3, {77 << 16 | 30211}},
        // ... and says where the two do not agree, or the facility code is
        // not there for a W26 card number.
        CardColumnCase{{"場碼,卡號", "077,0005076483", ",45678", ",0005076483", "123,0005076483", "123,\"077,30211\""},
                       std::nullopt, 2, {5076483, -1, 5076483, -1, -1}},
        // ... by the names importers give it, the card first or not; with
        // cards in hex; under a card column named CN.
        CardColumnCase{{"Site,Card Number,Name", "150,722,A"}, std::nullopt, 2, {150 << 16 | 722}},
        CardColumnCase{{"CardNumber,CardBatch,FirstName", "30211,77,A"}, std::nullopt, 1, {77 << 16 | 30211}},
        CardColumnCase{{"FC,Card (Hex)", "123,B26E", "151,499602D2", "150,499602D2"}, std::nullopt, 2,
                       {123 << 16 | 0xB26E, -1, 1234567890}},
        CardColumnCase{{"FC,CN", "150,722"}, std::nullopt, 2, {150 << 16 | 722}},
        // A header's name holding a line break, not first; a title naming
        // the card too, of fewer fields than the header; lines of one field
        // under a title.
        CardColumnCase{{"姓名,\"卡號", "(16進位)\"", "王,12345678"}, std::nullopt, 2, {0x12345678}},
        CardColumnCase{{"Card No,Issued 2026-12-01", "Employee ID,Name,Card No", "1001,A,0012345678"}, std::nullopt, 3,
                       {-1, 12345678}},
        CardColumnCase{{"門禁名單", "日期 2026-12-01", "列印者 管理員", "1001,王,0012345678", "1002,李,1234567890"},
                       std::nullopt, std::nullopt, {-1, -1, -1, -1, -1}, {1, 3}},
        CardColumnCase{{"姓名,卡號", "王,0012345678", "人數,2"}, std::nullopt, 2, {12345678, -1}},
        // The only column of numbers, named as something else.
        CardColumnCase{{"姓名,電話", "王小明,0912345678"}, std::nullopt, std::nullopt, {-1}, {2}},
        // A row of totals under the cards is no card's.
        CardColumnCase{{"Name,Card No", "A,0012345678", "Total,1"}, std::nullopt, 2, {12345678, -1}},
        CardColumnCase{{"王,0012345678", "李,0012345679", "合計:,2"}, std::nullopt, 2, {12345678, 12345679, -1}},
        // A row with more fields than the header: which is the card's is not
        // known; an empty field at the end (Excel's) is none.
        CardColumnCase{{"Name,Card", "A,1,234,567,890", "B,0012345678,", "C,\"1,234,567,890\""}, std::nullopt, 2,
                       {-1, 12345678, 1234567890}}));

// A quoted field holding line breaks (Alt+Enter in Excel) runs on to the
// lines it takes: one row, its line the first, and no card read off its
// other lines.
TEST(CardColumnRule, AQuotedFieldRunsOnOverTheLinesItHolds)
{
    const BatchOf b({"Name,Card,Note", "\"李四\",0001234567,\"地址:", "台北市,0987654321,3樓\"", "王,0012345678,\"a\"\"b\"",
                     "陳,0000000722,5\" 吋"});
    ASSERT_EQ(b.batch.Rows().size(), 3u);
    EXPECT_EQ(b.batch.Rows()[0].Line, 2u);
    EXPECT_EQ(b.batch.Rows()[0].Input, "\"李四\",0001234567,\"地址:\n台北市,0987654321,3樓\"");
    EXPECT_EQ(b.batch.Rows()[0].Reading.Value, 1234567);
    EXPECT_EQ(b.batch.Rows()[1].Line, 4u);
    EXPECT_EQ(b.batch.Rows()[1].Reading.Value, 12345678);
    // A quote inside a field opens none.
    EXPECT_EQ(b.batch.Rows()[2].Reading.Value, 722);

    // However many lines the field holds.
    std::vector<std::string> longNote{"姓名,卡號,備註", "王,0012345678,\"換卡紀錄:"};
    for (int line = 0; line < 60; ++line) longNote.push_back("舊卡," + std::to_string(5000000 + line));
    longNote.back() += "\"";
    longNote.push_back("李,1234567890,x");
    const BatchOf notes(longNote);
    ASSERT_EQ(notes.batch.Rows().size(), 2u);
    EXPECT_EQ(notes.batch.Rows()[1].Reading.Value, 1234567890);

    // With its cards in the first column, read by whole lines, the same.
    const BatchOf first({"Card No,Name,Note", "0001234567,李四,\"地址:", "0987654321,台北市,3樓\"", "0012345678,王,"});
    ASSERT_EQ(first.batch.Rows().size(), 2u);
    EXPECT_EQ(first.batch.Rows()[0].Reading.Value, 1234567);
    EXPECT_EQ(first.batch.Rows()[1].Reading.Value, 12345678);

    // A title above the header runs over nothing, its quote open or not.
    const BatchOf titled({"\"清單", "Name,Card", "A,\"1", "2\""});
    ASSERT_EQ(titled.batch.Rows().size(), 2u);
    EXPECT_EQ(titled.header, "Name,Card");
    EXPECT_EQ(titled.batch.Rows()[1].Input, "A,\"1\n2\"");
}

TEST(CardColumnRule, ColumnsNotKnownAreNamedByTheirHeader)
{
    const std::vector<std::string> lines{"序號,工號,姓名,卡片ID", "1,1001,王,0012345678", "2,1002,李,0012345679"};
    const TReadLines read = ReadLines(Lines(lines), 0, true);
    EXPECT_EQ(read.Header, lines[0]);
    EXPECT_EQ(ColumnsText(read.CandidateColumns), "第 1 欄「序號」、第 2 欄「工號」、第 4 欄「卡片ID」");
}

// A column chosen by a name the header lacks, or by a number past the
// list's last column.
TEST(CardColumnRule, AColumnChosenThatIsNotThereIsSaidWithTheColumnsThereAre)
{
    struct Case {
        std::vector<std::string> lines;
        TColumnChoice choice;
        const char* said;
    };
    const Case cases[] = {
        {{"工號,姓名", "1,王"}, TColumnChoice{0, "卡號"}, "清單的表頭沒有「卡號」這一欄;它的欄位是 「工號」、「姓名」"},
        {{"0012345678", "0001234567"}, TColumnChoice{2, ""}, "清單沒有第 2 欄;它最多只有 1 欄"},
    };
    for (const Case& c : cases) {
        try {
            ReadLines(Lines(c.lines), 0, true, nullptr, c.choice);
            ADD_FAILURE() << "no error for " << c.said;
        } catch (const TColumnNotFound& error) {
            EXPECT_STREQ(error.what(), c.said);
        }
    }
}

// UIDs print in hex, and one in forty of 8 digits has no letter: read alone
// it is decimal, and among UIDs of its width it may be either.
TEST(HexCards, DigitsAloneAmongHexCardsOfTheirWidthAreAmbiguousAndSayHowToWriteTheHex)
{
    const BatchOf b({"Name,UID", "Wang,04A3C6CA", "Lee,12345678", "Chen,A1B2C3D4", "Lin,00001234", "Wu,1234567",
                     "Ho,DEADBEEF"});
    const TCardReading& digits = b.Line(3).Reading;
    EXPECT_EQ(digits.Status, TReadStatus::Ambiguous);
    EXPECT_EQ(digits.Value, 12345678);
    EXPECT_EQ(digits.FacilityCardValue, 0x12345678);
    EXPECT_EQ(AmbiguityText(digits), "有歧義:清單裡同樣 8 位的卡號多半是含A–F的16進位,這一個可能是16進位卡號 "
                                     "305419896 (寫成 $12345678) 或十進位卡號 12345678");
    EXPECT_EQ(AmbiguityText(b.Line(5).Reading), "有歧義:清單裡同樣 8 位的卡號多半是含A–F的16進位,這一個可能是16進位卡號 "
                                                "4660 (寫成 $00001234) 或十進位卡號 1234");
    // A card of another width is no UID's.
    EXPECT_EQ(b.Line(6).Reading.Status, TReadStatus::Converted);
    EXPECT_EQ(b.Line(6).Reading.Value, 1234567);
    // The hex form the note gives reads as the hex card.
    EXPECT_EQ(ReadCardLine("$12345678").Value, 0x12345678);
}

TEST(HexCards, SevenByteUidsAndEm4100IdsOfDigitsAloneAreAmbiguousToo)
{
    const BatchOf uids({"04A3C6CAE26180", "04123456789012", "04B1C2D3E4F5A6"});
    EXPECT_EQ(uids.Line(2).Reading.Status, TReadStatus::Ambiguous);
    EXPECT_EQ(uids.Line(2).Reading.FacilityCardValue, 0x04123456789012);
    const TCardReading written = ReadCardLine("$04123456789012");
    EXPECT_EQ(written.Status, TReadStatus::Converted);
    EXPECT_EQ(written.Note, TReadingNote::SevenByteUid);
    EXPECT_EQ(written.Value, 0x04123456789012);

    const BatchOf ids({"0A004D7603", "=\"0100234567\"", "1D00A3B2C1"});
    EXPECT_EQ(ids.Line(2).Reading.Status, TReadStatus::Ambiguous);
    EXPECT_EQ(ids.Line(2).Reading.FacilityCardValue, 0x0100234567);
}

// A list of decimal cards with one mistyped letter stays a list of decimal
// cards: hex of the width must outnumber digits alone.
TEST(HexCards, DecimalCardsOutnumberingHexOfTheirWidthStayDecimal)
{
    const BatchOf b({"0012345678", "0012345679", "00123A5680"});
    EXPECT_EQ(b.Line(1).Reading.Status, TReadStatus::Converted);
    EXPECT_EQ(b.Line(1).Reading.Value, 12345678);
    EXPECT_EQ(b.Line(2).Reading.Value, 12345679);
}

TEST(BatchFlags, ARepeatNamesTheFirstRowWithTheSameCard)
{
    const BatchOf b({"1234567890", "42", "$499602D2", "42", "42"}, false);
    EXPECT_EQ(b.LineOf(b.Line(1).RepeatOf), std::nullopt);
    EXPECT_EQ(b.LineOf(b.Line(3).RepeatOf), 1u);
    EXPECT_EQ(b.LineOf(b.Line(4).RepeatOf), 2u);
    EXPECT_EQ(b.LineOf(b.Line(5).RepeatOf), 2u);
    EXPECT_FALSE(b.Line(3).Clash32 || b.Line(3).Clash24);
}

TEST(BatchFlags, CardsAlikeInTheirLow32BitsClashInEveryDeviceFormatAndBothAreFlagged)
{
    // 0x1_499602D2 differs from 1234567890 only above bit 31.
    const BatchOf b({"1234567890", "5529535186", "5529535186"}, false);
    EXPECT_EQ(b.LineOf(b.Line(2).Clash32), 1u);
    EXPECT_EQ(b.LineOf(b.Line(1).Clash32), 2u);
    EXPECT_EQ(b.LineOf(b.Line(2).Clash24), std::nullopt);
    EXPECT_EQ(b.SharedKeys(2, 1).size(), CardFormats.size() - 1); // all but the whole card's hex
    // The repeat of the clashing card still clashes with the first card.
    EXPECT_EQ(b.LineOf(b.Line(3).RepeatOf), 2u);
    EXPECT_EQ(b.LineOf(b.Line(3).Clash32), 1u);
    EXPECT_EQ(FlagsText(b.batch, b.Index(1), {}), "衝突 第2行 (每種門禁格式都相同)");
}

TEST(BatchFlags, CardsAlikeInTheirLow24BitsClashInTheW26Formats)
{
    // 0x4D7603 and 0x0A4D7603: one facility code and card number, 077,30211.
    const BatchOf b({"5076483", "172848643", "5076483"}, false);
    EXPECT_EQ(b.LineOf(b.Line(2).Clash24), 1u);
    EXPECT_EQ(b.LineOf(b.Line(1).Clash24), 2u);
    EXPECT_EQ(b.LineOf(b.Line(2).Clash32), std::nullopt);
    EXPECT_EQ(b.SharedKeys(2, 1),
              (std::vector<std::string>{"facilityCard", "kawei8", "low20", "facility", "cardNumber", "w26Frame"}));
    // A row like the first in its group clashes with the first that is not.
    EXPECT_EQ(b.LineOf(b.Line(3).Clash24), 2u);
}

TEST(BatchFlags, APrintedFormRepeatsTheCardsItAgreesWithAsFarAsItShows)
{
    const BatchOf b({"0x0A004D7603", "077,30211", "18838:00722", "1234567890", "077,30211", "1234567890  轉成  18838:00722"},
                    false);
    for (const std::size_t line : {2u, 5u}) {
        EXPECT_EQ(b.LineOf(b.Line(line).RepeatOf), 1u);
        EXPECT_FALSE(b.Line(line).Clash24 || b.Line(line).Clash32);
    }
    EXPECT_EQ(b.LineOf(b.Line(4).RepeatOf), 3u);
    EXPECT_EQ(b.LineOf(b.Line(6).RepeatOf), 3u);
    EXPECT_FALSE(b.Line(1).Clash24 || b.Line(3).Clash32 || b.Line(4).Clash32);
    EXPECT_EQ(FlagsText(b.batch, b.Index(4), {}), "重覆 第3行 (就此寫法所知)");
    EXPECT_EQ(FlagsText(b.batch, b.Index(5), {}), "重覆 第1行 (就此寫法所知)");
}

TEST(BatchFlags, APrintedFormStillClashesWhereTheBitsItKnowsDiffer)
{
    // 18838:00722 knows 32 bits; 0x0096_02D2 shares only its low 24.
    const BatchOf b({"18838:00722", "9831122"}, false);
    EXPECT_EQ(b.LineOf(b.Line(2).Clash24), 1u);
    EXPECT_EQ(b.LineOf(b.Line(1).Clash24), 2u);
    EXPECT_EQ(b.Line(2).RepeatOf, std::nullopt);
}

// A form of fewer bits under several cards alike in those bits is a repeat
// of none: deleting it as one could delete a real card.
TEST(BatchFlags, AReducedFormMatchingSeveralCardsNamesThemAllAndRepeatsNone)
{
    // 1234567 and 18011783 share their low 24 bits, 018,54919; 4312979079
    // shares its low 32 bits with 18011783 and its low 24 with both.
    const BatchOf b({"0001234567", "18011783", "4312979079", "018,54919", "00274:54919", "018,54919"}, false);
    for (const std::size_t line : {4u, 6u}) {
        EXPECT_TRUE(b.Line(line).MatchesSeveral);
        EXPECT_EQ(b.Line(line).RepeatOf, std::nullopt);
    }
    EXPECT_EQ(FlagsText(b.batch, b.Index(4), {}), "符合多張卡 第1行、第2行、第3行 (就此寫法所知,不算重覆)");
    EXPECT_EQ(FlagsText(b.batch, b.Index(5), {}),
              "符合多張卡 第2行、第3行 (就此寫法所知,不算重覆); 衝突 第1行 (SOCA八碼、卡威門禁機、反碼8D1、W26場碼、W26卡號、W26韋根框)");
    EXPECT_EQ(b.batch.Counts().SeveralMatches, 3u);
    EXPECT_EQ(b.batch.Counts().Repeats, 0u);

    // One card under it: a repeat, as ever; and a whole card is no repeat of
    // a printed form that matched two cards before it.
    const BatchOf one({"0001234567", "018,54919", "18011783", "1234567"}, false);
    EXPECT_EQ(one.LineOf(one.Line(2).RepeatOf), 1u);
    EXPECT_FALSE(one.Line(2).MatchesSeveral);
    EXPECT_EQ(one.Line(3).RepeatOf, std::nullopt);
    EXPECT_EQ(one.LineOf(one.Line(4).RepeatOf), 1u);

    // Two cards alike in their low 32 bits are two cards to a form of 24.
    const BatchOf two({"1234567890", "0A499602D2", "150,00722"}, false);
    EXPECT_TRUE(two.Line(3).MatchesSeveral);
    EXPECT_EQ(FlagsText(two.batch, two.Index(3), {}), "符合多張卡 第1行、第2行 (就此寫法所知,不算重覆)");
}

TEST(BatchFlags, TheRowsToLookAtAreEveryFlaggedOrUnconvertedRowInOrder)
{
    const BatchOf b({"1", "x", "1234567890", "5529535186", "7", "1", "1,234", "0123456789  轉成  01883:52501"}, false);
    std::vector<std::size_t> lines;
    for (const std::size_t row : b.batch.AttentionRows()) lines.push_back(b.batch.Rows()[row].Line);
    EXPECT_EQ(lines, (std::vector<std::size_t>{2, 3, 4, 6, 7, 8}));
}

TEST(BatchFlags, SampleCardsAreTakenOutInOneStepAndTheRestFlaggedAgain)
{
    BatchOf b({"0123456789  轉成  01883:52501", "0123456789  轉成  01883:52501", "42", "42"}, false);
    EXPECT_EQ(b.batch.RemoveSampleCards(), 2u);
    ASSERT_EQ(b.batch.Rows().size(), 2u);
    EXPECT_EQ(b.batch.Rows()[1].RepeatOf, 0u);
    EXPECT_EQ(b.batch.Rows()[1].Line, 4u);
}

TEST(BatchFlags, RowsThatAreNoCardAreNeverFlagged)
{
    const BatchOf b({"x", "x", "281474976710656", "281474976710656"}, false);
    for (const TBatchRow& row : b.batch.Rows()) EXPECT_FALSE(row.RepeatOf || row.Clash32 || row.Clash24);
}

TEST(BatchFlags, AddingLaterInputsFlagsAgainstEarlierOnes)
{
    TBatch batch;
    const std::vector<std::string> first = {"1", "2"};
    const std::vector<std::string> second = {"2"};
    batch.Add(ReadLines(Lines(first), 0, true).Rows);
    batch.Add(ReadLines(Lines(second), 1, true).Rows);
    EXPECT_EQ(batch.Rows()[2].RepeatOf, 1u);
    EXPECT_EQ(FlagsText(batch, 2, {"a.txt", "b.txt"}), "重覆 a.txt 第2行");
}

// Rows joined at once and flagged a few at a time get the flags they get
// added at once; until flagged, a row is no part of the batch's counts or
// of its every row. Repeats, clashes and a reduced form matching several
// cards fall across the parts.
// Before a long list is flagged, its rows come over into the batch and are
// counted for what they take in the flags' indexes, a part at a time too,
// so that no step goes over the whole list.
TEST(BatchFlags, RowsJoinedComeOverAndAreCountedAPartAtATimeThenFlagged)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i) lines.push_back(std::to_string(1000 + i % 60));
    TBatch batch;
    batch.Add(ReadLines(Lines({"1059"}), 0, false).Rows);
    EXPECT_EQ(batch.Join(ReadLines(Lines(lines), 0, false).Rows), 1u);
    EXPECT_EQ(batch.FlagJoined(1), lines.size());
    EXPECT_LT(batch.Rows().size(), lines.size());
    EXPECT_EQ(batch.FlaggedRows(), 1u);
    std::size_t calls = 1;
    while (batch.FlagJoined(1) > 0) ++calls;
    EXPECT_GT(calls, lines.size());
    ASSERT_EQ(batch.Rows().size(), lines.size() + 1);
    EXPECT_EQ(batch.Counts().Repeats, 41u);
    EXPECT_EQ(batch.Rows()[60].RepeatOf, 0u);
    EXPECT_EQ(batch.Rows()[61].RepeatOf, 1u);

    // Taken out again before they all came over, the batch is what it was.
    batch.Join(ReadLines(Lines(lines), 0, false).Rows);
    batch.FlagJoined(1);
    batch.ForgetJoined();
    EXPECT_EQ(batch.Rows().size(), lines.size() + 1);
    EXPECT_EQ(batch.FlagJoined(1), 0u);
}

TEST(BatchFlags, RowsFlaggedAPartAtATimeGetTheFlagsOfRowsAddedAtOnce)
{
    const std::vector<std::string> lines{"1234567890", "5529535186", "018,54919", "0001234567", "18011783",
                                         "1234567890", "5076483",    "172848643", "077,30211", "x",
                                         "18838:00722", "5529535186"};
    const auto read = [&] { return ReadLines(Lines(lines), 0, false).Rows; };
    TBatch atOnce;
    atOnce.Add(read());
    TBatch inParts;
    inParts.Add(read());
    inParts.Clear();
    EXPECT_EQ(inParts.Join(read()), 0u);
    EXPECT_EQ(inParts.FlagJoined(5), lines.size() - 5);
    EXPECT_EQ(inParts.Counts().Converted, 5u);
    EXPECT_EQ(EveryRow(inParts).size(), 5u);
    // Asked for between parts, the rows to look at are kept as rows are
    // flagged, earlier rows that a later one clashes with among them.
    while (inParts.FlagJoined(3) > 0) inParts.AttentionRows();
    ASSERT_EQ(inParts.Rows().size(), atOnce.Rows().size());
    for (std::size_t row = 0; row < atOnce.Rows().size(); ++row) {
        const TBatchRow& a = atOnce.Rows()[row];
        const TBatchRow& b = inParts.Rows()[row];
        const auto flags = [](const TBatchRow& r) {
            return std::make_tuple(std::optional<std::size_t>(r.RepeatOf), std::optional<std::size_t>(r.Clash32),
                                   std::optional<std::size_t>(r.Clash24), r.MatchesSeveral);
        };
        EXPECT_EQ(flags(a), flags(b))
            << "line " << lines[row];
    }
    EXPECT_EQ(inParts.AttentionRows(), atOnce.AttentionRows());
    EXPECT_EQ(inParts.Counts().Clashes, atOnce.Counts().Clashes);
    EXPECT_EQ(inParts.Counts().Repeats, atOnce.Counts().Repeats);

    // Taken out again part of the way, the batch is what it was.
    inParts.Join(read());
    inParts.FlagJoined(4);
    inParts.ForgetJoined();
    EXPECT_EQ(inParts.Rows().size(), lines.size());
    EXPECT_EQ(inParts.Counts().Converted, atOnce.Counts().Converted);
    EXPECT_EQ(EveryRow(inParts).size(), lines.size());
}

TEST(BatchCodes, APrintedFormWritesOnlyTheFormatsItsBitsDecide)
{
    const std::vector<std::string> w26 = KnownCodes(ReadCardLine("150,00722"));
    const std::vector<std::string> full = KnownCodes(ReadCardLine("1234567890"));
    for (std::size_t i = 0; i < CardFormats.size(); ++i) {
        SCOPED_TRACE(std::string(CardFormats[i].Key));
        EXPECT_EQ(w26[i], CardFormats[i].BitsNeeded <= 24 ? full[i] : "");
    }
    EXPECT_EQ(KnownCodes(ReadCardLine("18838:00722"))[1], "1234567890");
    EXPECT_EQ(KnownCodes(ReadCardLine("18838:00722"))[0], "");
}

TEST(BatchCodes, TheFramesAreWhatW26AndW34ReadersSendForTheCard)
{
    const auto code = [](const std::vector<std::string>& codes, std::string_view key) {
        for (std::size_t i = 0; i < CardFormats.size(); ++i) {
            if (CardFormats[i].Key == key) return codes[i];
        }
        return std::string("no such code");
    };
    // 123,04567 (0x7B11D7) is 2F623AE as H10301: Proxmark3 docs, wiegand
    // decode 2006f623ae with its preamble masked off.
    EXPECT_EQ(code(KnownCodes(ReadCardLine("0x017B11D7")), "w26Frame"), "2F623AE");
    EXPECT_EQ(code(KnownCodes(ReadCardLine("123,04567")), "w26Frame"), "2F623AE");
    EXPECT_EQ(code(KnownCodes(ReadCardLine("123,04567")), "w34Frame"), "");
    // Facility 0x017B has seven ones, so the even parity bit in front is 1;
    // card 0x11D7 has eight, so the odd parity bit behind is 1 too.
    EXPECT_EQ(code(KnownCodes(ReadCardLine("0x017B11D7")), "w34Frame"), "202F623AF");
}

// A 7-byte UID, 04 A3 C6 CA E2 61 80 in the order the card sends it; some
// libraries give 8804A3C6 for it, the cascade tag 88 and its first 3 bytes.
TEST(BatchCodes, ASevenByteUidIsWrittenWholeInHexAndByItsLast4BytesInTheFormatsWithItsOther4ByteFormsInItsNote)
{
    const TCardReading uid = ReadCardLine("04A3C6CAE26180");
    const std::vector<std::string> codes = KnownCodes(uid);
    const std::vector<std::string> last4 = KnownCodes(ReadCardLine("$CAE26180"));
    for (std::size_t i = 0; i < CardFormats.size(); ++i) {
        if (CardFormats[i].Key == "hex") {
            EXPECT_EQ(codes[i], "04A3C6CAE26180");
        } else {
            EXPECT_EQ(codes[i], last4[i]) << CardFormats[i].Key;
        }
    }
    EXPECT_EQ(NoteText(uid), "7位元組UID (56位元):各格式取後4位元組 CAE26180;只送4位元組的讀卡機常送前4位元組 04A3C6CA "
                             "(十進位 0077842122),或串接標記88加前3位元組 8804A3C6 (十進位 2282005446)");
}

TEST(BatchFlags, ASevenByteUidClashesWithTheCardOfItsLast4Bytes)
{
    const BatchOf b({"04A3C6CAE26180", "0xCAE26180", "04A3C6CAE26180"}, false);
    EXPECT_EQ(b.LineOf(b.Line(2).Clash32), 1u);
    EXPECT_EQ(b.LineOf(b.Line(3).RepeatOf), 1u);
}

TEST(BatchTable, SortedRowsFollowAColumnAndKeepTheOrderOfArrivalBetweenEquals)
{
    const BatchOf b({"42", "x", "1234567890", "7", "42", "077,30211"}, false);
    const auto sorted = [&](TBatchColumn column, bool descending) {
        std::vector<std::size_t> lines;
        for (const std::size_t row : SortedRows(b.batch, EveryRow(b.batch), column, descending, {})) {
            lines.push_back(b.batch.Rows()[row].Line);
        }
        return lines;
    };
    // Codes by their text: the no-number row has none and comes first.
    EXPECT_EQ(sorted(TBatchColumn::Format(1), false), (std::vector<std::size_t>{2, 6, 4, 1, 5, 3}));
    EXPECT_EQ(sorted(TBatchColumn::Format(1), true), (std::vector<std::size_t>{3, 1, 5, 4, 2, 6}));
    // The card by its value, not its text; lines by their number.
    EXPECT_EQ(sorted(TBatchColumn::Of(TRowColumn::Card), false), (std::vector<std::size_t>{2, 6, 4, 1, 5, 3}));
    EXPECT_EQ(sorted(TBatchColumn::Of(TRowColumn::Line), true), (std::vector<std::size_t>{6, 5, 4, 3, 2, 1}));
}

TEST(BatchTable, RowsReadInWordsInEveryColumn)
{
    const BatchOf b({"1234567890", "5529535186", "077,30211"}, false);
    const std::vector<std::string> texts = RowTexts(b.batch, 1, AllBatchColumns(), {"cards.txt"});
    EXPECT_EQ(texts[0], "cards.txt");
    EXPECT_EQ(texts[1], "2");
    EXPECT_EQ(texts[2], "5529535186");
    EXPECT_EQ(texts[3], "已轉換");
    EXPECT_EQ(texts[4], "整數");
    EXPECT_EQ(texts[5], "衝突 第1行 (每種門禁格式都相同)");
    EXPECT_EQ(texts[6], "5529535186");
    EXPECT_EQ(texts[7], "0001499602D2");
    EXPECT_EQ(texts[8], "1234567890");
    EXPECT_EQ(RowTexts(b.batch, 2, {TBatchColumn::Of(TRowColumn::Card)}, {})[0], "");
    EXPECT_EQ(RowTexts(b.batch, 2, {TBatchColumn::Of(TRowColumn::Form)}, {})[0], "場碼,卡號 (只知低24位元)");
}

} // namespace
} // namespace cardcode
