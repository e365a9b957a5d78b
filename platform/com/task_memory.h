// The task allocator: memory that one module allocates and another frees.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/os/export.h"

// Null when memory has run out.
PLATFORM_API void* CoTaskMemAlloc(size_t size);
PLATFORM_API void CoTaskMemFree(void* memory);

struct TaskMemoryDeleter {
    void operator()(void* memory) const { CoTaskMemFree(memory); }
};
template <class T>
using TaskMemory = std::unique_ptr<T, TaskMemoryDeleter>;
