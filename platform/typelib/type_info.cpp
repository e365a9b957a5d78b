#include <algorithm>
#include <vector>

#include "platform/com/implements.h"
#include "platform/os/unicode.h"
#include "platform/typelib/carried_tables.h"
#include "platform/typelib/invoke.h"
#include "platform/typelib/member_index.h"

namespace {

template <class Record, class Description>
HRESULT Describe(const Record* record, const Description** description) {
    if (!description) return E_INVALIDARG;
    *description = record ? &record->description : nullptr;
    return record ? S_OK : TYPE_E_ELEMENTNOTFOUND;
}

// The identifier of a parameter is its position. The new value of a put has no name to go by.
MEMBERID IdOfParameter(std::span<const MemberIndex::Member> accessors, std::u16string_view name) {
    for (const MemberIndex::Member& member : accessors) {
        if (!member.function) continue;
        const FUNCDESC& function = member.function->description;
        const size_t named = function.Inputs().size() - (function.invkind == INVOKE_PROPERTYPUT);
        for (size_t position = 0; position < named; ++position) {
            if (EqualsIgnoreCase(function.rgParams[position].name, name)) return MEMBERID(position);
        }
    }
    return DISPID_UNKNOWN;
}

std::vector<CComBSTR> NamesOf(const MemberIndex::Member& member) {
    std::vector<CComBSTR> names{CComBSTR(member.documentation->name)};
    if (!member.function) return names;
    for (const PARAMDESC& parameter : member.function->description.Parameters()) {
        names.emplace_back(parameter.name);
    }
    return names;
}

class TypeInfo final : public Implements<ITypeInfo> {
public:
    TypeInfo(const CarriedTables& tables, const TypeRecord& type)
        : m_tables(tables), m_type(type), m_members(tables, type) {}

    HRESULT GetTypeAttr(const TYPEATTR** attributes) override {
        if (!attributes) return E_INVALIDARG;
        *attributes = &m_type.attributes;
        return S_OK;
    }

    HRESULT GetFuncDesc(uint32_t index, const FUNCDESC** function) override {
        return Describe(RecordAt(m_type.Functions(), index), function);
    }

    HRESULT GetVarDesc(uint32_t index, const VARDESC** value) override {
        return Describe(RecordAt(m_type.Constants(), index), value);
    }

    HRESULT GetNames(MEMBERID id, BSTR* names, uint32_t capacity, uint32_t* count) override {
        if (!names || !count) return E_INVALIDARG;
        *count = 0;
        const MemberIndex::Member* member = RecordAt(m_members.WithId(id), 0);
        if (!member) return TYPE_E_ELEMENTNOTFOUND;
        return CatchOutOfMemory([&] {
            for (CComBSTR& name : NamesOf(*member)) {
                if (*count < capacity) names[(*count)++] = name.Detach();
            }
            return S_OK;
        });
    }

    HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* helpString) override {
        if (id == MEMBERID_NIL) return CopyDocumentation(&m_type.documentation, name, helpString);
        const MemberIndex::Member* member = RecordAt(m_members.WithId(id), 0);
        return CopyDocumentation(member ? member->documentation : nullptr, name, helpString);
    }

    std::span<const MemberName> GetMemberNames() override { return m_members.Names(); }

    HRESULT GetRefTypeOfImplType(uint32_t index, HREFTYPE* reference) override {
        if (!reference) return E_INVALIDARG;
        *reference = index == 0 ? m_type.implemented : kNoType;
        return *reference == kNoType ? TYPE_E_ELEMENTNOTFOUND : S_OK;
    }

    HRESULT GetImplTypeFlags(uint32_t index, int32_t* flags) override {
        if (!flags) return E_INVALIDARG;
        if (index >= m_type.attributes.cImplTypes) return TYPE_E_ELEMENTNOTFOUND;
        *flags = m_type.attributes.typekind == TKIND_COCLASS ? IMPLTYPEFLAG_FDEFAULT : 0;
        return S_OK;
    }

    HRESULT GetRefTypeInfo(HREFTYPE reference, ITypeInfo** typeInfo) override {
        return HandOut(MakeTypeInfo, m_tables, RecordAt(m_tables.types, reference), typeInfo);
    }

    HRESULT GetContainingTypeLib(ITypeLib** library, uint32_t* index) override {
        if (index) *index = uint32_t(&m_type - &m_tables.types[Library().firstType]);
        return library ? HandOut(MakeTypeLib, m_tables, &Library(), library) : S_OK;
    }

    HRESULT GetIDsOfNames(const OLECHAR* const* names, uint32_t count, MEMBERID* ids) override {
        if (!names || !ids || count == 0) return E_INVALIDARG;
        ids[0] = m_members.IdOf(TextView(names[0]));
        for (uint32_t i = 1; i < count; ++i) {
            ids[i] = IdOfParameter(m_members.WithId(ids[0]), TextView(names[i]));
        }
        return std::count(ids, ids + count, DISPID_UNKNOWN) == 0 ? S_OK : DISP_E_UNKNOWNNAME;
    }

    HRESULT Invoke(void* instance, MEMBERID id, uint16_t flags, DISPPARAMS* arguments, VARIANT* result,
                   EXCEPINFO* exception, uint32_t* badArgument) override {
        if (!instance || !arguments) return E_INVALIDARG;
        const FunctionRecord* function = m_members.FunctionFor(id, flags);
        if (!function) return DISP_E_MEMBERNOTFOUND;
        const LCID locale = Library().attributes.lcid;
        if (!function->binder) {
            // Only the object itself knows how to reach a member of a dispinterface.
            return static_cast<IDispatch*>(instance)->Invoke(id, IID_NULL, locale, flags, arguments, result,
                                                             exception, badArgument);
        }
        return InvokeFunction(*function, instance, {*arguments, m_tables.types, locale}, result, exception,
                              badArgument);
    }

    const FunctionRecord* GetBareFunction(MEMBERID id, uint16_t flags) override {
        const FunctionRecord* function = m_members.FunctionFor(id, flags);
        return function && function->binder && IsBare(*function) ? function : nullptr;
    }

private:
    const LibraryRecord& Library() const { return m_tables.libraries[m_type.library]; }

    const CarriedTables m_tables;
    const TypeRecord& m_type;
    const MemberIndex m_members;
};

}  // namespace

CComPtr<ITypeInfo> MakeTypeInfo(const CarriedTables& tables, const TypeRecord& type) {
    return MakeObject<TypeInfo>(tables, type).Get();
}
