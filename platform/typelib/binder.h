// The last step of a late-bound call, and the only one that depends on the member: Bind<&IThing::Member> is
// the Binder that passes it its arguments. There is one for every member of a library, so it does no more.
#pragma once

#include <cstring>
#include <utility>

#include "platform/typelib/tables.h"

namespace binder_detail {

// Copies bytes, because a VARIANT holds an enumeration as an integer and any interface as an IUnknown.
template <class T>
T Read(const void* value) {
    T result;
    std::memcpy(&result, value, sizeof(T));
    return result;
}

template <class Member>
struct Signature;

template <class Interface, class... Parameters>
struct Signature<HRESULT (Interface::*)(Parameters...)> {
    static_assert(sizeof...(Parameters) <= kMaxParameters);
    using Positions = std::index_sequence_for<Parameters...>;

    template <auto Member, size_t... Position>
    static HRESULT Call(void* instance, [[maybe_unused]] const void* const* values) {
        return (static_cast<Interface*>(instance)->*Member)(Read<Parameters>(values[Position])...);
    }

    template <auto Member, size_t... Position>
    static consteval Binder BinderOf(std::index_sequence<Position...>) {
        return Call<Member, Position...>;
    }
};

}  // namespace binder_detail

template <auto Member, class Signature = binder_detail::Signature<decltype(Member)>>
constexpr Binder Bind = Signature::template BinderOf<Member>(typename Signature::Positions());
