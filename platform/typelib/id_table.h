// Values by member identifier, found without a search, for what late binding looks up on every call.
#pragma once

#include <bit>
#include <vector>

#include "platform/typelib/descriptions.h"

// Open addressing in a table that is at most half full. MEMBERID_NIL is no identifier.
template <class Value>
class IdTable {
public:
    explicit IdTable(size_t count = 0)
        : m_slots(std::bit_ceil(2 * count + 2)),
          m_mask(m_slots.size() - 1),
          m_shift(32 - std::countr_zero(m_slots.size())) {}

    // The value of the identifier, made when there is none; there must not be more than `count` of them.
    Value& operator[](MEMBERID id) {
        size_t slot = SlotOf(id);
        while (m_slots[slot].id != MEMBERID_NIL && m_slots[slot].id != id) slot = Next(slot);
        m_slots[slot].id = id;
        return m_slots[slot].value;
    }

    const Value* Find(MEMBERID id) const {
        for (size_t slot = SlotOf(id); m_slots[slot].id != MEMBERID_NIL; slot = Next(slot)) {
            if (m_slots[slot].id == id) return &m_slots[slot].value;
        }
        return nullptr;
    }

    // Find, for an identifier that lies in the first slot where it might, as most do in a table at most half
    // full. Null for any other, though it may lie further on.
    const Value* FindInFirstSlot(MEMBERID id) const {
        const Slot& slot = m_slots[SlotOf(id)];
        return slot.id == id && id != MEMBERID_NIL ? &slot.value : nullptr;
    }

private:
    struct Slot {
        MEMBERID id = MEMBERID_NIL;
        Value value{};
    };

    size_t SlotOf(MEMBERID id) const { return (uint32_t(id) * 2654435761u) >> m_shift; }
    size_t Next(size_t slot) const { return (slot + 1) & m_mask; }

    std::vector<Slot> m_slots;
    size_t m_mask;
    int m_shift;
};
