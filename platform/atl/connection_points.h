// IConnectionPointContainer for a class that raises no events.
#pragma once

#include "platform/com/unknown.h"

// Declares the COM interfaces through which a host looks for an object's event sources, and a base
// class that implements the container without having any. IConnectionPoint can stay incomplete,
// since only pointers to it are passed.
struct IConnectionPoint;

// The order of the methods is the vtable layout that COM callers rely on, so it must not change.
struct IEnumConnectionPoints : IUnknown {
    virtual HRESULT Next(uint32_t count, IConnectionPoint** points, uint32_t* fetched) = 0;
    virtual HRESULT Skip(uint32_t count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumConnectionPoints** copy) = 0;
};
template <>
inline constexpr IID iid_of<IEnumConnectionPoints> = "{B196B285-BAB4-101A-B69C-00AA00341D07}"_guid;

struct IConnectionPointContainer : IUnknown {
    virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) = 0;
    virtual HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) = 0;
};
template <>
inline constexpr IID iid_of<IConnectionPointContainer> = "{B196B284-BAB4-101A-B69C-00AA00341D07}"_guid;

class IConnectionPointContainerImpl : public IConnectionPointContainer {
public:
    HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) override;
};
