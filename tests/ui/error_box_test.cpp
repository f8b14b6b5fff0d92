#include "ui/error_box.h"

#include <gtest/gtest.h>

namespace cardcode {
namespace {

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersSortingAfterIt)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"'12ab' is not a valid integer value", "'12ab' is not a valid integer value."},
        {"Division by zero", "Division by zero."},
        {"'37' is not a valid base, use 2 to 36", "'37' is not a valid base, use 2 to 36."},
        {"卡號錯誤", "卡號錯誤."},
        {"ends/", "ends/."},
        {"ends.", "ends."},
        {"ends ", "ends "},
        {"ends!", "ends!"},
        {"ends,", "ends,"},
        {"(ends)", "(ends)"},
        {"'ends'", "'ends'"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(ErrorBoxText(QString::fromUtf8(message)), QString::fromUtf8(shown)) << message;
    }
}

TEST(ApplicationTitle, IsTheProgramNameUpToItsFirstDotWithTheRestInLowerCase)
{
    EXPECT_EQ(ApplicationTitle("/usr/bin/cardcode"), "cardcode");
    EXPECT_EQ(ApplicationTitle("/opt/CardCode.Tool.EXE"), "Cardcode");
    EXPECT_EQ(ApplicationTitle("E1_20220310.EXE"), "E1_20220310");
    EXPECT_EQ(ApplicationTitle("/x/rFID"), "rfid");
}

} // namespace
} // namespace cardcode
