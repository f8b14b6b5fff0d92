#include "ui/platform/end_signal.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace cardcode {
namespace {

// A signal handler may do next to nothing: it writes a byte, which the
// event loop reads on the window's thread.
int g_endSockets[2] = {-1, -1};

void SignalEnd(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_endSockets[0], &byte, 1);
}

} // namespace

void WhenTheSystemEndsTheProgram(QObject& context, std::function<void()> end)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_endSockets) != 0) return;
    auto* notifier = new QSocketNotifier(g_endSockets[1], QSocketNotifier::Read, &context);
    QObject::connect(notifier, &QSocketNotifier::activated, &context, [notifier, end = std::move(end)] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(g_endSockets[1], &byte, 1);
        notifier->setEnabled(false);
        end();
    });
    struct sigaction action = {};
    action.sa_handler = SignalEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace cardcode
