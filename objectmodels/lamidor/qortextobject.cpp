// The formatted text object: paragraphs of text runs and fields.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/iqortextobjectimpl.h"

namespace {
constexpr OLECHAR kSourceFile[] = u"qortextobject";
}

class CQORTextObject
    : public ModelObject<CQORTextObject,
                         IQORTextObjectImpl<qzReportObjectKindText, IQORTextObject, kSourceFile>> {
public:
    CQORTextObject() {
        m_Width = 1440;
        m_Height = 200;
    }

    static constexpr auto Properties() { return TextObjectProperties(); }
};
VZ_DEFINE_CLASS(CQORTextObject)
