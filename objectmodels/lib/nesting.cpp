/*
 * Keeps a per-thread depth and a sticky mark that only the outermost level's destructor clears.
 */
#include "objectmodels/lib/nesting.h"

namespace {

thread_local int depth = 0;
thread_local bool limitReached = false;

}  // namespace

NestingLevel::NestingLevel() {
    // Level 512 still passes; the 513th sets the mark.
    if (++depth > kMaxNestingDepth) limitReached = true;
}

NestingLevel::~NestingLevel() {
    if (--depth == 0) limitReached = false;
}

bool NestingLevel::LimitReached() const { return limitReached; }

bool NestingLevel::NoneUnderWay() { return depth == 0; }
