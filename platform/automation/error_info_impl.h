// The values of an error object and their accessors, for every class that is one.
#pragma once

#include "platform/automation/error_info.h"

// `Base` derives from IErrorInfo and ICreateErrorInfo. A text that was never set reads as null.
template <class Base>
class ErrorInfoImpl : public Base {
public:
    HRESULT GetGUID(GUID* iid) override { return ReadValue(m_iid, iid); }
    HRESULT GetSource(BSTR* source) override { return ReadText(m_source, source); }
    HRESULT GetDescription(BSTR* description) override { return ReadText(m_description, description); }
    HRESULT GetHelpFile(BSTR* helpFile) override { return ReadText(m_helpFile, helpFile); }
    HRESULT GetHelpContext(uint32_t* helpContext) override { return ReadValue(m_helpContext, helpContext); }

    HRESULT SetGUID(const GUID& iid) override { return WriteValue(m_iid, iid); }
    HRESULT SetSource(const OLECHAR* source) override { return WriteText(m_source, source); }
    HRESULT SetDescription(const OLECHAR* description) override {
        return WriteText(m_description, description);
    }
    HRESULT SetHelpFile(const OLECHAR* helpFile) override { return WriteText(m_helpFile, helpFile); }
    HRESULT SetHelpContext(uint32_t helpContext) override { return WriteValue(m_helpContext, helpContext); }

protected:
    template <class Value>
    static HRESULT ReadValue(const Value& member, Value* out) {
        return out ? WriteValue(*out, member) : E_POINTER;
    }

    template <class Value>
    static HRESULT WriteValue(Value& member, const Value& value) {
        member = value;
        return S_OK;
    }

    static HRESULT ReadText(const CComBSTR& member, BSTR* out) {
        return member ? CopyToBstr(member.View(), out) : ReadValue<BSTR>(nullptr, out);
    }

    static HRESULT WriteText(CComBSTR& member, const OLECHAR* text) {
        return CatchOutOfMemory([&] { return WriteValue(member, CComBSTR(text)); });
    }

private:
    GUID m_iid{};
    CComBSTR m_source;
    CComBSTR m_description;
    CComBSTR m_helpFile;
    uint32_t m_helpContext = 0;
};
