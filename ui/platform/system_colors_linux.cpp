/*
 * Returns the caller's default as an opaque colour, whatever the index.
 */
#include "ui/platform/system_colors.h"

namespace cardcode {

QColor SystemColor(int, QRgb windows10Default)
{
    return QColor(windows10Default);
}

} // namespace cardcode
