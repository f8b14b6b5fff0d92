#include "cli/platform/console.h"

namespace cardcode {

// Streams here have no text mode.
void PrepareConsole() {}

// Terminals here take UTF-8 bytes.
TConsoleWrite WriteToConsole(std::FILE*, const std::string&)
{
    return TConsoleWrite::NotAConsole;
}

} // namespace cardcode
