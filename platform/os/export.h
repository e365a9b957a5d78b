// Everything is built with hidden visibility; these two marks say what may be seen from outside.
#pragma once

// A function or class of the platform library.
#define PLATFORM_API __attribute__((visibility("default")))

// A symbol of a module that is looked up by name (GetProcAddress).
#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))
