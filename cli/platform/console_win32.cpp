#include "cli/platform/console.h"

#include <QChar>
#include <QString>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>

namespace cardcode {

// The C library would turn each "\n" into "\r\n" and back; the formats say
// their own line ends.
void PrepareConsole()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

// A console is given UTF-16. Switching it to UTF-8 instead would outlast the
// program in the operator's window, and the consoles before Windows 8 report
// UTF-8 writes short, so the C library writes their ends twice.
TConsoleWrite WriteToConsole(std::FILE* stream, const std::string& utf8)
{
    const auto console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode)) return TConsoleWrite::NotAConsole;
    std::fflush(stream);
    const std::u16string text = QString::fromStdString(utf8).toStdU16String();
    // Consoles before Windows 8 take no more than 64 KB at once.
    constexpr std::size_t Chunk = 8192;
    for (std::size_t done = 0; done < text.size();) {
        std::size_t count = std::min(Chunk, text.size() - done);
        if (count < text.size() - done && QChar::isHighSurrogate(text[done + count - 1])) --count;
        DWORD written = 0;
        if (!WriteConsoleW(console, text.data() + done, static_cast<DWORD>(count), &written, nullptr) || written == 0) {
            return TConsoleWrite::Failed;
        }
        done += written;
    }
    return TConsoleWrite::Written;
}

} // namespace cardcode
