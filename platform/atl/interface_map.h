// The interfaces that a class answers, as a list.
#pragma once

#include <array>
#include <type_traits>

#include "platform/com/marshaler.h"

// An entry for an interface without members of its own, which the class answers with another one.
template <class Asked, class Answer>
struct AnsweredBy;

template <class Asked, class Answer>
inline constexpr IID iid_of<AnsweredBy<Asked, Answer>> = iid_of<Asked>;

// In query order. The first entry is the object's identity. IMarshal stands for the free-threaded marshaler,
// which CComObject aggregates; every other entry is a base of the class.
template <class Identity, class... Others>
struct InterfaceMap {
    static constexpr std::array<IID, 1 + sizeof...(Others)> kIds{iid_of<Identity>, iid_of<Others>...};

    template <class I>
    static constexpr bool kHas = (std::is_same_v<I, Identity> || ... || std::is_same_v<I, Others>);

    template <class T>
    static IUnknown* IdentityOf(T* object) {
        return static_cast<Identity*>(object);
    }

    // Not counted; null when the object itself does not implement the interface.
    template <class T>
    static IUnknown* Find(T* object, const IID& iid) {
        IUnknown* found = nullptr;
        (void)((iid == iid_of<Identity> && (found = IdentityOf(object))) || ... ||
               (iid == iid_of<Others> && (found = Cast(object, static_cast<Others*>(nullptr)))));
        return found;
    }

private:
    template <class T, class I>
    static IUnknown* Cast(T* object, I*) {
        return static_cast<I*>(object);
    }
    template <class T, class Asked, class Answer>
    static IUnknown* Cast(T* object, AnsweredBy<Asked, Answer>*) {
        return static_cast<Answer*>(object);
    }
    template <class T>
    static IUnknown* Cast(T*, IMarshal*) {
        return nullptr;
    }
};
