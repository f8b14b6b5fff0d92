#include "match/number_match.h"

#include "wiegand/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace cardcode {
namespace {

// Every transform the finder answers, in its order: its key and a part of
// its sentence.
struct Answer {
    std::string key;
    std::string sentencePart;
};

struct PairCase {
    std::string first;
    std::string second;
    std::vector<Answer> answers;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.first << " → " << c.second; }

class LinkedPair : public testing::TestWithParam<PairCase> {};

TEST_P(LinkedPair, NamesEveryTransformSimplestFirstInOneLineEach)
{
    const PairCase& c = GetParam();
    const TMatchResult result = FindTransforms(c.first, c.second);
    std::vector<std::string> keys;
    std::vector<std::string> expected;
    for (const TTransform& transform : result.Transforms) keys.push_back(transform.Key);
    for (const Answer& answer : c.answers) expected.push_back(answer.key);
    ASSERT_EQ(keys, expected);
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
        EXPECT_NE(result.Transforms[i].Sentence.find(c.answers[i].sentencePart), std::string::npos) << result.Transforms[i].Sentence;
    }
    // A card is never explained as bytes of a UHF tag's EPC.
    if (result.First.Reading.find("UHF") == std::string::npos) {
        for (const TTransform& transform : result.Transforms) EXPECT_EQ(transform.Sentence.find("EPC"), std::string::npos);
    }
}

// 1234567890 is 499602D2 in hex: 1262512530 has its 32 bits in the other
// order, 3A4052C92/34 is the W34 frame of its bytes reversed (D2029649),
// written out here with its parity bits. The EPC and 604701184 are the
// public pair of a Wiegand library's issue thread (monkeyboard #10): bytes
// 5 to 8. 6ECBD718 from a USB reader against W26 137/11284 at the
// controller is a case installers quote in public forums. 04 A3 C6 CA E2 61
// 80 is a 7-byte UID; 8804A3C6 its cascade tag and first 3 bytes.
INSTANTIATE_TEST_SUITE_P(
    Pairs, LinkedPair,
    testing::Values(PairCase{"1234567890", "1234567890", {{"same", "同一個"}}},
                    PairCase{"1234567890", "150,00722", {{"low24", "低24位元,當成場碼,卡號"}}},
                    PairCase{"0x12499602D2", "1234567890", {{"low32", "低32位元"}}},
                    PairCase{"1234567890", "3523384905", {{"reversed", "位元組順序相反"}}},
                    PairCase{"1234567890", "3060399405", {{"inverted", "D0和D1接反了"}}},
                    PairCase{"1234567890", "2469135780", {{"shifted", "兩倍"}}},
                    PairCase{"1234567890", "2469135781", {{"shifted+1", "兩倍再加一"}}},
                    PairCase{"2469135780", "1234567890", {{"shifted", "一半"}}},
                    PairCase{"1234567890", "18838:00722", {{"halves", "16位元數字"}}},
                    PairCase{"1234567890", "47335830", {{"halves", "對調"}}},
                    PairCase{"1234567890", "53762,38473",
                             {{"reversedHalves", "飛麒門禁機"}, {"reversed+halves", "位元組順序相反"}}},
                    // The same comma form as a reader set to 4H+4H types it.
                    PairCase{"0040856634", "00623,27706", {{"halves", "16位元數字"}, {"reversed+reversedHalves", "飛麒門禁機"}}},
                    PairCase{"1234567890", "1262512530", {{"bitReversed", "整串位元的順序相反"}}},
                    PairCase{"1234567890", "3032454765", {{"bitReversed+inverted", "D0和D1接反,又從另一頭送起"}}},
                    PairCase{"1234567890", "2456371275", {{"byteBitReversed", "每個位元組裡的位元順序相反"}}},
                    PairCase{"6ECBD718", "137,11284", {{"first3+byteBitReversed+inverted", "只送前3個位元組"}}},
                    PairCase{"1234567890", "3A4052C92/34", {{"reversed+frame", "H10306、N10002、BQT34、W34ID韋根框"}}},
                    PairCase{"1234567890", "499602D2/32", {{"noParity", "沒有同位位元,32個位元都是資料"}}},
                    PairCase{"2F623AE/26", "49685422", {{"parityAsData", "同位位元也當成資料"}}},
                    // An EM4100 ID printed on a card, and the numbers printed beside it.
                    PairCase{"0A004D7603", "077,30211", {{"low24", "EM4100"}}},
                    PairCase{"0A004D7603", "0005076483", {{"low32", "EM4100"}}},
                    PairCase{"04A3C6CAE26180", "04A3C6CA", {{"first4", "只送前4個位元組"}}},
                    PairCase{"04A3C6CAE26180", "8804A3C6", {{"cascade", "串接標記88"}}},
                    PairCase{"04A3C6CAE26180", "3403833728", {{"low32", "低32位元"}}},
                    PairCase{"04A3C6CAE26180", "04A3C6CAE26180/56", {{"noParity", "56個位元都是資料"}}},
                    PairCase{"E2004125240B02000430EAF9", "604701184", {{"window", "第5–8位元組"}}},
                    PairCase{"E2 00 41 25 24 0B 02 00 04 30 EA F9", "133924",
                             {{"window+reversed", "第5–8位元組"}, {"window+reversed", "第5–7位元組"}}},
                    PairCase{"E2004125240B02000430EAF9", "048,60153", {{"window", "最後3個位元組"}}},
                    PairCase{"2F623AE/26", "123,04567", {{"frame", "H10301、ind26、Tecom26、W26ID韋根框裡的場碼和卡號"}}},
                    // Any format of the table links: 10932C05A5/37 is H10304's frame of
                    // facility code 2354 and card 393938, written out bit by bit.
                    PairCase{"1234567890", "10932C05A5/37", {{"frame", "H10302、H10304韋根框"}, {"frame", "MDI37"}}},
                    PairCase{"10001111100000001010100011", "031,00337", {{"frame", "H10301"}}}));

TEST(UnlinkedPair, SaysSoWithBothNumbersOneAboveTheOther)
{
    const TMatchResult result = FindTransforms("1", "1000");
    EXPECT_TRUE(result.Transforms.empty());
    EXPECT_EQ(result.First.Hex, "  1");
    EXPECT_EQ(result.Second.Hex, "3E8");
    EXPECT_EQ(result.First.Binary, "         1");
    EXPECT_EQ(result.Second.Binary, "1111101000");
}

TEST(UnreadableNumber, IsAnError)
{
    EXPECT_THROW(FindTransforms("hello", "1"), TFrameError);
    EXPECT_THROW(FindTransforms("1", "2F623AE/25"), TFrameError);
}

} // namespace
} // namespace cardcode
