#include "platform/os/system_message.h"

namespace {

constexpr LANGID kEnglish = 0x09;

constexpr struct {
    HRESULT status;
    std::u16string_view text;
} kMessages[] = {
    {HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), u"The file does not exist.\r\n"},
    {HRESULT_FROM_WIN32(ERROR_WRITE_FAULT), u"The file cannot be written.\r\n"},
    {HRESULT_FROM_WIN32(ERROR_READ_FAULT), u"The file cannot be read.\r\n"},
    {HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND), u"The module does not exist.\r\n"},
    {HRESULT_FROM_WIN32(ERROR_STACK_OVERFLOW), u"The nesting is too deep or has no end.\r\n"},
    {HRESULT_FROM_WIN32(ERROR_XML_PARSE_ERROR), u"The text is not well-formed XML.\r\n"},
    {E_NOTIMPL, u"The operation is not available.\r\n"},
    {E_NOINTERFACE, u"The object does not have the interface.\r\n"},
    {E_POINTER, u"A required pointer is null.\r\n"},
    {E_FAIL, u"The operation failed.\r\n"},
    {E_UNEXPECTED, u"Something unexpected happened.\r\n"},
    {E_OUTOFMEMORY, u"Memory has run out.\r\n"},
    {E_INVALIDARG, u"An argument is not valid.\r\n"},
    {CLASS_E_NOAGGREGATION, u"The class cannot be aggregated this way.\r\n"},
    {CLASS_E_CLASSNOTAVAILABLE, u"The class is not served here.\r\n"},
    {REGDB_E_READREGDB, u"The registry cannot be read.\r\n"},
    {REGDB_E_WRITEREGDB, u"The registry cannot be written.\r\n"},
    {REGDB_E_CLASSNOTREG, u"The class is not registered.\r\n"},
    {CO_E_CLASSSTRING, u"No class has this name.\r\n"},
    {CO_E_DLLNOTFOUND, u"The module of the class cannot be loaded.\r\n"},
    {CO_E_ERRORINDLL, u"The module of the class lacks an entry point.\r\n"},
    {RPC_E_CALL_COMPLETE, u"No call is under way on the thread.\r\n"},
    {DISP_E_UNKNOWNINTERFACE, u"The interface of the call is not known.\r\n"},
    {DISP_E_MEMBERNOTFOUND, u"The object has no such member.\r\n"},
    {DISP_E_PARAMNOTFOUND, u"The member has no such parameter.\r\n"},
    {DISP_E_TYPEMISMATCH, u"The value is not of the required type.\r\n"},
    {DISP_E_UNKNOWNNAME, u"The name is not known.\r\n"},
    {DISP_E_NONAMEDARGS, u"The member takes no named arguments.\r\n"},
    {DISP_E_BADVARTYPE, u"The type of the value is not valid.\r\n"},
    {DISP_E_EXCEPTION, u"The member failed.\r\n"},
    {DISP_E_OVERFLOW, u"The value is out of range.\r\n"},
    {DISP_E_BADINDEX, u"There is no item at this index.\r\n"},
    {DISP_E_BADPARAMCOUNT, u"The number of arguments is wrong.\r\n"},
    {DISP_E_PARAMNOTOPTIONAL, u"A required argument is missing.\r\n"},
    {TYPE_E_REGISTRYACCESS, u"The type library cannot be entered in the registry.\r\n"},
    {TYPE_E_LIBNOTREGISTERED, u"The type library is not registered.\r\n"},
    {TYPE_E_ELEMENTNOTFOUND, u"There is no such element.\r\n"},
    {TYPE_E_CANTLOADLIBRARY, u"The type library cannot be loaded.\r\n"},
};

}  // namespace

std::u16string_view GetSystemMessage(HRESULT status, LANGID language) {
    if (language != LANG_USER_DEFAULT && PRIMARYLANGID(language) != kEnglish) return {};
    for (const auto& message : kMessages) {
        if (message.status == status) return message.text;
    }
    return {};
}
