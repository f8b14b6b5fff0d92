#pragma once

#include <functional>

class QWidget;

namespace cardcode {

// The program from start to end: the application, the fonts, the sounds and
// the main window, until it closes. `shown`, when given, is called with the
// window once it is shown (the start-up benchmark closes it on its first
// frame). Returns the exit status.
int RunCardcode(int& argc, char** argv, const std::function<void(QWidget& window)>& shown = {});

} // namespace cardcode
