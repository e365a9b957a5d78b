// The plain paragraph element: a font colour and nothing else. Its kind is neither copied nor saved.

#include "objectmodels/lamidor/iqorparagraphelementimpl.h"

namespace {
constexpr OLECHAR kSourceFile[] = u"qorparagraphelement";
}

class CQORParagraphElement
    : public ModelObject<CQORParagraphElement, IQORParagraphElementImpl<qzParagraphElementKindInvalid,
                                                                        IQORParagraphElement, kSourceFile>> {
public:
    static constexpr auto Properties() { return PropertyTable(Row<FontColor>{u"FontColor"}); }
};
VZ_DEFINE_CLASS(CQORParagraphElement)
