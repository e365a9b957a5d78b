// Making one call of a kind fail, for a fake that counts its calls: the call with this number (from 0).
#pragma once

#include <cstddef>

#include "platform/os/status.h"

class CallFailure {
public:
    CallFailure(size_t number, HRESULT status) : m_countdown(number + 1), m_status(status) {}

    // Counts a call. True for the one that is to fail: it returns Status() and does nothing else.
    bool Strikes() { return m_countdown != 0 && --m_countdown == 0; }
    HRESULT Status() const { return m_status; }
    bool HasStruck() const { return m_countdown == 0; }

private:
    size_t m_countdown;
    HRESULT m_status;
};
