// A typeface. To late-bound callers it presents itself as a standard font.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/modelobject.h"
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

        const FONTDESC description{
            .lpstrName = m_Name.value, .cySize = m_Size.value, .sCharset = m_Charset.value};
        void* created = nullptr;
        const HRESULT status = OleCreateFontIndirect(&description, iid_of<IFontDisp>, &created);
        m_standardFont.Attach(static_cast<IFontDisp*>(created));
        return status;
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

    HRESULT GetTypeInfoCount(uint32_t* count) override { return m_standardFont->GetTypeInfoCount(count); }

    HRESULT GetTypeInfo(uint32_t index, LCID locale, ITypeInfo** typeInfo) override {
        return m_standardFont->GetTypeInfo(index, locale, typeInfo);
    }

    HRESULT GetIDsOfNames(const IID& reserved, const OLECHAR* const* names, uint32_t count, LCID locale,
                          DISPID* ids) override {
        return m_standardFont->GetIDsOfNames(reserved, names, count, locale, ids);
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

    CComPtr<IFontDisp> m_standardFont;  // never changed after construction
};
VZ_DEFINE_CLASS(CVZFont)
