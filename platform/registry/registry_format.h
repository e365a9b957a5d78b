// The registry as text, in the standard export format. Internal to the platform library.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/registry/registry.h"

// A text that is not a registry file, or a tree that cannot be written as one.
struct RegistryFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The subkeys of `top` are the roots. UTF-8 is written; UTF-16 with a byte order mark is read as well.
std::string FormatRegistry(const RegistryKey& top);
RegistryKey ParseRegistry(std::string_view content);
