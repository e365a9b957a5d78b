// The modules of the build tree that the model tests load, and whether they could unload. Needs no test
// framework, so a fuzzer can use it too.
#pragma once

#include <string>

inline constexpr const char* kModelModules[] = {"lamidor.so", "halvorn.so", "ostrel.so", "quillet.so"};

// The registry file in which the build tree's modules are registered, and the path of one of them.
std::string BuildRegistryPath();
std::u16string ModulePath(const char* module);

// The loaded modules that would not unload now, which is what an object left behind does; "" when none.
// This leaves them loaded, but it lets them free their resource libraries.
std::string ModulesInUse();
