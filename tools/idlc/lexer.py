"""Splits IDL text into tokens."""

import re
from typing import NamedTuple

from .model import IdlError, Place

_TOKEN = re.compile(r"""
      (?P<blank>   \s+ | //.* )
    | (?P<guid>    [0-9A-Fa-f]{8} (?:-[0-9A-Fa-f]{4}){3} -[0-9A-Fa-f]{12} \b )
    | (?P<version> \d+ \. \d+ \b )
    | (?P<number>  -? (?: 0x[0-9A-Fa-f]+ | 0 | [1-9]\d* ) \b )
    | (?P<name>    [A-Za-z_]\w* )
    | (?P<string>  " (?: [^"\\\n] | \\["\\] )* " )
    | (?P<mark>    \#include\b | [][(){},;:=*] )
""", re.VERBOSE | re.ASCII)


class Token(NamedTuple):
    kind: str
    text: str
    place: Place

    @property
    def value(self):
        if self.kind == "number":
            return int(self.text, 0)
        if self.kind == "version":
            return tuple(int(part) for part in self.text.split("."))
        if self.kind == "string":
            return re.sub(r"\\(.)", r"\1", self.text[1:-1])
        return self.text.upper() if self.kind == "guid" else self.text


def _split(path, text):
    position, line = 0, 1
    while position < len(text):
        match = _TOKEN.match(text, position)
        if not match:
            raise IdlError(Place(path, line), f"cannot read '{text[position:].split()[0]}'")
        if match.lastgroup != "blank":
            yield Token(match.lastgroup, match.group(), Place(path, line))
        position = match.end()
        line += match.group().count("\n")
    yield Token("end", "the end of the file", Place(path, line))


class Tokens:
    """The tokens of one file, with one token of look-ahead."""

    def __init__(self, path, text):
        self._rest = _split(path, text)
        self.next = next(self._rest)

    def accept(self, text):
        """Takes the next token if it is this word or mark."""
        return self.next.text == text and bool(self.take(self.next.kind))

    def expect(self, text):
        if not self.accept(text):
            raise self.unexpected(f"'{text}'")

    def take(self, kind):
        if self.next.kind != kind:
            raise self.unexpected(f"a {kind}")
        token, self.next = self.next, next(self._rest, self.next)
        return token

    def unexpected(self, wanted):
        found = self.next.text if self.next.kind == "end" else f"'{self.next.text}'"
        return IdlError(self.next.place, f"expected {wanted}, found {found}")
