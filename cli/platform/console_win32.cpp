#include "cli/platform/console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace cardcode {

// The C library would turn each "\n" into "\r\n" and back; the formats say
// their own line ends. A console window shows the system code page unless
// told the text is UTF-8.
void PrepareConsole()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

} // namespace cardcode
