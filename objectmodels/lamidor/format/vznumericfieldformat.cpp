// How a number is shown: decimals and rounding, sign, currency symbol, separators, and what stands for zero.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/format/conditionformulasproperty.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

using namespace _xml_util;

// Describes a number by independent settings: precision, sign, separators, currency and the
// treatment of zero. Several of them come in pairs of a switch or kind and a text, and putting one
// half leaves the other as it was. No putter here checks a value against the others, so keeping
// them consistent is up to the caller.
class CVZNumericFieldFormat : public ModelObject<CVZNumericFieldFormat> {
public:
    // The initial values agree: two decimals and rounding to the hundredth turn 3.14159 into 3.14.
    // Nothing here keeps them in step, so putting 3 decimals leaves the rounding at the hundredth
    // until RoundingFormat is put as well.
    VZ_PROPERTY(NDecimalPlaces, Long) = 2;
    VZ_PROPERTY(RoundingFormat,
                Enumerated<QzRoundingTypeEnum, CRoundingTypeEnumTagMap>) = qzRoundingTypeRoundToHundredth;
    VZ_PROPERTY(EnableUseLeadZero, Flag);
    VZ_PROPERTY(NegativeFormat,
                Enumerated<QzNegativeTypeEnum, CNegativeTypeEnumTagMap>) = qzNegativeTypeLeadingMinus;
    VZ_PROPERTY(CurrencySymbolFormat, Enumerated<QzCurrencySymbolTypeEnum, CCurrencySymbolTypeEnumTagMap>);
    VZ_PROPERTY(EnableSuppressIfZero, Flag);
    // The flag starts as true, but ThousandSymbol below gets no initial text here; the switch and
    // the symbol are separate.
    VZ_PROPERTY(ThousandsSeparator, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(ThousandSymbol, String);
    VZ_PROPERTY(DecimalSymbol, String);
    // The text of the symbol only. Its kind is in CurrencySymbolFormat and its place in
    // CurrencyPosition.
    VZ_PROPERTY(CurrencySymbol, String);
    VZ_PROPERTY(OneCurrencySymbolPerPage, Flag);
    VZ_PROPERTY(CurrencyPosition,
                Enumerated<QzCurrencyPositionFormatEnum, CCurrencyPositionFormatEnumTagMap>);
    VZ_PROPERTY(DisplayReverseSign, Flag);
    VZ_PROPERTY(ZeroValueString, String);
    VZ_PROPERTY(ConditionFormulas, LazyFormulas<coclass::NumericFieldFormatConditionFormulas>);

    // Two flags are listed without their prefix: EnableUseLeadZero as UseLeadZero,
    // EnableSuppressIfZero as SuppressIfZero.
    static constexpr auto Properties() {
        return PropertyTable{
            Row<CurrencySymbolFormat>{u"CurrencySymbolFormat"},
            Row<RoundingFormat>{u"RoundingFormat"},
            Row<NegativeFormat>{u"NegativeFormat"},
            Row<NDecimalPlaces>{u"NDecimalPlaces"},
            Row<EnableUseLeadZero>{u"UseLeadZero"},
            Row<EnableSuppressIfZero>{u"SuppressIfZero"},
            Row<ThousandsSeparator>{u"ThousandsSeparator"},
            Row<ThousandSymbol>{u"ThousandSymbol"},
            Row<DecimalSymbol>{u"DecimalSymbol"},
            Row<CurrencySymbol>{u"CurrencySymbol"},
            Row<OneCurrencySymbolPerPage>{u"OneCurrencySymbolPerPage"},
            Row<DisplayReverseSign>{u"DisplayReverseSign"},
            Row<ZeroValueString>{u"ZeroValueString"},
            Row<CurrencyPosition>{u"CurrencyPosition"},
            Row<ConditionFormulas>{u"ConditionFormulas"},
        };
    }
};
VZ_DEFINE_CLASS(CVZNumericFieldFormat)
