// An object that is made when it is first asked for.
#pragma once

#include <atomic>

#include "platform/com/unknown.h"

// Any thread may ask. Of threads that ask at once, each may make one, and all get the one made first.
template <class I>
class MadeOnce {
public:
    MadeOnce() = default;
    MadeOnce(const MadeOnce&) = delete;
    ~MadeOnce() {
        if (I* object = m_object.load(std::memory_order_acquire)) object->Release();
    }

    // `make(I** made)` gives a new reference or fails. Not counted: the object lives as long as this.
    template <class Make>
    HRESULT Get(Make make, I*& object) {
        object = m_object.load(std::memory_order_acquire);
        if (object) return S_OK;
        I* made = nullptr;
        if (const HRESULT status = make(&made); FAILED(status)) return status;
        if (m_object.compare_exchange_strong(object, made, std::memory_order_acq_rel)) {
            object = made;
        } else {
            made->Release();
        }
        return S_OK;
    }

private:
    std::atomic<I*> m_object = nullptr;
};
