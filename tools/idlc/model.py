"""What an IDL file describes. The parser builds these objects and the checks resolve their references."""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import NamedTuple


class Place(NamedTuple):
    path: str
    line: int

    def __str__(self):
        return f"{self.path}:{self.line}"


class IdlError(Exception):
    def __init__(self, place, message):
        super().__init__(f"{place}: error: {message}")


class Primitive(NamedTuple):
    cpp_name: str
    vartype: str
    # The values that a default may have; None for a type that takes no default.
    defaults: range | None = None


INT32 = range(-2**31, 2**31)

PRIMITIVES = {
    "unsigned char": Primitive("uint8_t", "VT_UI1", range(2**8)),
    "short": Primitive("int16_t", "VT_I2", range(-2**15, 2**15)),
    "long": Primitive("int32_t", "VT_I4", INT32),
    "unsigned long": Primitive("uint32_t", "VT_UI4", range(2**32)),
    "double": Primitive("double", "VT_R8"),
    "CURRENCY": Primitive("CURRENCY", "VT_CY"),
    "BSTR": Primitive("BSTR", "VT_BSTR"),
    "VARIANT_BOOL": Primitive("VARIANT_BOOL", "VT_BOOL", range(-1, 1)),
    "VARIANT": Primitive("VARIANT", "VT_VARIANT"),
}


@dataclass
class Reference:
    """A use of a type: its name and the stars that follow it."""
    place: Place
    name: str
    pointers: int = 0
    target: Primitive | Declaration | None = None

    @property
    def primitive(self):
        """The primitive that a value of the type is; None for an interface or a class."""
        if isinstance(self.target, Alias):
            return self.target.type.primitive
        if isinstance(self.target, Enum):
            return PRIMITIVES["long"]
        return self.target if isinstance(self.target, Primitive) else None


@dataclass(eq=False)
class Declaration:
    place: Place
    name: str
    # An attribute without an argument has the value True.
    attributes: dict


@dataclass(eq=False)
class Parameter(Declaration):
    type: Reference

    @property
    def is_result(self):
        return "retval" in self.attributes


@dataclass(eq=False)
class Method(Declaration):
    parameters: list[Parameter]

    @property
    def kind(self):
        return next((kind for kind in ("propget", "propput") if kind in self.attributes), "method")

    @property
    def cpp_name(self):
        return {"propget": "get_", "propput": "put_", "method": ""}[self.kind] + self.name


@dataclass(eq=False)
class Interface(Declaration):
    base: Reference | None
    methods: list[Method]

    @property
    def ancestry(self):
        """The interface and its bases, the root first."""
        return (self.base.target.ancestry if self.base else []) + [self]

    @property
    def is_dispatch(self):
        return any(interface.name == "IDispatch" for interface in self.ancestry)

    @property
    def slot_count(self):
        return sum(each.attributes.get("slots", len(each.methods)) for each in self.ancestry)


@dataclass(eq=False)
class Dispinterface(Interface):
    """IDispatch under another identifier, which offers the members of `source` by late binding only."""
    source: Reference


@dataclass(eq=False)
class Enumerator(Declaration):
    value: int


@dataclass(eq=False)
class Enum(Declaration):
    enumerators: list[Enumerator]


@dataclass(eq=False)
class Alias(Declaration):
    type: Reference


@dataclass(eq=False)
class Coclass(Declaration):
    interface: Reference


@dataclass(eq=False)
class Library(Declaration):
    imports: list[Library] = field(default_factory=list)
    types: list[Declaration] = field(default_factory=list)

    def types_of(self, kind):
        return [each for each in self.types if isinstance(each, kind)]

    @property
    def closure(self):
        """Every library that this one imports, directly or not, before its importers; last, this one."""
        imported = [each for library in self.imports for each in library.closure]
        return list(dict.fromkeys(imported + [self]))
