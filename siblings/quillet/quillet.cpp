// The stand-in for Quillet, the cube definition library. Its one class is the cube view document.

#include "siblings/quillet/quillet.idl.h"

#include "objectmodels/lib/modelobject.h"
#include "objectmodels/lib/objectmap.h"
#include "siblings/siblingclass.h"

template <>
struct ClassInfo<class CCubeViewDocument> : SiblingClass<coclass::CubeViewDocument> {};

class CCubeViewDocument : public ModelObject<CCubeViewDocument> {
public:
    VZ_PROPERTY(Name, String);

    static constexpr auto Properties() { return PropertyTable(Row<Name>{u"Name"}); }
};
VZ_DEFINE_CLASS(CCubeViewDocument)

static constinit ObjectMapEntry ObjectMap[] = {ClassRow<CCubeViewDocument>()};
static CComModule _Module(ObjectMap, LIBID_TarvelReportsQuilletLib);

CComModule& ThisModule() { return _Module; }
