// The format of an area. It copies onto and compares with a group area format as far as both go.

#include "objectmodels/lamidor/iqorareaformatimpl.h"

class CQORAreaFormat : public ModelObject<CQORAreaFormat, IQORAreaFormatImpl<IQORAreaFormat>> {
public:
    static constexpr auto Properties() { return AreaFormatProperties(); }
};
VZ_DEFINE_CLASS(CQORAreaFormat)
