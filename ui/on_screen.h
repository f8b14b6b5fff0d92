#pragma once

class QWidget;

namespace cardcode {

// Moves a window up and left just as far as it takes to lie within the free
// area of its screen (taskbar and panels left out): on a screen smaller than
// the window's designed place, or at a large display scale, no control ends
// up out of reach. A window larger than that area keeps its top left corner,
// and with it the title bar, in view.
void KeepOnScreen(QWidget& window);

// Makes a window no larger than the free area of its screen, then keeps it
// on screen: on a 1024×768 screen the close box of a wide window is in reach.
void FitOnScreen(QWidget& window);

} // namespace cardcode
