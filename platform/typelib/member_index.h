// The members of one type, inherited ones included, sorted for look-up by identifier and by name.
#pragma once

#include <vector>

#include "platform/typelib/tables.h"
#include "platform/typelib/type_library.h"

class MemberIndex {
public:
    struct Member {
        MEMBERID id;
        const Documentation* documentation;
        const FunctionRecord* function;  // null for a value of an enumeration
    };

    MemberIndex(const TypeLibraryTables& tables, const TypeRecord& type);

    // None, one, or the get and the put of a property, in that order.
    std::span<const Member> WithId(MEMBERID id) const;
    // In any letter case; MEMBERID_NIL when there is none.
    MEMBERID IdOf(std::u16string_view name) const;
    std::span<const MemberName> Names() const { return m_byName; }

private:
    void Add(const TypeRecord& type);

    std::vector<Member> m_byId;
    std::vector<MemberName> m_byName;
};
