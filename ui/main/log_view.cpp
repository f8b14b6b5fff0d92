/*
 * Reserves a bottom margin in the log view so its text ends above an overlapping control.
 */
#include "ui/main/log_view.h"

#include <algorithm>

namespace cardcode {

void TLogView::KeepLinesAbove(const QWidget& cover)
{
    const int coverTop = mapFrom(window(), cover.mapTo(window(), QPoint(0, 0))).y();
    // With the contents' bottom at 199 and coverTop at 170 the margin is 30; a cover lying lower
    // gives 0.
    setViewportMargins(0, 0, 0, std::max(0, contentsRect().bottom() + 1 - coverTop));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

} // namespace cardcode
