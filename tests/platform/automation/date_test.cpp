/*
 * Checks how a DATE, a count of days from 30 December 1899, is turned into calendar fields and
 * text and back. The calendar tests call the two conversion functions directly. The text tests go
 * through VariantChangeTypeEx, where Read turns a refused text into an empty optional, so that a
 * value and a refusal can be compared in the same way.
 */
#include "platform/automation/date.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/os/unicode.h"
#include "tests/support/environment.h"
#include "tests/support/variants.h"

namespace {

constexpr LCID kBritish = 2057;
constexpr LCID kAmerican = 1033;

TEST(Date, ConvertsToAndFromTheCalendar) {
    // The fraction counts forward from midnight even when the date is negative: -1.25 is 29
    // December 1899 plus a quarter of a day, so 06:00.
    const std::pair<DATE, SYSTEMTIME> cases[] = {
        {0, {1899, 12, 6, 30, 0, 0, 0, 0}},
        {0.75, {1899, 12, 6, 30, 18, 0, 0, 0}},
        {-1.25, {1899, 12, 5, 29, 6, 0, 0, 0}},
        {61, {1900, 3, 4, 1, 0, 0, 0, 0}},
        {36585.5, {2000, 2, 2, 29, 12, 0, 0, 0}},
        {-657434, {100, 1, 5, 1, 0, 0, 0, 0}},
        {2958465 + 86399999 / 864e5, {9999, 12, 5, 31, 23, 59, 59, 999}},
    };
    for (const auto& [date, time] : cases) {
        DATE converted = 1;
        SYSTEMTIME calendar{};
        EXPECT_TRUE(SystemTimeToVariantTime(&time, &converted) && VariantTimeToSystemTime(date, &calendar));
        EXPECT_EQ(converted, date);
        EXPECT_EQ(calendar, time) << date;
    }
}

TEST(Date, RoundsUpIntoTheNextDayOnBothSidesOfZero) {
    // Both values lie about 9 microseconds before a midnight and round forward in time: day -2 is
    // 28 December, so -2.9999999999 becomes the 29th.
    SYSTEMTIME time;
    ASSERT_TRUE(VariantTimeToSystemTime(1.9999999999, &time));
    EXPECT_EQ(time, (SYSTEMTIME{1900, 1, 1, 1, 0, 0, 0, 0}));
    ASSERT_TRUE(VariantTimeToSystemTime(-2.9999999999, &time));
    EXPECT_EQ(time, (SYSTEMTIME{1899, 12, 5, 29, 0, 0, 0, 0}));
}

TEST(Date, RefusesWhatIsNoCalendarTime) {
    // Fields out of range are refused, not carried over. 257 would pass as 1 if it were cut to
    // eight bits.
    const SYSTEMTIME times[] = {
        {1900, 2, 0, 29, 0, 0, 0, 0},   {2003, 0, 0, 1, 0, 0, 0, 0},  {2003, 257, 0, 1, 0, 0, 0, 0},
        {2003, 1, 0, 257, 0, 0, 0, 0},  {99, 1, 0, 1, 0, 0, 0, 0},    {10000, 1, 0, 1, 0, 0, 0, 0},
        {2003, 1, 0, 1, 24, 0, 0, 0},   {2003, 1, 0, 1, 0, 60, 0, 0}, {2003, 1, 0, 1, 0, 0, 60, 0},
        {2003, 1, 0, 1, 0, 0, 0, 1000},
    };
    DATE date;
    for (const SYSTEMTIME& time : times) EXPECT_FALSE(SystemTimeToVariantTime(&time, &date)) << &time - times;
    SYSTEMTIME time;
    // 2958465.9999999995 is still below the upper limit, but rounding to milliseconds would carry
    // it into the year 10000.
    for (const DATE bad : {-657435.0, 2958466.0, 2958465.9999999995, 1e300, std::nan("")}) {
        EXPECT_FALSE(VariantTimeToSystemTime(bad, &time)) << bad;
    }
}

std::optional<DATE> Read(const char16_t* text, LCID locale) {
    CComVariant value(text);
    const HRESULT status = VariantChangeTypeEx(&value, &value, locale, 0, VT_DATE);
    EXPECT_TRUE(status == S_OK || status == DISP_E_TYPEMISMATCH);
    return SUCCEEDED(status) ? std::optional(value.date) : std::nullopt;
}

TEST(DateText, FollowsTheLocale) {
    // LOCALE_USER_DEFAULT follows this variable, so the third row depends on it.
    const ScopedVariable language("LAMIDOR_LANGUAGE", "ENU");
    const std::tuple<DATE, LCID, const char16_t*> cases[] = {
        {37684.75, kBritish, u"04/03/2003 18:00:00"},
        {37684.75, kAmerican, u"3/4/2003 6:00:00 PM"},
        {37684, LOCALE_USER_DEFAULT, u"3/4/2003"},
        {0.5, kAmerican, u"12:00:00 PM"},
        {0, kAmerican, u"12:00:00 AM"},
        {-657434, kBritish, u"01/01/100"},
    };
    for (const auto& [date, locale, text] : cases) {
        CComVariant value(Typed(VT_DATE, date));
        ASSERT_EQ(VariantChangeTypeEx(&value, &value, locale, 0, VT_BSTR), S_OK);
        EXPECT_EQ(ToUtf8(value.bstrVal), ToUtf8(text));
        EXPECT_EQ(Read(text, locale), date);
    }
}

TEST(DateText, ReadsOtherSpellingsAndRefusesTheRest) {
    for (auto text : {u" 2003-03-04 18:00 ", u"4/3/03 6:00pm"}) EXPECT_EQ(Read(text, kBritish), 37684.75);
    for (auto text :
         {u"", u"12", u"soon", u"30/02/2003", u"4/3/", u"4/3/67539", u"4/3/2003 x", u"13:00 PM"}) {
        EXPECT_EQ(Read(text, kBritish), std::nullopt) << ToUtf8(text);
    }
}

}  // namespace
