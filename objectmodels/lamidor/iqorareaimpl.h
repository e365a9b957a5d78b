// What every area has: its sections, its name, its kind and its format.
#pragma once

#include "objectmodels/lamidor/areakind.h"
#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/modelobject.h"
#include "objectmodels/lib/reservedmembers.h"

// SourceFile names the class in the errors of its getters.
template <class Itf, const OLECHAR* SourceFile>
class IQORAreaImpl : public ReservedMembers<IDispatchImpl<Itf>, ReservedStub> {
    static constexpr CreationRule kCreateSections{
        .beforeArgumentTest = true, .raiseContext = u"Sections", .sourceFile = SourceFile, .line = __LINE__};
    static constexpr CreationRule kCreateFormat{.beforeArgumentTest = true,
                                                .raiseContext = u"AreaFormat",
                                                .sourceFile = SourceFile,
                                                .line = __LINE__};

public:
    VZ_PROPERTY(Sections, LazyObject<coclass::Sections, kCreateSections>);
    VZ_PROPERTY(Name, String);
    VZ_PROPERTY(Kind, AreaKind);
    // Plain, until a group area format is put or loaded.
    VZ_PROPERTY(Format, LazyObject<coclass::AreaFormat, kCreateFormat>);

    static constexpr auto AreaProperties() {
        return PropertyTable{
            Row<Sections>{u"Sections"},
            Row<Name>{u"Name"},
            Row<Kind>{},  // "AreaPairType" and "AreaType"
            Row<Format>{u"Format"},
        };
    }
};
