// A tab stop of a paragraph.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

class CQORTabStop : public ModelObject<CQORTabStop> {
public:
    VZ_PROPERTY(XOffset, Long);
    VZ_PROPERTY(Alignment, Enumerated<QzAlignmentEnum, _xml_util::CAlignmentEnumTagMap>);

    static constexpr auto Properties() {
        return PropertyTable(Row<Alignment>{u"Alignment"}, Row<XOffset>{u"XOffset"});
    }
};
VZ_DEFINE_CLASS(CQORTabStop)
