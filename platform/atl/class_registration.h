// What a class writes into the registry.
#pragma once

#include <string_view>

#include "platform/com/guid.h"
#include "platform/os/status.h"

enum class ThreadingModel { Both, Apartment };

// The program identifiers are "<product>.<name>.<version>" and "<product>.<name>".
struct ClassRegistration {
    CLSID clsid;
    std::u16string_view product;
    std::u16string_view name;
    std::u16string_view version;
    GUID typeLibrary = GUID_NULL;  // null: the class has none
    ThreadingModel threadingModel = ThreadingModel::Both;
    bool programmable = true;
};

// Each is one registry transaction. Registering replaces the key of the class identifier whole.
HRESULT RegisterClass(const ClassRegistration& registration, std::u16string_view modulePath);
HRESULT UnregisterClass(const ClassRegistration& registration);
