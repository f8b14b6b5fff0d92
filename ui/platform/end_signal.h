#pragma once

#include <functional>

class QObject;

namespace cardcode {

// Calls `end` on the window's thread when the system asks the program to
// end (SIGTERM on Linux, as a logout or `kill` sends it). Windows asks a
// desktop program through its session instead, which Qt passes on.
void WhenTheSystemEndsTheProgram(QObject& context, std::function<void()> end);

} // namespace cardcode
