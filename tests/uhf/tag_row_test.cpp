#include "uhf/tag_row.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace cardcode {
namespace {

std::vector<std::vector<std::string>> TagRows(const std::vector<std::string_view>& lines, const TUhfOptions& options)
{
    TBatch tags(MakeTagFlags);
    tags.Add(ReadTagLines(lines, 0, options));
    std::vector<std::vector<std::string>> rows;
    for (std::size_t row = 0; row < tags.Rows().size(); ++row) rows.push_back(TagRowTexts(tags, row, {"scans"}));
    return rows;
}

std::vector<std::string> Flags(const std::vector<std::string_view>& lines, const TUhfOptions& options = {})
{
    std::vector<std::string> flags;
    for (const auto& row : TagRows(lines, options)) flags.push_back(row[TagFlagsColumn]);
    return flags;
}

TEST(TagRows, EachTagGivesWhatW26AndW34ReadersSend)
{
    // The public pair (monkeyboard #10): bytes 5 to 8 gave 604701184.
    const auto rows = TagRows({"E2004125240B02000430EAF9"}, {false, 5, false, false});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"E2004125240B02000430EAF9", "240B02", "036,02818", "0481605",
                                                 "240B0200", "0604701184", "248160400", "", ""}));
}

TEST(TagRows, TheSameEpcIsARepeatAndAnotherWithTheSameNumberAClashOnBothRows)
{
    EXPECT_EQ(Flags({"E2004125240B02000430EAF9", "e2 00 41 25 24 0b 02 00 04 30 ea f9", "E2000000000000000430EAF9",
                     "E200000000000000FF30EAF9", "E200000000000000FF30EAF8"}),
              (std::vector<std::string>{"衝突 第3行 (W26、W34)", "重覆 第1行", "衝突 第1行 (W26、W34)",
                                        "衝突 第1行 (W26)", ""}));
}

TEST(TagRows, RowsAreNumberedAsTheLinesOfTheirInputBlankLinesCounted)
{
    EXPECT_EQ(Flags({"E2004125240B02000430EAF9", "", "  ", "E2004125240B02000430EAF9"}),
              (std::vector<std::string>{"", "重覆 第1行"}));
}

TEST(TagRows, W26IsWhatTheReaderSendsNotTheLow24BitsOfTheW34Card)
{
    // Reversed, W26 sends the last 3 bytes last first and W34 the last 4:
    // the card (W34) ends in other bytes than W26 sends.
    const auto rows = TagRows({"E2004125240B02000430EAF9"}, {false, std::nullopt, true, false});
    EXPECT_EQ(rows[0][1], "F9EA30");
    EXPECT_EQ(rows[0][4], "F9EA3004");
    // The second's card ends in F9EA30, the first's W26: no clash, as a
    // W26 reader sends 00F9EA for it. The third's W26 is the first's.
    TBatch tags(MakeTagFlags);
    tags.Add(ReadTagLines({"E2004125240B02000430EAF9", "E20041250000000030EAF900", "E200412500000000FF30EAF9"}, 0,
                          {false, std::nullopt, true, false}));
    EXPECT_FALSE(tags.Rows()[1].Clash24 || tags.Rows()[1].Clash32);
    EXPECT_EQ(tags.Rows()[2].Clash24, 0u);
    EXPECT_FALSE(tags.Rows()[2].Clash32);
}

// Read from byte 5, the tag's W26 (the reader's bytes 5 to 7) is not the
// W34 card's low 24 bits: a row shows the reader's W26 only, in every column
// the window and its exports have.
TEST(TagRows, ARowShowsOneW26TheOneTheReaderSends)
{
    TBatch tags(MakeTagFlags);
    tags.Add(ReadTagLines({"E2004125240B02000430EAF9"}, 0, {false, 5, false, false}));
    const std::vector<std::string> texts = RowTexts(tags, 0, AllTagColumns(), {"掃描"});
    std::vector<std::string> facilityCards;
    for (const std::string& text : texts) {
        const bool printed = text.size() == 9 && text[3] == ',';
        if (printed) facilityCards.push_back(text);
    }
    EXPECT_EQ(facilityCards, std::vector<std::string>{"036,02818"});
}

TEST(TagRows, ALineThatIsNoTagSaysWhyIsNeverFlaggedAndNeedsAttention)
{
    const auto rows = TagRows({"E20041", "E20041"}, {});
    EXPECT_EQ(rows[1][TagFlagsColumn], "");
    EXPECT_EQ(rows[1].back(), "標籤只有 3 個位元組:W34 要取 4 個");
    TBatch tags(MakeTagFlags);
    tags.Add(ReadTagLines({"E20041"}, 0, {}));
    EXPECT_EQ(tags.AttentionRows(), (std::vector<std::size_t>{0}));
}

} // namespace
} // namespace cardcode
