#include "platform/typelib/member_index.h"

#include <algorithm>
#include <bit>

#include "platform/os/unicode.h"

MemberIndex::MemberIndex(const TypeLibraryTables& tables, const TypeRecord& type) {
    // A class has no members of its own, and does not take those of its interface.
    for (const TypeRecord* level = &type; level->attributes.typekind != TKIND_COCLASS;) {
        Add(*level);
        if (level->implemented == kNoType) break;
        level = &tables.types[level->implemented];
    }
    std::ranges::sort(m_byId, {}, [](const Member& member) {
        return std::pair(member.id, member.function ? member.function->description.invkind : INVOKE_FUNC);
    });

    for (const Member& member : m_byId) {
        if (m_byName.empty() || m_byName.back().id != member.id) {
            m_byName.push_back({member.documentation->name, member.id});
        }
    }
    std::ranges::sort(m_byName, LessIgnoreCase(), &MemberName::name);
    IndexFunctions();
}

void MemberIndex::IndexFunctions() {
    m_functions = IdTable<Functions>(m_byName.size());
    for (const Member& member : m_byId) {
        if (!member.function) continue;
        Functions& functions = m_functions[member.id];
        const auto kind = size_t(std::countr_zero(unsigned(member.function->description.invkind)));
        if (kind < std::size(functions.byKind) && !functions.byKind[kind])
            functions.byKind[kind] = member.function;
    }
}

const FunctionRecord* MemberIndex::FunctionFor(MEMBERID id, uint16_t flags) const {
    const Functions* functions = m_functions.Find(id);
    if (!functions) return nullptr;
    for (const FunctionRecord* function : functions->byKind) {
        if (function && (function->description.invkind & flags)) return function;
    }
    return nullptr;
}

void MemberIndex::Add(const TypeRecord& type) {
    for (const FunctionRecord& function : type.Functions()) {
        m_byId.push_back({function.description.memid, &function.documentation, &function});
    }
    for (const ConstantRecord& constant : type.Constants()) {
        m_byId.push_back({constant.description.memid, &constant.documentation, nullptr});
    }
}

std::span<const MemberIndex::Member> MemberIndex::WithId(MEMBERID id) const {
    const auto first = std::ranges::lower_bound(m_byId, id, {}, &Member::id);
    return {first, std::find_if(first, m_byId.end(), [id](const Member& member) { return member.id != id; })};
}

MEMBERID MemberIndex::IdOf(std::u16string_view name) const {
    const auto found = std::ranges::lower_bound(m_byName, name, LessIgnoreCase(), &MemberName::name);
    return found != m_byName.end() && EqualsIgnoreCase(found->name, name) ? found->id : MEMBERID_NIL;
}
