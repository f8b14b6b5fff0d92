#pragma once

#include <cstdio>
#include <string>

namespace cardcode {

// Standard input and output carry bytes as they are.
void PrepareConsole();

enum class TConsoleWrite { NotAConsole, Written, Failed };

// Writes UTF-8 text to a stream that is a console window, as text: the
// window shows it whatever its code page, and its code page stays the
// operator's. A file or a pipe is not a console: its caller writes the bytes.
TConsoleWrite WriteToConsole(std::FILE* stream, const std::string& utf8);

} // namespace cardcode
