// The text above a field object, which names the field object that it heads.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/iqortextobjectimpl.h"

namespace {
constexpr OLECHAR kSourceFile[] = u"fieldheadingobject";
}

class CFieldHeadingObject
    : public ModelObject<CFieldHeadingObject, IQORTextObjectImpl<qzReportObjectKindFieldHeading,
                                                                 IQORFieldHeadingObject, kSourceFile>> {
public:
    VZ_PROPERTY(FieldObjectName, String);

    static constexpr auto Properties() {
        return PropertyTable(TextObjectProperties(), Row<FieldObjectName>{u"FieldObjectName"});
    }
};
VZ_DEFINE_CLASS(CFieldHeadingObject)
