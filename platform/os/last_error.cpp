#include "platform/os/last_error.h"

namespace {

// A plain array stays usable while the process exits, when modules are still being freed.
thread_local char lastErrorText[1024];
thread_local uint32_t lastError = 0;

}  // namespace

std::string GetLastErrorText() { return lastErrorText; }

void SetLastErrorText(std::string_view text) {
    lastErrorText[text.copy(lastErrorText, sizeof lastErrorText - 1)] = 0;
}

uint32_t GetLastError() { return lastError; }

void SetLastError(uint32_t error) { lastError = error; }
