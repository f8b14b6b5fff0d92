#pragma once

namespace cardcode {

// Standard input and output carry bytes as they are, and a console shows
// the UTF-8 this program writes.
void PrepareConsole();

} // namespace cardcode
