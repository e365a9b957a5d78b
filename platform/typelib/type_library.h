// Type libraries: the description of a module's types, and late binding through it.
//
// A module carries its type library as constant tables that tools/idlc generates from IDL. Descriptions and
// names point into those tables: nothing is released, and they stay valid while the object that gave them is
// held. The objects never change, so any thread may use them. Two requests for one type give two objects.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/automation/dispatch.h"
#include "platform/os/export.h"
#include "platform/typelib/descriptions.h"

struct FunctionRecord;
struct ITypeLib;
struct TypeLibraryTables;

struct TypeLibId {
    GUID libid;
    uint16_t major, minor;
};

// The library that describes an interface. Generated headers give it for each of their interfaces.
template <class Interface>
inline constexpr TypeLibId library_of = Interface::this_interface_is_in_no_type_library;

struct MemberName {
    std::u16string_view name;
    MEMBERID id;
};

// One type. An index, identifier or reference that leads nowhere gives TYPE_E_ELEMENTNOTFOUND, and a missing
// pointer E_INVALIDARG. An index counts the type's own members; names and identifiers reach inherited ones.
struct ITypeInfo : IUnknown {
    virtual HRESULT GetTypeAttr(const TYPEATTR** attributes) = 0;
    virtual HRESULT GetFuncDesc(uint32_t index, const FUNCDESC** function) = 0;
    virtual HRESULT GetVarDesc(uint32_t index, const VARDESC** value) = 0;

    // The name of a member followed by those of its parameters, as many as there is room for.
    virtual HRESULT GetNames(MEMBERID member, BSTR* names, uint32_t capacity, uint32_t* count) = 0;
    // Of a member, or of the type for MEMBERID_NIL. Either text may be left out by passing null.
    virtual HRESULT GetDocumentation(MEMBERID member, BSTR* name, BSTR* helpString) = 0;
    // Every member once, inherited ones included.
    virtual std::span<const MemberName> GetMemberNames() = 0;

    // The base of an interface, or the interface of a class.
    virtual HRESULT GetRefTypeOfImplType(uint32_t index, HREFTYPE* reference) = 0;
    virtual HRESULT GetImplTypeFlags(uint32_t index, int32_t* flags) = 0;
    // Reaches the types of imported libraries too, whether or not those are registered.
    virtual HRESULT GetRefTypeInfo(HREFTYPE reference, ITypeInfo** typeInfo) = 0;
    // Either answer may be left out by passing null.
    virtual HRESULT GetContainingTypeLib(ITypeLib** library, uint32_t* index) = 0;

    // The first name is a member's and the others are its parameters', all in any letter case. An unknown one
    // gets DISPID_UNKNOWN and makes the status DISP_E_UNKNOWNNAME.
    virtual HRESULT GetIDsOfNames(const OLECHAR* const* names, uint32_t count, MEMBERID* ids) = 0;

    // Calls a member of `instance`, which points to this very interface. The last three may be null.
    // *result is overwritten, never freed, and only when a get or a method succeeds.
    //   DISP_E_MEMBERNOTFOUND    no member of that identifier is of a kind that `flags` names
    //   DISP_E_BADPARAMCOUNT     too many arguments, or fewer than are required
    //   DISP_E_PARAMNOTFOUND     a put without its DISPID_PROPERTYPUT argument, or a named argument that
    //                            fits no free parameter (see *badArgument, an index into rgvarg)
    //   DISP_E_PARAMNOTOPTIONAL  a required parameter was skipped
    //   DISP_E_TYPEMISMATCH      an argument does not convert (see *badArgument); likewise DISP_E_OVERFLOW
    //   DISP_E_EXCEPTION         the member failed. Its status and the error information that it left move
    //                            to *exception; without one, that information stays with the thread.
    virtual HRESULT Invoke(void* instance, MEMBERID member, uint16_t flags, DISPPARAMS* arguments,
                           VARIANT* result, EXCEPINFO* exception, uint32_t* badArgument) = 0;

    // For a dispatch implementation that keeps the answers: the function that Invoke calls for a call of the
    // member without arguments, when there is nothing to match or convert, so that InvokeBare (calling.h) can
    // call it as Invoke would. Null where Invoke has more to do.
    virtual const FunctionRecord* GetBareFunction(MEMBERID member, uint16_t flags) = 0;
};
template <>
inline constexpr IID iid_of<ITypeInfo> = "{00020401-0000-0000-C000-000000000046}"_guid;

// A library's own types, in the order of their declaration. It fails as ITypeInfo does.
struct ITypeLib : IUnknown {
    virtual uint32_t GetTypeInfoCount() = 0;
    virtual HRESULT GetTypeInfo(uint32_t index, ITypeInfo** typeInfo) = 0;
    virtual HRESULT GetTypeInfoOfGuid(const GUID& guid, ITypeInfo** typeInfo) = 0;
    virtual HRESULT GetLibAttr(const TLIBATTR** attributes) = 0;
    // Of a type, or of the library for -1. Either text may be left out by passing null.
    virtual HRESULT GetDocumentation(int32_t index, BSTR* name, BSTR* helpString) = 0;
};
template <>
inline constexpr IID iid_of<ITypeLib> = "{00020402-0000-0000-C000-000000000046}"_guid;

// The type library that a module carries. It and its types keep the module in memory without counting as a
// load, so a module may hold its own until it is detached. TYPE_E_CANTLOADLIBRARY when the file is not a
// module or carries none, with the reason in GetLastErrorText.
PLATFORM_API HRESULT LoadTypeLib(const char16_t* path, ITypeLib** library);

// The three functions below give TYPE_E_REGISTRYACCESS when the registry cannot be read or written.

// Records the library, as carried by the module at `path`, and its automation interfaces: all or nothing.
PLATFORM_API HRESULT RegisterTypeLib(ITypeLib* library, const char16_t* path);
// Takes that back. TYPE_E_LIBNOTREGISTERED unless exactly this version and locale are registered.
PLATFORM_API HRESULT UnRegisterTypeLib(const GUID& libid, uint16_t major, uint16_t minor, LCID locale);
// Loads this version, else the highest later minor version; in this locale, else in its primary language,
// else the neutral one, else any. TYPE_E_LIBNOTREGISTERED when there is none.
PLATFORM_API HRESULT LoadRegTypeLib(const GUID& libid, uint16_t major, uint16_t minor, LCID locale,
                                    ITypeLib** library);
