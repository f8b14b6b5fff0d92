#include "files/platform/narrow_path.h"

#include <QDir>

#include <windows.h>

#include <vector>

namespace cardcode {
namespace {

// The name in the ANSI code page, if each character has a place in it (no
// best-fit stand-ins, which would name another file).
std::optional<std::string> InAnsiCodePage(const std::wstring& name)
{
    const int wide = static_cast<int>(name.size());
    BOOL lost = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.data(), wide, nullptr, 0, nullptr, &lost);
    if (size <= 0 || lost) return std::nullopt;
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.data(), wide, narrow.data(), size, nullptr, &lost);
    if (lost) return std::nullopt;
    return narrow;
}

} // namespace

// A folder named in characters the ANSI code page lacks (a Chinese user
// name on an English Windows) still has its 8.3 short name, which is ASCII,
// unless short names are switched off on its disk.
std::optional<std::string> NarrowFolderName(const QString& folder)
{
    const std::wstring name = QDir::toNativeSeparators(folder).toStdWString();
    if (auto narrow = InAnsiCodePage(name)) return narrow;
    const DWORD size = GetShortPathNameW(name.c_str(), nullptr, 0);
    if (size == 0) return std::nullopt;
    std::vector<wchar_t> shortName(size);
    const DWORD length = GetShortPathNameW(name.c_str(), shortName.data(), size);
    if (length == 0 || length >= size) return std::nullopt;
    return InAnsiCodePage(std::wstring(shortName.data(), length));
}

} // namespace cardcode
