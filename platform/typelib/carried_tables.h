// How the platform makes ITypeLib and ITypeInfo objects over a module's tables.
#pragma once

#include <memory>

#include "platform/com/com_ptr.h"
#include "platform/os/library.h"
#include "platform/typelib/tables.h"
#include "platform/typelib/type_library.h"

// Tables, and a hold on the module that they lie in. The platform's own tables need none.
struct CarriedTables : TypeLibraryTables {
    std::shared_ptr<ModuleHandle> module;
};

// Both throw std::bad_alloc when memory has run out.
CComPtr<ITypeLib> MakeTypeLib(const CarriedTables& tables, const LibraryRecord& library);
CComPtr<ITypeInfo> MakeTypeInfo(const CarriedTables& tables, const TypeRecord& type);

// Null when the library has no such type.
const TypeRecord* FindType(const TypeLibraryTables& tables, const LibraryRecord& library, const GUID& guid);

// Hands out the texts that are asked for: all of them, or none. Null stands for what was not found.
HRESULT CopyDocumentation(const Documentation* documentation, BSTR* name, BSTR* helpString);

// Hands out what `make` gives for a record; a null record is one that was not found.
template <class Interface, class Record>
HRESULT HandOut(CComPtr<Interface> (*make)(const CarriedTables&, const Record&), const CarriedTables& tables,
                const Record* record, Interface** object) {
    if (!object) return E_INVALIDARG;
    *object = nullptr;
    if (!record) return TYPE_E_ELEMENTNOTFOUND;
    return CatchOutOfMemory([&] { return make(tables, *record).CopyTo(object); });
}

// Null beyond the end.
template <class Record>
const Record* RecordAt(std::span<const Record> records, size_t index) {
    return index < records.size() ? &records[index] : nullptr;
}
