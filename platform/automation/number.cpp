#include "platform/automation/number.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

constexpr Magnitude kMaxMagnitude = (Magnitude(1) << 96) - 1;
constexpr int64_t kMaxMagnitudeDigits = 29;

// More than the digits of any text, so that an exponent cut to it still means "too large" or "zero".
constexpr int64_t kMaxExponent = int64_t(1) << 40;

constexpr bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

}  // namespace

std::u16string_view TrimBlanks(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

template <class Char>
class Number::Parser {
public:
    explicit Parser(std::basic_string_view<Char> text) : m_rest(text) {}

    std::optional<Number> Parse() {
        m_number.m_negative = ReadSign();
        const int64_t whole = ReadDigits();
        // Whole groups only: "1,5" is a fraction in much of the world and must not pass for 15.
        while (whole > 0 && Skip(',')) {
            if (ReadDigits() != 3) return std::nullopt;
        }
        const int64_t fraction = Skip('.') ? ReadDigits() : 0;
        if (whole + fraction == 0) return std::nullopt;
        m_number.m_exponent = -fraction;
        if ((Skip('e') || Skip('E')) && !ReadExponent()) return std::nullopt;
        if (!m_rest.empty()) return std::nullopt;
        return std::move(m_number);
    }

private:
    bool AtDigit() const { return !m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9'; }

    bool Skip(Char c) {
        if (!m_rest.starts_with(c)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    // True for a minus sign.
    bool ReadSign() { return !Skip('+') && Skip('-'); }

    int64_t ReadDigits() {
        int64_t count = 0;
        for (; AtDigit(); m_rest.remove_prefix(1), ++count) {
            if (m_rest.front() != '0' || !m_number.IsZero()) m_number.m_digits += char(m_rest.front());
        }
        return count;
    }

    bool ReadExponent() {
        const bool negative = ReadSign();
        if (!AtDigit()) return false;
        int64_t exponent = 0;
        for (; AtDigit(); m_rest.remove_prefix(1)) {
            exponent = std::min(exponent * 10 + (m_rest.front() - '0'), kMaxExponent);
        }
        m_number.m_exponent += negative ? -exponent : exponent;
        return true;
    }

    std::basic_string_view<Char> m_rest;
    Number m_number;
};

Number::Number(bool negative, Magnitude magnitude, int scale)
    : m_negative(negative && magnitude != 0), m_exponent(-scale) {
    // Dividing 128 bits is slow, and only a decimal needs it.
    for (; magnitude > UINT64_MAX; magnitude /= 10) m_digits += char('0' + magnitude % 10);
    for (auto rest = uint64_t(magnitude); rest != 0; rest /= 10) m_digits += char('0' + rest % 10);
    std::ranges::reverse(m_digits);
}

std::optional<Number> Number::Parse(std::u16string_view text) {
    return Parser<char16_t>(TrimBlanks(text)).Parse();
}

template <class Real>
Number Number::FromReal(Real value) {
    char text[32];
    const char* end = std::to_chars(text, std::end(text), value, std::chars_format::scientific).ptr;
    return Parser<char>({text, end}).Parse().value();
}
template Number Number::FromReal(float);
template Number Number::FromReal(double);

std::optional<Magnitude> Number::Scaled(int scale) const {
    const int64_t kept = WholeDigits() + scale;
    if (IsZero() || kept < 0) return 0;
    if (kept > kMaxMagnitudeDigits) return std::nullopt;

    Magnitude magnitude = 0;
    for (size_t i = 0; i < size_t(kept); ++i) {
        magnitude = magnitude * 10 + (i < m_digits.size() ? m_digits[i] - '0' : 0);
    }
    if (size_t(kept) < m_digits.size()) {
        const char first = m_digits[kept];
        const bool isHalf = first == '5' && m_digits.find_first_not_of('0', kept + 1) == std::string::npos;
        if (isHalf ? magnitude % 2 == 1 : first >= '5') ++magnitude;
    }
    if (magnitude > kMaxMagnitude) return std::nullopt;
    return magnitude;
}

template <class Real>
std::optional<Real> Number::ToReal() const {
    Real value = 0;
    if (!IsZero()) {
        const std::string text = m_digits + 'e' + std::to_string(m_exponent);
        const bool inRange = std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
        // What is too small to tell from zero stays zero.
        if (!inRange && WholeDigits() > 0) return std::nullopt;
    }
    return m_negative ? -value : value;
}
template std::optional<float> Number::ToReal() const;
template std::optional<double> Number::ToReal() const;

std::string Number::ToFixedText() const {
    std::string text = m_digits;
    if (m_exponent < 0) {
        if (WholeDigits() < 1) text.insert(0, 1 - WholeDigits(), '0');
        text.insert(text.size() - Scale(), 1, '.');
    } else {
        text.append(IsZero() ? 1 : m_exponent, '0');
    }
    if (m_negative) text.insert(0, 1, '-');
    return text;
}

std::string Number::ToScientificText() const {
    const int64_t exponent = IsZero() ? 0 : WholeDigits() - 1;
    Number mantissa = *this;
    mantissa.m_exponent -= exponent;
    return mantissa.ToFixedText() + (exponent < 0 ? "E-" : "E+") + (std::abs(exponent) < 10 ? "0" : "") +
           std::to_string(std::abs(exponent));
}
