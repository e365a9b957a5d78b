// What a load makes, so that a load that fails leaves nothing alive that the host never receives.
//
// A reader registers every object that it makes with the host's context before it loads it, and by its id a
// document can make such an object refer to itself, or to one made within it. When the object's load fails,
// the reader drops it with all that was made within it, and a cycle among those would keep them alive for
// good. So the outermost load on a thread keeps a record, which it makes the thread's call context for as
// long as it runs: the readers of every module find it there, while the context that they hand on is the
// host's own. A reader tells the record of each object that it is about to register, and of each that it
// made and drops. As a failure goes up, the last one told of as dropped is the outermost, and everything
// registered from that one on lies within it. When the load has failed, those objects are emptied (each
// loads an empty element, as a host that breaks cycles would) before they are released; where memory runs
// out on the way, the clean-up tries again, and a load whose clean-up cannot finish answers that failure.
// The object that the host loaded keeps what it holds, cycles included. The record ends with its load.
#pragma once

#include "objectmodels/lib/nesting.h"
#include "platform/com/com_ptr.h"
#include "platform/host/persist_xml.h"

// The thread's call context while an outermost load runs. Not in the type library.
struct ILoadRecord : IUnknown {
    // A reader has made the object and is about to register it. Fails only for want of memory.
    virtual HRESULT Registering(ISPersistXml* object) = 0;
    // The object, which a reader made and registered, failed to load and is dropped.
    virtual void Dropped(ISPersistXml* object) = 0;
};
template <>
inline constexpr IID iid_of<ILoadRecord> = "{FBC6A5E0-7DF0-4D61-96C8-812E8DC550B4}"_guid;

namespace _xml_util {

// The record of the load under way on this thread, if there is one.
CComPtr<ILoadRecord> LoadUnderWay();

// A load of the outermost level of this module: the outermost of the thread, unless another module's is
// under way.
HRESULT RunOutermostLoad(IXMLDOMElement* element, IUnknown* context, HRESULT (*step)(void*, IUnknown*),
                         void* run);

// Runs a load, `step(context)`.
template <class Step>
HRESULT RunLoad(IXMLDOMElement* element, IUnknown* context, Step& step) {
    if (!NestingLevel::NoneUnderWay()) return step(context);
    return RunOutermostLoad(
        element, context, [](void* run, IUnknown* given) { return (*static_cast<Step*>(run))(given); },
        &step);
}

}  // namespace _xml_util
