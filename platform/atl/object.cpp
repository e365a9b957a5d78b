#include "platform/atl/object.h"

#include "platform/atl/module.h"

namespace {

// Destroying an object releases the objects it holds, and a document can chain any number of them. Beyond
// this depth an object waits in a list until the outermost destruction gets to it, so the stack stays small.
constexpr int kMaxDestructionDepth = 64;
thread_local int destructionDepth = 0;
thread_local CComObjectRootEx* waitingForDestruction = nullptr;

}  // namespace

CComObjectRootEx::CComObjectRootEx() { ThisModule().Lock(); }

CComObjectRootEx::~CComObjectRootEx() { ThisModule().Unlock(); }

void CComObjectRootEx::Destroy() {
    if (destructionDepth == kMaxDestructionDepth) {
        m_nextToDestroy = std::exchange(waitingForDestruction, this);
        return;
    }
    // A member that counts this object up and down again while it goes must not destroy it a second time.
    m_references.store(1, std::memory_order_relaxed);
    ++destructionDepth;
    delete this;
    while (destructionDepth == 1 && waitingForDestruction) {
        std::exchange(waitingForDestruction, waitingForDestruction->m_nextToDestroy)->Destroy();
    }
    --destructionDepth;
}
