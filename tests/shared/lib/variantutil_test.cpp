/*
 * Checks how variants are compared, read as numbers and made from text. Each test walks a table of
 * inputs with the expected status and value. Results start out as kUntouched, so a row can also
 * demand that a call left its output alone. Numbered supplies objects with an equality of their
 * own, and Foreign supplies objects that can only be compared by identity.
 */
#include "shared/lib/variantutil.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/com/implements.h"
#include "platform/os/unicode.h"
#include "shared/lib/iqorobject.h"
#include "tests/support/variants.h"

namespace {

constexpr LCID kBritish = 2057;
constexpr int32_t kUntouched = 777;

// Equal to every object with the same number; with a negative one, the comparison fails.
class Numbered final : public Implements<IQORObject> {
public:
    explicit Numbered(int number) : m_number(number) {}
    HRESULT Clone(VARIANT_BOOL, IQORObject**) override { return E_NOTIMPL; }
    HRESULT CopyTo(IQORObject*, VARIANT_BOOL) override { return E_NOTIMPL; }
    // The cast is unchecked, so only another Numbered may arrive here. For a negative number the
    // output may say true while the status fails, and VariantEqual must then go by the status.
    HRESULT Equals(IQORObject* other, VARIANT_BOOL* equals) override {
        *equals = ToVariantBool(m_number == static_cast<Numbered*>(other)->m_number);
        return m_number < 0 ? E_FAIL : S_OK;
    }

private:
    int m_number;
};

CComVariant Model(int number) { return MakeObject<Numbered>(number).Get(); }
CComVariant Foreign() { return MakeObject<Implements<IUnknown>>().Get(); }
CComVariant Owned(const VARIANT& value) { return CComVariant(value); }

TEST(VariantEquality, FollowsTheTypes) {
    int16_t one = 1;
    VARIANT reference = Typed(VT_BYREF | VT_I2, &one);
    // The first field of a DECIMAL lies where a VARIANT keeps its type. With VT_BSTR there, a copy
    // that does not set the type afterwards would pass for a string.
    DECIMAL bare{VT_BSTR, 0, 0, 0, 1};
    const CComVariant foreign = Foreign();
    // Numbers are compared across some types, such as 1 and 1.0, but VT_INT never equals VT_I4
    // here. Only the bits of the type count: 0x70001 as VT_I2 is 1. A decimal 1.0 equals the
    // integer 1 but not the decimal 1, whose scale differs. Two NaNs are equal, and an empty
    // string differs from a null one.
    const std::tuple<CComVariant, CComVariant, bool> cases[] = {
        {{}, {}, true},
        {{}, Owned(Typed(VT_NULL)), false},
        {{}, 0, false},
        {1, 1.0, true},
        {1, u"1", false},
        {-1, true, false},
        {1, Owned(Typed(VT_INT, 1)), false},
        {-1, Owned(Typed(VT_UI4, -1)), false},
        {int16_t(1), Owned(Typed(VT_I2, 0x70001)), true},
        {true, Owned(Typed(VT_BOOL, 1)), false},
        {0.0, -0.0, true},
        {std::nan(""), std::nan(""), true},
        {CY{1}, CY{int64_t(1) << 32 | 1}, false},
        {Owned(Decimal(10, 1)), Owned(Decimal(1, 0)), false},
        {Owned(Decimal(10, 1)), 1, true},
        {u"a", u"a", true},
        {u"a", u"A", false},
        {u"", Owned(Typed(VT_BSTR)), false},
        {Owned(Typed(VT_ARRAY | VT_UI1)), Owned(Typed(VT_ARRAY | VT_UI1)), false},
        {Owned(Typed(VT_BYREF | VT_VARIANT, &reference)), 1, true},
        {Owned(Typed(VT_BYREF | VT_DECIMAL, &bare)), Owned(Decimal(1, 0)), true},
        {Owned(Typed(VT_BYREF | VT_I4)), {}, false},
        {Model(1), Model(1), true},
        {Model(1), Model(2), false},
        {Model(-1), Model(-1), false},
        {Model(1), foreign, false},
        {Model(1), Owned(Typed(VT_UNKNOWN)), false},
        {foreign, foreign, true},
        {foreign, Foreign(), false},
        {Owned(Typed(VT_DISPATCH)), Owned(Typed(VT_UNKNOWN)), true},
    };
    for (const auto& row : cases) {
        const auto& [a, b, equal] = row;
        EXPECT_EQ(VariantEqual(a, b), equal) << "row " << &row - cases;
        // Equality has to hold in both orders, although the table lists each pair once.
        EXPECT_EQ(VariantEqual(b, a), equal) << "row " << &row - cases;
    }
}

TEST(VariantNumber, IsReadPassedOverOrRefused) {
    float half = -0.5f;
    // Floating values and decimals are cut towards zero, so -2.9 gives -2, while the text "2.9" is
    // rounded to 3. That is why 2147483647.9 still fits a long. An unsigned 32-bit value keeps its
    // bits as a long and its size as a double. For a currency or a null reference the call returns
    // S_OK without writing, so a caller must set the result beforehand.
    const struct {
        CComVariant value;
        HRESULT longStatus;
        int32_t asLong;
        HRESULT doubleStatus;
        double asDouble;
    } cases[] = {
        {{}, S_OK, 0, S_OK, 0},
        {true, S_OK, -1, S_OK, -1},
        {-2.9, S_OK, -2, S_OK, -2.9},
        {2147483647.9, S_OK, INT32_MAX, S_OK, 2147483647.9},
        {-2147483649.0, DISP_E_OVERFLOW, kUntouched, S_OK, -2147483649.0},
        {Owned(Typed(VT_UI4, -1)), S_OK, -1, S_OK, 4294967295.0},
        {Owned(Typed(VT_I1, 0xFF)), S_OK, -1, S_OK, -1},
        {Owned(Typed(VT_UI2, 0xFFFF)), S_OK, 65535, S_OK, 65535},
        {Owned(Typed(VT_BYREF | VT_R4, &half)), S_OK, 0, S_OK, -0.5},
        {Owned(Decimal(29, 1)), S_OK, 2, S_OK, 2.9},
        {Owned(Decimal(1, 99)), E_INVALIDARG, kUntouched, E_INVALIDARG, kUntouched},
        {u"2.9", S_OK, 3, S_OK, 2.9},
        {u"twelve", DISP_E_TYPEMISMATCH, kUntouched, DISP_E_TYPEMISMATCH, kUntouched},
        {Owned(Typed(VT_BSTR)), E_POINTER, kUntouched, E_POINTER, kUntouched},
        {CY{10000}, S_OK, kUntouched, S_OK, kUntouched},
        {Owned(Typed(VT_BYREF | VT_VARIANT)), S_OK, kUntouched, S_OK, kUntouched},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        int32_t asLong = kUntouched;
        double asDouble = kUntouched;
        EXPECT_EQ(VariantToLong(row.value, &asLong), row.longStatus);
        EXPECT_EQ(asLong, row.asLong);
        EXPECT_EQ(VariantToDouble(row.value, &asDouble), row.doubleStatus);
        EXPECT_EQ(asDouble, row.asDouble);
    }
    int32_t result;
    // This stands outside the table because its double would be NaN, which never passes EXPECT_EQ.
    EXPECT_EQ(VariantToLong(CComVariant(std::nan("")), &result), DISP_E_OVERFLOW);
}

TEST(VariantFromText, GivesTheRequestedType) {
    // Integers are cut to the width of the type: 65537 is 0x10001 and leaves 1 in 16 bits. Day 0
    // is 30 December 1899, so 1 January 1900 at six is 2.25. The British locale puts the day
    // first, which makes 02/01/1900 day 3 and not day 33.
    const std::tuple<const OLECHAR*, LCID, CComVariant> cases[] = {
        {u"65537", 0, int16_t(1)},
        {u"-1", 0, Owned(Typed(VT_UI1, 255))},
        {u"4294967295", 0, Owned(Typed(VT_UI4, -1))},
        {u"0.1", 0, Owned(Typed(VT_R4, 0.1f))},
        {u"Yes", 0, true},
        {u"NO", 0, false},
        {u"2", 0, true},
        {u"0", 0, false},
        {u"True", kBritish, true},
        {u"1900-1-1T6:0:0.0", 0, Owned(Typed(VT_DATE, 2.25))},
        {u"02/01/1900", kBritish, Owned(Typed(VT_DATE, 3.0))},
        {u"text", 0, u"text"},
        {nullptr, 0, Owned(Typed(VT_BSTR))},
        {u"text", 0, {}},
    };
    for (const auto& [text, locale, expected] : cases) {
        CComVariant result(kUntouched);
        EXPECT_EQ(StringToVariant(expected.vt, text, &result, locale), S_OK);
        // The type is checked separately because VariantEqual also accepts equal numbers of
        // different types.
        EXPECT_TRUE(result.vt == expected.vt && VariantEqual(result, expected)) << ToUtf8(TextView(text));
    }
}

TEST(VariantFromText, LeavesTheValueWhenItCannotConvert) {
    // VT_I2 overflows only beyond 32 bits, as 65537 is accepted and cut. An unsupported type such
    // as VT_CY reports S_OK and changes nothing.
    const std::tuple<VARTYPE, const OLECHAR*, LCID, HRESULT> cases[] = {
        {VT_I2, u"2147483648", 0, DISP_E_OVERFLOW},
        {VT_I4, nullptr, 0, DISP_E_TYPEMISMATCH},
        {VT_BOOL, u"maybe", 0, DISP_E_TYPEMISMATCH},
        {VT_BOOL, u"yes", kBritish, DISP_E_TYPEMISMATCH},
        {VT_CY, u"1", 0, S_OK},
    };
    for (const auto& [type, text, locale, status] : cases) {
        CComVariant result(kUntouched);
        EXPECT_EQ(StringToVariant(type, text, &result, locale), status);
        // A failed conversion to VT_BOOL has already changed the type, while the number underneath
        // is still the old one.
        EXPECT_EQ(result.vt, type == VT_BOOL ? VT_BOOL : VT_I4);
        EXPECT_EQ(result.lVal, kUntouched);
    }
}

TEST(DateFromText, ReadsTheFixedFormAsFarAsItGoes) {
    // The part after the point counts milliseconds, so 14:5:9.7 is 50709 seconds and 7 ms, over
    // 864e5 ms in a day. Without a T directly after the day, the rest is ignored.
    const std::pair<const OLECHAR*, DATE> cases[] = {
        {u"2003-3-15T14:5:9.7", 37695 + 50709007 / 864e5},
        {u" +2003- 03-15T18", 37695.75},
        {u"2003-3-15 18:00", 37695},
        {u"2003-3-15T", 37695},
    };
    DATE date = 0;
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringToDate(0, text, &date), S_OK);
        EXPECT_EQ(date, expected) << ToUtf8(text);
    }
    // The last four would be dates if their fields wrapped round.
    for (auto text : {u"", u"soon", u"2003", u"2003-2-29", u"0-0-0T0:0:0.0", u"67539-3-15",
                      u"2003-4294967299-15", u"2003-3--65521", u"2003-3-15T65536"}) {
        // Wrapped round, 67539 would be 65536 + 2003, 4294967299 would be 2^32 + 3, and -65521
        // would be 15 - 65536.
        EXPECT_EQ(StringToDate(0, text, &date), E_FAIL) << ToUtf8(text);
    }
    EXPECT_EQ(StringToDate(0, nullptr, &date), E_FAIL);
    EXPECT_EQ(StringToDate(0, u"2003-3-15", nullptr), E_POINTER);
}

}  // namespace
