// The ten typed condition-formula collections: maps from a format's own enumeration to formulas. They differ
// only in their identity and in the tag map of their keys.

#include <map>

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/classassembly.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/xmlobjects.h"
#include "objectmodels/lib/xmlserializablemap.h"

using namespace _xml_util;

// Any 32-bit value is a key, and an entry may hold no formula.
using FormulaMap = std::map<int32_t, CComPtr<IQORConditionFormula>>;

// The enumeration that a typed interface takes as its key.
template <class Itf, class Key>
Key KeyOf(HRESULT (Itf::*)(Key));

template <class Itf, class Key = decltype(KeyOf(&Itf::RemoveFormula))>
class IQORConditionFormulasImpl : public ReservedMembers<IDispatchImpl<Itf>, ReservedStub> {
public:
    HRESULT get_Count(int32_t* count) override {
        if (!count) return E_POINTER;
        *count = int32_t(m_formulas.size());
        return S_OK;
    }

    HRESULT get_InternalItem(int32_t id, IQORConditionFormula** formula) override {
        if (!formula) return E_POINTER;
        *formula = nullptr;
        const auto entry = m_formulas.find(id);
        return entry == m_formulas.end() ? S_FALSE : entry->second.CopyTo(formula);
    }

    HRESULT put_InternalItem(int32_t id, IQORConditionFormula* formula) override {
        return CatchOutOfMemory([&] {
            m_formulas[id] = formula;
            return S_OK;
        });
    }

    HRESULT RemoveInternalItem(int32_t id) override {
        m_formulas.erase(id);
        return S_OK;
    }

    HRESULT RemoveAll() override {
        m_formulas.clear();
        return S_OK;
    }

    // Asking for a formula makes the collection hold one.
    HRESULT get_Formula(Key id, IQORConditionFormula** formula) override {
        HRESULT status = get_InternalItem(id, formula);
        if (FAILED(status) || *formula) return status;

        CComPtr<IQORConditionFormula> created;
        status = created.CoCreateInstance(coclass::ConditionFormula::clsid);
        if (SUCCEEDED(status)) status = put_InternalItem(id, created);
        return FAILED(status) ? status : created.CopyTo(formula);
    }

    HRESULT put_Formula(Key id, IQORConditionFormula* formula) override {
        return put_InternalItem(id, formula);
    }
    HRESULT RemoveFormula(Key id) override { return RemoveInternalItem(id); }

protected:
    FormulaMap m_formulas;
};

namespace {

void PassOnFailure(HRESULT status, IQORConditionFormulas& target, int32_t line) {
    if (FAILED(status)) {
        RaiseWithLocation(u"conditionformulas", line,
                          MakeComError(status, iid_of<IQORConditionFormulas>, &target));
    }
}

// Deep or shallow, the target gets the very same formula objects.
void CopyFormulas(const FormulaMap& formulas, IQORConditionFormulas& target) {
    PassOnFailure(target.RemoveAll(), target, __LINE__);
    for (const auto& [id, formula] : formulas)
        PassOnFailure(target.put_InternalItem(id, formula), target, __LINE__);
}

HRESULT CompareFormulas(const FormulaMap& formulas, IQORConditionFormulas& other, bool& equal) {
    int32_t count = 0;
    if (const HRESULT status = other.get_Count(&count); FAILED(status)) return status;
    equal = count == std::ssize(formulas);
    for (auto entry = formulas.begin(); equal && entry != formulas.end(); ++entry) {
        CComPtr<IQORConditionFormula> otherFormula;
        const HRESULT status = other.get_InternalItem(entry->first, otherFormula.Out());
        if (FAILED(status)) return status;
        // S_FALSE: the other has no such key, which is not the same as an entry without a formula.
        equal =
            status != S_FALSE && CloneableUtil::IsEqual<IQORConditionFormula>(entry->second, otherFormula);
    }
    return S_OK;
}

}  // namespace

// The other collection of a copy or compare may be of any of the ten classes.
template <class T, const CEnumXmlTag& KeyTags>
class TypedFormulas : public ClassAssembly<T, IQORConditionFormulasImpl<InterfaceOf<T>>> {
    HRESULT CopyOnto(IQORConditionFormulas& target, VARIANT_BOOL /*deep*/) override {
        CopyFormulas(this->m_formulas, target);
        return S_OK;
    }

    HRESULT CompareWith(IQORConditionFormulas& other, bool& equal) override {
        return CompareFormulas(this->m_formulas, other, equal);
    }

    void XmlSerialize(IXMLDOMElement* element, bool load, IUnknown* context) override {
        CXmlSerializableMap<FormulaMap, CEnumTypeSerializer<KeyTags>,
                            CAtlComPointerSerializer<IQORConditionFormula>>
            entries(this->m_formulas, u"ID", u"Value");
        SerializeCollection(element, load, u"Formula", entries, context);
    }
};

#define VZ_TYPED_FORMULAS(T, KeyTags)              \
    class T : public TypedFormulas<T, KeyTags> {}; \
    VZ_DEFINE_CLASS(T)

VZ_TYPED_FORMULAS(CBooleanFieldFormatConditionFormulas, CBooleanFieldFormatFormulaTypeEnumTagMap)
VZ_TYPED_FORMULAS(CBorderConditionFormulas, CBorderFormulaTypeEnumTagMap)
VZ_TYPED_FORMULAS(CCommonFieldFormatConditionFormulas, CCommonFieldFormatFormulaTypeEnumTagMap)
VZ_TYPED_FORMULAS(CDateFieldFormatConditionFormulas, CDateFieldFormatFormulaTypeEnumTagMap)
VZ_TYPED_FORMULAS(CDateTimeFieldFormatConditionFormulas, CDateTimeFieldFormatFormulaTypeEnumTagMap)
VZ_TYPED_FORMULAS(CFontColorConditionFormulas, CFontColorFormulaTypeEnumTagMap)
VZ_TYPED_FORMULAS(CNumericFieldFormatConditionFormulas, CNumericFieldFormatFormulaTypeEnumTagMap)
VZ_TYPED_FORMULAS(CObjectFormatConditionFormulas, CObjectFormatFormulaTypeEnumTagMap)
VZ_TYPED_FORMULAS(CSectionAreaFormatConditionFormulas, CSectionAreaFormatFormulaTypeEnumTagMap)
VZ_TYPED_FORMULAS(CTimeFieldFormatConditionFormulas, CTimeFieldFormatFormulaTypeEnumTagMap)
