// The host's XML documents: making one, reading one from a text or a file, and writing it back.
//
// Every node keeps its document alive. A node is a handle: two ways to one node give two objects. A document
// and its nodes are for one thread at a time.
//
// Every text and attribute value comes back from a write and a parse as it was, except that neighbouring text
// nodes become one and empty ones are gone. That includes the characters that XML 1.0 has no place for (most
// control characters, U+FFFE, U+FFFF, half a surrogate pair): they are written as character references, which
// ParseXml reads and a strict parser refuses. Only the zero character cannot be held; a text ends at it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/com/com_ptr.h"
#include "platform/host/xml_dom.h"

inline constexpr HRESULT kXmlMalformed = HRESULT_FROM_WIN32(ERROR_XML_PARSE_ERROR);
inline constexpr HRESULT kXmlFileNotFound = HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
inline constexpr HRESULT kXmlWriteFault = HRESULT_FROM_WIN32(ERROR_WRITE_FAULT);
inline constexpr HRESULT kXmlReadFault = HRESULT_FROM_WIN32(ERROR_READ_FAULT);

struct XmlParseError {
    // Where the fault begins, counted from 1, the column in characters. Both are 0 when the file could not be
    // read.
    size_t line = 0;
    size_t column = 0;
    std::string message;
};

// A document without a root element yet. Throws std::bad_alloc when memory has run out.
CComPtr<IXMLDOMDocument> CreateXmlDocument();

// Reads UTF-8, or UTF-16 behind a byte order mark. White space between tags is dropped, unless it is all that
// an element holds. Comments and processing instructions become nodes that are neither element nor text. A
// document type declaration is refused.
HRESULT ParseXml(std::string_view xml, IXMLDOMDocument** document, XmlParseError* error = nullptr);
HRESULT LoadXmlFile(const std::filesystem::path& path, IXMLDOMDocument** document,
                    XmlParseError* error = nullptr);

// Indented UTF-8 with an XML declaration. E_INVALIDARG for a document that has no root element or was not
// made by the functions above.
HRESULT WriteXml(IXMLDOMDocument* document, std::string& xml);
// Replaces the file in one step, so that a failure leaves the old one; GetLastErrorText then has the reason.
HRESULT SaveXmlFile(IXMLDOMDocument* document, const std::filesystem::path& path);
