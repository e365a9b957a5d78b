// A reference to a field in a paragraph, with the format in which its value is shown.

#include "objectmodels/lamidor/iqorparagraphelementimpl.h"

namespace {
constexpr OLECHAR kSourceFile[] = u"qorparagraphfieldelement";
}

class CQORParagraphFieldElement
    : public ModelObject<
          CQORParagraphFieldElement,
          IQORParagraphElementImpl<qzParagraphElementKindField, IQORParagraphFieldElement, kSourceFile>> {
    static constexpr CreationRule kCreateFieldFormat{.beforeArgumentTest = true,
                                                     .raiseContext = u"FieldFormat",
                                                     .sourceFile = kSourceFile,
                                                     .line = __LINE__};

public:
    VZ_PROPERTY(DataSource, String);
    VZ_PROPERTY(FieldFormat, LazyObject<coclass::FieldFormat, kCreateFieldFormat>);

    static constexpr auto Properties() {
        return PropertyTable(ElementProperties(), Row<DataSource>{u"DataSource"},
                             Row<FieldFormat>{u"FieldFormat"});
    }
};
VZ_DEFINE_CLASS(CQORParagraphFieldElement)
