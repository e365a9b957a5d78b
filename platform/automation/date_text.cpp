#include "platform/automation/date_text.h"

#include <cstdio>

#include "platform/automation/date.h"
#include "platform/automation/number.h"
#include "platform/os/unicode.h"

namespace {

constexpr LCID kEnglishUnitedStates = 0x409;
constexpr SYSTEMTIME kDayZero = {1899, 12, 0, 30, 0, 0, 0, 0};

bool IsAmerican(LCID locale) {
    return (locale == 0 || locale == LOCALE_USER_DEFAULT ? GetUserDefaultLangID() : locale) ==
           kEnglishUnitedStates;
}

std::string DayText(const SYSTEMTIME& time, bool american) {
    char text[32];
    if (american) {
        std::snprintf(text, sizeof text, "%d/%d/%d", time.wMonth, time.wDay, time.wYear);
    } else {
        std::snprintf(text, sizeof text, "%02d/%02d/%d", time.wDay, time.wMonth, time.wYear);
    }
    return text;
}

std::string ClockText(const SYSTEMTIME& time, bool american) {
    char text[32];
    if (american) {
        std::snprintf(text, sizeof text, "%d:%02d:%02d %s", (time.wHour + 11) % 12 + 1, time.wMinute,
                      time.wSecond, time.wHour < 12 ? "AM" : "PM");
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.wHour, time.wMinute, time.wSecond);
    }
    return text;
}

// Reads the fields of a text; whether they make a calendar time is left to the calendar.
class DateParser {
public:
    DateParser(std::u16string_view text, bool american) : m_rest(TrimBlanks(text)), m_american(american) {}

    std::optional<SYSTEMTIME> Parse() {
        const bool hasDay = m_rest.find_first_of(u"/-") != m_rest.npos;
        if (hasDay && !ReadDay()) return std::nullopt;
        if ((!hasDay || !m_rest.empty()) && !ReadClock()) return std::nullopt;
        return m_rest.empty() ? std::optional(m_time) : std::nullopt;
    }

private:
    static constexpr size_t kMaxDigits = 4;

    bool Skip(std::u16string_view word) {
        if (!EqualsIgnoreCase(m_rest.substr(0, word.size()), word)) return false;
        m_rest = TrimBlanks(m_rest.substr(word.size()));
        return true;
    }

    // Returns the number of digits, 0 when no field stands here.
    size_t ReadField(uint16_t& field) {
        const std::u16string_view digits = m_rest.substr(0, m_rest.find_first_not_of(u"0123456789"));
        if (digits.size() > kMaxDigits) return 0;
        field = 0;
        for (const char16_t digit : digits) field = uint16_t(field * 10 + (digit - u'0'));
        Skip(digits);
        return digits.size();
    }

    size_t ReadNextDayField(uint16_t& field) { return Skip(u"/") || Skip(u"-") ? ReadField(field) : 0; }

    bool ReadDay() {
        const size_t firstDigits = ReadField(m_time.wDay);
        if (firstDigits == 0 || !ReadNextDayField(m_time.wMonth)) return false;
        const size_t lastDigits = ReadNextDayField(m_time.wYear);
        if (firstDigits > 2) {
            std::swap(m_time.wYear, m_time.wDay);
        } else {
            if (m_american) std::swap(m_time.wDay, m_time.wMonth);
            if (lastDigits <= 2) m_time.wYear += m_time.wYear < 30 ? 2000 : 1900;
        }
        return lastDigits != 0;
    }

    bool ReadClock() {
        if (!ReadField(m_time.wHour) || !Skip(u":") || !ReadField(m_time.wMinute)) return false;
        if (Skip(u":") && !ReadField(m_time.wSecond)) return false;
        const bool isAfternoon = Skip(u"PM");
        if (!isAfternoon && !Skip(u"AM")) return true;
        if (m_time.wHour > 12) return false;
        m_time.wHour = m_time.wHour % 12 + (isAfternoon ? 12 : 0);
        return true;
    }

    std::u16string_view m_rest;
    bool m_american;
    SYSTEMTIME m_time = kDayZero;
};

}  // namespace

HRESULT FormatDate(DATE date, LCID locale, BSTR& text) {
    SYSTEMTIME time;
    if (!VariantTimeToSystemTime(date, &time)) return DISP_E_OVERFLOW;
    const bool american = IsAmerican(locale);
    const std::string day = DayText(time, american);
    const std::string clock = ClockText(time, american);

    if (day == DayText(kDayZero, american)) return CopyToBstr(ToUtf16(clock), &text);
    const bool isMidnight = time.wHour == 0 && time.wMinute == 0 && time.wSecond == 0;
    return CopyToBstr(ToUtf16(isMidnight ? day : day + ' ' + clock), &text);
}

HRESULT ParseDate(std::u16string_view text, LCID locale, DATE& date) {
    const std::optional<SYSTEMTIME> time = DateParser(text, IsAmerican(locale)).Parse();
    return time && SystemTimeToVariantTime(&*time, &date) ? S_OK : DISP_E_TYPEMISMATCH;
}
