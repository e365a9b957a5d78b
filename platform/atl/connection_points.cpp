/*
 * Answers a host that looks for events with an enumerator that is at its end from the start, and
 * finds no connection point for any interface. The enumerator keeps no position, so Reset has
 * nothing to do and Clone just creates another one.
 */
#include "platform/atl/connection_points.h"

#include "platform/atl/object.h"

namespace {

class NoConnectionPoints : public CComObjectRootEx, public IEnumConnectionPoints {
public:
    using Interfaces = InterfaceMap<IEnumConnectionPoints>;

    static HRESULT Create(IEnumConnectionPoints** points) {
        return points ? CComObject<NoConnectionPoints>::CreateInstance(points) : E_POINTER;
    }

    HRESULT Next(uint32_t count, IConnectionPoint**, uint32_t* fetched) override {
        if (fetched) *fetched = 0;
        // Asking for no items succeeds; asking for one or more gives S_FALSE, as none can be
        // delivered.
        return Skip(count);
    }
    HRESULT Skip(uint32_t count) override { return count == 0 ? S_OK : S_FALSE; }
    HRESULT Reset() override { return S_OK; }
    HRESULT Clone(IEnumConnectionPoints** copy) override { return Create(copy); }
};

}  // namespace

HRESULT IConnectionPointContainerImpl::EnumConnectionPoints(IEnumConnectionPoints** points) {
    return NoConnectionPoints::Create(points);
}

HRESULT IConnectionPointContainerImpl::FindConnectionPoint(const IID&, IConnectionPoint** point) {
    if (!point) return E_POINTER;
    *point = nullptr;
    return CONNECT_E_NOCONNECTION;
}
