// A picture whose image is the binary value of a field of the data source.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/iqorgraphicobjectimpl.h"

class CVZBlobFieldObject : public GraphicObjectClass<CVZBlobFieldObject, qzReportObjectKindBlobField> {
public:
    VZ_PROPERTY(DataSourceName, String);

    static constexpr auto Properties() {
        return PropertyTable(GraphicProperties(), Row<DataSourceName>{u"DataSource"});
    }
};
VZ_DEFINE_CLASS(CVZBlobFieldObject)
