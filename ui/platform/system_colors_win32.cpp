/*
 * Reads the colour from Windows at each call and ignores the default given.
 */
#include "ui/platform/system_colors.h"

#include <windows.h>

namespace cardcode {

QColor SystemColor(int index, QRgb)
{
    const COLORREF system = GetSysColor(index);
    return QColor(GetRValue(system), GetGValue(system), GetBValue(system));
}

} // namespace cardcode
