"""Generates the C++ header and the late-binding tables of a type library from its IDL file.

The build runs it through add_type_library (cmake/TypeLibrary.cmake). parser.py gives the grammar.
"""

import argparse
import re
import sys
from pathlib import Path

from .checks import check
from .header_writer import write_header
from .model import IdlError
from .parser import Loader
from .tables_writer import write_tables


def _parse_arguments(argv):
    parser = argparse.ArgumentParser(prog="idlc", description=__doc__.splitlines()[0])
    parser.add_argument("idl", help="the library's file, relative to the root")
    parser.add_argument("--root", type=Path, required=True, help="the folder that IDL paths start from")
    parser.add_argument("--output", type=Path, required=True,
                        help="the folder that receives <idl>.h, <idl>.cpp and the dependency file <idl>.d")
    return parser.parse_args(argv)


def _update(path, text):
    """Leaves a file that is already right untouched, so that nothing is compiled again because of it."""
    content = text.encode("utf-8")
    if not path.exists() or path.read_bytes() != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)


def _dependency_rule(target, sources):
    def escape(path):
        return re.sub(r"([ #])", r"\\\1", str(path.absolute())).replace("$", "$$")

    return f"{escape(target)}: {' '.join(map(escape, sources))}\n"


def main(argv):
    arguments = _parse_arguments(argv)
    loader = Loader(arguments.root)
    try:
        library = loader.load_library(arguments.idl)
        check(library)
    except IdlError as error:
        print(error, file=sys.stderr)
        return 1
    header = arguments.output / f"{arguments.idl}.h"
    _update(header, write_header(library))
    _update(header.with_suffix(".cpp"), write_tables(library))
    _update(header.with_suffix(".d"), _dependency_rule(header, loader.files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
