#include "wiegand/wiegand_formats.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace cardcode {
namespace {

struct VectorCase {
    std::string format;
    std::optional<std::uint64_t> facility;
    std::uint64_t card;
    std::string frame;
    std::string source;
};

void PrintTo(const VectorCase& c, std::ostream* os) { *os << c.format << " " << c.frame << " (" << c.source << ")"; }

class PublicVector : public testing::TestWithParam<VectorCase> {};

TEST_P(PublicVector, EncodesToTheFrameAndDecodesBack)
{
    const VectorCase& c = GetParam();
    const TWiegandFormat* format = FindWiegandFormat(c.format);
    ASSERT_NE(format, nullptr);
    const TFrame frame = ReadFrame(c.frame);
    EXPECT_EQ(EncodeFrame(*format, c.facility, c.card), frame);

    const TFrameDecoding decoding = DecodeFrame(frame);
    EXPECT_TRUE(decoding.Failures.empty());
    bool found = false;
    for (const TFrameReading& reading : decoding.Readings) {
        if (reading.Format != format) continue;
        found = true;
        EXPECT_EQ(reading.Facility, c.facility);
        EXPECT_EQ(reading.Card, c.card);
    }
    EXPECT_TRUE(found);
}

constexpr const char* Proxmark3Docs = "Proxmark3 docs: wiegand decode 2006f623ae, preamble masked off";
constexpr const char* Issue = "public vector listed in the cardcode frames issue";
constexpr const char* Z9 = "z9security TestBinaryFormatter.cs, Test26BitWiegand";
constexpr const char* Angorb = "angorb wiegand-26bit-calculator-php README";

INSTANTIATE_TEST_SUITE_P(
    Vectors, PublicVector,
    testing::Values(
        VectorCase{"H10301", 123, 4567, "2F623AE/26", Proxmark3Docs},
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

// Proxmark3's tools/pm3_tests.sh clones the raw HID credential
// 01400076000c86 and expects its reader to name it Corporate 1000 48-bit:
// below the preamble bit, a 48-bit frame whose parity holds.
TEST(PublicFrame, TheProxmarkTestsCorporate1000Of48BitsReadsAsOne)
{
    const TFrameDecoding decoding = DecodeFrame(ReadFrame("400076000C86/48"));
    ASSERT_EQ(decoding.Readings.size(), 1u);
    EXPECT_EQ(decoding.Readings[0].Format->Name, "C1k48s");
    EXPECT_EQ(EncodeFrame(*decoding.Readings[0].Format, decoding.Readings[0].Facility, decoding.Readings[0].Card),
              ReadFrame("400076000C86/48"));
}

class ParityFailure : public testing::TestWithParam<std::pair<std::string, std::vector<std::string>>> {};

TEST_P(ParityFailure, NamesTheFailingBitOfEveryFormatOfThatLength)
{
    const TFrameDecoding decoding = DecodeFrame(ReadFrame(GetParam().first));
    EXPECT_TRUE(decoding.Readings.empty());
    EXPECT_EQ(decoding.Failures, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ParityFailure,
    testing::Values(
        // 2F623AE/26 (123, 4567) with one bit changed.
        std::pair<std::string, std::vector<std::string>>{"2F623AF/26",
                                                         {"H10301:第 25 位元的同位檢查不符 (奇同位,涵蓋第 13–24 位元)"}},
        std::pair<std::string, std::vector<std::string>>{"0F623AE/26",
                                                         {"H10301:第 0 位元的同位檢查不符 (偶同位,涵蓋第 1–12 位元)"}},
        std::pair<std::string, std::vector<std::string>>{
            "3F623A6/26",
            {"H10301:第 0 位元的同位檢查不符 (偶同位,涵蓋第 1–12 位元); 第 25 位元的同位檢查不符 (奇同位,涵蓋第 13–24 位元)"}},
        // 584A2B940/37 with its last bit changed: both 37-bit readings fail.
        std::pair<std::string, std::vector<std::string>>{"584A2B941/37",
                                                         {"H10302:第 36 位元的同位檢查不符 (奇同位,涵蓋第 18–35 位元)",
                                                          "H10304:第 36 位元的同位檢查不符 (奇同位,涵蓋第 18–35 位元)"}},
        // 4A72010B3/35 with its first bit changed.
        std::pair<std::string, std::vector<std::string>>{"0A72010B3/35",
                                                         {"C1k35s:第 0 位元的同位檢查不符 (奇同位,涵蓋第 1–34 位元)"}},
        std::pair<std::string, std::vector<std::string>>{
            "5/4", {"沒有 4 位元的格式 (已知的長度:26, 34, 35, 37, 48)"}}));

class OutOfRange : public testing::TestWithParam<std::tuple<std::string, std::optional<std::uint64_t>, std::uint64_t,
                                                            std::string>> {};

TEST_P(OutOfRange, NamesTheRange)
{
    const auto& [name, facility, card, message] = GetParam();
    try {
        EncodeFrame(*FindWiegandFormat(name), facility, card);
        FAIL();
    } catch (const TFrameError& error) {
        EXPECT_EQ(error.what(), message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, OutOfRange,
    testing::Values(
        std::make_tuple("H10301", 256, 1, "場碼 256 超出 H10301 的範圍:0 到 255"),
        std::make_tuple("H10301", 1, 65536, "卡號 65536 超出 H10301 的範圍:0 到 65535"),
        std::make_tuple("H10306", 65536, 1, "場碼 65536 超出 H10306 的範圍:0 到 65535"),
        std::make_tuple("C1k35s", 4096, 1, "場碼 4096 超出 C1k35s 的範圍:0 到 4095"),
        std::make_tuple("H10304", 1, 524288, "卡號 524288 超出 H10304 的範圍:0 到 524287"),
        std::make_tuple("C1k48s", 1, 8388608, "卡號 8388608 超出 C1k48s 的範圍:0 到 8388607"),
        std::make_tuple("H10302", 1, 1, "H10302 沒有場碼:只給卡號即可"),
        std::make_tuple("H10304", std::nullopt, 1, "H10304 需要場碼和卡號")));

TEST(FormatNames, ShortNamesAndAliasesInAnyCase)
{
    EXPECT_EQ(FindWiegandFormat("w26")->Name, "H10301");
    EXPECT_EQ(FindWiegandFormat("W34")->Name, "H10306");
    EXPECT_EQ(FindWiegandFormat("c1K48S")->Name, "C1k48s");
    EXPECT_EQ(FindWiegandFormat("W27"), nullptr);
    EXPECT_EQ(FindWiegandFormat(""), nullptr);
}

TEST(RoundTrip, RandomFacilityAndCardNumbersComeBackInEveryFormat)
{
    std::mt19937_64 random(20261216);
    for (const TWiegandFormat& format : WiegandFormats) {
        for (int i = 0; i < 200; ++i) {
            std::optional<std::uint64_t> facility;
            if (format.Facility.Length > 0) facility = random() & FieldLimit(format.Facility);
            const std::uint64_t card = random() & FieldLimit(format.Card);
            const TFrame frame = EncodeFrame(format, facility, card);
            const TFrameDecoding decoding = DecodeFrame(ReadFrame(FrameBinary(frame)));
            ASSERT_FALSE(decoding.Readings.empty()) << format.Name;
            bool found = false;
            for (const TFrameReading& reading : decoding.Readings) {
                found |= reading.Format == &format && reading.Facility == facility && reading.Card == card;
            }
            EXPECT_TRUE(found) << format.Name << " " << FrameHexWithBits(frame);
        }
    }
}

} // namespace
} // namespace cardcode
