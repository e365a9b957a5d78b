// Interlocked counters and critical sections.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

using InterlockedCounter = std::atomic<int32_t>;

// Both return the new value and order memory fully.
inline int32_t InterlockedIncrement(InterlockedCounter& counter) { return ++counter; }
inline int32_t InterlockedDecrement(InterlockedCounter& counter) { return --counter; }

// A lock that the thread holding it may enter again.
using CriticalSection = std::recursive_mutex;
using CriticalSectionLock = std::lock_guard<CriticalSection>;
