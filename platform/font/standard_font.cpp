/*
 * Makes font objects that copy a description's values and offer them through IStandardFont's
 * getters and setters, or late bound through IFontDisp. The late-bound side is left to two type
 * infos, built from carried tables when the first font is made and shared from then on: one looks
 * up names, the other carries out calls on the IStandardFont part of the same object.
 */
#include "platform/font/standard_font.h"

#include <string>

#include "platform/com/implements.h"
#include "platform/os/unicode.h"
#include "platform/typelib/carried_tables.h"

namespace {

// Shared by all fonts and never released: fonts may outlive the platform's statics while the process exits.
template <class Interface>
ITypeInfo& StandardTypeInfo() {
    // Made once, even if several threads ask at once. If making it throws, nothing is kept and the
    // next font tries again.
    static ITypeInfo& typeInfo = *[] {
        const CarriedTables tables{TABLES_stdole, nullptr};
        return MakeTypeInfo(tables, *FindType(tables, tables.libraries.back(), iid_of<Interface>)).Detach();
    }();
    return typeInfo;
}

template <class T>
HRESULT Get(T value, T* out) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

template <class T, class Value>
HRESULT Put(T& property, Value value) {
    // Assignment converts: a VARIANT_BOOL of -1, or any other value but 0, is stored in a bool as
    // true.
    property = value;
    return S_OK;
}

class StandardFont final : public Implements<IFontDisp, IStandardFont> {
public:
    explicit StandardFont(const FONTDESC& description)
        : m_name(TextView(description.lpstrName)),
          m_size(description.cySize),
          m_weight(description.sWeight),
          m_charset(description.sCharset),
          m_italic(description.fItalic),
          m_underline(description.fUnderline),
          m_strikethrough(description.fStrikethrough) {}

    HRESULT GetTypeInfoCount(uint32_t* count) override { return Get(1u, count); }

    HRESULT GetTypeInfo(uint32_t index, LCID, ITypeInfo** typeInfo) override {
        if (!typeInfo) return E_POINTER;
        *typeInfo = nullptr;
        // There is a single type info, so 0 is the only index.
        return index == 0 ? ::QueryInterface(&m_dispatchType, typeInfo) : DISP_E_BADINDEX;
    }

    HRESULT GetIDsOfNames(const IID& reserved, const OLECHAR* const* names, uint32_t count, LCID,
                          DISPID* ids) override {
        if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        return m_dispatchType.GetIDsOfNames(names, count, ids);
    }

    HRESULT Invoke(DISPID member, const IID& reserved, LCID, uint16_t flags, DISPPARAMS* arguments,
                   VARIANT* result, EXCEPINFO* exception, uint32_t* badArgument) override {
        if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        // The ids come from the IFontDisp type info but are used with this one, so both interfaces
        // must give a member the same id. The cast matters too: the type info needs the pointer to
        // the IStandardFont part, which is not the object's first base.
        return m_earlyBoundType.Invoke(static_cast<IStandardFont*>(this), member, flags, arguments, result,
                                       exception, badArgument);
    }

    HRESULT get_Name(BSTR* name) override { return CopyToBstr(m_name, name); }
    HRESULT put_Name(BSTR name) override {
        // Copying the text can throw, and no exception may leave an interface method.
        return CatchOutOfMemory([&] { return Put(m_name, TextView(name)); });
    }
    HRESULT get_Size(CY* size) override { return Get(m_size, size); }
    HRESULT put_Size(CY size) override { return Put(m_size, size); }
    // Bold is a view of the weight.
    HRESULT get_Bold(VARIANT_BOOL* bold) override { return Get(ToVariantBool(m_weight >= FW_BOLD), bold); }
    // Overwrites the exact weight: a font of 900 reads as bold, but putting true makes it 700 and
    // putting false 400.
    HRESULT put_Bold(VARIANT_BOOL bold) override { return Put(m_weight, bold ? FW_BOLD : FW_NORMAL); }
    HRESULT get_Italic(VARIANT_BOOL* on) override { return Get(ToVariantBool(m_italic), on); }
    HRESULT put_Italic(VARIANT_BOOL on) override { return Put(m_italic, on); }
    HRESULT get_Underline(VARIANT_BOOL* on) override { return Get(ToVariantBool(m_underline), on); }
    HRESULT put_Underline(VARIANT_BOOL on) override { return Put(m_underline, on); }
    HRESULT get_Strikethrough(VARIANT_BOOL* on) override { return Get(ToVariantBool(m_strikethrough), on); }
    HRESULT put_Strikethrough(VARIANT_BOOL on) override { return Put(m_strikethrough, on); }
    HRESULT get_Weight(int16_t* weight) override { return Get(m_weight, weight); }
    HRESULT put_Weight(int16_t weight) override { return Put(m_weight, weight); }
    HRESULT get_Charset(int16_t* charset) override { return Get(m_charset, charset); }
    HRESULT put_Charset(int16_t charset) override { return Put(m_charset, charset); }

private:
    void* FindInterface(const IID& iid) override {
        // The base class matches only the listed interfaces, so a request for IDispatch is
        // answered with the IFontDisp part.
        return Implements::FindInterface(iid == iid_of<IDispatch> ? iid_of<IFontDisp> : iid);
    }

    ITypeInfo& m_dispatchType = StandardTypeInfo<IFontDisp>();
    ITypeInfo& m_earlyBoundType = StandardTypeInfo<IStandardFont>();

    std::u16string m_name;
    CY m_size;
    int16_t m_weight;
    int16_t m_charset;
    bool m_italic;
    bool m_underline;
    bool m_strikethrough;
};

}  // namespace

HRESULT OleCreateFontIndirect(const FONTDESC* description, const IID& iid, void** font) {
    // Cleared before the other checks, so that a failure leaves null.
    if (font) *font = nullptr;
    if (!description || !font) return E_POINTER;
    if (description->cbSizeofstruct != sizeof(FONTDESC)) return E_INVALIDARG;
    return CatchOutOfMemory(
        [&] { return MakeObject<StandardFont>(*description)->QueryInterface(iid, font); });
}

// The view is of a literal, so it stays valid.
std::u16string_view GetDefaultGuiFontFace() { return u"MS Shell Dlg"; }
