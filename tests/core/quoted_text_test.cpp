/*
 * Checks that a text is quoted whole up to QuotedCharacters characters and beyond that is cut
 * there with an ellipsis, in the status line and in failure messages alike.
 */
#include "failure_message.h"

#include "core/card_intake.h"
#include "core/conversion_error.h"
#include "core/integer_syntax.h"
#include "core/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace cardcode {
namespace {

std::string Repeated(const std::string& unit, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
}

TEST(QuotedText, KeepsATextOfOrdinaryLengthWhole)
{
    EXPECT_EQ(QuotedText("12ab"), "12ab");
    EXPECT_EQ(QuotedText(""), "");
    // The limit counts characters, not bytes: 卡 takes three bytes in UTF-8, so a byte count would
    // cut this text.
    EXPECT_EQ(QuotedText(Repeated("卡", QuotedCharacters)), Repeated("卡", QuotedCharacters));
}

TEST(QuotedText, CutsALongTextAtACharacterAndSaysSo)
{
    EXPECT_EQ(QuotedText(Repeated("x", QuotedCharacters + 1)), Repeated("x", QuotedCharacters) + "…");
    // The halved count is exact only while QuotedCharacters is even; an odd limit would cut
    // between 卡 and 號.
    EXPECT_EQ(QuotedText(Repeated("卡號", 1000)), Repeated("卡號", QuotedCharacters / 2) + "…");
}

TEST(QuotedText, TheStatusLineAndTheFailureQuoteAPasteOfMegabytesShort)
{
    const std::string paste = Repeated("卡號", 500000);
    const TCardIntake intake = ReadCardInput(paste);
    EXPECT_EQ(intake.StatusText, "已輸入:" + Repeated("卡號", QuotedCharacters / 2) + "…");
    // The length is that of the whole paste, two for each of its 1,000,000 characters.
    EXPECT_EQ(intake.LengthText, "2000000");
    EXPECT_EQ(FailureMessage([&] { ReadInteger(paste); }),
              "'" + Repeated("卡號", QuotedCharacters / 2) + "…' is not a valid integer value");
}

TEST(QuotedText, ACutTextIsQuotedAsItIsHeldAndSaidToBeCut)
{
    EXPECT_EQ(CutTextMessage("12ab", 4), "'12ab' is cut: the field holds at most 4 characters");
    EXPECT_EQ(CutTextMessage(Repeated("0", 32767), 32767),
              "'" + Repeated("0", QuotedCharacters) + "…' is cut: the field holds at most 32767 characters");
}

} // namespace
} // namespace cardcode
