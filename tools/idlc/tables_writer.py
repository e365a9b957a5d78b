"""Writes the tables of a library, in the form that platform/typelib/tables.h declares."""

from . import cpp
from .model import Alias, Coclass, Declaration, Dispinterface, Enum, Interface

_INVOKE_KINDS = {"method": "INVOKE_FUNC", "propget": "INVOKE_PROPERTYGET", "propput": "INVOKE_PROPERTYPUT"}
_TYPE_FLAGS = {"hidden": "TYPEFLAG_FHIDDEN", "dual": "TYPEFLAG_FDUAL",
               "oleautomation": "TYPEFLAG_FOLEAUTOMATION"}
_FUNCTION_FLAGS = {"hidden": "FUNCFLAG_FHIDDEN", "restricted": "FUNCFLAG_FRESTRICTED"}
_PARAMETER_FLAGS = {"in": "PARAMFLAG_FIN", "out": "PARAMFLAG_FOUT", "retval": "PARAMFLAG_FRETVAL",
                    "optional": "PARAMFLAG_FOPT", "defaultvalue": "PARAMFLAG_FHASDEFAULT"}
_FIRST_CONSTANT_ID = 0x40000000


def write_tables(library):
    tables = _Tables(library)
    name = cpp.tables_name(library)
    return "\n".join([
        cpp.banner(library),
        f'#include "{cpp.header_path(library)}"',
        '#include "platform/typelib/binder.h"',
        '#include "platform/typelib/tables.h"',
        "",
        "namespace {",
        "",
        *(array.definition() for array in tables.arrays if array.rows),
        "}  // namespace",
        "",
        f"constinit const TypeLibraryTables {name} = {{kLibraries, {tables.all_types}}};",
        "",
        f"MODULE_EXPORT const TypeLibraryTables* GetModuleTypeLibrary() {{ return &{name}; }}",
        ""])


def _braces(*fields):
    return "{" + ", ".join(map(str, fields)) + "}"


def _flags(declaration, names, extra=()):
    flags = [flag for name, flag in names.items() if name in declaration.attributes]
    return " | ".join([*flags, *extra]) or 0


def _documentation(declaration):
    return _braces(cpp.text(declaration.name), cpp.text(declaration.attributes.get("helpstring", "")))


class _Array:
    """A constant array in which equal runs of rows are stored once."""

    def __init__(self, row_type, name):
        self.rows = []
        self._row_type = row_type
        self._name = name
        self._starts = {}

    def address_of(self, rows):
        if not rows:
            return "nullptr"
        if tuple(rows) not in self._starts:
            self._starts[tuple(rows)] = len(self.rows)
            self.rows += rows
        return f"{self._name} + {self._starts[tuple(rows)]}"

    def definition(self):
        rows = "".join(f"    {row},\n" for row in self.rows)
        return f"constexpr {self._row_type} {self._name}[] = {{\n{rows}}};\n"


class _Tables:
    def __init__(self, library):
        self._defaults = _Array("VARIANT", "kDefaults")
        self._parameters = _Array("PARAMDESC", "kParameters")
        self._functions = _Array("FunctionRecord", "kFunctions")
        self._constants = _Array("ConstantRecord", "kConstants")
        types = _Array("TypeRecord", "kTypes")
        libraries = _Array("LibraryRecord", "kLibraries")
        self.arrays = [self._defaults, self._parameters, self._functions, self._constants, types, libraries]

        declarations = [declaration for each in library.closure for declaration in each.types]
        self._handles = {declaration: handle for handle, declaration in enumerate(declarations)}
        for index, each in enumerate(library.closure):
            locale = hex(each.attributes.get("lcid", 0))
            identity = _braces(cpp.guid(each), locale, *each.attributes["version"])
            libraries.rows.append(_braces(identity, _documentation(each), len(types.rows), len(each.types)))
            types.rows += [self._type(declaration, index) for declaration in each.types]
        self.all_types = "kTypes" if types.rows else "{}"

    def _type(self, declaration, library_index):
        functions, constants, implemented, slots, alias, flags = [], [], None, 0, "{VT_EMPTY, kNoType}", []
        if isinstance(declaration, Enum):
            kind = "TKIND_ENUM"
            constants = [_constant(index, each) for index, each in enumerate(declaration.enumerators)]
        elif isinstance(declaration, Alias):
            kind, alias = "TKIND_ALIAS", self._type_description(declaration.type)
        elif isinstance(declaration, Coclass):
            kind, implemented = "TKIND_COCLASS", declaration.interface
            flags = [] if "noncreatable" in declaration.attributes else ["TYPEFLAG_FCANCREATE"]
        else:
            is_late_bound = isinstance(declaration, Dispinterface) or "dual" in declaration.attributes
            kind = "TKIND_DISPATCH" if is_late_bound else "TKIND_INTERFACE"
            functions = self._functions_of(declaration)
            implemented, slots = declaration.base, declaration.slot_count

        attributes = _braces(cpp.guid(declaration), kind, _flags(declaration, _TYPE_FLAGS, flags),
                             len(functions), len(constants), 1 if implemented else 0,
                             f"{slots} * kSlotSize", alias)
        return _braces(attributes, _documentation(declaration), library_index, self._handle(implemented),
                       self._functions.address_of(functions), self._constants.address_of(constants))

    def _functions_of(self, interface):
        if isinstance(interface, Dispinterface):
            methods = [method for each in interface.source.target.ancestry for method in each.methods]
            return [self._function(method, 0, "nullptr") for method in methods]
        first_slot = interface.slot_count - len(interface.methods)
        return [self._function(method, slot, f"Bind<&{interface.name}::{method.cpp_name}>")
                for slot, method in enumerate(interface.methods, first_slot)]

    def _function(self, method, slot, binder):
        parameters = [self._parameter(each) for each in method.parameters]
        description = _braces(method.attributes["id"], _INVOKE_KINDS[method.kind],
                              _flags(method, _FUNCTION_FLAGS), f"{slot} * kSlotSize", len(parameters),
                              self._parameters.address_of(parameters))
        return _braces(description, _documentation(method), binder)

    def _parameter(self, parameter):
        default = []
        if "defaultvalue" in parameter.attributes:
            default = [f"IntegerVariant({parameter.type.primitive.vartype}, "
                       f"{parameter.attributes['defaultvalue']})"]
        return _braces(cpp.text(parameter.name), self._type_description(parameter.type),
                       _flags(parameter, _PARAMETER_FLAGS), self._defaults.address_of(default))

    def _type_description(self, reference):
        if isinstance(reference.target, Interface):
            vartype = "VT_DISPATCH" if reference.target.is_dispatch else "VT_UNKNOWN"
        else:
            vartype = reference.primitive.vartype
        return _braces(vartype, self._handle(reference))

    def _handle(self, reference):
        is_declared = reference and isinstance(reference.target, Declaration)
        return self._handles[reference.target] if is_declared else "kNoType"


def _constant(index, enumerator):
    return _braces(_braces(hex(_FIRST_CONSTANT_ID + index), enumerator.name), _documentation(enumerator))
