// The database with its tables, and connections.

#include "objectmodels/lib/collection.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"
#include "siblings/halvorn/classes.h"

// Describes where data comes from: a database with its tables, each table with a name and fields,
// and connections with their attributes. Each class declares its properties and lists them in a
// table under their XML names, and the model object base works from that table. Child objects are
// declared lazy, by the coclass to be made.
class CDatabase : public ModelObject<CDatabase> {
    // Says what an error in making Tables reports as its context, file and line. The line is that
    // of this initializer, so it moves when the file is edited.
    static constexpr CreationRule kCreateTables{
        .raiseContext = u"Tables", .sourceFile = u"database", .line = __LINE__};

public:
    VZ_PROPERTY(Tables, LazyObject<coclass::Tables, kCreateTables>);

    static constexpr auto Properties() { return PropertyTable(Row<Tables>{u"Tables"}); }
};
VZ_DEFINE_CLASS(CDatabase)

class CTable : public ModelObject<CTable> {
public:
    VZ_PROPERTY(Name, String);
    VZ_PROPERTY(Fields, LazyObject<coclass::Fields>);

    static constexpr auto Properties() { return PropertyTable(Row<Name>{u"Name"}, Row<Fields>{u"Fields"}); }
};
VZ_DEFINE_CLASS(CTable)

class CTables : public CloneableCollection<CTables, IQORTable> {
public:
    static constexpr OLECHAR kItemElement[] = u"Table";

    // Searches through the public getter, so it sees the same name that a caller would read.
    HRESULT FindIndexByName(BSTR name, int32_t* position) override {
        return FindByText(&IQORTable::get_Name, name, position);
    }
};
VZ_DEFINE_CLASS(CTables)

class CConnectionInfo : public ModelObject<CConnectionInfo> {
public:
    VZ_PROPERTY(Kind, Enumerated<QzConnectionInfoKindEnum, _xml_util::CConnectionInfoKindEnumTagMap>);
    VZ_PROPERTY(UserName, String);
    // A property bag, so a connection can carry values under names that no class has to declare.
    VZ_PROPERTY(Attributes, LazyObject<coclass::PropertyBag>);

    static constexpr auto Properties() {
        return PropertyTable(Row<Kind>{u"Kind"}, Row<UserName>{u"UserName"}, Row<Attributes>{u"Attributes"});
    }
};
VZ_DEFINE_CLASS(CConnectionInfo)

VZ_COLLECTION(CConnectionInfos, CloneableCollection, IQORConnectionInfo, u"ConnectionInfo")
