/*
 * Turns the input field's text into a card value plus the status line and length shown with it. An
 * empty text is replaced first, so everything after sees the default digits.
 */
#include "core/card_intake.h"

#include "core/ansi_text.h"
#include "core/integer_syntax.h"
#include "core/quoted_text.h"
#include "core/translatable.h"

namespace cardcode {

TCardIntake ReadCardInput(std::string_view inputText)
{
    TCardIntake intake;
    intake.InputText = std::string(inputText.empty() ? DefaultCardText : inputText);
    intake.CloseRequested = intake.InputText == "q";

    const std::int64_t value = ReadIntegerOr(intake.InputText, DefaultCardValue);
    // Only the upper end is checked: 281474976710655 passes, 281474976710656 does not, and a
    // negative value counts as in range.
    intake.InRange = value <= CardValueLimit;
    if (intake.InRange) {
        intake.CardValue = value;
        intake.StatusText = Filled(OperatorText("core", "已輸入:%1"), {QuotedText(intake.InputText)});
        intake.StatusColor = TStatusColor::cl3DLight;
    } else {
        intake.CardValue = DefaultCardValue;
        intake.StatusText = Filled(OperatorText("core", "錯誤:%1"), {QuotedText(intake.InputText)});
        intake.StatusColor = TStatusColor::clYellow;
    }
    intake.LengthText = std::to_string(AnsiByteLength(intake.InputText));
    return intake;
}

} // namespace cardcode
