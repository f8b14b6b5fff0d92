/*
 * Checks the conversion log against a recording field that keeps its lines, captions and tones in
 * memory. Each conversion appends a card line, then scans the field's lines for equal pairs; the
 * later line of a pair is removed and a report with its index goes to the end, with a double tone.
 * The lines live in the field, where the operator may edit them, so a result depends on what the
 * field holds at that moment.
 */
#include "log/conversion_log.h"
#include "recording_log_field.h"

#include "core/card_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cardcode {
namespace {

using Lines = std::vector<std::string>;
using Tones = std::vector<TRecordingLogField::Tone>;

const std::string L = "1234567890  轉成  18838:00722";
const std::string M = "0000000042  轉成  00000:00042";
// The index is where the removed line stood, counting the header as 0. With the header and L in
// the log, a second L lands at 2, is removed, and R(2) takes its place.
std::string R(int index) { return "1234567890   重覆 " + std::to_string(index); }
const Tones DoubleTone = {{384, 80}, {584, 80}};

class ConversionLog : public testing::Test {
protected:
    bool Convert(std::int64_t card)
    {
        // Tones are cleared per card, while lines and captions carry over from one conversion to
        // the next.
        field.tones.clear();
        return log.AppendConversion(BuildCardCodes(card));
    }

    TRecordingLogField field;
    TConversionLog log{field};
};

TEST_F(ConversionLog, ReportsAndRemovesEachRepeatedCard)
{
    struct Step {
        std::int64_t card;
        Lines lines;
        std::string conversions;
        Tones tones;
    };
    const std::vector<Step> steps = {
        {1234567890, {"記錄:", L}, "轉換1次", {}},
        {1234567890, {"記錄:", L, R(2)}, "轉換2次", DoubleTone},
        {1234567890, {"記錄:", L, R(2), R(3)}, "轉換3次", DoubleTone},
        {42, {"記錄:", L, R(2), R(3), M}, "轉換4次", {}},
        {1234567890, {"記錄:", L, R(2), R(3), M, R(5)}, "轉換5次", DoubleTone},
    };
    for (const Step& step : steps) {
        // Read before the conversion, so a failure is labelled with the caption the previous step
        // left.
        SCOPED_TRACE(field.conversionCaption);
        EXPECT_TRUE(Convert(step.card));
        EXPECT_EQ(field.lines, step.lines);
        EXPECT_EQ(field.conversionCaption, step.conversions);
        EXPECT_EQ(field.duplicateCaption, field.lines.size() > 2 ? "重覆x次" : "重覆___次");
        EXPECT_EQ(field.tones, step.tones);
    }
}

TEST_F(ConversionLog, AnEmptiedFieldGetsOneLineAndNoScan)
{
    field.EditByHand({});
    EXPECT_FALSE(Convert(1234567890));
    EXPECT_EQ(field.lines, Lines{L});
    EXPECT_EQ(field.conversionCaption, "轉換___次");
    EXPECT_EQ(field.duplicateCaption, "重覆___次");
}

TEST_F(ConversionLog, EveryPairIsScannedIncludingHandTypedLinesReportsAndTheHeader)
{
    // The card line lands at index 7, hence the caption. The second header, x and empty line are
    // each removed from index 3, giving three reports of 3. The second and third of these are
    // removed from index 6, giving two reports of 6, and the second of those from index 7: six
    // reports, six double tones.
    field.EditByHand({"記錄:", "x", "", "記錄:", "x", "", "y"});
    EXPECT_TRUE(Convert(7));
    // Reports name the current card whichever lines repeated, and reports
    // appended during the scan are scanned too: three reports of index 3 are
    // themselves repeats.
    const std::string report = "0000000007   重覆 ";
    EXPECT_EQ(field.lines, (Lines{"記錄:", "x", "", "y", "0000000007  轉成  00000:00007", report + "3",
                                  report + "6", report + "7"}));
    EXPECT_EQ(field.tones.size(), 6 * DoubleTone.size());
    EXPECT_EQ(field.conversionCaption, "轉換7次");
}

TEST_F(ConversionLog, ALogThatWouldRepeatItselfForeverStillSettles)
{
    // Deleting the first report by hand leaves R(3) where the next repeat of
    // L puts its report: as written, the scan would beep forever.
    Convert(1234567890);
    Convert(1234567890);
    Convert(1234567890);
    field.EditByHand({"記錄:", L, R(3)});
    EXPECT_TRUE(Convert(1234567890));
    // L is removed from index 3 and reported as R(3), which repeats the R(3) at index 2. Removing
    // it would put the same line back in the same place, so the scan stops after two reports and
    // leaves the pair.
    EXPECT_EQ(field.lines, (Lines{"記錄:", L, R(3), R(3)}));
    EXPECT_EQ(field.tones.size(), 2 * DoubleTone.size());
    EXPECT_EQ(field.conversionCaption, "轉換3次");

    EXPECT_TRUE(Convert(1234567890));
    EXPECT_EQ(field.lines, (Lines{"記錄:", L, R(3), R(4), R(4)}));
}

TEST_F(ConversionLog, HandEditsBetweenCardsAreSeenByTheNextScan)
{
    Convert(1234567890);
    field.EditByHand({"記錄:", M});
    Convert(42);
    EXPECT_EQ(field.lines, (Lines{"記錄:", M, "0000000042   重覆 2"}));
}

struct ClearCase {
    TTimeOfDay time;
    std::string header;
};

void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.time.Hour << ":" << c.time.Minute; }

class ClearLog : public ConversionLog, public testing::WithParamInterface<ClearCase> {};

TEST_P(ClearLog, LeavesOnlyTheTimeStampedHeaderAfterItsTone)
{
    Convert(1234567890);
    Convert(1234567890);
    // Convert clears the tones before it runs, so those of the second card are still here.
    field.tones.clear();
    log.ResetLog(GetParam().time);
    EXPECT_EQ(field.lines, Lines{GetParam().header});
    EXPECT_EQ(field.tones, (Tones{{3384, 200}}));
    // Clearing empties the lines but leaves both captions as they were.
    EXPECT_EQ(field.conversionCaption, "轉換2次");
    EXPECT_EQ(field.duplicateCaption, "重覆x次");
    Convert(1234567890);
    EXPECT_EQ(field.lines, (Lines{GetParam().header, L}));
}

// The header uses a 12-hour clock without seconds: hour 0 shows as 12 and hour 15 as 03.
INSTANTIATE_TEST_SUITE_P(Times, ClearLog,
                         testing::Values(ClearCase{{15, 45, 12}, "記錄  03:45"}, ClearCase{{0, 5, 0}, "記錄  12:05"},
                                         ClearCase{{12, 30, 59}, "記錄  12:30"},
                                         ClearCase{{9, 7, 3}, "記錄  09:07"},
                                         ClearCase{{23, 59, 59}, "記錄  11:59"}));

TEST(LongTime, IsTheTaiwanLongTimeFormat)
{
    EXPECT_EQ(LongTimeText({15, 45, 12}), "下午 03:45:12");
    EXPECT_EQ(LongTimeText({0, 5, 0}), "上午 12:05:00");
    EXPECT_EQ(LongTimeText({11, 59, 59}), "上午 11:59:59");
    EXPECT_EQ(LongTimeText({12, 0, 0}), "下午 12:00:00");
}

} // namespace
} // namespace cardcode
