// The object that stands for the call that a thread is serving. Code at the start of a call puts it there,
// and code deep inside the call, in any module, asks it for what it needs.
#pragma once

#include "platform/com/unknown.h"
#include "platform/os/export.h"

// Makes `object` the thread's call context (null: none) and gives the one it replaces. Neither gets a
// reference: whoever switches an object in keeps it alive until it has switched the old one back.
PLATFORM_API HRESULT CoSwitchCallContext(IUnknown* object, IUnknown** replaced);

// The thread's call context, asked for interface `iid`. RPC_E_CALL_COMPLETE when the thread has none.
PLATFORM_API HRESULT CoGetCallContext(const IID& iid, void** object);
