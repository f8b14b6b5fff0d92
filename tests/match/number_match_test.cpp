#include "match/number_match.h"

#include "wiegand/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace cardcode {
namespace {

// Every transform the finder answers, in its order, and a part of the first
// one's sentence.
struct PairCase {
    std::string first;
    std::string second;
    std::vector<std::string> keys;
    std::string sentencePart;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.first << " → " << c.second; }

class LinkedPair : public testing::TestWithParam<PairCase> {};

TEST_P(LinkedPair, NamesEveryTransformInOneLineEach)
{
    const PairCase& c = GetParam();
    const TMatchResult result = FindTransforms(c.first, c.second);
    std::vector<std::string> keys;
    for (const TTransform& transform : result.Transforms) keys.push_back(transform.Key);
    EXPECT_EQ(keys, c.keys);
    ASSERT_FALSE(result.Transforms.empty());
    EXPECT_NE(result.Transforms[0].Sentence.find(c.sentencePart), std::string::npos) << result.Transforms[0].Sentence;
}

// 1234567890 is 499602D2 in hex; the EPC and 604701184 are the public pair
// of a Wiegand library's issue thread (monkeyboard #10): bytes 5 to 8.
INSTANTIATE_TEST_SUITE_P(
    Pairs, LinkedPair,
    testing::Values(PairCase{"1234567890", "1234567890", {"same"}, "同一個"},
                    PairCase{"1234567890", "150,00722", {"low24"}, "低24位元,當成場碼,卡號"},
                    PairCase{"0x12499602D2", "1234567890", {"low32"}, "低32位元"},
                    PairCase{"1234567890", "3523384905", {"reversed"}, "位元組順序相反"},
                    PairCase{"1234567890", "3060399405", {"inverted"}, "D0和D1接反了"},
                    PairCase{"1234567890", "2469135780", {"shifted"}, "兩倍"},
                    PairCase{"1234567890", "2469135781", {"shifted+1"}, "兩倍再加一"},
                    // An EM4100 ID printed on a card, and the controller's W26: no EPC.
                    PairCase{"0A004D7603", "077,30211", {"low24"}, "低24位元"},
                    PairCase{"2469135780", "1234567890", {"shifted"}, "一半"},
                    PairCase{"1234567890", "18838:00722", {"halves"}, "16位元數字"},
                    PairCase{"1234567890", "47335830", {"halves"}, "對調"},
                    PairCase{"1234567890", "53762,38473", {"reversedHalves"}, "飛麒門禁機"},
                    PairCase{"E2004125240B02000430EAF9", "604701184", {"window"}, "第5–8位元組"},
                    PairCase{"E2 00 41 25 24 0B 02 00 04 30 EA F9", "133924", {"window+reversed", "window+reversed"}, "第5–8位元組"},
                    PairCase{"E2004125240B02000430EAF9", "048,60153", {"window"}, "最後3個位元組"},
                    PairCase{"2F623AE/26", "123,04567", {"frame"}, "H10301韋根框"},
                    PairCase{"10001111100000001010100011", "031,00337", {"frame"}, "H10301"}));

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
