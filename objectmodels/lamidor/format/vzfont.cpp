// A typeface. To late-bound callers it presents itself as a standard font.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/modelobject.h"
#include "platform/com/made_once.h"
#include "platform/font/standard_font.h"

class CVZFont : public ModelObject<CVZFont> {
    static constexpr CY kTenPoints{100'000};

public:
    VZ_PROPERTY(Name, String);
    VZ_PROPERTY(Size, Currency) = kTenPoints;
    VZ_PROPERTY_WITH_OWN_PUT(Bold, Flag);
    VZ_PROPERTY(Italic, Flag);
    VZ_PROPERTY(Underline, Flag);
    VZ_PROPERTY(Strikethrough, Flag);
    VZ_PROPERTY_WITH_OWN_PUT(Weight, Short) = FW_NORMAL;
    VZ_PROPERTY(Charset, Short);

    static constexpr auto Properties() {
        return PropertyTable{
            Row<Name>{u"Name"},     Row<Size>{u"Size"},           Row<Bold>{u"Bold"},
            Row<Italic>{u"Italic"}, Row<Underline>{u"Underline"}, Row<Strikethrough>{u"Strikethrough"},
            Row<Weight>{u"Weight"}, Row<Charset>{u"Charset"},
        };
    }

    HRESULT FinalConstruct() {
        const bool japanese = PRIMARYLANGID(GetUserDefaultLangID()) == LANG_JAPANESE;
        m_Name.value = CComBSTR(japanese ? u"ＭＳ Ｐゴシック" : GetDefaultGuiFontFace());
        m_Charset = japanese ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
        return S_OK;
    }

    // Bold and weight follow each other when they are put.

    HRESULT put_Bold(VARIANT_BOOL bold) override {
        if ((bold != 0) != (m_Weight.value >= FW_BOLD)) m_Weight = bold ? FW_BOLD : FW_NORMAL;
        return m_Bold.Put(bold);
    }

    HRESULT put_Weight(int16_t weight) override {
        m_Bold = ToVariantBool(weight >= FW_BOLD);
        return m_Weight.Put(weight);
    }

    // Names and type information are the standard font's. Its members have the same identifiers as this
    // class's, so a call reaches the accessors above; the members that it lacks cannot be called late.

    HRESULT GetTypeInfoCount(uint32_t* count) override {
        return WithStandardFont([&](IFontDisp& font) { return font.GetTypeInfoCount(count); });
    }

    HRESULT GetTypeInfo(uint32_t index, LCID locale, ITypeInfo** typeInfo) override {
        if (typeInfo) *typeInfo = nullptr;
        return WithStandardFont([&](IFontDisp& font) { return font.GetTypeInfo(index, locale, typeInfo); });
    }

    HRESULT GetIDsOfNames(const IID& reserved, const OLECHAR* const* names, uint32_t count, LCID locale,
                          DISPID* ids) override {
        return WithStandardFont(
            [&](IFontDisp& font) { return font.GetIDsOfNames(reserved, names, count, locale, ids); });
    }

    HRESULT Invoke(DISPID member, const IID& reserved, LCID locale, uint16_t flags, DISPPARAMS* arguments,
                   VARIANT* result, EXCEPINFO* exception, uint32_t* badArgument) override {
        const bool accepted = member == 0 || (member >= 2 && member <= 8) || member == 100;
        if (!accepted) return E_NOTIMPL;
        return ModelObject::Invoke(member, reserved, locale, flags, arguments, result, exception,
                                   badArgument);
    }

private:
    // A loaded font can be bold at a normal weight, or the reverse. The putters cannot bring that about, so
    // the flag is carried over behind them: a copy must equal its source.
    HRESULT CopyOnto(IQORFont& target, VARIANT_BOOL deep) override {
        const HRESULT status = ModelObject::CopyOnto(target, deep);
        if (CVZFont* font = AsOwnClass(target); font && SUCCEEDED(status)) font->m_Bold = m_Bold;
        return status;
    }

    // Made when first needed, and never changed: only its names and its type information are asked for, which
    // do not depend on its properties.
    template <class Call>
    HRESULT WithStandardFont(Call call) {
        IFontDisp* font = nullptr;
        const HRESULT status = m_standardFont.Get(
            [](IFontDisp** made) {
                const FONTDESC description{};
                void* created = nullptr;
                const HRESULT status = OleCreateFontIndirect(&description, iid_of<IFontDisp>, &created);
                *made = static_cast<IFontDisp*>(created);
                return status;
            },
            font);
        return FAILED(status) ? status : call(*font);
    }

    MadeOnce<IFontDisp> m_standardFont;
};
VZ_DEFINE_CLASS(CVZFont)
