// The user name and password with which a host logs on to a report repository. The password is saved only
// scrambled, with the key table of the "PasswordKey" setting, and is wiped from memory when it goes.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/modelobject.h"

class RepositoryLogonInfo : public ModelObject<RepositoryLogonInfo> {
public:
    VZ_PROPERTY(UserName, NullWhenEmptyString);
    VZ_PROPERTY(Password, SecretString);

    static constexpr auto Properties() {
        return PropertyTable(Row<UserName>{u"UserName"}, Row<Password>{u"Password"});
    }
};
VZ_DEFINE_CLASS(RepositoryLogonInfo)
