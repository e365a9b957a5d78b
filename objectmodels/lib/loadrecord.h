// What a load makes, so that a load that fails leaves nothing alive that the host never receives.
//
// A reader registers every object that it makes with the host's context before it loads it, and by its id a
// document can make such an object refer to itself, or to one made within it. When the object's load fails,
// the reader drops it with all that was made within it, and a cycle among those would keep them alive for
// good. So the outermost load of a host's call passes on a context of its own, which hands everything on to
// the host's and keeps the objects registered through it; the readers of every module find it there. A reader
// tells it of each object that it made and drops. As a failure goes up, the last one told of is the
// outermost, and everything registered from that one on lies within it. When the load has failed, those
// objects are emptied (each loads an empty element, as a host that breaks cycles would) before they are
// released. The object that the host loaded keeps what it holds, cycles included.
#pragma once

#include "objectmodels/lib/nesting.h"
#include "platform/host/persist_xml.h"

// Answered by the context that an outermost load passes on. Not in the type library.
struct ILoadRecord : IUnknown {
    // The object, which a reader made and registered, failed to load and is dropped.
    virtual void Dropped(ISPersistXml* object) = 0;
};
template <>
inline constexpr IID iid_of<ILoadRecord> = "{988DC66A-A2B0-4003-BF39-48BBC3DD2F22}"_guid;

namespace _xml_util {

// For a reader whose object failed to load.
void ReportDropped(IPersistXmlContext& context, ISPersistXml* object);

// A load of the outermost level, with the record where the context is a host's.
HRESULT RunOutermostLoad(IXMLDOMElement* element, IUnknown* context, HRESULT (*step)(void*, IUnknown*),
                         void* run);

// Runs a load, `step(context)`, which hands its properties the context that it is given.
template <class Step>
HRESULT RunLoad(IXMLDOMElement* element, IUnknown* context, Step& step) {
    if (!NestingLevel::NoneUnderWay()) return step(context);
    return RunOutermostLoad(
        element, context, [](void* run, IUnknown* passedOn) { return (*static_cast<Step*>(run))(passedOn); },
        &step);
}

}  // namespace _xml_util
