// A resource library that reports RESOURCE_VERSION, with a string that tells which it is.

#include "platform/os/library.h"

MODULE_EXPORT uint32_t GetResDllVersion() { return RESOURCE_VERSION; }

MODULE_EXPORT const StringResource ModuleStringTable[] = {{1, u"translated"}, {}};
