// The kinds of property. Each is a data member that knows how its value is got, put, copied, compared, saved
// and loaded, so a class says how a property behaves by choosing its kind.
//
// What a kind provides, for accessors that pass a `Value`:
//     Get(Value*), Put(Value)   the bodies of the accessors
//     CopyTo(put, deep)         hands the value to the target's putter
//     Compare(get, equal)       reads the other object's getter and compares
//     Save(xml), Load(xml)      write and read the member itself: loading runs no putter
#pragma once

#include <atomic>
#include <type_traits>

#include "objectmodels/lib/cloneable.h"
#include "objectmodels/lib/enumxmltag.h"
#include "objectmodels/lib/xmlobjects.h"
#include "shared/lib/secrettext.h"
#include "shared/lib/variantutil.h"
#include "shared/lib/vzbstr.h"

// Where a property stands in a document, for the length of one save or load of it. The object's element is
// not copied, which would take a reference to its handle for every property.
struct PropertyElement {
    const _xml_util::XmlElement& parent;
    const OLECHAR* name;
    IUnknown* context;
};

// Stored as given and compared with ==. The base of the kinds below, which add the XML.
template <class V>
struct PlainValue {
    using Value = V;

    constexpr PlainValue(V initial = {}) : value(initial) {}

    HRESULT Get(V* out) const {
        if (!out) return E_POINTER;
        *out = value;
        return S_OK;
    }
    HRESULT Put(V given) {
        value = given;
        return S_OK;
    }
    HRESULT CopyTo(auto put, VARIANT_BOOL /*deep*/) const { return put(value); }
    HRESULT Compare(auto get, bool& equal) const {
        V other{};
        const HRESULT status = get(&other);
        equal = other == value;
        return status;
    }

    V value;
};

// A 32-bit number; a missing element loads as 0. V may be unsigned, but the text is always signed.
template <class V>
struct Number32 : PlainValue<V> {
    using PlainValue<V>::PlainValue;
    void Save(const PropertyElement& xml) const {
        _xml_util::WriteChildLong(xml.parent, xml.name, int32_t(this->value));
    }
    void Load(const PropertyElement& xml) { this->value = V(_xml_util::ReadChildLong(xml.parent, xml.name)); }
};
using Long = Number32<int32_t>;
using Colour = Number32<uint32_t>;

struct Short : PlainValue<int16_t> {
    using PlainValue::PlainValue;
    void Save(const PropertyElement& xml) const { _xml_util::WriteChildShort(xml.parent, xml.name, value); }
    void Load(const PropertyElement& xml) { value = _xml_util::ReadChildShort(xml.parent, xml.name); }
};

// Compared exactly, so two values that differ in their last bit are unequal. A missing element loads as 0.
struct Double : PlainValue<double> {
    using PlainValue::PlainValue;
    void Save(const PropertyElement& xml) const { _xml_util::WriteChildDouble(xml.parent, xml.name, value); }
    void Load(const PropertyElement& xml) { value = _xml_util::ReadChildDouble(xml.parent, xml.name); }
};

// Two elements, "<name>.Low" and "<name>.High", each a signed 32-bit number.
struct Currency : PlainValue<CY> {
    using PlainValue::PlainValue;
    void Save(const PropertyElement& xml) const;
    void Load(const PropertyElement& xml);
};

// Any 32-bit value is stored. One without a tag is saved as an empty text; a text that is no tag, or a
// missing element, leaves the value as it is unless the map has a default.
template <class Enum, const _xml_util::CEnumXmlTag& TagMap>
struct Enumerated : PlainValue<Enum> {
    using PlainValue<Enum>::PlainValue;
    void Save(const PropertyElement& xml) const {
        _xml_util::WriteChildString(xml.parent, xml.name, EnumTextOf(TagMap, this->value), xml.context);
    }
    void Load(const PropertyElement& xml) {
        this->value = Enum(_xml_util::ReadChildEnum(xml.parent, xml.name, TagMap, this->value));
    }
};

// A truth value whose getter returns the 16 bits that were put. A missing element loads as false.
struct FlagAsGiven : PlainValue<VARIANT_BOOL> {
    using PlainValue::PlainValue;
    HRESULT CopyTo(auto put, VARIANT_BOOL /*deep*/) const { return put(ToVariantBool(value)); }
    HRESULT Compare(auto get, bool& equal) const {
        VARIANT_BOOL other = VARIANT_FALSE;
        const HRESULT status = get(&other);
        equal = !other == !value;
        return status;
    }
    void Save(const PropertyElement& xml) const { _xml_util::WriteChildBool(xml.parent, xml.name, value); }
    void Load(const PropertyElement& xml) {
        value = ToVariantBool(_xml_util::ReadChildBool(xml.parent, xml.name));
    }
};

// The same, but every non-zero value is stored as VARIANT_TRUE.
struct Flag : FlagAsGiven {
    using FlagAsGiven::FlagAsGiven;
    HRESULT Put(VARIANT_BOOL given) { return FlagAsGiven::Put(ToVariantBool(given)); }
};

// A text up to its first zero character, in a holder of automation strings. Null equals the empty text.
template <class Holder>
struct Text {
    using Value = BSTR;

    HRESULT CopyTo(auto put, VARIANT_BOOL /*deep*/) const { return put(value.Get()); }
    HRESULT Compare(auto get, bool& equal) const {
        CComBSTR other;
        const HRESULT status = get(other.Out());
        equal = CVZBstr::IsEqual(value.Get(), other, false);
        return status;
    }
    void Save(const PropertyElement& xml) const {
        _xml_util::WriteChildBSTR(xml.parent, xml.name, value.Get(), xml.context);
    }

    Holder value;
};

// The getter never returns null. A getter or putter that runs out of memory says so, and a putter then keeps
// the old text.
struct String : Text<CComBSTR> {
    String(const OLECHAR* initial = nullptr) : Text{CComBSTR(initial)} {}

    HRESULT Get(BSTR* out) const { return CopyToBstr(value.View(), out); }
    HRESULT Put(const OLECHAR* given);
    void Load(const PropertyElement& xml) { value = _xml_util::ReadChildBSTR(xml.parent, xml.name); }
};

// The same, but null and the empty text are one state, which the getter hands out as null.
struct NullWhenEmptyString : Text<CVZBstr> {
    NullWhenEmptyString(const OLECHAR* initial = nullptr) : Text{CVZBstr(initial)} {}

    HRESULT Get(BSTR* out) const { return value.CopyToBSTR(out); }
    HRESULT Put(const OLECHAR* given) { return value.AssignBSTR(given); }
    void Load(const PropertyElement& xml) { value = CVZBstr(_xml_util::ReadChildBSTR(xml.parent, xml.name)); }
};

// A secret, such as a password. It is saved only scrambled, and each copy of it that the property makes is
// wiped when it is replaced or released. The getter hands out the empty text as null.
struct SecretString : Text<CSecretBstr> {
    HRESULT Get(BSTR* out) const;
    HRESULT Put(const OLECHAR* given);
    HRESULT Compare(auto get, bool& equal) const {
        CSecretBstr other;
        const HRESULT status = get(other.Out());
        equal = CVZBstr::IsEqual(value.Get(), other.Get(), false);
        return status;
    }
    void Save(const PropertyElement& xml) const {
        _xml_util::WriteChildPassword(xml.parent, xml.name, value.Get(), xml.context);
    }
    void Load(const PropertyElement& xml) {
        value.Attach(_xml_util::ReadChildPassword(xml.parent, xml.name).Detach());
    }
};

// A value of any type, held by value even when it is put by reference. A deep copy clones an object in it.
struct Variant {
    using Value = VARIANT;

    HRESULT Get(VARIANT* out) const;
    HRESULT Put(const VARIANT& given) { return VariantCopyInd(&value, &given); }
    HRESULT CopyTo(auto put, VARIANT_BOOL deep) const {
        CComVariant copy;
        const HRESULT status = CloneOrShare(deep, copy);
        return FAILED(status) ? status : put(copy);
    }
    HRESULT Compare(auto get, bool& equal) const {
        CComVariant other;
        const HRESULT status = get(other.Out());
        equal = SUCCEEDED(status) && VariantEqual(value, other);
        return status;
    }
    void Save(const PropertyElement& xml) const;
    void Load(const PropertyElement& xml);

    CComVariant value;

private:
    HRESULT CloneOrShare(VARIANT_BOOL deep, CComVariant& copy) const;
};

// A sub-object that a getter may make on first use. Getters only read, so threads that share an object may
// call them at once: the value is set atomically, and everything that only reads it, on any thread, reads it
// so. Of threads that make one at once, the first to set it wins, and the others release theirs.
template <class I>
std::atomic_ref<I*> HeldAtomically(const CComPtr<I>& held) {
    static_assert(std::is_standard_layout_v<CComPtr<I>> && sizeof(CComPtr<I>) == sizeof(I*));
    return std::atomic_ref<I*>(reinterpret_cast<I*&>(const_cast<CComPtr<I>&>(held)));
}

// A sub-object, or none. A deep copy clones it and a shallow one shares it. A missing element, or an object
// of another kind, loads as none.
template <class I>
struct Object {
    using Value = I*;

    // What is held, for a reader: a getter may be making it on another thread.
    I* Held() const { return HeldAtomically(value).load(std::memory_order_acquire); }

    HRESULT Get(I** out) const {
        if (!out) return E_POINTER;
        *out = Held();
        if (*out) (*out)->AddRef();
        return S_OK;
    }
    HRESULT Put(I* given) {
        value = given;
        return S_OK;
    }
    HRESULT CopyTo(auto put, VARIANT_BOOL deep) const {
        CComPtr<I> copy;
        const HRESULT status = CloneableUtil::CloneOrShare<I>(Held(), deep, copy);
        return FAILED(status) ? status : put(copy.Get());
    }
    HRESULT Compare(auto get, bool& equal) const {
        CComPtr<I> other;
        const HRESULT status = get(other.Out());
        equal = SUCCEEDED(status) && CloneableUtil::IsEqual<I>(Held(), other);
        return status;
    }
    void Save(const PropertyElement& xml) const {
        _xml_util::WriteChildObject(xml.parent, xml.name, QueryAs<ISPersistXml>(Held()), xml.context);
    }
    void Load(const PropertyElement& xml) {
        value.Release();
        value = QueryAs<I>(_xml_util::ReadChildObject(xml.parent, xml.name, nullptr, xml.context, iid_of<I>));
    }

    CComPtr<I> value;
};

// A sub-object made through the registry, whose file is looked at once for it.
template <class Coclass, class I>
HRESULT MakeThroughRegistry(CComPtr<I>& made) {
    const RegistryScope registry;
    return made.CoCreateInstance(Coclass::clsid);
}
template <class I>
void KeepMade(CComPtr<I>& held, CComPtr<I> made) {
    I* none = nullptr;
    if (made && HeldAtomically(held).compare_exchange_strong(none, made.Get(), std::memory_order_acq_rel))
        (void)made.Detach();
}

// The same kind, with a getter that takes a null out argument for a bad value rather than a missing one.
template <class Kind>
struct NullOutIsInvalid : Kind {
    using Kind::Kind;
    HRESULT Get(typename Kind::Value* out) const { return out ? Kind::Get(out) : E_INVALIDARG; }
};

// A sub-object that is there from the start. It is made when it is first needed, so that a put or a load,
// which replace it, leave no object made in vain; once it has been replaced by none, nothing makes another. A
// failure to make it comes from the first operation that needs it.
template <class Coclass>
struct InitialObject : Object<typename Coclass::Interface> {
    using I = typename Coclass::Interface;

    HRESULT Get(I** out) {
        if (!out) return E_POINTER;
        *out = nullptr;
        const HRESULT status = Made();
        return FAILED(status) ? status : Object<I>::Get(out);
    }
    HRESULT Put(I* given) {
        m_isPending = false;
        return Object<I>::Put(given);
    }
    HRESULT CopyTo(auto put, VARIANT_BOOL deep) {
        const HRESULT status = Made();
        return FAILED(status) ? status : Object<I>::CopyTo(put, deep);
    }
    HRESULT Compare(auto get, bool& equal) {
        const HRESULT status = Made();
        return FAILED(status) ? status : Object<I>::Compare(get, equal);
    }
    void Save(const PropertyElement& xml) {
        _xml_util::RaiseIfFailed(Made());
        Object<I>::Save(xml);
    }
    void Load(const PropertyElement& xml) {
        m_isPending = false;
        Object<I>::Load(xml);
    }

private:
    HRESULT Made() {
        if (!m_isPending.load(std::memory_order_acquire) || this->Held()) return S_OK;
        CComPtr<I> made;
        const HRESULT status = MakeThroughRegistry<Coclass>(made);
        if (FAILED(status)) return status;
        KeepMade(this->value, std::move(made));
        m_isPending.store(false, std::memory_order_release);
        return S_OK;
    }

    std::atomic<bool> m_isPending = true;
};

// How a getter that creates its sub-object behaves when something goes wrong.
struct CreationRule {
    // A null out argument gives E_POINTER either way; with this, the sub-object has been created by then.
    bool beforeArgumentTest = false;
    // With this, the out argument is null when the creation fails; without, it is left as it was.
    bool clearsResultFirst = false;
    // With a context text, a failed creation is raised from this place; without, it is only returned.
    const OLECHAR* raiseContext = nullptr;
    // Raised as above, with the name of the class being created as the context text.
    bool raiseWithClassName = false;
    const OLECHAR* sourceFile = nullptr;
    int32_t line = 0;
};
inline constexpr CreationRule kCreateAfterArgumentTest{};
inline constexpr CreationRule kCreateBeforeArgumentTest{.beforeArgumentTest = true};

// What a getter does to the sub-object that it has just created, before anything else sees it. It may raise
// (from the rule's place); then the sub-object is not kept, so that the next get makes it afresh rather than
// hand out one that was set up only in part.
struct AsCreated {
    static void Prepare(IUnknown* /*created*/, const CreationRule& /*rule*/) {}
};

// A sub-object that its getter creates, through the registry, when none is held. Comparing goes through the
// getters and so creates it on both sides; copying and saving do not.
template <class Coclass, const CreationRule& Rule = kCreateAfterArgumentTest, class Preparation = AsCreated>
struct LazyObject : Object<typename Coclass::Interface> {
    using I = typename Coclass::Interface;

    HRESULT Get(I** out) {
        if (!out && !Rule.beforeArgumentTest) return E_POINTER;
        if (out && Rule.clearsResultFirst) *out = nullptr;
        const HRESULT status = EnsureCreated();
        return FAILED(status) ? status : Object<I>::Get(out);
    }
    HRESULT Compare(auto get, bool& equal) {
        const HRESULT status = EnsureCreated();
        return FAILED(status) ? status : Object<I>::Compare(get, equal);
    }

private:
    HRESULT EnsureCreated() {
        if (this->Held()) return S_OK;
        CComPtr<I> created;
        const HRESULT status = MakeThroughRegistry<Coclass>(created);
        return MethodBoundary([&] {
            const OLECHAR* const context = Rule.raiseWithClassName ? Coclass::name.data() : Rule.raiseContext;
            if (context) CheckHResult(Rule.sourceFile, Rule.line, status, context);
            if (SUCCEEDED(status)) Preparation::Prepare(created.Get(), Rule);
            KeepMade(this->value, std::move(created));
            return status;
        });
    }
};
