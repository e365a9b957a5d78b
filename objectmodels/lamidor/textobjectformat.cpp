// The suppression switches of a text object.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/modelobject.h"

class CTextObjectFormat : public ModelObject<CTextObjectFormat> {
public:
    VZ_PROPERTY(EnableSuppressIfDuplicated, FlagAsGiven);
    VZ_PROPERTY(EnableSuppressEmbedBlankLines, FlagAsGiven);

    static constexpr auto Properties() {
        return PropertyTable{
            Row<EnableSuppressIfDuplicated>{u"SuppressIfDuplicated"},
            Row<EnableSuppressEmbedBlankLines>{u"SuppressEmbedBlankLines"},
        };
    }
};
VZ_DEFINE_CLASS(CTextObjectFormat)
