// The constant tables that a type library is made of. tools/idlc writes them, and only platform/ reads them.
#pragma once

#include <cstdint>
#include <span>

#include "platform/typelib/descriptions.h"

inline constexpr uint16_t kSlotSize = sizeof(void*);
inline constexpr size_t kMaxParameters = 16;

// Calls one member of `instance`. values[i] points to the value of parameter i, already of the right type.
using Binder = HRESULT (*)(void* instance, const void* const* values);

struct Documentation {
    const OLECHAR* name;
    const OLECHAR* helpString;
};

struct FunctionRecord {
    FUNCDESC description;
    Documentation documentation;
    Binder binder;  // null in a dispinterface, whose members have no slots
};

struct ConstantRecord {
    VARDESC description;
    Documentation documentation;
};

struct TypeRecord {
    TYPEATTR attributes;
    Documentation documentation;
    uint32_t library;      // an index into the libraries
    HREFTYPE implemented;  // the base of an interface, or the interface of a class
    const FunctionRecord* functions;
    const ConstantRecord* constants;

    std::span<const FunctionRecord> Functions() const { return {functions, attributes.cFuncs}; }
    std::span<const ConstantRecord> Constants() const { return {constants, attributes.cVars}; }
};

struct LibraryRecord {
    TLIBATTR attributes;
    Documentation documentation;
    HREFTYPE firstType;
    uint32_t typeCount;
};

// A library together with all that it imports, so that no reference leads outside. The library itself is the
// last of `libraries`, and an HREFTYPE is an index into `types`.
struct TypeLibraryTables {
    std::span<const LibraryRecord> libraries;
    std::span<const TypeRecord> types;
};

// The default value of a parameter.
constexpr VARIANT IntegerVariant(VARTYPE type, int64_t value) {
    VARIANT variant{};
    variant.vt = type;
    switch (type) {
        case VT_UI1: variant.bVal = uint8_t(value); break;
        case VT_I2: variant.iVal = int16_t(value); break;
        case VT_BOOL: variant.boolVal = VARIANT_BOOL(value); break;
        case VT_UI4: variant.ulVal = uint32_t(value); break;
        default: variant.lVal = int32_t(value); break;
    }
    return variant;
}
