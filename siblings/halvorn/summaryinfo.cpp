// What a document says about itself.

#include "objectmodels/lib/modelobject.h"
#include "siblings/halvorn/classes.h"

// Holds five texts that describe a document; each is declared as a property and listed in the
// table under its XML name, from which the model object base works.
class CSummaryInfo : public ModelObject<CSummaryInfo> {
public:
    VZ_PROPERTY(Title, String);
    VZ_PROPERTY(Subject, String);
    VZ_PROPERTY(Author, String);
    VZ_PROPERTY(Keywords, String);
    VZ_PROPERTY(Comments, String);

    static constexpr auto Properties() {
        return PropertyTable(Row<Title>{u"Title"}, Row<Subject>{u"Subject"}, Row<Author>{u"Author"},
                             Row<Keywords>{u"Keywords"}, Row<Comments>{u"Comments"});
    }
};
VZ_DEFINE_CLASS(CSummaryInfo)
