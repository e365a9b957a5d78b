// The characters of a document, between the UTF-16 of the interfaces and the "stored" form that the tree
// holds: UTF-8 in which half a surrogate pair is encoded like any other character, so that no text is changed
// on its way through.
#pragma once

#include <string>
#include <string_view>

#include "platform/automation/bstr.h"
#include "platform/os/code_points.h"

namespace hostkit {

// Replaces the content of `stored`, whose memory is used again.
void Store(std::u16string_view text, std::string& stored);
HRESULT StoredToBstr(std::string_view stored, BSTR* out);

bool IsXmlName(std::string_view stored);
// Store and IsXmlName at once, for a name that is to be stored: false when it is none.
bool StoreName(std::u16string_view name, std::string& stored);

// Whether the stored form of `text` is `stored`, without making it.
bool IsStoredForm(std::string_view stored, std::u16string_view text);

}  // namespace hostkit
