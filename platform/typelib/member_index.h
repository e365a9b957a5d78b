// The members of one type, inherited ones included, sorted for look-up by identifier and by name.
#pragma once

#include <vector>

#include "platform/typelib/id_table.h"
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
    // The first of them that is of a kind that `flags` (DISPATCH_*) names; null when there is none. Found
    // without a search, since late binding asks for it on every call.
    const FunctionRecord* FunctionFor(MEMBERID id, uint16_t flags) const;
    // In any letter case; MEMBERID_NIL when there is none.
    MEMBERID IdOf(std::u16string_view name) const;
    std::span<const MemberName> Names() const { return m_byName; }

private:
    // The functions of one identifier, a method, a get and a put, each where WithId gives it first.
    struct Functions {
        const FunctionRecord* byKind[3] = {};
    };

    void Add(const TypeRecord& type);
    void IndexFunctions();

    std::vector<Member> m_byId;
    std::vector<MemberName> m_byName;
    IdTable<Functions> m_functions;
};
