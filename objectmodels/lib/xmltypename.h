// Type names: what a class is called in XML and by scripts.
#pragma once

#include <string>

#include "platform/com/guid.h"
#include "platform/os/status.h"

// A class is registered as "TarvelReports.Border.2", and its type name is "TarvelReports.Border".
inline constexpr std::u16string_view kProductName = u"TarvelReports";
inline constexpr std::u16string_view kClassVersion = u"2";

namespace _xml_util {

// The first two non-empty parts of the program identifier that the registry holds for the class.
HRESULT GetXmlTypeName(const CLSID& clsid, std::u16string& name);

}  // namespace _xml_util

// Each class has one as a static object, so the registry is asked when the library is loaded and never again.
// The name is empty when the class was not registered then.
class CXmlTypeName {
public:
    explicit CXmlTypeName(const CLSID& clsid) { _xml_util::GetXmlTypeName(clsid, m_name); }

    std::u16string_view View() const { return m_name; }

private:
    std::u16string m_name;
};
