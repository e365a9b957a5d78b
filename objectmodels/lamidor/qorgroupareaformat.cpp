// The format of a group's header or footer area.

#include "objectmodels/lamidor/iqorareaformatimpl.h"

class CQORGroupAreaFormat : public ModelObject<CQORGroupAreaFormat, IQORAreaFormatImpl<IQORGroupAreaFormat>> {
public:
    VZ_PROPERTY(EnableRepeatGroupHeader, Flag);
    VZ_PROPERTY(EnableKeepGroupTogether, Flag);

    static constexpr auto Properties() {
        return PropertyTable(AreaFormatProperties(), Row<EnableRepeatGroupHeader>{u"RepeatGroupHeader"},
                             Row<EnableKeepGroupTogether>{u"KeepGroupTogether"});
    }
};
VZ_DEFINE_CLASS(CQORGroupAreaFormat)
