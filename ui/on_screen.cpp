/*
 * Clamps a window's frame, title bar and borders included, to its screen's available area,
 * resizing before moving so that the move measures the new frame.
 */
#include "ui/on_screen.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace cardcode {

void KeepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // The outer max wins for a frame too wide: in a room from 0 to 1024, a 1100 frame at 50 gives
    // -76, then 0.
    const int left = std::max(room.left(), std::min(frame.left(), room.x() + room.width() - frame.width()));
    const int top = std::max(room.top(), std::min(frame.top(), room.y() + room.height() - frame.height()));
    if (left != frame.left() || top != frame.top()) window.move(left, top);
}

void FitOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen) return;
    // What the borders and title bar add, which resize() does not count.
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize fitting = window.size().boundedTo(screen->availableGeometry().size() - frame);
    if (fitting != window.size()) window.resize(fitting);
    KeepOnScreen(window);
}

} // namespace cardcode
