/*
 * Replaces the global allocation functions so that a countdown on each thread decides which
 * allocation fails. The throwing form goes through the nothrow one, so both take numbers from the
 * same sequence. Every delete ends in free, to match malloc.
 */
#include "tests/support/allocation_failure.h"

#include <cstdlib>
#include <new>

namespace {

// Counts down to the allocation that fails; 0 when none is going to.
thread_local size_t countdown = 0;

}  // namespace

// Number 0 gives a countdown of 1, so the very next allocation fails.
ScopedAllocationFailure::ScopedAllocationFailure(size_t number) { countdown = number + 1; }
ScopedAllocationFailure::~ScopedAllocationFailure() { countdown = 0; }
bool ScopedAllocationFailure::HasStruck() const { return countdown == 0; }

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    // The countdown rests at 0 after the strike, so later allocations succeed again.
    if (countdown != 0 && --countdown == 0) return nullptr;
    return std::malloc(size ? size : 1);
}

void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
