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

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"
#include "objectmodels/lib/reservedmembers.h"

// A new element writes in bold at 14 points. What fails is passed on as the failing object's error.
inline void MakeBoldFourteenPoints(IQORFontColor& fontColor, const CreationRule& rule) {
    const auto passOn = [&](HRESULT status, IUnknown* object, const IID& iid) {
        if (FAILED(status)) RaiseWithLocation(rule.sourceFile, rule.line, MakeComError(status, iid, object));
    };
    CComPtr<IQORFont> font;
    passOn(fontColor.get_Font(font.Out()), &fontColor, iid_of<IQORFontColor>);
    if (!font) return;
    passOn(font->put_Bold(1), font, iid_of<IQORFont>);
    passOn(font->put_Size(CY{140'000}), font, iid_of<IQORFont>);
}

template <QzParagraphElementKindEnum DefaultKind, class Itf, const OLECHAR* SourceFile>
class IQORParagraphElementImpl : public ReservedMembers<IDispatchImpl<Itf>, ReservedStub> {
    static constexpr CreationRule kCreateFontColor{
        .beforeArgumentTest = true, .raiseContext = u"FontColor", .sourceFile = SourceFile, .line = __LINE__};

public:
    VZ_PROPERTY(FontColor, LazyObject<coclass::FontColor, kCreateFontColor, MakeBoldFourteenPoints>);
    VZ_PROPERTY(Kind, Enumerated<QzParagraphElementKindEnum, _xml_util::CParagraphElementKindEnumTagMap>) =
        DefaultKind;

    static constexpr auto ElementProperties() {
        return PropertyTable(Row<FontColor>{u"FontColor"}, Row<Kind>{u"Kind"});
    }
};
