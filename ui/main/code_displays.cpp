/*
 * Holds the table that ties each converted code to the control showing it. RunStartAction walks it
 * in order: an entry with a Field gets the bare code, the others get their translated caption
 * followed by the code.
 */
#include "ui/main/code_displays.h"

#include "ui_e1_20220310.h"

#include <QtGlobal>

namespace cardcode {

// Each entry sets exactly one of Field and Line, as the loop uses Line whenever Field is null.
// Captions are only marked here and translated when shown.
const std::array<TCodeDisplay, 11> CodeDisplays = {{
    {&Ui::TFRMTEST::ediOut2, nullptr, "", &TCardCodes::Aba10},
    {&Ui::TFRMTEST::ediOut3, nullptr, "", &TCardCodes::FacilityCard},
    {&Ui::TFRMTEST::ediOut4, nullptr, "", &TCardCodes::SoyalCode},
    {&Ui::TFRMTEST::ediOut5, nullptr, "", &TCardCodes::FeiqiCode},
    {nullptr, &Ui::TFRMTEST::_AA01, QT_TRANSLATE_NOOP("TFRMTEST", "手機APP讀出的數字:"), &TCardCodes::ReversedHex},
    {nullptr, &Ui::TFRMTEST::_AA02, QT_TRANSLATE_NOOP("TFRMTEST", "反碼10D:  "), &TCardCodes::Reversed10},
    {nullptr, &Ui::TFRMTEST::_AA03, QT_TRANSLATE_NOOP("TFRMTEST", "卡威門禁機:"), &TCardCodes::Kawei8},
    {nullptr, &Ui::TFRMTEST::_AA04, QT_TRANSLATE_NOOP("TFRMTEST", "反碼8D1:"), &TCardCodes::Low20Dec},
    {nullptr, &Ui::TFRMTEST::_AA05, QT_TRANSLATE_NOOP("TFRMTEST", "反碼8D2:"), &TCardCodes::ReversedLow20Dec},
    {nullptr, &Ui::TFRMTEST::_AA06, QT_TRANSLATE_NOOP("TFRMTEST", "反推碼用:"), &TCardCodes::SplitHex},
    {nullptr, &Ui::TFRMTEST::_AA07, QT_TRANSLATE_NOOP("TFRMTEST", "反推碼用:"), &TCardCodes::SplitHexDec},
}};

} // namespace cardcode
