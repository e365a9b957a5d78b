// A picture that the report holds itself: its type, and its image as a byte array.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/iqorgraphicobjectimpl.h"

class CPictureObject : public GraphicObjectClass<CPictureObject, qzReportObjectKindPicture> {
public:
    // A null out argument is an invalid one here. The byte array comes from the host or a document only.
    VZ_PROPERTY(PictureType, NullOutIsInvalid<Enumerated<QzPictureTypeEnum, _xml_util::CPictureTypeTagMap>>);
    VZ_PROPERTY(PictureData, NullOutIsInvalid<Object<IQORByteArray>>);

    static constexpr auto Properties() {
        return PropertyTable(GraphicProperties(), Row<PictureType>{u"PictureType"},
                             Row<PictureData>{u"PictureData"});
    }
};
VZ_DEFINE_CLASS(CPictureObject)
