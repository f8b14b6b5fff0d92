#include "ui/platform/end_signal.h"

namespace cardcode {

// A logoff or shutdown reaches the window as Qt's session manager's
// commitDataRequest; a program ended from the Task Manager gets its
// windows closed, which asks as the close box does.
void WhenTheSystemEndsTheProgram(QObject&, std::function<void()>) {}

} // namespace cardcode
