// What type information says about a library, a type and a member.
#pragma once

#include <cstdint>
#include <span>

#include "platform/automation/dispatch.h"

using MEMBERID = DISPID;
// In place of a member: the type itself.
inline constexpr MEMBERID MEMBERID_NIL = DISPID_UNKNOWN;

// How one type refers to another; ITypeInfo::GetRefTypeInfo follows it.
using HREFTYPE = uint32_t;
inline constexpr HREFTYPE kNoType = UINT32_MAX;

struct TLIBATTR {
    GUID guid;
    LCID lcid;
    uint16_t wMajorVerNum;
    uint16_t wMinorVerNum;
};

// The type of a value. `vt` is its type in a VARIANT (VT_I4 for an enumeration, VT_DISPATCH or VT_UNKNOWN for
// an interface), and `hreftype` the enumeration, alias or interface that it is declared as, if any.
struct TYPEDESC {
    VARTYPE vt;
    HREFTYPE hreftype;
};

// TKIND_DISPATCH is a dual interface (with TYPEFLAG_FDUAL) or a dispinterface (without).
enum TYPEKIND { TKIND_ENUM = 0, TKIND_INTERFACE = 3, TKIND_DISPATCH = 4, TKIND_COCLASS = 5, TKIND_ALIAS = 6 };

inline constexpr uint16_t TYPEFLAG_FCANCREATE = 0x2, TYPEFLAG_FHIDDEN = 0x10, TYPEFLAG_FDUAL = 0x40,
                          TYPEFLAG_FOLEAUTOMATION = 0x100;

struct TYPEATTR {
    GUID guid;
    TYPEKIND typekind;
    uint16_t wTypeFlags;
    uint16_t cFuncs;      // without the inherited ones
    uint16_t cVars;       // the values of an enumeration
    uint16_t cImplTypes;  // 1 for an interface with a base, and for a class
    uint16_t cbSizeVft;   // the bytes that all slots of an interface take
    TYPEDESC tdescAlias;  // what an alias stands for
};

inline constexpr uint16_t PARAMFLAG_FIN = 0x1, PARAMFLAG_FOUT = 0x2, PARAMFLAG_FRETVAL = 0x8,
                          PARAMFLAG_FOPT = 0x10, PARAMFLAG_FHASDEFAULT = 0x20;

struct PARAMDESC {
    const OLECHAR* name;
    TYPEDESC tdesc;  // for the result, the type that it points to
    uint16_t wParamFlags;
    const VARIANT* pvarDefault;  // null unless the parameter is optional
};

enum INVOKEKIND : uint16_t {
    INVOKE_FUNC = DISPATCH_METHOD,
    INVOKE_PROPERTYGET = DISPATCH_PROPERTYGET,
    INVOKE_PROPERTYPUT = DISPATCH_PROPERTYPUT,
};

inline constexpr uint16_t FUNCFLAG_FRESTRICTED = 0x1, FUNCFLAG_FHIDDEN = 0x40;

// A function as it is declared: it returns a status, and its result, if any, is its last parameter.
struct FUNCDESC {
    MEMBERID memid;
    INVOKEKIND invkind;
    uint16_t wFuncFlags;
    uint16_t oVft;  // the offset of its slot in bytes; 0 in a dispinterface
    uint16_t cParams;
    const PARAMDESC* rgParams;

    constexpr std::span<const PARAMDESC> Parameters() const { return {rgParams, cParams}; }

    // The parameters that a late-bound caller supplies: all but the result.
    constexpr std::span<const PARAMDESC> Inputs() const {
        const bool hasResult = cParams > 0 && (rgParams[cParams - 1].wParamFlags & PARAMFLAG_FRETVAL);
        return {rgParams, size_t(cParams - hasResult)};
    }
};

// A value of an enumeration.
struct VARDESC {
    MEMBERID memid;
    int32_t value;
};

inline constexpr int32_t IMPLTYPEFLAG_FDEFAULT = 0x1;
