// A condition formula: its text and the syntax it is written in. It is stored here, and evaluated elsewhere.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

using namespace _xml_util;

class CConditionFormula : public ModelObject<CConditionFormula> {
public:
    VZ_PROPERTY(Syntax, Enumerated<QzFormulaSyntaxEnum, CFormulaSyntaxEnumTagMap>) = qzFormulaSyntaxTarvel;
    VZ_PROPERTY(Text, String);

    static constexpr auto Properties() { return PropertyTable(Row<Syntax>{u"Syntax"}, Row<Text>{u"Text"}); }
};
VZ_DEFINE_CLASS(CConditionFormula)
