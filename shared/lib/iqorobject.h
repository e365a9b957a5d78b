// Cloning, copying and comparing an object whose class is not known. Not in the type library.
#pragma once

#include "platform/automation/variant.h"

struct IQORObject : IUnknown {
    virtual HRESULT Clone(VARIANT_BOOL deep, IQORObject** clone) = 0;
    virtual HRESULT CopyTo(IQORObject* target, VARIANT_BOOL deep) = 0;
    virtual HRESULT Equals(IQORObject* other, VARIANT_BOOL* equals) = 0;
};
template <>
inline constexpr IID iid_of<IQORObject> = "{F9C44610-5566-4337-8E61-07295BD02432}"_guid;
