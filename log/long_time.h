#pragma once

#include <string>

namespace cardcode {

struct TTimeOfDay {
    int Hour = 0; // 0-23
    int Minute = 0;
    int Second = 0;
};

// The long time format of Traditional Chinese (Taiwan) Windows, which the
// log header is cut from whatever the machine's own locale is: the AM/PM
// designator first, then a two-digit 12-hour clock, e.g. "下午 03:45:12".
std::string LongTimeText(const TTimeOfDay& time);

} // namespace cardcode
