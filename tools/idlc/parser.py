"""Reads an IDL file, with what it includes and imports, into the model.

    file       = [attributes] "library" NAME "{" item* "};"
    item       = "importlib(" PATH ");"  |  "#include" PATH
               | "typedef" [attributes] "enum" NAME "{" NAME "=" NUMBER, ... "}" NAME ";"
               | "typedef" [attributes] type NAME ";"
               | [attributes] "interface" NAME [":" NAME] "{" method* "};"
               | [attributes] "dispinterface" NAME "{" "interface" NAME ";" "};"
               | [attributes] "coclass" NAME "{" "[default] interface" NAME ";" "};"
    method     = [attributes] "HRESULT" NAME "(" [attributes] type NAME, ... ");"

Paths are relative to the root folder. Comments start with //. The attributes are listed in checks.py.
"""

from contextlib import contextmanager

from .lexer import Tokens
from .model import (Alias, Coclass, Dispinterface, Enum, Enumerator, IdlError, Interface, Library, Method,
                    Parameter, Place, Reference)

# The kind of token in the parentheses of each attribute that has them.
_ARGUMENTS = {"uuid": "guid", "version": "version", "lcid": "number", "id": "number",
              "defaultvalue": "number", "slots": "number", "helpstring": "string", "header": "string"}


class Loader:
    """Follows the paths from file to file, and remembers in `files` what it has read."""

    def __init__(self, root):
        self.files = []
        self._root = root
        self._libraries = {}
        self._open_paths = []

    def load_library(self, path, named_at=None):
        if path not in self._libraries:
            with self._open(path, named_at or Place(path, 1)) as tokens:
                self._libraries[path] = self._library(tokens)
        return self._libraries[path]

    @contextmanager
    def _open(self, path, named_at):
        if path in self._open_paths:
            raise IdlError(named_at, f"'{path}' includes or imports itself")
        try:
            text = (self._root / path).read_text(encoding="utf-8")
        except (OSError, UnicodeError) as error:
            raise IdlError(named_at, f"cannot read '{path}': {error}") from None
        self.files.append(self._root / path)
        self._open_paths.append(path)
        tokens = Tokens(path, text)
        yield tokens
        if tokens.next.kind != "end":
            raise tokens.unexpected("the end of the file")
        self._open_paths.pop()

    def _library(self, tokens):
        attributes = _attributes(tokens)
        tokens.expect("library")
        library = Library(*_name(tokens), attributes)
        tokens.expect("{")
        self._items(tokens, library)
        tokens.expect("}")
        tokens.expect(";")
        return library

    def _items(self, tokens, library):
        while tokens.next.text != "}" and tokens.next.kind != "end":
            if tokens.accept("#include"):
                path = tokens.take("string")
                with self._open(path.value, path.place) as included:
                    self._items(included, library)
                continue
            if tokens.accept("importlib"):
                path = _parenthesised(tokens, "string")
                library.imports.append(self.load_library(path.value, path.place))
            else:
                library.types.append(_declaration(tokens))
            tokens.expect(";")


def _name(tokens):
    token = tokens.take("name")
    return token.place, token.text


def _parenthesised(tokens, kind):
    tokens.expect("(")
    token = tokens.take(kind)
    tokens.expect(")")
    return token


def _list(tokens, read_item, closing):
    """Items separated by commas, and the closing mark."""
    items = []
    while not tokens.accept(closing):
        if items and not tokens.accept(","):
            raise tokens.unexpected(f"',' or '{closing}'")
        items.append(read_item(tokens))
    return items


def _attribute(tokens):
    place, name = _name(tokens)
    return place, name, _parenthesised(tokens, _ARGUMENTS[name]).value if name in _ARGUMENTS else True


def _attributes(tokens):
    attributes = {}
    for place, name, value in _list(tokens, _attribute, "]") if tokens.accept("[") else []:
        if name in attributes:
            raise IdlError(place, f"attribute '{name}' is given twice")
        attributes[name] = value
    return attributes


def _type(tokens):
    reference = Reference(*_name(tokens))
    if reference.name == "unsigned":
        reference.name += " " + tokens.take("name").text
    while tokens.accept("*"):
        reference.pointers += 1
    return reference


def _declaration(tokens):
    if tokens.accept("typedef"):
        return _typedef(tokens)
    attributes = _attributes(tokens)
    if tokens.accept("interface"):
        return _interface(tokens, attributes)
    if tokens.accept("dispinterface"):
        place, name = _name(tokens)
        source = _sole_interface(tokens, [])
        return Dispinterface(place, name, attributes, Reference(place, "IDispatch"), [], source)
    if tokens.accept("coclass"):
        return Coclass(*_name(tokens), attributes, _sole_interface(tokens, ["[", "default", "]"]))
    raise tokens.unexpected("a declaration")


def _typedef(tokens):
    attributes = _attributes(tokens)
    if not tokens.accept("enum"):
        aliased = _type(tokens)
        return Alias(*_name(tokens), attributes, aliased)
    place, name = _name(tokens)
    tokens.expect("{")
    enumerators = _list(tokens, _enumerator, "}")
    tokens.expect(name)
    return Enum(place, name, attributes, enumerators)


def _enumerator(tokens):
    attributes = _attributes(tokens)
    place, name = _name(tokens)
    tokens.expect("=")
    return Enumerator(place, name, attributes, tokens.take("number").value)


def _interface(tokens, attributes):
    place, name = _name(tokens)
    base = Reference(*_name(tokens)) if tokens.accept(":") else None
    tokens.expect("{")
    methods = []
    while not tokens.accept("}"):
        methods.append(_method(tokens))
    return Interface(place, name, attributes, base, methods)


def _method(tokens):
    attributes = _attributes(tokens)
    tokens.expect("HRESULT")
    place, name = _name(tokens)
    tokens.expect("(")
    parameters = _list(tokens, _parameter, ")")
    tokens.expect(";")
    return Method(place, name, attributes, parameters)


def _parameter(tokens):
    attributes = _attributes(tokens)
    parameter_type = _type(tokens)
    return Parameter(*_name(tokens), attributes, parameter_type)


def _sole_interface(tokens, prefix):
    for text in ["{", *prefix, "interface"]:
        tokens.expect(text)
    reference = Reference(*_name(tokens))
    tokens.expect(";")
    tokens.expect("}")
    return reference
