/*
 * Enumerates a fixed list of VARIANTs. The items sit in one shared constant vector and each
 * enumerator adds only its own position, so a clone copies no items and still advances
 * independently. Next and Skip step by at most Remaining(), which keeps the position from passing
 * the end.
 */
#include "platform/atl/enumerator.h"

#include <algorithm>
#include <memory>

#include "platform/atl/object.h"

namespace {

class CComEnum : public CComObjectRootEx, public IEnumVARIANT {
public:
    using Interfaces = InterfaceMap<IEnumVARIANT>;
    using Items = std::shared_ptr<const std::vector<CComVariant>>;

    static HRESULT Create(Items items, size_t position, IEnumVARIANT** enumerator) {
        const HRESULT status = CComObject<CComEnum>::CreateInstance(enumerator);
        if (FAILED(status)) return status;
        auto* created = static_cast<CComEnum*>(*enumerator);
        // The object is created without items, and Remaining() dereferences them, so they must be
        // set before the enumerator is handed out.
        created->m_items = std::move(items);
        created->m_position = position;
        return S_OK;
    }

    HRESULT Next(uint32_t count, VARIANT* items, uint32_t* fetched) override {
        if (fetched) *fetched = 0;
        // Without fetched the caller could not learn how many items arrived, so only a request for
        // exactly one may omit it.
        if (!items || (!fetched && count != 1)) return E_POINTER;

        // With 3 items left and 5 requested, available is 3 and the call returns S_FALSE.
        const auto available = uint32_t(std::min<size_t>(count, Remaining()));
        for (uint32_t i = 0; i < available; ++i) {
            // The caller's slots may be uninitialised, and VariantCopy clears its destination
            // first.
            VariantInit(&items[i]);
            // A failed copy clears the slots already filled and leaves m_position alone, so the
            // same call can be repeated.
            if (const HRESULT status = VariantCopy(&items[i], &(*m_items)[m_position + i]); FAILED(status)) {
                while (i > 0) VariantClear(&items[--i]);
                return status;
            }
        }
        m_position += available;
        if (fetched) *fetched = available;
        return available == count ? S_OK : S_FALSE;
    }

    HRESULT Skip(uint32_t count) override {
        m_position += std::min<size_t>(count, Remaining());
        return Remaining() > 0 ? S_OK : S_FALSE;
    }

    HRESULT Reset() override {
        m_position = 0;
        return S_OK;
    }

    HRESULT Clone(IEnumVARIANT** copy) override {
        return copy ? Create(m_items, m_position, copy) : E_POINTER;
    }

private:
    size_t Remaining() const { return m_items->size() - m_position; }

    Items m_items;
    size_t m_position = 0;
};

}  // namespace

HRESULT CreateVariantEnumerator(std::vector<CComVariant> items, IUnknown** enumerator) {
    // Allocating the shared vector can throw, and no exception may cross a COM boundary.
    return CatchOutOfMemory([&] {
        IEnumVARIANT* created = nullptr;
        const HRESULT status =
            CComEnum::Create(std::make_shared<std::vector<CComVariant>>(std::move(items)), 0, &created);
        *enumerator = created;
        return status;
    });
}
