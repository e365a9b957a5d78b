// Status codes: 32 bits, negative on failure.
#pragma once

#include <cstdint>
#include <exception>

using HRESULT = int32_t;

constexpr bool SUCCEEDED(HRESULT status) { return status >= 0; }
constexpr bool FAILED(HRESULT status) { return status < 0; }

// The status of an operating-system error number.
constexpr HRESULT HRESULT_FROM_WIN32(uint16_t error) { return error == 0 ? 0 : HRESULT(0x80070000u | error); }

inline constexpr uint16_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr uint16_t ERROR_OUTOFMEMORY = 14;
inline constexpr uint16_t ERROR_WRITE_FAULT = 29;
inline constexpr uint16_t ERROR_READ_FAULT = 30;
inline constexpr uint16_t ERROR_MOD_NOT_FOUND = 126;
inline constexpr uint16_t ERROR_STACK_OVERFLOW = 1001;
inline constexpr uint16_t ERROR_DLL_INIT_FAILED = 1114;
inline constexpr uint16_t ERROR_XML_PARSE_ERROR = 1465;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;

inline constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002);
inline constexpr HRESULT E_POINTER = HRESULT(0x80004003);
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = HRESULT(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057);

inline constexpr HRESULT CLASS_E_NOAGGREGATION = HRESULT(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111);
inline constexpr HRESULT REGDB_E_READREGDB = HRESULT(0x80040150);
inline constexpr HRESULT REGDB_E_WRITEREGDB = HRESULT(0x80040151);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = HRESULT(0x80040154);
inline constexpr HRESULT CO_E_CLASSSTRING = HRESULT(0x800401F3);
inline constexpr HRESULT CO_E_DLLNOTFOUND = HRESULT(0x800401F8);
inline constexpr HRESULT CO_E_ERRORINDLL = HRESULT(0x800401F9);
inline constexpr HRESULT CONNECT_E_NOCONNECTION = HRESULT(0x80040200);
inline constexpr HRESULT RPC_E_CALL_COMPLETE = HRESULT(0x80010117);

inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = HRESULT(0x80020001);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = HRESULT(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = HRESULT(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = HRESULT(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = HRESULT(0x80020006);
inline constexpr HRESULT DISP_E_NONAMEDARGS = HRESULT(0x80020007);
inline constexpr HRESULT DISP_E_BADVARTYPE = HRESULT(0x80020008);
inline constexpr HRESULT DISP_E_EXCEPTION = HRESULT(0x80020009);
inline constexpr HRESULT DISP_E_OVERFLOW = HRESULT(0x8002000A);
inline constexpr HRESULT DISP_E_BADINDEX = HRESULT(0x8002000B);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = HRESULT(0x8002000E);
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = HRESULT(0x8002000F);

inline constexpr HRESULT TYPE_E_REGISTRYACCESS = HRESULT(0x8002801C);
inline constexpr HRESULT TYPE_E_LIBNOTREGISTERED = HRESULT(0x8002801D);
inline constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = HRESULT(0x8002802B);
inline constexpr HRESULT TYPE_E_CANTLOADLIBRARY = HRESULT(0x80029C4A);

// Runs the body of a function that returns a status. The standard library throws only when memory runs out
// (or a size is beyond all memory), and no exception may reach a caller in another module.
template <class Body>
HRESULT CatchOutOfMemory(Body&& body) {
    try {
        return body();
    } catch (const std::exception&) {
        return E_OUTOFMEMORY;
    }
}
