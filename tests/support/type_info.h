// Reading type information in one expression each. A request that fails also fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/os/unicode.h"
#include "platform/typelib/type_library.h"

// The expectations here and below record a failure without ending the test.
inline CComPtr<ITypeLib> LibraryOfModule(const char* path) {
    CComPtr<ITypeLib> library;
    EXPECT_EQ(LoadTypeLib(ToUtf16(path).c_str(), library.Out()), S_OK);
    return library;
}

inline CComPtr<ITypeInfo> TypeOfGuid(ITypeLib* library, const GUID& guid) {
    CComPtr<ITypeInfo> type;
    EXPECT_EQ(library->GetTypeInfoOfGuid(guid, type.Out()), S_OK);
    return type;
}

// Returns a copy of the structure; pointers inside it still refer to data that the copy does not
// own.
inline TYPEATTR AttributesOf(ITypeInfo* type) {
    const TYPEATTR* attributes = nullptr;
    EXPECT_EQ(type->GetTypeAttr(&attributes), S_OK);
    return *attributes;
}

// Without a member, MEMBERID_NIL asks for the name of the type itself.
inline std::string NameOf(ITypeInfo* type, MEMBERID member = MEMBERID_NIL) {
    CComBSTR name;
    EXPECT_EQ(type->GetDocumentation(member, name.Out(), nullptr), S_OK);
    return ToUtf8(name.View());
}

inline std::vector<FUNCDESC> FunctionsOf(ITypeInfo* type) {
    std::vector<FUNCDESC> functions;
    // The size of the vector is also the next index, so the loop runs until the first index that
    // is refused.
    for (const FUNCDESC* function; type->GetFuncDesc(uint32_t(functions.size()), &function) == S_OK;) {
        functions.push_back(*function);
    }
    // Tells the real end of the list from a request that failed early: if the type declares 5
    // functions and index 3 is refused, 3 is compared with 5 and the test fails.
    EXPECT_EQ(functions.size(), AttributesOf(type).cFuncs);
    return functions;
}

inline CComPtr<ITypeInfo> ReferredType(ITypeInfo* type, HREFTYPE reference) {
    CComPtr<ITypeInfo> referred;
    EXPECT_EQ(type->GetRefTypeInfo(reference, referred.Out()), S_OK);
    return referred;
}

// The base of an interface, or the interface of a class.
inline CComPtr<ITypeInfo> ImplementedType(ITypeInfo* type) {
    // Only the implemented type at index 0 is followed; a class with several interfaces gives its
    // first.
    HREFTYPE reference = kNoType;
    EXPECT_EQ(type->GetRefTypeOfImplType(0, &reference), S_OK);
    return ReferredType(type, reference);
}

inline GUID LibraryIdOf(ITypeInfo* type) {
    CComPtr<ITypeLib> library;
    const TLIBATTR* attributes = nullptr;
    // The index of the type within the library is not wanted, hence the null.
    EXPECT_EQ(type->GetContainingTypeLib(library.Out(), nullptr), S_OK);
    EXPECT_EQ(library->GetLibAttr(&attributes), S_OK);
    // The identifier is copied into the result before `library` lets go of its reference, so the
    // attributes are still there to read.
    return attributes->guid;
}
