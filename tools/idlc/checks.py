"""Resolves the references of a parsed library and refuses what late binding could not carry out."""

from .model import (INT32, PRIMITIVES, Alias, Coclass, Dispinterface, Enum, Enumerator, IdlError, Interface,
                    Library, Method, Parameter)

# Per kind of declaration: the attributes it must have, and those it may have. `header` names the C++ header
# that declares an interface by hand, and `slots` then says how many members that declaration adds.
_ATTRIBUTES = {
    Library: ({"uuid", "version"}, {"lcid", "helpstring"}),
    Enum: ({"uuid"}, {"hidden", "helpstring"}),
    Enumerator: (set(), {"helpstring"}),
    Alias: ({"uuid"}, {"public", "hidden", "helpstring"}),
    Interface: ({"uuid"}, {"object", "dual", "oleautomation", "hidden", "helpstring", "header", "slots"}),
    Dispinterface: ({"uuid"}, {"hidden", "helpstring"}),
    Coclass: ({"uuid"}, {"hidden", "noncreatable", "helpstring"}),
    Method: ({"id"}, {"propget", "propput", "hidden", "restricted", "helpstring"}),
    Parameter: (set(), {"in", "out", "retval", "optional", "defaultvalue"}),
}
_PARAMETER_FORMS = [{"in"}, {"in", "optional", "defaultvalue"}, {"out", "retval"}]


def check(library):
    """Checks a library together with everything that it imports."""
    identifiers = {}
    for each in library.closure:
        for declaration in [each, *each.types]:
            _check_attributes(declaration)
            _claim(identifiers, declaration.attributes["uuid"], declaration, "uuid")
        _check_library(each)


def _require(condition, subject, message):
    if not condition:
        raise IdlError(subject.place, message)


def _claim(owners, key, declaration, what):
    owner = owners.setdefault(key, declaration)
    _require(owner is declaration, declaration, _clash(declaration, owner, what))


def _clash(declaration, owner, what):
    return f"'{declaration.name}' has the same {what} as '{owner.name}' ({owner.place})"


def _check_attributes(declaration):
    required, allowed = _ATTRIBUTES[type(declaration)]
    for name in sorted(required):
        _require(name in declaration.attributes, declaration,
                 f"'{declaration.name}' needs attribute '{name}'")
    for name in declaration.attributes:
        _require(name in required | allowed, declaration,
                 f"'{declaration.name}' cannot have attribute '{name}'")


def _check_library(library):
    types = [each for visible in library.closure for each in visible.types]
    enumerators = [value for each in types if isinstance(each, Enum) for value in each.enumerators]
    names = {}
    for declaration in types + enumerators:
        _claim(names, declaration.name.lower(), declaration, "name")

    scope = PRIMITIVES | {each.name: each for each in types}
    for enum in library.types_of(Enum):
        for enumerator in enum.enumerators:
            _check_attributes(enumerator)
            _require(enumerator.value in INT32, enumerator, f"'{enumerator.name}' does not fit 32 bits")
    for alias in library.types_of(Alias):
        _resolve(alias.type, scope)
        _require(alias.type.name in PRIMITIVES and not alias.type.pointers, alias,
                 f"'{alias.name}' must stand for a primitive type")
    for coclass in library.types_of(Coclass):
        _resolve_interface(coclass.interface, scope)

    earlier = {each for imported in library.closure[:-1] for each in imported.types}
    for interface in library.types_of(Interface):
        _check_interface(interface, scope, earlier)
        earlier.add(interface)


def _resolve(reference, scope):
    _require(reference.name in scope, reference, f"unknown type '{reference.name}'")
    reference.target = scope[reference.name]


def _resolve_interface(reference, scope):
    _resolve(reference, scope)
    _require(isinstance(reference.target, Interface), reference, f"'{reference.name}' is not an interface")


def _check_interface(interface, scope, earlier):
    _require(interface.base or interface.name == "IUnknown", interface, f"'{interface.name}' needs a base")
    for reference in filter(None, [interface.base, getattr(interface, "source", None)]):
        _resolve_interface(reference, scope)
        _require(reference.target in earlier, reference,
                 f"'{reference.name}' must be declared before '{interface.name}'")
    _require("dual" not in interface.attributes or interface.is_dispatch, interface,
             f"dual interface '{interface.name}' must derive from IDispatch")
    for method in interface.methods:
        _check_method(method, scope)
    _check_members_differ([method for each in interface.ancestry for method in each.methods])


def _check_members_differ(methods):
    """Only the get and the put of one property share a name or an identifier, and they share both."""
    by_name, by_id, by_accessor = {}, {}, {}
    for method in methods:
        for kind in ["propget", "propput"] if method.kind == "method" else [method.kind]:
            _claim(by_accessor, (method.name.lower(), kind), method, "name")
        namesake = by_name.setdefault(method.name.lower(), method)
        _require(namesake.attributes["id"] == method.attributes["id"], method,
                 f"the get and the put of '{method.name}' have different ids")
        owner = by_id.setdefault(method.attributes["id"], method)
        _require(owner.name == method.name, method, _clash(method, owner, "id"))


def _check_method(method, scope):
    _check_attributes(method)
    # -1 is the id that stands for no member.
    _require(method.attributes["id"] in INT32 and method.attributes["id"] != -1, method,
             f"the id of '{method.name}' must be a 32-bit number other than -1")
    _require(not {"propget", "propput"} <= method.attributes.keys(), method,
             f"'{method.name}' cannot be both propget and propput")
    names = {}
    for parameter in method.parameters:
        _check_parameter(parameter, scope)
        _claim(names, parameter.name.lower(), parameter, "name")
        _require(not parameter.is_result or parameter is method.parameters[-1], parameter,
                 f"retval '{parameter.name}' must be the last parameter")

    last = method.parameters[-1].attributes.keys() if method.parameters else set()
    _require(method.kind != "propget" or "retval" in last, method, f"propget '{method.name}' needs a retval")
    _require(method.kind != "propput" or last == {"in"}, method,
             f"propput '{method.name}' must end with its new value, as [in]")


def _check_parameter(parameter, scope):
    _check_attributes(parameter)
    _require(parameter.attributes.keys() in _PARAMETER_FORMS, parameter,
             f"'{parameter.name}' must be [in], [in, optional, defaultvalue(...)] or [out, retval]")
    reference = parameter.type
    _resolve(reference, scope)
    _require(not isinstance(reference.target, Coclass), reference,
             f"'{reference.name}' is a class; a parameter takes its interface")
    pointers = isinstance(reference.target, Interface) + parameter.is_result
    _require(reference.pointers == pointers, parameter,
             f"the type of '{parameter.name}' must be '{reference.name}{'*' * pointers}'")
    if "defaultvalue" in parameter.attributes:
        defaults = reference.primitive and reference.primitive.defaults
        _require(parameter.attributes["defaultvalue"] in (defaults or []), parameter,
                 f"the default of '{parameter.name}' is not a value that a '{reference.name}' can default to")
