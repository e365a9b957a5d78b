"""The generator's diagnostics and files. tests/platform/typelib compiles and runs what it generates."""

import contextlib
import io
import os
import shutil
import tempfile
import unittest
from pathlib import Path

from tools.idlc.__main__ import main

LIBRARY = """[uuid(00000000-0000-0000-0000-0000000000A0), version(1.0)] library Main {
    importlib("stdole2.idl");
    #include "part.idl"
};"""
UUID = "uuid(00000000-0000-0000-0000-0000000000A1)"
BASE = "[uuid(00000000-0000-0000-0000-0000000000A2)] interface IBase : IDispatch { [id(1)] HRESULT Go(); };"


def interface(members):
    return f"{BASE}\n[{UUID}] interface IThing : IBase {{\n{members} }};"


# The text of part.idl, the line of its fault, and words of the message.
FAULTS = [
    ("// note\n\n@", 3, "cannot read '@'"),
    (interface("[id(2)] HRESULT A()"), 3, "expected ';', found '}'"),
    (f"[{UUID}] interface IThing : IDispatch {{", 1, "found the end of the file"),
    ('\n#include "missing.idl"', 2, "cannot read 'missing.idl'"),
    ('#include "part.idl"', 1, "includes or imports itself"),
    ('importlib("main.idl");', 1, "includes or imports itself"),
    ("interface IThing : IDispatch {};", 1, "needs attribute 'uuid'"),
    (f"[{UUID}, hiden] interface IThing : IDispatch {{}};", 1, "cannot have attribute 'hiden'"),
    (f"{BASE}\n{BASE.replace('IBase', 'IOther')}", 2, "same uuid as 'IBase' (part.idl:1)"),
    (f"[{UUID}] interface IFontDisp : IDispatch {{}};", 1, "same name as 'IFontDisp' (stdole2.idl:"),
    (f"[{UUID}] interface IThing : IThing {{}};", 1, "must be declared before"),
    (f"[{UUID}, dual] interface IThing : IUnknown {{}};", 1, "must derive from IDispatch"),
    (f"[{UUID}] coclass Thing {{ [default] interface OLE_COLOR; }};", 1, "not an interface"),
    (f"typedef [{UUID}] enum E {{ a = 0,\nb = 0x80000000 }} E;", 2, "does not fit 32 bits"),
    (interface("[id(1)] HRESULT A();"), 3, "same id as 'Go' (part.idl:1)"),
    (interface("[id(2)] HRESULT GO();"), 3, "same name as 'Go'"),
    (interface("[id(-1)] HRESULT A();"), 3, "other than -1"),
    (interface("[id(2), propget] HRESULT A([out, retval] long* a);\n"
               "[id(3), propput] HRESULT A([in] long a);"), 4, "different ids"),
    (interface("[id(2), propget] HRESULT A();"), 3, "needs a retval"),
    (interface("[id(2), propput] HRESULT A();"), 3, "must end with its new value"),
    (interface("[id(2)] HRESULT A([in] Colour a);"), 3, "unknown type 'Colour'"),
    (interface("[id(2)] HRESULT A([out, retval] IBase* a);"), 3, "must be 'IBase**'"),
    (interface("[id(2)] HRESULT A([out] long* a);"), 3, "must be [in]"),
    (interface("[id(2)] HRESULT A([out, retval] long* a, [in] long b);"), 3, "must be the last"),
    (interface("[id(2)] HRESULT A([in, optional, defaultvalue(40000)] short a);"), 3, "the default of 'a'"),
    (interface("[id(2)] HRESULT A([in, optional, defaultvalue(1)] BSTR a);"), 3, "the default of 'a'"),
]


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp(prefix="idlc test "))
        self.addCleanup(shutil.rmtree, self.root)
        self.output = self.root / "out"
        shutil.copy("platform/typelib/stdole2.idl", self.root)
        (self.root / "main.idl").write_text(LIBRARY)

    def generate(self, part):
        (self.root / "part.idl").write_text(part)
        with contextlib.redirect_stderr(io.StringIO()) as errors:
            status = main(["--root", str(self.root), "--output", str(self.output), "main.idl"])
        return status, errors.getvalue()

    def test_a_fault_is_reported_at_its_line_and_nothing_is_written(self):
        for part, line, words in FAULTS:
            with self.subTest(words):
                status, errors = self.generate(part)
                self.assertEqual(status, 1)
                self.assertRegex(errors, f"^part.idl:{line}: error: ")
                self.assertIn(words, errors)
                self.assertFalse(self.output.exists())

    def test_the_dependency_file_names_every_file_read(self):
        self.assertEqual(self.generate(BASE), (0, ""))
        root = str(self.root).replace(" ", "\\ ")
        self.assertEqual((self.output / "main.idl.d").read_text(),
                         f"{root}/out/main.idl.h: {root}/main.idl {root}/stdole2.idl {root}/part.idl\n")

    def test_only_what_has_changed_is_written_again(self):
        self.generate(BASE)
        header, tables = self.output / "main.idl.h", self.output / "main.idl.cpp"
        for path in header, tables:
            os.utime(path, (0, 0))
        self.generate(BASE.replace("id(1)", "id(2)"))
        self.assertEqual(header.stat().st_mtime, 0)
        self.assertNotEqual(tables.stat().st_mtime, 0)
