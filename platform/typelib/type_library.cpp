#include "platform/typelib/type_library.h"

#include <algorithm>

#include "platform/com/implements.h"
#include "platform/os/last_error.h"
#include "platform/typelib/carried_tables.h"

namespace {

std::span<const TypeRecord> TypesOf(const TypeLibraryTables& tables, const LibraryRecord& library) {
    return tables.types.subspan(library.firstType, library.typeCount);
}

class TypeLib final : public Implements<ITypeLib> {
public:
    TypeLib(const CarriedTables& tables, const LibraryRecord& library)
        : m_tables(tables), m_library(library) {}

    uint32_t GetTypeInfoCount() override { return m_library.typeCount; }

    HRESULT GetTypeInfo(uint32_t index, ITypeInfo** typeInfo) override {
        return HandOut(MakeTypeInfo, m_tables, TypeAt(index), typeInfo);
    }

    HRESULT GetTypeInfoOfGuid(const GUID& guid, ITypeInfo** typeInfo) override {
        return HandOut(MakeTypeInfo, m_tables, FindType(m_tables, m_library, guid), typeInfo);
    }

    HRESULT GetLibAttr(const TLIBATTR** attributes) override {
        if (!attributes) return E_INVALIDARG;
        *attributes = &m_library.attributes;
        return S_OK;
    }

    HRESULT GetDocumentation(int32_t index, BSTR* name, BSTR* helpString) override {
        if (index == -1) return CopyDocumentation(&m_library.documentation, name, helpString);
        const TypeRecord* type = TypeAt(uint32_t(index));
        return CopyDocumentation(type ? &type->documentation : nullptr, name, helpString);
    }

private:
    const TypeRecord* TypeAt(uint32_t index) const { return RecordAt(TypesOf(m_tables, m_library), index); }

    const CarriedTables m_tables;
    const LibraryRecord& m_library;
};

}  // namespace

CComPtr<ITypeLib> MakeTypeLib(const CarriedTables& tables, const LibraryRecord& library) {
    return MakeObject<TypeLib>(tables, library).Get();
}

const TypeRecord* FindType(const TypeLibraryTables& tables, const LibraryRecord& library, const GUID& guid) {
    const auto types = TypesOf(tables, library);
    const auto found = std::ranges::find(types, guid, [](auto& type) { return type.attributes.guid; });
    return found == types.end() ? nullptr : &*found;
}

HRESULT CopyDocumentation(const Documentation* documentation, BSTR* name, BSTR* helpString) {
    if (name) *name = nullptr;
    if (helpString) *helpString = nullptr;
    if (!documentation) return TYPE_E_ELEMENTNOTFOUND;
    return CatchOutOfMemory([&] {
        CComBSTR nameCopy(name ? documentation->name : nullptr);
        if (helpString) *helpString = CComBSTR(documentation->helpString).Detach();
        if (name) *name = nameCopy.Detach();
        return S_OK;
    });
}

HRESULT LoadTypeLib(const char16_t* path, ITypeLib** library) {
    if (!library) return E_INVALIDARG;
    *library = nullptr;
    if (!path) return E_INVALIDARG;

    const std::shared_ptr<ModuleHandle> module = MapLibraryResources(path);
    if (!module) return TYPE_E_CANTLOADLIBRARY;
    auto* getTables = GetExport<const TypeLibraryTables*()>(module.get(), "GetModuleTypeLibrary");
    if (!getTables) {
        SetLastErrorText("the module carries no type library");
        return TYPE_E_CANTLOADLIBRARY;
    }
    const CarriedTables tables{*getTables(), module};
    return HandOut(MakeTypeLib, tables, &tables.libraries.back(), library);
}
