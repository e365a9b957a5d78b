// What every document is: its name and remote identifier, a property bag, an options word and a time stamp.
//
// A document class is built over the layer and includes the layer's table as its first row; a layer over this
// one, such as the data document, does the same and adds its own rows after a VersionRow.
#pragma once

#include "objectmodels/lib/modelobject.h"
#include "objectmodels/lib/reservedmembers.h"
#include "siblings/halvorn/halvorn.idl.h"

// How a document's getters create its objects: before they look at their argument, raising a failure with
// the name of the object's class, which is also the property's.
constexpr CreationRule DocumentObjectRule(const OLECHAR* sourceFile, int32_t line) {
    return {.beforeArgumentTest = true, .raiseWithClassName = true, .sourceFile = sourceFile, .line = line};
}

template <class Itf>
class IQORDocumentImpl : public IDispatchImpl<Itf> {
    static constexpr CreationRule kCreate = DocumentObjectRule(u"iqordocumentimpl", __LINE__);

public:
    VZ_PROPERTY(Name, NullWhenEmptyString);
    VZ_PROPERTY(PropertyBag, LazyObject<coclass::PropertyBag, kCreate>);
    VZ_PROPERTY(Options, Long);
    VZ_PROPERTY(RemoteID, NullWhenEmptyString);
    VZ_PROPERTY(Timestamp, Variant);

    HRESULT reserved2() override { return ReservedStub(); }
    HRESULT reserved1() override { return ReservedStub(); }
    HRESULT reserved0() override { return ReservedStub(); }

    static constexpr auto DocumentProperties() {
        return PropertyTable{
            Row<Name>{u"Name"},       Row<RemoteID>{u"RemoteID"},   Row<PropertyBag>{u"UID"},
            Row<Options>{u"Options"}, Row<Timestamp>{u"Timestamp"},
        };
    }
};
