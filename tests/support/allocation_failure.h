// Making one allocation fail. A suite that uses this links allocation_failure, which replaces operator new.
#pragma once

#include <cstddef>

// Until the end of the scope, the calling thread's allocation with this number (from 0) fails.
class ScopedAllocationFailure {
public:
    explicit ScopedAllocationFailure(size_t number);
    ScopedAllocationFailure(const ScopedAllocationFailure&) = delete;
    ~ScopedAllocationFailure();

    bool HasStruck() const;
};

// Runs `operation` once for each of its allocations with that one failing, and last with none failing.
// `check` gets each result, and whether an allocation failed.
template <class Operation, class Check>
void FailEachAllocation(Operation operation, Check check) {
    bool struck = true;
    for (size_t number = 0; struck; ++number) {
        const auto result = [&] {
            const ScopedAllocationFailure failure(number);
            auto outcome = operation();
            struck = failure.HasStruck();
            return outcome;
        }();
        check(result, struck);
    }
}
