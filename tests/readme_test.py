"""The C++ that README.md shows is the first steps' example, which the build compiles, line for line."""

import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[1]


class ReadmeTest(unittest.TestCase):
    def test_every_block_of_cpp_is_in_the_example(self):
        readme = (ROOT / "README.md").read_text(encoding="utf-8")
        example = (ROOT / "examples" / "first_steps.cpp").read_text(encoding="utf-8")
        blocks = re.findall(r"^```cpp\n(.*?)^```$", readme, re.DOTALL | re.MULTILINE)
        self.assertTrue(blocks)
        for block in blocks:
            self.assertIn(block, example, "README.md shows what examples/first_steps.cpp does not have")


if __name__ == "__main__":
    unittest.main()
