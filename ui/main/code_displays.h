#pragma once

#include "core/card_codes.h"

#include <array>
#include <string>

class QLabel;
class QLineEdit;

namespace Ui {
class TFRMTEST;
}

namespace cardcode {

// Where the window shows each code, in the order it writes them: the four
// device fields, then the result lines with their captions. The controls are
// members of the stored layout, so a renamed control fails to compile.
struct TCodeDisplay {
    QLineEdit* Ui::TFRMTEST::*Field; // or, for a result line,
    QLabel* Ui::TFRMTEST::*Line;
    const char* Caption;
    std::string TCardCodes::*Code;
};

extern const std::array<TCodeDisplay, 11> CodeDisplays;

} // namespace cardcode
