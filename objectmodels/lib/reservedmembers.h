// Slots that interfaces keep free for later members.
#pragma once

#include "platform/os/status.h"

constexpr HRESULT ReservedStub() { return S_OK; }
constexpr HRESULT NotImplementedStub() { return E_NOTIMPL; }

template <class Base, HRESULT (*Stub)()>
class ReservedMembers : public Base {
public:
    HRESULT reserved9() override { return Stub(); }
    HRESULT reserved8() override { return Stub(); }
    HRESULT reserved7() override { return Stub(); }
    HRESULT reserved6() override { return Stub(); }
    HRESULT reserved5() override { return Stub(); }
    HRESULT reserved4() override { return Stub(); }
    HRESULT reserved3() override { return Stub(); }
    HRESULT reserved2() override { return Stub(); }
    HRESULT reserved1() override { return Stub(); }
    HRESULT reserved0() override { return Stub(); }
};

// The second block, which an interface keeps that extends one with the first.
template <class Base, HRESULT (*Stub)()>
class SecondReservedMembers : public Base {
public:
    HRESULT reserved19() override { return Stub(); }
    HRESULT reserved18() override { return Stub(); }
    HRESULT reserved17() override { return Stub(); }
    HRESULT reserved16() override { return Stub(); }
    HRESULT reserved15() override { return Stub(); }
    HRESULT reserved14() override { return Stub(); }
    HRESULT reserved13() override { return Stub(); }
    HRESULT reserved12() override { return Stub(); }
    HRESULT reserved11() override { return Stub(); }
    HRESULT reserved10() override { return Stub(); }
};
