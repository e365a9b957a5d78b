// The plain text object: one text in one font colour, without paragraphs. It has the kind of the formatted
// text object and is told apart from it by its class.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/iqorreportobjectimpl.h"

class CVZSimpleTextObject : public ReportObjectClass<CVZSimpleTextObject, qzReportObjectKindText> {
public:
    VZ_PROPERTY(FontColor, LazyObject<coclass::FontColor>);
    VZ_PROPERTY(Text, String);

    static constexpr auto Properties() {
        return PropertyTable(ReportObjectProperties(), Row<FontColor>{u"FontColor"}, Row<Text>{u"TextValue"});
    }
};
VZ_DEFINE_CLASS(CVZSimpleTextObject)
