// The free-threaded marshaler: passes an object to another thread as the pointer it is, without a proxy.
#pragma once

#include "platform/com/unknown.h"

// One reference on its way to another thread. It is either unmarshalled or released, once.
struct MarshalData {
    IUnknown* object = nullptr;
};

struct IMarshal : IUnknown {
    virtual HRESULT MarshalInterface(IUnknown* object, MarshalData* data) = 0;
    virtual HRESULT UnmarshalInterface(MarshalData* data, const IID& iid, void** object) = 0;
    virtual HRESULT ReleaseMarshalData(MarshalData* data) = 0;
};
template <>
inline constexpr IID iid_of<IMarshal> = "{00000003-0000-0000-C000-000000000046}"_guid;

// Creates a marshaler aggregated in `outer`, which keeps `inner` and passes requests for IMarshal to it.
// Fails only when memory has run out.
PLATFORM_API HRESULT CoCreateFreeThreadedMarshaler(IUnknown* outer, IUnknown** inner);
