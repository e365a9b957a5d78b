// Dates as calendar times. A date lies in the years 100 to 9999 of the Gregorian calendar.
// Before 30 December 1899 the day is negative, but its fraction still counts forward: -1.25 is 6:00 on 29
// December.
#pragma once

#include "platform/automation/variant.h"

struct SYSTEMTIME {
    uint16_t wYear;
    uint16_t wMonth;
    uint16_t wDayOfWeek;  // 0 is Sunday
    uint16_t wDay;
    uint16_t wHour;
    uint16_t wMinute;
    uint16_t wSecond;
    uint16_t wMilliseconds;

    friend constexpr bool operator==(SYSTEMTIME, SYSTEMTIME) = default;
};

// Both are exact to the millisecond. They return false, with the result untouched, for what is no calendar
// time or is out of range. The day of the week is written but never read.
PLATFORM_API bool SystemTimeToVariantTime(const SYSTEMTIME* time, DATE* date);
PLATFORM_API bool VariantTimeToSystemTime(DATE date, SYSTEMTIME* time);
