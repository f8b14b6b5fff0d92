#include "ui/on_screen.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace cardcode {
namespace {

// A window at `place` of `size`, in the screen's free area `room`.
QRect Placed(const QRect& room, QPoint place, QSize size)
{
    QWidget window;
    window.setGeometry(QRect(room.topLeft() + place, size));
    KeepOnScreen(window);
    return window.frameGeometry().translated(-room.topLeft());
}

TEST(KeepOnScreen, MovesTheWindowOnlyAsFarAsItTakesToShowAllOfIt)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize small(room.width() / 4, room.height() / 4);
    // Where it fits, the designed place holds.
    EXPECT_EQ(Placed(room, {10, 20}, small), QRect(QPoint(10, 20), small));
    // Reaching past the right and bottom edges: pulled back to them.
    EXPECT_EQ(Placed(room, {room.width() - 10, room.height() - 20}, small),
              QRect(QPoint(room.width() - small.width(), room.height() - small.height()), small));
    // Only the bottom edge: the left stays as designed.
    EXPECT_EQ(Placed(room, {10, room.height() - 20}, small).topLeft(), QPoint(10, room.height() - small.height()));
    // Above and left of the screen: brought in.
    EXPECT_EQ(Placed(room, {-30, -40}, small).topLeft(), QPoint(0, 0));
    // Taller than the room: the top, with the title bar, stays in view.
    const QSize tall(small.width(), room.height() + 50);
    EXPECT_EQ(Placed(room, {10, 20}, tall).topLeft(), QPoint(10, 0));
}

} // namespace
} // namespace cardcode
