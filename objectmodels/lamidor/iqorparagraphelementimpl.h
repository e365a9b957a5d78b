// What every paragraph element has: a font colour, and the kind that its class gives it.
//
//     class CQORParagraphTextElement
//         : public ModelObject<CQORParagraphTextElement,
//                              IQORParagraphElementImpl<qzParagraphElementKindText, IQORParagraphTextElement,
//                                                       kSourceFile>> {
//     public:
//         VZ_PROPERTY(Text, String);
//
//         static constexpr auto Properties() { return PropertyTable(ElementProperties(), Row<Text>{u"Text"});
//         }
//     };
//
// SourceFile names the class's source in the errors that its font colour raises.
#pragma once

#include "objectmodels/lamidor/chartfontproperty.h"
#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"
#include "objectmodels/lib/reservedmembers.h"

template <QzParagraphElementKindEnum DefaultKind, class Itf, const OLECHAR* SourceFile>
class IQORParagraphElementImpl : public ReservedMembers<IDispatchImpl<Itf>, ReservedStub> {
    static constexpr CreationRule kCreateFontColor{
        .beforeArgumentTest = true, .raiseContext = u"FontColor", .sourceFile = SourceFile, .line = __LINE__};

public:
    // A new element writes in bold at 14 points.
    VZ_PROPERTY(FontColor, ChartFont<ChartFontLook{.bold = true, .points = 14}, kCreateFontColor>);
    VZ_PROPERTY(Kind, Enumerated<QzParagraphElementKindEnum, _xml_util::CParagraphElementKindEnumTagMap>) =
        DefaultKind;

    static constexpr auto ElementProperties() {
        return PropertyTable(Row<FontColor>{u"FontColor"}, Row<Kind>{u"Kind"});
    }
};
