// The two interfaces that the component runtime itself is built on.
#pragma once

#include "platform/com/guid.h"
#include "platform/os/status.h"

// An object counts its own references and is asked for its other interfaces by identifier; a class
// factory is one such interface. There is no virtual destructor, so an object is given up through
// Release, never through delete.
struct IUnknown {
    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
};
template <>
inline constexpr IID iid_of<IUnknown> = "{00000000-0000-0000-C000-000000000046}"_guid;

struct IClassFactory : IUnknown {
    virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
    virtual HRESULT LockServer(bool lock) = 0;
};
template <>
inline constexpr IID iid_of<IClassFactory> = "{00000001-0000-0000-C000-000000000046}"_guid;
