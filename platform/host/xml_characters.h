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
// The same into room that is used again and again: only the result is the stored form, and a zero follows it.
std::string_view StoreInto(std::u16string_view text, std::string& room);
HRESULT StoredToBstr(std::string_view stored, BSTR* out);

bool IsXmlName(std::string_view stored);
// StoreInto and IsXmlName at once, for a name that is to be stored: empty when it is none.
std::string_view StoreNameInto(std::u16string_view name, std::string& room);

// Whether the stored form of `text` is `stored`, without making it.
bool IsStoredForm(std::string_view stored, std::u16string_view text);

}  // namespace hostkit
