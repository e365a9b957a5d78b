// The English resource library. The model reads no string from it yet; it reports its version.

#include "platform/os/library.h"

MODULE_EXPORT uint32_t GetResDllVersion() { return 0x09000000; }
