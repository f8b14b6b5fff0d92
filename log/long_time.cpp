/*
 * Builds the time text from fixed designators and plain arithmetic on the hour, not from a system
 * time format.
 */
#include "log/long_time.h"

#include <cstdio>

namespace cardcode {

std::string LongTimeText(const TTimeOfDay& time)
{
    const char* designator = time.Hour < 12 ? "上午" : "下午";
    // Hours 0 and 12 both leave remainder 0 and show as 12; 15 shows as 03.
    const int hour12 = time.Hour % 12 == 0 ? 12 : time.Hour % 12;
    char clock[40];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", hour12, time.Minute, time.Second);
    return std::string(designator) + " " + clock;
}

} // namespace cardcode
