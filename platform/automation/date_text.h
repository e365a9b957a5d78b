// Dates as the texts of VariantChangeTypeEx. Internal to the platform.
//
// English (United States) writes "3/15/2003 2:05:09 PM", every other locale "15/03/2003 14:05:09"; midnight
// and day zero are left out. Also read are "2003-03-15", a time without seconds, and a year of two digits
// (1930 to 2029).
#pragma once

#include "platform/automation/variant.h"

HRESULT FormatDate(DATE date, LCID locale, BSTR& text);
HRESULT ParseDate(std::u16string_view text, LCID locale, DATE& date);
