/*
 * Checks how variants are copied, dereferenced and converted. The tables of conversions go through
 * Converted, which returns either the result as text or the name of the failure, so that one
 * column can hold both. Holder plays the object that is asked for its value during a conversion,
 * and References reads an object's count to show how many owners it has.
 */
#include "platform/automation/variant.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

#include "platform/automation/dispatch.h"
#include "platform/com/implements.h"
#include "platform/os/unicode.h"
#include "tests/support/variants.h"

using namespace std::literals;

namespace {

constexpr LCID kBritish = 2057;

// A dispatch object that has nothing but its default property.
class Holder final : public Implements<IDispatch> {
public:
    HRESULT GetTypeInfoCount(uint32_t*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(uint32_t, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(const IID&, const OLECHAR* const*, uint32_t, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    // The caller gets a copy of its own, whatever kind of call it makes on the default member.
    HRESULT Invoke(DISPID member, const IID&, LCID, uint16_t, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                   uint32_t*) override {
        return member == DISPID_VALUE ? VariantCopy(result, &value) : DISP_E_MEMBERNOTFOUND;
    }

    CComVariant value;
};

// The count that Release returns is the one from before AddRef, so the pair reads it without
// changing it.
uint32_t References(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

HRESULT Change(CComVariant& value, VARTYPE type) {
    return VariantChangeTypeEx(&value, &value, kBritish, 0, type);
}

// The value converted to the type, as text, or the name of the failure.
std::string Converted(const VARIANT& source, VARTYPE type) {
    // The text is there to show that a failed conversion leaves its destination as it was.
    CComVariant value(u"untouched");
    const HRESULT status = VariantChangeTypeEx(&value, &source, kBritish, 0, type);
    if (FAILED(status)) {
        EXPECT_EQ(BstrView(value.bstrVal), u"untouched");
        return status == DISP_E_OVERFLOW       ? "overflow"
               : status == DISP_E_TYPEMISMATCH ? "mismatch"
                                               : "invalid";
    }
    EXPECT_EQ(value.vt, type);
    // Types that have no text form, such as VT_NULL, pass the first conversion and fail in this
    // one.
    return SUCCEEDED(Change(value, VT_BSTR)) ? ToUtf8(BstrView(value.bstrVal)) : "no text";
}

TEST(Variant, ACopyOwnsItsStringOrObject) {
    const auto object = MakeObject<Holder>();
    CComVariant first(object.Get());
    CComVariant second = first;
    EXPECT_EQ(second.vt, VT_DISPATCH);
    // The three owners are object, first and second.
    EXPECT_EQ(References(object), 3u);

    // Assigning the string drops the reference in first, and the copy on the next line drops the
    // one in second, so only object is left as an owner.
    first = CComVariant(u"a\0b"sv);
    ASSERT_EQ(VariantCopy(&second, &first), S_OK);
    EXPECT_EQ(References(object), 1u);
    EXPECT_NE(second.bstrVal, first.bstrVal);
    // Copying a variant onto itself must not free the string before it has been read.
    ASSERT_EQ(VariantCopy(&second, &second), S_OK);
    EXPECT_EQ(BstrView(second.bstrVal), u"a\0b"sv);

    for (const VARIANT& bad : {Typed(15), Typed(VT_VARIANT), Typed(VT_ARRAY | VT_UI1, &first)}) {
        EXPECT_EQ(VariantCopy(&second, &bad), DISP_E_BADVARTYPE);
        EXPECT_EQ(second.vt, VT_BSTR);
    }
}

TEST(Variant, ReferencesAreFollowedOnlyOnRequest) {
    const CComBSTR text(u"12");
    BSTR string = text;
    VARIANT reference = Typed(VT_BYREF | VT_BSTR, &string);
    VARIANT outer = Typed(VT_BYREF | VT_VARIANT, &reference);
    // A plain copy takes over the pointer only. VariantCopyInd goes from outer through reference
    // to the string and allocates a new one.
    CComVariant copy(reference);
    EXPECT_EQ(copy.pbstrVal, &string);
    ASSERT_EQ(VariantCopyInd(&copy, &outer), S_OK);
    EXPECT_EQ(copy.vt, VT_BSTR);
    EXPECT_NE(copy.bstrVal, string);
    EXPECT_EQ(Converted(outer, VT_I2), "12");

    DECIMAL decimal{0, 1, DECIMAL_NEG, 0, 15};
    uint8_t byte = 200;
    EXPECT_EQ(Converted(Typed(VT_BYREF | VT_DECIMAL, &decimal), VT_DECIMAL), "-1.5");
    EXPECT_EQ(Converted(Typed(VT_BYREF | VT_UI1, &byte), VT_I4), "200");

    // Now outer refers to itself, so following it has to end in an error and not in an endless
    // loop.
    outer.pvarVal = &outer;
    for (const VARIANT& bad : {outer, Typed(VT_BYREF | VT_I4), Typed(VT_BYREF | VT_VARIANT)}) {
        EXPECT_EQ(VariantCopyInd(&copy, &bad), E_INVALIDARG);
    }
}

TEST(VariantConversion, ReadsTexts) {
    // Ties go to the even neighbour: VT_CY keeps four decimals, so 10.00005 becomes 10, while the
    // last digit of 2.50…01 lifts it above the tie to 3. Digits and exponent are judged together,
    // so a 1 with 100000 zeros and e-100000 is simply 1. The 39-digit number is 2 to the power of
    // 128 plus 1 and would look like 1 if it wrapped around in 128 bits.
    const std::tuple<std::u16string, VARTYPE, const char*> cases[] = {
        {u"-2147483648", VT_I4, "-2147483648"},
        {u"2147483648", VT_I4, "overflow"},
        {u"4294967295", VT_UI4, "4294967295"},
        {u"-1", VT_UI4, "overflow"},
        {u"32767.5", VT_I2, "overflow"},
        {u"-129", VT_I1, "overflow"},
        {u"-0.5", VT_UI1, "0"},
        {u"-9223372036854775808", VT_I8, "-9223372036854775808"},
        {u"18446744073709551615", VT_UI8, "18446744073709551615"},
        {u"340282366920938463463374607431768211457", VT_I4, "overflow"},
        {u"\n +001,234.5 \t", VT_I4, "1234"},
        {u"2.5000000000000000000000000000000000000001", VT_I4, "3"},
        {u".35e1", VT_I4, "4"},
        {u"0e99999999999999999999", VT_I4, "0"},
        {u"1e99999999999999999999", VT_R8, "overflow"},
        {u"1e-99999999999999999999", VT_R8, "0"},
        {u"1" + std::u16string(100000, u'0') + u"e-100000", VT_R8, "1"},
        {u"100000", VT_R8, "100000"},
        {u"0.00012", VT_R8, "0.00012"},
        {u"-0.000012", VT_R8, "-1.2E-05"},
        {u"1e15", VT_R8, "1E+15"},
        {u"0.1", VT_R4, "0.1"},
        {u"1e39", VT_R4, "overflow"},
        {u"NaN", VT_R8, "NaN"},
        {u"NaN", VT_I4, "mismatch"},
        {u"-922337203685477.5808", VT_CY, "-922337203685477.5808"},
        {u"922337203685477.5808", VT_CY, "overflow"},
        {u"10.00005", VT_CY, "10"},
        {u"79228162514264337593543950335", VT_DECIMAL, "79228162514264337593543950335"},
        {u"79228162514264337593543950335.5", VT_DECIMAL, "overflow"},
        {u"-8.8888888888888888888888888888888", VT_DECIMAL, "-8.888888888888888888888888889"},
        {u"1e-28", VT_DECIMAL, "0.0000000000000000000000000001"},
        {u"1.50", VT_DECIMAL, "1.50"},
        {u"0.00", VT_DECIMAL, "0.00"},
        {u"TRUE", VT_BOOL, "-1"},
        {u"false", VT_BOOL, "0"},
        {u"0.1", VT_BOOL, "-1"},
        {u"true", VT_I4, "mismatch"},
        {u"", VT_NULL, "no text"},
        {u"data", VT_NULL, "mismatch"},
        {u"data", VT_EMPTY, ""},
    };
    for (const auto& [text, type, expected] : cases) {
        EXPECT_EQ(Converted(CComVariant(text), type), expected) << ToUtf8(text.substr(0, 50));
    }
    // The suffix sv keeps the null character in the text after the 1, which has to be refused like
    // any other stray character.
    for (auto text :
         {u""sv, u"-"sv, u"."sv, u"+-1"sv, u"1e"sv, u"1 2"sv, u"1,5"sv, u"12px"sv, u"1\0"sv, u"ı"sv}) {
        for (const VARTYPE type : {VT_I4, VT_R8, VT_CY, VT_DECIMAL, VT_BOOL}) {
            EXPECT_EQ(Converted(CComVariant(text), type), "mismatch") << ToUtf8(text);
        }
    }
}

TEST(VariantConversion, ConvertsBetweenOtherTypes) {
    // Signed and unsigned integers of the same width are reinterpreted, so -1 becomes 4294967295,
    // but the narrower VT_I2 -1 overflows in VT_UI4. 65536 must be true although its low 16 bits
    // are zero. Ties go to even here too: 2.5 gives 2, -3.5 gives -4, and CY{-15000}, which is
    // -1.5, gives -2.
    const std::tuple<VARIANT, VARTYPE, const char*> cases[] = {
        {Typed(VT_I4, 32768), VT_I2, "overflow"},
        {Typed(VT_I4, -1), VT_UI4, "4294967295"},
        {Typed(VT_UI4, 0xFFFFFFFF), VT_I4, "-1"},
        {Typed(VT_I2, int16_t(-1)), VT_UI4, "overflow"},
        {Typed(VT_I4, 65536), VT_BOOL, "-1"},
        {Typed(VT_BOOL, VARIANT_TRUE), VT_R8, "-1"},
        {Typed(VT_BOOL, VARIANT_TRUE), VT_UI1, "255"},
        {Typed(VT_R8, 2.5), VT_I4, "2"},
        {Typed(VT_R8, -3.5), VT_I4, "-4"},
        {Typed(VT_R8, 2147483647.5), VT_I4, "overflow"},
        {Typed(VT_R8, std::nan("")), VT_I4, "overflow"},
        {Typed(VT_R8, HUGE_VAL), VT_CY, "overflow"},
        {Typed(VT_R8, 1e300), VT_R4, "overflow"},
        {Typed(VT_R8, 1e7), VT_DATE, "overflow"},
        {Typed(VT_R8, 0.1), VT_DECIMAL, "0.1"},
        {Typed(VT_R4, 0x1p30f), VT_I4, "1073741824"},
        {Typed(VT_R4, 9.95f), VT_CY, "9.95"},
        {Typed(VT_CY, CY{-15000}), VT_I2, "-2"},
        {Typed(VT_I2, int16_t(2)), VT_DATE, "01/01/1900"},
        {Decimal(125, 2, DECIMAL_NEG), VT_R8, "-1.25"},
        {Decimal(1, 29), VT_R8, "invalid"},
        {Typed(VT_EMPTY), VT_I4, "0"},
        {Typed(VT_EMPTY), VT_BSTR, ""},
        {Typed(VT_EMPTY), VT_NULL, "no text"},
        {Typed(VT_EMPTY), VT_DISPATCH, "mismatch"},
        {Typed(VT_NULL), VT_BSTR, "mismatch"},
        {Typed(VT_ERROR, E_FAIL), VT_BSTR, "mismatch"},
        {Typed(VT_ARRAY | VT_UI1), VT_BSTR, "mismatch"},
        {Typed(VT_I4, 1), VT_BYREF | VT_I4, "mismatch"},
    };
    // The row is bound by reference before it is unpacked, because its address gives the row
    // number for the message.
    for (const auto& row : cases) {
        const auto& [value, type, expected] = row;
        EXPECT_EQ(Converted(value, type), expected) << "row " << &row - cases;
    }
}

TEST(VariantConversion, DoublesReadBackExactly) {
    std::vector<double> values = {-0.0, 0.1 + 0.2, 5e-324, 1.7976931348623157e308, -HUGE_VAL};
    // The fixed seed gives the same values on every run.
    std::mt19937_64 random(1);
    for (int i = 0; i < 5000; ++i) {
        // Random bits spread over all exponents. The scaled integers, divided by up to 2 to the
        // power of 89, add many values of ordinary size.
        values.push_back(std::bit_cast<double>(random()));
        values.push_back(std::ldexp(double(random()), -i % 90));
    }
    // The text "NaN" cannot carry the bits that tell one NaN from another.
    std::erase_if(values, [](double value) { return std::isnan(value); });
    for (const double original : values) {
        CComVariant value(original);
        ASSERT_EQ(Change(value, VT_BSTR), S_OK);
        ASSERT_EQ(Change(value, VT_R8), S_OK);
        // Comparing bits also tells -0.0 from 0.0, which compare as equal doubles.
        ASSERT_EQ(value.ullVal, std::bit_cast<uint64_t>(original)) << original;
    }
}

TEST(VariantConversion, ObjectsAreQueriedOrAskedForTheirValue) {
    const auto holder = MakeObject<Holder>();
    CComVariant value(static_cast<IUnknown*>(holder));
    ASSERT_EQ(Change(value, VT_DISPATCH), S_OK);
    EXPECT_EQ(value.pdispVal, holder.Get());
    EXPECT_EQ(References(holder), 2u);

    // The conversion first asks the object for its default property and then converts the answer,
    // here the tie 7.5, which goes to 8.
    holder->value = u"7.5";
    EXPECT_EQ(Converted(value, VT_I4), "8");
    // The holder now answers with itself. The conversion must give up instead of asking again and
    // again.
    holder->value = value;
    EXPECT_EQ(Converted(value, VT_I4), "mismatch");
    // Emptying the value breaks the cycle of references, without which the holder would never be
    // freed.
    holder->value = {};

    // A null object converts to a null VT_DISPATCH, which then has no text. A real object without
    // IDispatch is a mismatch.
    EXPECT_EQ(Converted(Typed(VT_UNKNOWN), VT_DISPATCH), "no text");
    EXPECT_EQ(Converted(CComVariant(MakeObject<Implements<IUnknown>>().Get()), VT_DISPATCH), "mismatch");
}

}  // namespace
