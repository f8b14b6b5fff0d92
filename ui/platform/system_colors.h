#pragma once

#include <QColor>

namespace cardcode {

// The colour the system draws one of Windows' system colours in; index is
// its COLOR_* number. Away from Windows there is no such setting, and the
// colour is Windows 10's default, which the caller gives.
QColor SystemColor(int index, QRgb windows10Default);

} // namespace cardcode
