// A run of literal text in a paragraph.

#include "objectmodels/lamidor/iqorparagraphelementimpl.h"

namespace {
constexpr OLECHAR kSourceFile[] = u"qorparagraphtextelement";
}

class CQORParagraphTextElement
    : public ModelObject<
          CQORParagraphTextElement,
          IQORParagraphElementImpl<qzParagraphElementKindText, IQORParagraphTextElement, kSourceFile>> {
public:
    VZ_PROPERTY(Text, String);
    VZ_PROPERTY(CharacterSpacing, Long);

    static constexpr auto Properties() {
        return PropertyTable(ElementProperties(), Row<Text>{u"Text"},
                             Row<CharacterSpacing>{u"CharacterSpacing"});
    }
};
VZ_DEFINE_CLASS(CQORParagraphTextElement)
