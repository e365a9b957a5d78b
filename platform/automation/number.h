// An exact decimal number of any size: the form through which texts and the numeric types are converted into
// each other, so that every value is rounded once only. Internal to the platform.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using Magnitude = __uint128_t;

// The text without the white space around it.
std::u16string_view TrimBlanks(std::u16string_view text);

class Number {
public:
    Number() = default;
    // The magnitude divided by ten to the power of `scale`.
    Number(bool negative, Magnitude magnitude, int scale = 0);

    // Reads "-1,234.5E-3" with white space around it; only one digit is required.
    static std::optional<Number> Parse(std::u16string_view text);

    // The shortest number that reads back as the value, which must be finite. For float and double.
    template <class Real>
    static Number FromReal(Real value);

    bool IsNegative() const { return m_negative; }
    bool IsZero() const { return m_digits.empty(); }
    // The digits after the decimal point, trailing zeros included.
    int64_t Scale() const { return m_exponent < 0 ? -m_exponent : 0; }

    // The magnitude times ten to the power of `scale`, rounded half to even; none beyond 96 bits.
    std::optional<Magnitude> Scaled(int scale) const;

    // The nearest float or double; none when the number is too large for it.
    template <class Real>
    std::optional<Real> ToReal() const;

    // "-1234.5" and "-1.2345E+03", both with every digit that the number has.
    std::string ToFixedText() const;
    std::string ToScientificText() const;

private:
    template <class Char>
    class Parser;

    // How many digits stand before the decimal point; negative when zeros follow the point.
    int64_t WholeDigits() const { return int64_t(m_digits.size()) + m_exponent; }

    bool m_negative = false;
    std::string m_digits;    // without leading zeros
    int64_t m_exponent = 0;  // the power of ten that the digits are multiplied by
};
