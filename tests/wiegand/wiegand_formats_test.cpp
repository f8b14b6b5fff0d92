/*
 * Checks the table of Wiegand card formats in both directions: fields are encoded to frames, and
 * frames are decoded back to fields. Frames are written as text and turned into bits by ReadFrame,
 * then DecodeFrame returns one reading for each format that fits and a failure text for each that
 * doesn't. Published vectors, one hand-laid frame per format and random values all go through that
 * same path. Further tests pin the table's order, the exact error messages, the range limits and
 * the lookup by name. Because whole lists and strings are compared, adding a format or rewording a
 * message means updating the expectations here too.
 */
#include "wiegand/wiegand_formats.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace cardcode {
namespace {

// One published credential: the numbers on the card and the frame they must produce. It has no
// place for an issue level or OEM code, so a vector whose format has those fields can only stand
// for the frame where they are zero.
struct VectorCase {
    std::string format;
    // Empty means the format has no facility field at all, which differs from a facility code of
    // 0. DecodeFrame has to report the same emptiness for the comparison to hold.
    std::optional<std::uint64_t> facility;
    std::uint64_t card;
    // Text for ReadFrame, in one of two spellings: binary digits with optional spaces between
    // fields, or hex followed by a slash and the bit count. The count is needed because hex digits
    // only give multiples of four: 2F623AE is 28 bits wide, but the frame is its lower 26.
    std::string frame;
    // Used only in the printed parameter, so that a failing vector shows where its numbers come
    // from.
    std::string source;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. Without it a failure would print the parameter as raw bytes.
void PrintTo(const VectorCase& c, std::ostream* os) { *os << c.format << " " << c.frame << " (" << c.source << ")"; }

class PublicVector : public testing::TestWithParam<VectorCase> {};

TEST_P(PublicVector, EncodesToTheFrameAndDecodesBack)
{
    const VectorCase& c = GetParam();
    const TWiegandFormat* format = FindWiegandFormat(c.format);
    // A fatal assertion, because the pointer is dereferenced just below. A misspelled format name
    // in the vectors stops here instead of crashing.
    ASSERT_NE(format, nullptr);
    const TFrame frame = ReadFrame(c.frame);
    // Only facility and card are passed, so fields left out must be encoded as zero bits. The ZK36
    // vectors depend on this: their two bits before the last one are its OEM code, and they read
    // 00.
    EXPECT_EQ(EncodeFrame(*format, c.facility, c.card), frame);

    const TFrameDecoding decoding = DecodeFrame(frame);
    bool found = false;
    // Frames carry no format name, so a decoding can hold several valid readings and the wanted
    // one has to be searched for. 584A2B940/37 appears in two vectors for that reason: H10304
    // splits it into 22602 and 89248, while H10302 reads the same 35 bits as the one number 22602
    // × 524288 + 89248 = 11850046624.
    for (const TFrameReading& reading : decoding.Readings) {
        // Compares addresses, not names. This works only while the lookup and the decoder both
        // point into the same table and neither hands out copies.
        if (reading.Format != format) continue;
        found = true;
        // Reading.Failure is streamed so that a mismatch shows which check of the format the frame
        // broke.
        EXPECT_TRUE(reading.ParityHolds) << reading.Failure;
        EXPECT_EQ(reading.Facility, c.facility);
        EXPECT_EQ(reading.Card, c.card);
    }
    // Without this the test would pass when the decoder leaves the format out altogether, since
    // the checks inside the loop would never run.
    EXPECT_TRUE(found);
}

// These labels feed only the source member of the vectors, so no check depends on their wording.
constexpr const char* Proxmark3Docs = "Proxmark3 docs: wiegand decode 2006f623ae, preamble masked off";
constexpr const char* Issue = "public vector listed in the cardcode frames issue";
constexpr const char* Z9 = "z9security TestBinaryFormatter.cs, Test26BitWiegand";
constexpr const char* Angorb = "angorb wiegand-26bit-calculator-php README";
constexpr const char* Pm3Awid = "Proxmark3 tools/pm3_tests.sh, lf T55 awid 26: FC 224, Card 1337, Wiegand 3c00a73";
constexpr const char* Pm3Pyramid = "Proxmark3 tools/pm3_tests.sh, lf T55 pyramid: FC 123, Card 11223, Wiegand 2f657ae";
constexpr const char* Civintec = "Civintec CN56 reader manual, section 6.4 (its Wiegand26/32/34/42/50 examples)";
constexpr const char* Sygonix = "Sygonix 1582020 keypad manual, Wiegand data output examples (codes 12345678 and 1234)";
constexpr const char* Monkeyboard = "monkeyboard Wiegand-Protocol-Library-for-Arduino issue 33: FC 21, CC 15890";
constexpr const char* Pm3Hid36 =
    "Proxmark3 pull request 155 (HID 36-bit tags, FC 45072): its example bitstreams, ZKTeco's Wiegand36 layout";
constexpr const char* Pm3H10304 = "Proxmark3 pull request 2751: H10304 fc 1234, cn 56789, raw 104d21bbaa";
constexpr const char* Pm3Cheatsheet = "Proxmark3 cheatsheet: lf hid sim -r 200670012d beside wiegand encode --fc 56 --cn 150";

// As a worked case, 2F623AE/26 is 1 01111011 0001000111010111 0: facility 123, card 4567. Bits
// 1–12 hold seven ones, so the even parity bit 0 is 1; bits 13–24 also hold seven, which is
// already odd, so bit 25 is 0. Some frames appear twice under different formats, such as W26ID's
// 0xD41B81 and H10301's 0xD4 with 0x1B81, because the wider card number covers both fields. The
// name W26 is an alias and so tests the lookup as well.
INSTANTIATE_TEST_SUITE_P(
    Vectors, PublicVector,
    testing::Values(
        VectorCase{"H10301", 123, 4567, "2F623AE/26", Proxmark3Docs},
        VectorCase{"H10301", 224, 1337, "1 11100000 0000010100111001 1", Pm3Awid},
        VectorCase{"H10301", 224, 1337, "3C00A73/26", Pm3Awid},
        VectorCase{"H10301", 123, 11223, "1 01111011 0010101111010111 0", Pm3Pyramid},
        VectorCase{"H10301", 123, 11223, "2F657AE/26", Pm3Pyramid},
        VectorCase{"H10301", 56, 150, "1 00111000 0000000010010110 1", Pm3Cheatsheet},
        VectorCase{"H10301", 56, 150, "270012D/26", Pm3Cheatsheet},
        VectorCase{"H10301", 21, 15890, "1 00010101 0011111000010010 0", Monkeyboard},
        VectorCase{"ZK36", 45072, 23456, "1 1011000000010000 0101101110100000 00 1", Pm3Hid36},
        VectorCase{"ZK36", 45072, 23489, "1 1011000000010000 0101101111000001 00 0", Pm3Hid36},
        VectorCase{"ZK36", 45072, 23527, "1 1011000000010000 0101101111100111 00 1", Pm3Hid36},
        VectorCase{"ZK36", 45072, 24836, "1 1011000000010000 0110000100000100 00 0", Pm3Hid36},
        VectorCase{"H10304", 1234, 56789, "1 0000010011010010 0001101110111010101 0", Pm3H10304},
        VectorCase{"H10304", 1234, 56789, "104D21BBAA/37", Pm3H10304},
        VectorCase{"W26ID", std::nullopt, 0xD41B81, "1 110101000001101110000001 0", Civintec},
        VectorCase{"H10301", 0xD4, 0x1B81, "1 11010100 0001101110000001 0", Civintec},
        VectorCase{"W32ID", std::nullopt, 0b001111110101010101010110010000, "1 001111110101010101010110010000 1", Civintec},
        VectorCase{"W34ID", std::nullopt, 0x89D41B81, "1 10001001110101000001101110000001 1", Civintec},
        VectorCase{"H10306", 0x89D4, 0x1B81, "1 1000100111010100 0001101110000001 1", Civintec},
        VectorCase{"W42ID", std::nullopt, 0x0089D41B81, "0 0000000010001001110101000001101110000001 0", Civintec},
        VectorCase{"ZK50", 0x0100, 0x89D41B81, "0 0000000100000000 10001001110101000001101110000001 1", Civintec},
        VectorCase{"W34ID", std::nullopt, 12345678, "1 0000000010111100 0110000101001110 0", Sygonix},
        VectorCase{"W34ID", std::nullopt, 1234, "0 0000000000000000 0000010011010010 0", Sygonix},
        VectorCase{"W26", 31, 337, "10001111100000001010100011", Issue},
        VectorCase{"H10301", 99, 999, "00110001100000011111001111", Angorb},
        VectorCase{"H10301", 99, 999, "0C607CF/26", Angorb},
        VectorCase{"H10301", 68, 41551, "00100010010100010010011111", Z9},
        VectorCase{"H10301", 68, 62170, "00100010011110010110110101", Z9},
        VectorCase{"H10301", 68, 47198, "10100010010111000010111101", Z9},
        VectorCase{"H10301", 144, 9005, "11001000000100011001011011", Z9},
        VectorCase{"H10301", 1, 556, "10000000100000010001011001", Z9},
        VectorCase{"H10301", 200, 35628, "01100100010001011001011001", Z9},
        VectorCase{"H10301", 1, 5281, "00000000100010100101000011", Z9},
        VectorCase{"H10301", 233, 30333, "01110100101110110011111011", Z9},
        VectorCase{"H10301", 113, 7068, "10111000100011011100111000", Z9},
        VectorCase{"H10301", 11, 637, "10000101100000010011111010", Z9},
        VectorCase{"C1k35s", 1337, 2137, "4A72010B3/35", Issue},
        VectorCase{"H10304", 22602, 89248, "584A2B940/37", Issue},
        VectorCase{"H10302", std::nullopt, 11850046624, "584A2B940/37", Issue}));

// P10004's last five bits check the frame in a way no public table gives:
// its cards decode, but encoding cannot write those bits. The frames and
// numbers are those of Proxmark3 pull request 1559, which added the format.
TEST(PublicFrame, P10004CardsOfProxmark3sPullRequestReadAsTheirNumbers)
{
    // Each entry is frame, facility and card. The spaces show the layout: one leading bit, 13
    // facility bits, 18 card bits and the five check bits. In the first frame 0110000111101 is
    // 3133 and 110001100001000010 is 202818.
    const std::vector<std::tuple<std::string, std::uint64_t, std::uint64_t>> cards = {
        {"0 0110000111101 110001100001000010 11101", 3133, 202818},
        {"0 1110101001100 011111010101010101 00100", 7500, 128341},
        {"0 1110101001100 100100010111010110 10100", 7500, 148950}};
    for (const auto& [frame, facility, card] : cards) {
        bool found = false;
        // Readings is a data member, so a decoding returned by value stays alive for the whole
        // loop. Reaching it through a function that returns a reference would lose that before
        // C++23.
        for (const TFrameReading& reading : DecodeFrame(ReadFrame(frame)).Readings) {
            // All four conditions must hold for the same reading. Other 37-bit formats may read
            // the frame too, so neither the number of readings nor their order is checked.
            found |= reading.Format->Name == "P10004" && reading.ParityHolds && reading.Facility == facility &&
                     reading.Card == card;
        }
        EXPECT_TRUE(found) << frame;
    }
}

// Proxmark3's tools/pm3_tests.sh clones the raw HID credential
// 01400076000c86 and expects its reader to name it Corporate 1000 48-bit:
// below the preamble bit, a 48-bit frame whose parity holds.
TEST(PublicFrame, TheProxmarkTestsCorporate1000Of48BitsReadsAsOne)
{
    // With one leading bit and a fixed second bit, bits 2–23 give facility 118 and bits 24–46 give
    // card 1603, followed by a last parity bit.
    const TFrameDecoding decoding = DecodeFrame(ReadFrame("400076000C86/48"));
    // Fatal, because the lines below index the first element. It also states that the table has a
    // single 48-bit format, so adding another of that length breaks this test.
    ASSERT_EQ(decoding.Readings.size(), 1u);
    EXPECT_TRUE(decoding.Readings[0].ParityHolds);
    EXPECT_EQ(decoding.Readings[0].Format->Name, "C1k48s");
    // Encoding the decoded numbers must give back the same 48 bits, which covers the parity bits
    // and the second bit, none of which the reading returns as a field.
    EXPECT_EQ(EncodeFrame(*decoding.Readings[0].Format, decoding.Readings[0].Facility, decoding.Readings[0].Card),
              ReadFrame("400076000C86/48"));
}


// Every format of the table, one frame each, laid out field by field from the
// layout in Proxmark3's client/src/wiegand_formats.c (no public frame
// exists for most): the fields, fixed bits and parity bits as the table
// places them, separated by spaces, so that a wrong mask or field in our
// table fails here. The last column is what decoding that frame lists: every
// format of its length, those whose parity holds first.
struct LaidOut {
    // The table's own spelling is needed here, not an alias: the decoding test compares this
    // string with the name in each reading, and an alias would skip the field checks.
    std::string format;
    // In the optional members an empty value says that the format lacks the field. Decoding must
    // then leave it empty too, instead of reporting 0.
    std::optional<std::uint64_t> facility;
    std::uint64_t card;
    std::optional<std::uint64_t> issueLevel;
    std::optional<std::uint64_t> oem;
    std::string frame;
    // Names with " ok" or " fail", joined by commas. Those whose parity holds come first, and each
    // of the two groups keeps the order of the table. A new format of an existing length therefore
    // changes this text in every row of that length.
    std::string readings;
};

void PrintTo(const LaidOut& c, std::ostream* os) { *os << c.format << " " << c.frame; }

// Both parameterized tests below use this fixture, so each row is run once for encoding and once
// for decoding. Their suites get the prefix "Table/", which keeps them apart from the plain TEST
// that uses the same name.
class EveryFormat : public testing::TestWithParam<LaidOut> {};

TEST_P(EveryFormat, EncodesToItsLaidOutFrame)
{
    const LaidOut& c = GetParam();
    const TWiegandFormat* format = FindWiegandFormat(c.format);
    ASSERT_NE(format, nullptr);
    // The braces fill the card fields in the order facility, card, issue level, OEM code.
    // Comparing the binary text instead of the frames makes a failure print both bit strings,
    // where a misplaced field is easy to see.
    EXPECT_EQ(FrameBinary(EncodeFrame(*format, {c.facility, c.card, c.issueLevel, c.oem})),
              FrameBinary(ReadFrame(c.frame)));
}

TEST_P(EveryFormat, DecodesItsFieldsAndListsEveryFormatOfThatLength)
{
    const LaidOut& c = GetParam();
    const TFrameDecoding decoding = DecodeFrame(ReadFrame(c.frame));
    std::string readings;
    for (const TFrameReading& reading : decoding.Readings) {
        // The explicit std::string makes the + a string concatenation. The entry has to be added
        // before the name check below, or the list would hold only the row's own format.
        readings += (readings.empty() ? "" : ", ") + std::string(reading.Format->Name) + (reading.ParityHolds ? " ok" : " fail");
        // Other formats cut the same bits into different numbers, so only the row's own format is
        // compared with its fields. If that format were not listed at all, the comparison after
        // the loop would catch it, since every expected list names it as ok.
        if (reading.Format->Name != c.format) continue;
        EXPECT_EQ(reading.Facility, c.facility);
        EXPECT_EQ(reading.Card, c.card);
        EXPECT_EQ(reading.IssueLevel, c.issueLevel);
        EXPECT_EQ(reading.Oem, c.oem);
    }
    // Checks order, completeness and parity results in one comparison, including the formats that
    // are expected to fail.
    EXPECT_EQ(readings, c.readings);
}

// The numbers are tails of fixed hex patterns, so a shifted or cut field gives a clearly different
// value: card 17767 is 4567, 2311527 is 234567, and facility 23131 is 5A5B. S12906b uses 217
// because its facility bits are fixed, and H10320 uses 12345678 because each decimal digit takes
// four bits. Frames spelled bit by bit, as for indasc27, belong to formats with scattered fields;
// ind27 holds the same 6747 and 1383 in two unbroken runs.
INSTANTIATE_TEST_SUITE_P(
    Table, EveryFormat,
    testing::Values(
        LaidOut{"H10301", 91, 17767, std::nullopt, std::nullopt, "0 01011011 0100010101100111 0",
                "H10301 ok, ind26 ok, Tecom26 ok, W26ID ok"},
        LaidOut{"ind26", 2651, 1383, std::nullopt, std::nullopt, "1 101001011011 010101100111 0",
                "H10301 ok, ind26 ok, Tecom26 ok, W26ID ok"},
        LaidOut{"Tecom26", 91, 17767, std::nullopt, std::nullopt, "0 01011011 0100010101100111 0",
                "H10301 ok, ind26 ok, Tecom26 ok, W26ID ok"},
        LaidOut{"W26ID", std::nullopt, 2311527, std::nullopt, std::nullopt, "0 001000110100010101100111 0",
                "H10301 ok, ind26 ok, Tecom26 ok, W26ID ok"},
        LaidOut{"ind27", 6747, 1383, std::nullopt, std::nullopt, "1101001011011 00010101100111",
                "ind27 ok, indasc27 ok, Tecom27 ok"},
        LaidOut{"indasc27", 6747, 1383, std::nullopt, std::nullopt, "0 0 0 0 1 1 0 0 0 1 1 1 1 1 0 1 1 1 0 1 0 1 1 1 0 1 0",
                "ind27 ok, indasc27 ok, Tecom27 ok"},
        LaidOut{"Tecom27", 603, 17767, std::nullopt, std::nullopt, "0 1 1 1 1 1 1 0 0 0 1 1 0 0 0 0 1 0 0 1 0 1 1 0 0 1 1",
                "ind27 ok, indasc27 ok, Tecom27 ok"},
        LaidOut{"2804W", 91, 17767, std::nullopt, std::nullopt, "0 0 0 0 01011011 100010101100111 0",
                "2804W ok"},
        LaidOut{"ind29", 6747, 17767, std::nullopt, std::nullopt, "1101001011011 0100010101100111",
                "ind29 ok"},
        LaidOut{"ATSW30", 2651, 17767, std::nullopt, std::nullopt, "1 101001011011 0100010101100111 1",
                "ATSW30 ok"},
        LaidOut{"ADT31", 11, 2311527, std::nullopt, std::nullopt, "0 1011 01000110100010101100111 0 0 0",
                "ADT31 ok"},
        LaidOut{"HCP32", std::nullopt, 2311527, std::nullopt, std::nullopt, "0 001000110100010101100111 0 0 0 0 0 0 0",
                "HCP32 ok, HPP32 ok, Kantech ok, WIE32 ok, Kastle fail, W32ID fail"},
        LaidOut{"HPP32", 2651, 214375, std::nullopt, std::nullopt, "0 101001011011 110100010101100111 0",
                "HCP32 ok, HPP32 ok, Kastle ok, Kantech ok, WIE32 ok, W32ID fail"},
        LaidOut{"Kastle", 91, 17767, 1, std::nullopt, "0 1 00001 01011011 0100010101100111 0",
                "HCP32 ok, HPP32 ok, Kastle ok, Kantech ok, WIE32 ok, W32ID fail"},
        LaidOut{"Kantech", 91, 17767, std::nullopt, std::nullopt, "0 0 0 0 0 0 0 01011011 0100010101100111 0",
                "HCP32 ok, HPP32 ok, Kantech ok, WIE32 ok, Kastle fail, W32ID fail"},
        LaidOut{"WIE32", 2651, 17767, std::nullopt, std::nullopt, "0 0 0 0 101001011011 0100010101100111",
                "HCP32 ok, HPP32 ok, Kantech ok, WIE32 ok, Kastle fail, W32ID fail"},
        LaidOut{"W32ID", std::nullopt, 19088743, std::nullopt, std::nullopt, "0 000001001000110100010101100111 1",
                "HCP32 ok, HPP32 ok, Kantech ok, WIE32 ok, W32ID ok, Kastle fail"},
        LaidOut{"D10202", 91, 2311527, std::nullopt, std::nullopt, "0 1011011 001000110100010101100111 1",
                "D10202 ok"},
        LaidOut{"H10306", 23131, 17767, std::nullopt, std::nullopt, "1 0101101001011011 0100010101100111 1",
                "H10306 ok, N10002 ok, Optus34 ok, SMP34 ok, BQT34 ok, W34ID ok"},
        LaidOut{"N10002", 23131, 17767, std::nullopt, std::nullopt, "1 0101101001011011 0100010101100111 1",
                "H10306 ok, N10002 ok, Optus34 ok, SMP34 ok, BQT34 ok, W34ID ok"},
        LaidOut{"Optus34", 603, 17767, std::nullopt, std::nullopt, "0 0100010101100111 0 0 0 0 0 01001011011 0",
                "Optus34 ok, SMP34 ok, H10306 fail, N10002 fail, BQT34 fail, W34ID fail"},
        LaidOut{"SMP34", 6747, 17767, 1, std::nullopt, "0 1101001011011 001 0100010101100111 0",
                "Optus34 ok, SMP34 ok, H10306 fail, N10002 fail, BQT34 fail, W34ID fail"},
        LaidOut{"BQT34", 91, 2311527, std::nullopt, std::nullopt, "0 01011011 001000110100010101100111 1",
                "H10306 ok, N10002 ok, Optus34 ok, SMP34 ok, BQT34 ok, W34ID ok"},
        LaidOut{"W34ID", std::nullopt, 19088743, std::nullopt, std::nullopt, "0 00000001001000110100010101100111 1",
                "H10306 ok, N10002 ok, Optus34 ok, SMP34 ok, BQT34 ok, W34ID ok"},
        LaidOut{"C1k35s", 2651, 214375, std::nullopt, std::nullopt, "0 0 101001011011 00110100010101100111 0",
                "C1k35s ok"},
        LaidOut{"C15001", 91, 17767, std::nullopt, 900, "0 1110000100 01011011 0100010101100111 0",
                "C15001 ok, ZK36a ok, S12906 fail, S12906b fail, Sie36 fail, ZK36 fail"},
        LaidOut{"S12906", 91, 2311527, 1, std::nullopt, "1 01011011 01 001000110100010101100111 1",
                "S12906 ok, ZK36 ok, C15001 fail, S12906b fail, Sie36 fail, ZK36a fail"},
        LaidOut{"S12906b", 217, 2311527, std::nullopt, std::nullopt, "0 11011001 1 0 001000110100010101100111 0",
                "C15001 ok, S12906b ok, ZK36a ok, S12906 fail, Sie36 fail, ZK36 fail"},
        LaidOut{"Sie36", 154203, 17767, std::nullopt, std::nullopt, "1 100101101001011011 0100010101100111 1",
                "Sie36 ok, C15001 fail, S12906 fail, S12906b fail, ZK36 fail, ZK36a fail"},
        LaidOut{"ZK36", 23131, 17767, std::nullopt, 1, "0 0101101001011011 0100010101100111 01 1",
                "ZK36 ok, C15001 fail, S12906 fail, S12906b fail, Sie36 fail, ZK36a fail"},
        LaidOut{"ZK36a", 154203, 17767, std::nullopt, std::nullopt, "1 100101101001011011 0100010101100111 0",
                "C15001 ok, ZK36a ok, S12906 fail, S12906b fail, Sie36 fail, ZK36 fail"},
        LaidOut{"H10320", std::nullopt, 12345678, std::nullopt, std::nullopt, "1 00010010001101000101011001111000 1 1 0 0",
                "H10320 ok, P10004 ok, H10302 fail, H10304 fail, HGen37 fail, MDI37 fail, C37 fail"},
        LaidOut{"H10302", std::nullopt, 19088743, std::nullopt, std::nullopt, "1 00000000001001000110100010101100111 1",
                "H10302 ok, H10304 ok, P10004 ok, MDI37 ok, H10320 fail, HGen37 fail, C37 fail"},
        LaidOut{"H10304", 23131, 214375, std::nullopt, std::nullopt, "0 0101101001011011 0110100010101100111 1",
                "H10302 ok, H10304 ok, P10004 ok, MDI37 ok, H10320 fail, HGen37 fail, C37 fail"},
        LaidOut{"P10004", 6747, 214375, std::nullopt, std::nullopt, "0 1101001011011 110100010101100111 0 0 0 0 0",
                "P10004 ok, H10320 fail, H10302 fail, H10304 fail, HGen37 fail, MDI37 fail, C37 fail"},
        LaidOut{"HGen37", std::nullopt, 19088743, std::nullopt, std::nullopt, "0 0 1 0 00000001001000110100010101100111 1",
                "H10302 ok, H10304 ok, P10004 ok, HGen37 ok, MDI37 ok, H10320 fail, C37 fail"},
        LaidOut{"MDI37", 11, 19088743, std::nullopt, std::nullopt, "0 0 0 1011 00001001000110100010101100111 1",
                "H10302 ok, H10304 ok, P10004 ok, MDI37 ok, H10320 fail, HGen37 fail, C37 fail"},
        LaidOut{"C37", 2651, 17767, std::nullopt, 40, "0 0101000 101001011011 0100010101100111 1",
                "H10302 ok, H10304 ok, P10004 ok, MDI37 ok, C37 ok, H10320 fail, HGen37 fail"},
        LaidOut{"BQT38", 6747, 214375, 1, std::nullopt, "1 0110100010101100111 0001 1101001011011 1",
                "BQT38 ok, ISCS ok"},
        LaidOut{"ISCS", 603, 2311527, std::nullopt, 5, "1 0101 1001011011 1000110100010101100111 1",
                "BQT38 ok, ISCS ok"},
        LaidOut{"PW39", 23131, 214375, std::nullopt, std::nullopt, "1 00101101001011011 00110100010101100111 1",
                "PW39 ok"},
        LaidOut{"P10001", 2651, 17767, std::nullopt, std::nullopt, "1 1 1 1 101001011011 0100010101100111 1 0 0 0 0 0 1 1",
                "P10001 ok, Casi40 ok, BC40 ok, Verkada40 fail"},
        LaidOut{"Casi40", std::nullopt, 19088743, std::nullopt, std::nullopt, "0 00000000000001001000110100010101100111 0",
                "Casi40 ok, Verkada40 ok, BC40 ok, P10001 fail"},
        LaidOut{"Verkada40", 603, 19088743, std::nullopt, std::nullopt, "0 1001011011 0001001000110100010101100111 0",
                "Casi40 ok, Verkada40 ok, BC40 ok, P10001 fail"},
        LaidOut{"BC40", 2651, 214375, std::nullopt, 5, "0000101 101001011011 0110100010101100111 0 1",
                "Casi40 ok, Verkada40 ok, BC40 ok, P10001 fail"},
        LaidOut{"Defcon32", 23131, 214375, 1, std::nullopt, "0 0101101001011011 0001 00110100010101100111 0",
                "Defcon32 ok, W42ID fail"},
        LaidOut{"W42ID", std::nullopt, 19088743, std::nullopt, std::nullopt, "0 0000000000000001001000110100010101100111 1",
                "W42ID ok, Defcon32 fail"},
        LaidOut{"H800002", 6747, 19088743, std::nullopt, std::nullopt, "0 01101001011011 000001001000110100010101100111 1",
                "H800002 ok"},
        LaidOut{"C1k48s", 1727067, 2311527, std::nullopt, std::nullopt, "1 1 0110100101101001011011 01000110100010101100111 0",
                "C1k48s ok"},
        LaidOut{"ZK50", 23131, 19088743, std::nullopt, std::nullopt, "0 0101101001011011 00000001001000110100010101100111 0",
                "ZK50 ok"},
        LaidOut{"WN55", 1727067, 19088743, std::nullopt, std::nullopt, "0 110100101101001011011 00000001001000110100010101100111 1",
                "WN55 ok"},
        LaidOut{"Avig56", 678491, 19088743, std::nullopt, std::nullopt, "1 10100101101001011011 0000000001001000110100010101100111 1",
                "Avig56 ok, IR56 ok"},
        LaidOut{"IR56", 5921371, 19088743, std::nullopt, std::nullopt, "010110100101101001011011 00000001001000110100010101100111",
                "IR56 ok, Avig56 fail"}));

// Proxmark3's formats in its table's order, each manual's layout after those
// of its length.
TEST(EveryFormat, TheTableHoldsEachFormatOnceByLength)
{
    // The position follows frame length, not the digits in a name: Defcon32 stands with the 42-bit
    // formats. The order matters beyond this test, because readings and failures are listed in it
    // and are compared as whole lists elsewhere.
    const std::vector<std::string> expected = {
        "H10301", "ind26", "Tecom26", "W26ID", "ind27", "indasc27", "Tecom27", "2804W", "ind29", "ATSW30", "ADT31",
        "HCP32", "HPP32", "Kastle", "Kantech", "WIE32", "W32ID", "D10202", "H10306", "N10002", "Optus34", "SMP34",
        "BQT34", "W34ID", "C1k35s", "C15001", "S12906", "S12906b", "Sie36", "ZK36", "ZK36a", "H10320", "H10302",
        "H10304", "P10004", "HGen37", "MDI37", "C37", "BQT38", "ISCS", "PW39", "P10001", "Casi40", "Verkada40",
        "BC40", "Defcon32", "W42ID", "H800002", "C1k48s", "ZK50", "WN55", "Avig56", "IR56"};
    std::vector<std::string> names;
    for (const TWiegandFormat& format : WiegandFormats) names.emplace_back(format.Name);
    EXPECT_EQ(names, expected);
}

// A frame and the failure texts expected for it. Each text starts with the format's name and a
// colon, and several broken rules of one format are joined with a semicolon.
class ParityFailure : public testing::TestWithParam<std::pair<std::string, std::vector<std::string>>> {};

TEST_P(ParityFailure, NamesTheFailingBitOfEveryFormatOfThatLength)
{
    const TFrameDecoding decoding = DecodeFrame(ReadFrame(GetParam().first));
    // Failures are filled even when some other format accepts the frame, as P10004 does with the
    // 37-bit frame below. Formats that match are missing from the list.
    EXPECT_EQ(decoding.Failures, GetParam().second);
}

// The 26-bit formats share H10301's parity bits, so a frame fails in all
// of them alike.
std::vector<std::string> Every26BitFormat(const std::string& failure)
{
    // Table order, since the result is compared with the decoder's list element by element.
    return {"H10301:" + failure, "ind26:" + failure, "Tecom26:" + failure, "W26ID:" + failure};
}

// 3F623A6 differs from 2F623AE in bit 1 and bit 22, one under each parity bit, so both checks are
// reported; a change to a parity bit itself trips only that one. In the 37-bit frame bits 1–32
// read as the hex digits 584A2B94, and A and B are what H10320 rejects as decimal digits. Its bits
// 1–7 are 0101100, not C37's 0101000. The last entry lists the known lengths, so a format of a new
// length changes that text.
INSTANTIATE_TEST_SUITE_P(
    Frames, ParityFailure,
    testing::Values(
        // 2F623AE/26 (123, 4567) with one bit changed.
        std::pair<std::string, std::vector<std::string>>{
            "2F623AF/26", Every26BitFormat("第 25 位元的同位檢查不符 (奇同位,涵蓋第 13–24 位元)")},
        std::pair<std::string, std::vector<std::string>>{
            "0F623AE/26", Every26BitFormat("第 0 位元的同位檢查不符 (偶同位,涵蓋第 1–12 位元)")},
        std::pair<std::string, std::vector<std::string>>{
            "3F623A6/26",
            Every26BitFormat("第 0 位元的同位檢查不符 (偶同位,涵蓋第 1–12 位元); 第 25 位元的同位檢查不符 (奇同位,涵蓋第 13–24 位元)")},
        // 584A2B940/37 with its last bit changed: P10004, without parity
        // bits, still reads it; H10320's first bit and BCD digits and C37's
        // OEM code are not theirs.
        std::pair<std::string, std::vector<std::string>>{
            "0 0101100001001010 0010101110010100000 1",
            {"H10320:第 0 位元應為 1; 卡號的第 1–32 位元不全是 0 到 9 的數字; 第 35 位元的同位檢查不符 (偶同位,涵蓋交錯的 8 個位元)",
             "H10302:第 36 位元的同位檢查不符 (奇同位,涵蓋第 18–35 位元)",
             "H10304:第 36 位元的同位檢查不符 (奇同位,涵蓋第 18–35 位元)",
             "HGen37:第 0 位元的同位檢查不符 (偶同位,涵蓋交錯的 8 個位元); 第 3 位元的同位檢查不符 (偶同位,涵蓋交錯的 8 個位元)",
             "MDI37:第 36 位元的同位檢查不符 (奇同位,涵蓋第 18–35 位元)",
             "C37:第 1–7 位元應為 0101000; 第 36 位元的同位檢查不符 (奇同位,涵蓋第 18–35 位元)"}},
        // 4A72010B3/35 with its first bit changed.
        std::pair<std::string, std::vector<std::string>>{"0A72010B3/35",
                                                         {"C1k35s:第 0 位元的同位檢查不符 (奇同位,涵蓋第 1–34 位元)"}},
        std::pair<std::string, std::vector<std::string>>{
            "5/4", {"沒有 4 位元的格式 (已知的長度:26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 46, 48, 50, 55, 56)"}}));

TEST(MatchedLine, SaysHowManyFormatsOfTheLengthMatched)
{
    // This is the 37-bit frame from the parity failures above: six formats reject it and P10004
    // accepts it, which gives 7 formats and 1 match.
    const TFrame frame = ReadFrame("584A2B941/37");
    EXPECT_EQ(MatchedLine(frame, DecodeFrame(frame)), "37 位元的格式有 7 種,1 種的同位檢查相符");
    const TFrame w26 = ReadFrame("2F623AE/26");
    EXPECT_EQ(MatchedLine(w26, DecodeFrame(w26)), "26 位元的格式有 4 種,4 種的同位檢查相符");
}

// Format name, the fields to encode and the complete message expected.
class OutOfRange : public testing::TestWithParam<std::tuple<std::string, TCardFields, std::string>> {};

TEST_P(OutOfRange, NamesTheRange)
{
    const auto& [name, fields, message] = GetParam();
    try {
        // The lookup result is dereferenced unchecked, so each name in the values below has to
        // exist in the table.
        EncodeFrame(*FindWiegandFormat(name), fields);
        // Reached only when nothing was thrown. By default FAIL records the failure and returns
        // from the test, so the handler below doesn't swallow it.
        FAIL();
    } catch (const TFrameError& error) {
        // The message element is a std::string, so this compares text and not pointers.
        EXPECT_EQ(error.what(), message);
    }
}

// The range cases use the first value past the limit: 256 for 8 bits, 4096 for 12, 524288 for 19.
// H10320 stops at 99999999 although its card takes 32 bits, because they hold eight decimal
// digits. The empty braces mean that a field isn't given, which is not the same as 0: H10302
// refuses any facility code and H10304 demands one. 216 and 41 would fit their fields but differ
// from the fixed bits there.
INSTANTIATE_TEST_SUITE_P(
    Values, OutOfRange,
    testing::Values(
        std::make_tuple("H10301", TCardFields{256, 1, {}, {}}, "場碼 256 超出 H10301 的範圍:0 到 255"),
        std::make_tuple("H10301", TCardFields{1, 65536, {}, {}}, "卡號 65536 超出 H10301 的範圍:0 到 65535"),
        std::make_tuple("H10306", TCardFields{65536, 1, {}, {}}, "場碼 65536 超出 H10306 的範圍:0 到 65535"),
        std::make_tuple("C1k35s", TCardFields{4096, 1, {}, {}}, "場碼 4096 超出 C1k35s 的範圍:0 到 4095"),
        std::make_tuple("H10304", TCardFields{1, 524288, {}, {}}, "卡號 524288 超出 H10304 的範圍:0 到 524287"),
        std::make_tuple("C1k48s", TCardFields{1, 8388608, {}, {}}, "卡號 8388608 超出 C1k48s 的範圍:0 到 8388607"),
        std::make_tuple("H10320", TCardFields{{}, 100000000, {}, {}}, "卡號 100000000 超出 H10320 的範圍:0 到 99999999"),
        std::make_tuple("Kastle", TCardFields{1, 1, 32, {}}, "發行次數 32 超出 Kastle 的範圍:0 到 31"),
        std::make_tuple("ISCS", TCardFields{1, 1, {}, 16}, "OEM 碼 16 超出 ISCS 的範圍:0 到 15"),
        std::make_tuple("H10301", TCardFields{1, 1, 2, {}}, "H10301 沒有發行次數"),
        std::make_tuple("H10301", TCardFields{1, 1, {}, 2}, "H10301 沒有 OEM 碼"),
        std::make_tuple("S12906b", TCardFields{216, 1, {}, {}}, "S12906b 的第 1–8 位元固定為 11011001 (十進位 217)"),
        std::make_tuple("C37", TCardFields{1, 1, {}, 41}, "C37 的第 1–7 位元固定為 0101000 (十進位 40)"),
        std::make_tuple("H10302", TCardFields{1, 1, {}, {}}, "H10302 沒有場碼:只給卡號即可"),
        std::make_tuple("H10304", TCardFields{{}, 1, {}, {}}, "H10304 需要場碼和卡號")));

TEST(FormatNames, ShortNamesAndAliasesInAnyCase)
{
    // The lookup ignores case and follows aliases, but the entry it returns carries the table's
    // own spelling.
    EXPECT_EQ(FindWiegandFormat("w26")->Name, "H10301");
    EXPECT_EQ(FindWiegandFormat("W34")->Name, "H10306");
    EXPECT_EQ(FindWiegandFormat("c1K48S")->Name, "C1k48s");
    // A length alone isn't a name: the table has three 27-bit formats, and this alias picks none
    // of them.
    EXPECT_EQ(FindWiegandFormat("W27"), nullptr);
    EXPECT_EQ(FindWiegandFormat(""), nullptr);
}

// A field over fixed bits (C37's OEM code, S12906b's facility code) takes
// only their value.
std::uint64_t RandomValue(std::mt19937_64& random, const TWiegandFormat& format, const TFrameField& field)
{
    for (const TFixedBits& fixed : format.Fixed) {
        // The fixed bits must cover exactly the field's own run. Scattered fields are left out
        // because a first bit and a length don't describe where their bits lie.
        if (fixed.First == field.First && fixed.Length == field.Length && !field.IsScattered()) return fixed.Value;
    }
    // The + 1 makes the limit itself reachable: with a limit of 255, modulo 256 gives 0 to 255. A
    // limit filling all 64 bits would wrap the divisor to 0, so fields have to stay narrower than
    // that.
    return random() % (FieldLimit(field) + 1);
}

TEST(RoundTrip, RandomFieldsComeBackInEveryFormatWithItsParityHeld)
{
    // The constant seed makes each run draw the same sequence, so a failure can be repeated.
    // Reordering or adding formats shifts the values that later formats get.
    std::mt19937_64 random(20261216);
    for (const TWiegandFormat& format : WiegandFormats) {
        for (int i = 0; i < 200; ++i) {
            const auto value = [&](const TFrameField& field) -> std::optional<std::uint64_t> {
                // Length 0 marks a field the format doesn't have. It must stay empty, because
                // EncodeFrame refuses a value for a missing field.
                if (field.Length == 0) return std::nullopt;
                return RandomValue(random, format, field);
            };
            // Every format must have a card field, since the optional is dereferenced without a
            // check. Braced initializers are evaluated from left to right, which keeps the order
            // of the random draws defined.
            const TCardFields fields{value(format.Facility), *value(format.Card), value(format.IssueLevel), value(format.Oem)};
            const TFrame frame = EncodeFrame(format, fields);
            // The frame goes through its binary text and back before decoding, so the printing and
            // reading of frames are tested along with the fields.
            const TFrameDecoding decoding = DecodeFrame(ReadFrame(FrameBinary(frame)));
            bool found = false;
            for (const TFrameReading& reading : decoding.Readings) {
                // Other formats of the same length may read the frame as well, so the entry's
                // address picks the right one. For fields the format lacks, two empty optionals
                // compare equal.
                found |= reading.Format == &format && reading.ParityHolds && reading.Facility == fields.Facility &&
                         reading.Card == fields.Card && reading.IssueLevel == fields.IssueLevel && reading.Oem == fields.Oem;
            }
            // Names the format and the frame in hex with its bit count, enough to replay a failing
            // draw by hand.
            EXPECT_TRUE(found) << format.Name << " " << FrameHexWithBits(frame);
        }
    }
}

} // namespace
} // namespace cardcode
