// The module that serves the rich error object.

#include "platform/atl/module.h"
#include "platform/atl/object.h"
#include "platform/automation/error_info_impl.h"
#include "siblings/errorinfo/extended_error_info.h"

namespace {

// Keeps one error's status, source, description, source file, line and inner error, and registers
// the class that holds them. The source and description go through the shared error base, so what
// is set through one interface is read through the others; the rest lives in the class's own
// members. A creation request reaches the class through the object map, which the module object is
// built from.
struct ErrorInterfaces : IExtendedErrorInfo, IErrorInfo, ICreateErrorInfo {};

class CExtendedErrorInfo : public CComObjectRootEx, public ErrorInfoImpl<ErrorInterfaces> {
public:
    using Interfaces = InterfaceMap<IExtendedErrorInfo, IDispatch, IErrorInfo, ICreateErrorInfo, IMarshal>;

    // The class has no type library, and so no late binding.
    HRESULT GetTypeInfoCount(uint32_t* count) override { return ReadValue(0u, count); }
    // With a type info count of 0 there is nothing to hand out, so this and the two late binding
    // calls below refuse.
    HRESULT GetTypeInfo(uint32_t, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(const IID&, const OLECHAR* const*, uint32_t, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT Invoke(DISPID, const IID&, LCID, uint16_t, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                   uint32_t*) override {
        return E_NOTIMPL;
    }

    HRESULT get_Status(HRESULT* status) override { return ReadValue(m_status, status); }
    HRESULT put_Status(HRESULT status) override { return WriteValue(m_status, status); }
    // The two reserved methods hold their places in the interface's method table; without them
    // every later method would move to another slot.
    HRESULT Reserved9() override { return E_NOTIMPL; }
    HRESULT Reserved10() override { return E_NOTIMPL; }
    HRESULT get_Source(BSTR* source) override { return GetSource(source); }
    HRESULT put_Source(BSTR source) override { return SetSource(source); }
    HRESULT get_Description(BSTR* description) override { return GetDescription(description); }
    HRESULT put_Description(BSTR description) override { return SetDescription(description); }
    HRESULT get_SourceFile(BSTR* sourceFile) override { return ReadText(m_sourceFile, sourceFile); }
    HRESULT put_SourceFile(BSTR sourceFile) override { return WriteText(m_sourceFile, sourceFile); }
    HRESULT get_Line(int32_t* line) override { return ReadValue(m_line, line); }
    HRESULT put_Line(int32_t line) override { return WriteValue(m_line, line); }
    HRESULT get_InnerError(IExtendedErrorInfo** inner) override { return m_inner.CopyTo(inner); }
    // The temporary pointer takes a reference of its own, so the inner error lives as long as this
    // object refers to it. Null clears it.
    HRESULT put_InnerError(IExtendedErrorInfo* inner) override { return WriteValue(m_inner, CComPtr(inner)); }

private:
    HRESULT m_status = S_OK;
    CComBSTR m_sourceFile;
    int32_t m_line = 0;
    CComPtr<IExtendedErrorInfo> m_inner;
};

ObjectMapEntry objectMap[] = {
    {.registration =
         {
             .clsid = CLSID_ExtendedErrorInfo,
             .product = u"TarvelReports",
             .name = u"ExtendedErrorInfo",
             .version = u"2",
             .programmable = false,
         },
     .createInstance = CComObject<CExtendedErrorInfo>::CreateInstance},
};

// Built from the map above, so it stays below it.
CComModule moduleObject(objectMap);

}  // namespace

CComModule& ThisModule() { return moduleObject; }
