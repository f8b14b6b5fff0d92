/*
 * Reaches code page 950 through the Windows conversion calls, with UTF-16 as the stage between in
 * both directions.
 */
#include "core/platform/ansi_codepage.h"

#include <windows.h>

#include <array>

namespace cardcode {
namespace {

constexpr UINT TraditionalChinese = 950;

} // namespace

std::string ScalarToAnsi(char32_t scalar)
{
    std::array<wchar_t, 2> units{};
    int unitCount = 1;
    if (scalar >= 0x10000) {
        // A character beyond U+FFFF takes a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose
        // upper bits give 0xD83D and lower ten 0xDE00.
        units[0] = static_cast<wchar_t>(0xD800 + ((scalar - 0x10000) >> 10));
        units[1] = static_cast<wchar_t>(0xDC00 + ((scalar - 0x10000) & 0x3FF));
        unitCount = 2;
    } else {
        units[0] = static_cast<wchar_t>(scalar);
    }
    std::array<char, 8> bytes{};
    BOOL usedDefault = FALSE;
    const int written = WideCharToMultiByte(TraditionalChinese, 0, units.data(), unitCount, bytes.data(),
                                            static_cast<int>(bytes.size()), nullptr, &usedDefault);
    // usedDefault tells that a default character was written for one the code page lacks; that
    // output is dropped.
    if (written <= 0 || usedDefault) return {};
    return std::string(bytes.data(), static_cast<std::size_t>(written));
}

std::string FromAnsi(std::string_view ansi)
{
    if (ansi.empty()) return {};
    const int ansiSize = static_cast<int>(ansi.size());
    // The first call only measures, the second fills. A length of 0 is an error to this call,
    // hence the early return above.
    const int unitCount = MultiByteToWideChar(TraditionalChinese, 0, ansi.data(), ansiSize, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(unitCount), L'\0');
    MultiByteToWideChar(TraditionalChinese, 0, ansi.data(), ansiSize, wide.data(), unitCount);
    const int byteCount = WideCharToMultiByte(CP_UTF8, 0, wide.data(), unitCount, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(byteCount), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), unitCount, utf8.data(), byteCount, nullptr, nullptr);
    return utf8;
}

} // namespace cardcode
