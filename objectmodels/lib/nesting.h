// The limit on walks through the object graph: save, load, copy and compare.
//
// A document can nest objects as deeply as it likes, and by their ids can make an object contain itself. A
// walk that gets too deep ends with a status instead of exhausting the stack.
#pragma once

#include "platform/os/status.h"

inline constexpr int kMaxNestingDepth = 512;
inline constexpr HRESULT VZ_E_NESTING_TOO_DEEP = HRESULT_FROM_WIN32(ERROR_STACK_OVERFLOW);

// One level of a walk, counted per thread and module.
class NestingLevel {
public:
    NestingLevel();
    NestingLevel(const NestingLevel&) = delete;
    ~NestingLevel();

    // Stays true until the whole walk has ended, so that a step which drops a status (VariantEqual does)
    // cannot turn the failure into an answer.
    bool LimitReached() const;

    // True when no walk is under way.
    static bool NoneUnderWay();
};

template <class Step>
HRESULT OneLevelDeeper(Step&& step) {
    const NestingLevel level;
    const HRESULT status = level.LimitReached() ? VZ_E_NESTING_TOO_DEEP : step();
    return level.LimitReached() ? VZ_E_NESTING_TOO_DEEP : status;
}
