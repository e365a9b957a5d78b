/*
 * Uses the global heap without throwing; freeing null does nothing.
 */
#include "platform/com/task_memory.h"

#include <new>

void* CoTaskMemAlloc(size_t size) { return ::operator new(size, std::nothrow); }

void CoTaskMemFree(void* memory) { ::operator delete(memory); }
