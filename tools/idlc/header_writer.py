"""Writes the C++ declarations of a library: what its callers and its implementers include."""

from . import cpp
from .model import Alias, Coclass, Enum, Interface


def write_header(library):
    interfaces = [each for each in library.types_of(Interface) if "header" not in each.attributes]
    blocks = [
        [cpp.banner(library), "#pragma once"],
        ["#include <cstdint>", "#include <string_view>"],
        _includes(library),
        [f"inline constexpr GUID LIBID_{library.name} = {cpp.guid(library)};",
         f"extern const TypeLibraryTables {cpp.tables_name(library)};"],
        [f"using {alias.name} = {cpp.type_name(alias.type)};" for alias in library.types_of(Alias)],
        *map(_enum, library.types_of(Enum)),
        [f"struct {interface.name};" for interface in interfaces],
        *(_interface(interface, library) for interface in interfaces),
        ["namespace coclass {"],
        *map(_coclass, library.types_of(Coclass)),
        ["}  // namespace coclass"],
    ]
    return "\n\n".join("\n".join(block) for block in blocks if block) + "\n"


def _includes(library):
    paths = {"platform/typelib/type_library.h", *map(cpp.header_path, library.imports)}
    paths.update(each.attributes["header"] for each in library.types if "header" in each.attributes)
    return [f'#include "{path}"' for path in sorted(paths)]


def _enum(enum):
    return [f"enum {enum.name} : int32_t {{",
            *(f"    {each.name} = {each.value}," for each in enum.enumerators),
            "};"]


def _interface(interface, library):
    major, minor = library.attributes["version"]
    return [f"struct {interface.name} : {interface.base.name} {{",
            *map(_method, interface.methods),
            "};",
            "template <>",
            f"inline constexpr IID iid_of<{interface.name}> = {cpp.guid(interface)};",
            "template <>",
            f"inline constexpr TypeLibId library_of<{interface.name}> = "
            f"{{LIBID_{library.name}, {major}, {minor}}};"]


def _method(method):
    parameters = ", ".join(f"{cpp.type_name(each.type)} {each.name}" for each in method.parameters)
    return f"    virtual HRESULT {method.cpp_name}({parameters}) = 0;"


def _coclass(coclass):
    return [f"struct {coclass.name} {{",
            f"    static constexpr CLSID clsid = {cpp.guid(coclass)};",
            f"    static constexpr std::u16string_view name = {cpp.text(coclass.name)};",
            f"    using Interface = ::{coclass.interface.name};",
            "};"]
