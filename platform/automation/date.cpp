#include "platform/automation/date.h"

#include <chrono>
#include <cmath>

namespace {

using namespace std::chrono;

constexpr sys_days kDayZero = 1899y / December / 30;
constexpr double kMillisecondsPerDay = milliseconds(days(1)).count();

// Beyond every date, and small enough to count in milliseconds.
constexpr double kDayLimit = 1e7;

constexpr bool IsYearInRange(int value) { return value >= 100 && value <= 9999; }

bool AreFieldsInRange(const SYSTEMTIME& time) {
    return IsYearInRange(time.wYear) && time.wMonth <= 12 && time.wDay <= 31 && time.wHour < 24 &&
           time.wMinute < 60 && time.wSecond < 60 && time.wMilliseconds < 1000;
}

}  // namespace

bool SystemTimeToVariantTime(const SYSTEMTIME* time, DATE* date) {
    if (!time || !date || !AreFieldsInRange(*time)) return false;
    const year_month_day calendarDay = year(time->wYear) / time->wMonth / time->wDay;
    if (!calendarDay.ok()) return false;

    const auto whole = double((sys_days(calendarDay) - kDayZero).count());
    const milliseconds timeOfDay = hours(time->wHour) + minutes(time->wMinute) + seconds(time->wSecond) +
                                   milliseconds(time->wMilliseconds);
    *date = whole + std::copysign(double(timeOfDay.count()) / kMillisecondsPerDay, whole);
    return true;
}

bool VariantTimeToSystemTime(DATE date, SYSTEMTIME* time) {
    if (!time || !(std::abs(date) < kDayLimit)) return false;
    const double whole = std::trunc(date);
    const auto moment = kDayZero + days(int32_t(whole)) +
                        milliseconds(std::llround(std::abs(date - whole) * kMillisecondsPerDay));
    const sys_days midnight = floor<days>(moment);
    const year_month_day calendarDay(midnight);
    if (!IsYearInRange(int(calendarDay.year()))) return false;

    const hh_mm_ss clock(moment - midnight);
    *time = {
        .wYear = uint16_t(int(calendarDay.year())),
        .wMonth = uint16_t(unsigned(calendarDay.month())),
        .wDayOfWeek = uint16_t(weekday(midnight).c_encoding()),
        .wDay = uint16_t(unsigned(calendarDay.day())),
        .wHour = uint16_t(clock.hours().count()),
        .wMinute = uint16_t(clock.minutes().count()),
        .wSecond = uint16_t(clock.seconds().count()),
        .wMilliseconds = uint16_t(clock.subseconds().count()),
    };
    return true;
}
