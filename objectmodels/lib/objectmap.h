// Rows of an object map, for the classes of this product.
#pragma once

#include "objectmodels/lib/classinfo.h"
#include "objectmodels/lib/xmltypename.h"
#include "platform/atl/module.h"
#include "platform/typelib/type_library.h"

// Where the registration of a class departs from the usual one.
struct RegistrationOptions {
    ThreadingModel threadingModel = ThreadingModel::Both;
    bool programmable = true;
    GUID typeLibrary = GUID_NULL;  // null: the library of the class's interface
};

// A class that is registered but has no code yet: its factory answers CLASS_E_CLASSNOTAVAILABLE.
template <class T>
constexpr ObjectMapEntry UnavailableClassRow(RegistrationOptions options = {}) {
    using Coclass = typename ClassInfo<T>::Coclass;
    const GUID typeLibrary =
        options.typeLibrary != GUID_NULL ? options.typeLibrary : library_of<InterfaceOf<T>>.libid;
    return {{Coclass::clsid, kProductName, Coclass::name, kClassVersion, typeLibrary, options.threadingModel,
             options.programmable}};
}

template <class T>
constexpr ObjectMapEntry ClassRow(RegistrationOptions options = {}) {
    return {UnavailableClassRow<T>(options).registration, CreateInstanceOf<T>};
}
