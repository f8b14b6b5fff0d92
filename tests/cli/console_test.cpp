/*
 * Checks what WriteToConsole reports and shows for a real console window, and what it reports for
 * a temporary file. The window test gives the process a console of its own, writes one line, and
 * reads the screen cells back from where the cursor stood. It relies on the Windows console API.
 */
#include "cli/platform/console.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace cardcode {
namespace {

// What a console window shows from a cell on, read back cell by cell.
std::wstring ShownFrom(HANDLE screen, COORD from, DWORD cells)
{
    std::wstring shown(cells, L'\0');
    DWORD read = 0;
    if (!ReadConsoleOutputCharacterW(screen, shown.data(), cells, from, &read)) return {};
    shown.resize(read);
    return shown;
}

TEST(ConsoleWindow, ShowsTheTextAndKeepsItsCodePage)
{
    // A process can hold only one console, so AllocConsole would fail while an inherited one is
    // still attached.
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    ASSERT_TRUE(SetConsoleOutputCP(950));
    // Read access too, to read the screen back.
    const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(screen, INVALID_HANDLE_VALUE);
    std::FILE* window = _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(screen), _O_WRONLY), "w");
    ASSERT_NE(window, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO before{};
    ASSERT_TRUE(GetConsoleScreenBufferInfo(screen, &before));

    EXPECT_EQ(WriteToConsole(window, "卡號 1234567890\n"), TConsoleWrite::Written);
    // The 13 characters fill 15 cells, as each Chinese one is two cells wide; reading 20 covers
    // them.
    EXPECT_EQ(ShownFrom(screen, before.dwCursorPosition, 20).substr(0, 13), L"卡號 1234567890");
    EXPECT_EQ(GetConsoleOutputCP(), 950u);

    // The stream owns the handle by now, so this closes screen as well.
    std::fclose(window);
    FreeConsole();
}

TEST(ConsoleWindow, AFileIsNoConsole)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(WriteToConsole(file, "1234567890\n"), TConsoleWrite::NotAConsole);
    std::fclose(file);
}

} // namespace
} // namespace cardcode
