#!/usr/bin/env python3
"""doc/tools/docs.py on documents made for the purpose: the link check finds
what a reader's click would not, the examples' code blocks follow their files,
the HTML pages keep GitHub's anchors, and comments become documentation
without a character Doxygen would read as a command."""

import importlib.util
import io
import os
import shutil
import tempfile
import unittest
from contextlib import redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("docs", os.path.join(HERE, "..", "..", "doc", "tools", "docs.py"))
docs = importlib.util.module_from_spec(spec)
spec.loader.exec_module(docs)


class Tree:
    """A folder of files given as {path: text}."""

    def __init__(self, files):
        self.root = tempfile.mkdtemp()
        for path, text in files.items():
            self.write(path, text)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, path):
        with open(os.path.join(self.root, path), encoding="utf-8") as f:
            return f.read()

    def run(self, function, *arguments):
        out = io.StringIO()
        with redirect_stdout(out):
            status = function(self.root, *arguments)
        return status, out.getvalue()

    def close(self):
        shutil.rmtree(self.root)


class Slugs(unittest.TestCase):
    def test_headings_take_githubs_anchors(self):
        self.assertEqual(docs.slug("Why is my file not counted?"), "why-is-my-file-not-counted")
        self.assertEqual(docs.slug("Minified, generated and duplicate files"), "minified-generated-and-duplicate-files")
        self.assertEqual(docs.slug("The counter, `scc`, from a shell"), "the-counter-scc-from-a-shell")
        self.assertEqual(docs.slug("How a file's language is found"), "how-a-files-language-is-found")
        self.assertEqual(docs.slug("C and its relatives"), "c-and-its-relatives")
        self.assertEqual(docs.slug("Über [links](x.md) & more"), "über-links--more")

    def test_a_repeated_heading_is_numbered_and_code_is_no_heading(self):
        text = "# A\n## Notes\n```sh\n# not a heading\n```\n## Notes\n<a id=\"here\"></a>\n"
        self.assertEqual(docs.anchors(text), ["a", "notes", "notes-1", "here"])


class LinkCheck(unittest.TestCase):
    def setUp(self):
        self.tree = Tree({
            "README.md": "# Front\n[guide](doc/guide.md#usage) ![shot](doc/images/shot.png)\n",
            "doc/guide.md": "# Guide\n## Usage\n[back](../README.md#front) [self](#usage) [web](https://example.org/x)\n"
                            "`[not a link](nowhere.md)`\n```md\n[in code](nowhere.md)\n```\n",
            "doc/images/shot.png": "png",
            "build-test/ignored.md": "[broken](nowhere.md)\n",
        })

    def tearDown(self):
        self.tree.close()

    def test_a_tree_whose_links_all_lead_somewhere_passes(self):
        status, out = self.tree.run(docs.check)
        self.assertEqual(status, 0, out)
        self.assertIn("2 Markdown files, 0 problems", out)

    def test_a_missing_file_a_missing_heading_and_a_missing_picture_are_named(self):
        self.tree.write("doc/more.md", "# More\n[a](guide.md#no-such) [b](gone.md)\n![c](images/none.png) [d](#nope)\n")
        status, out = self.tree.run(docs.check)
        self.assertEqual(status, 1)
        self.assertIn("doc/more.md:2: guide.md#no-such: no heading #no-such in doc/guide.md", out)
        self.assertIn("doc/more.md:2: gone.md: no such file", out)
        self.assertIn("doc/more.md:3: images/none.png: no such file", out)
        self.assertIn("doc/more.md:3: #nope: no heading #nope in doc/more.md", out)

    def test_a_readme_over_20_kib_fails(self):
        self.tree.write("README.md", "# Front\n" + "x" * (20 * 1024))
        status, out = self.tree.run(docs.check)
        self.assertEqual(status, 1)
        self.assertIn("more than the front page's 20480", out)


class Examples(unittest.TestCase):
    def setUp(self):
        self.tree = Tree({
            "doc/examples/One.cpp": "#include <x>\n// [guide]\nint one()\n{\n    return 1;\n}\n// [guide]\n",
            "doc/guide.md": "# Guide\n<!-- example: doc/examples/One.cpp -->\n```cpp\nint one() { return 2; }\n```\n"
                            "<!-- /example -->\nafter\n",
        })

    def tearDown(self):
        self.tree.close()

    def test_a_block_that_differs_from_its_file_is_named_and_written_over(self):
        status, out = self.tree.run(docs.examples, False)
        self.assertEqual(status, 1)
        self.assertIn("doc/guide.md:3: the block differs from doc/examples/One.cpp", out)
        self.assertEqual(self.tree.run(docs.examples, True)[0], 0)
        self.assertEqual(self.tree.read("doc/guide.md"),
                         "# Guide\n<!-- example: doc/examples/One.cpp -->\n```cpp\nint one()\n{\n    return 1;\n}\n```\n"
                         "<!-- /example -->\nafter\n")
        self.assertEqual(self.tree.run(docs.examples, False), (0, ""))


class Html(unittest.TestCase):
    @unittest.skipUnless(shutil.which("cmark-gfm"), "cmark-gfm is missing (scripts/setup.sh build installs it)")
    def test_anchors_links_and_tables_as_on_the_page(self):
        tree = Tree({
            "guide.md": "<a id=\"top\"></a>\n\n# The guide\n\n## Why is it so?\n\nSee [rules](rules.md#a-rule), [code](../src/x.cpp) "
                        "and [site](https://example.org).\n\n| a | b |\n|---|---|\n| 1 | 2 |\n",
        })
        try:
            output = os.path.join(tree.root, "guide.html")
            docs.to_html(os.path.join(tree.root, "guide.md"), output, {"guide", "rules"})
            page = tree.read("guide.html")
            self.assertIn("<title>The guide</title>", page)
            self.assertIn('<h2 id="why-is-it-so">Why is it so?</h2>', page)
            self.assertIn('<a href="rules.html#a-rule">rules</a>', page)
            self.assertIn("<span>code</span>", page, "a file that is not shipped is no link")
            self.assertIn('<a href="https://example.org">site</a>', page)
            self.assertIn("<table>", page)
        finally:
            tree.close()


class DocComments(unittest.TestCase):
    def test_comments_above_a_declaration_become_documentation(self):
        source = ("#pragma once\n\n// File notes, then a blank line: no one's documentation.\n\n"
                  "// A point: `x` and `y`.\n//   Point{1, 2}\nstruct Point {\n"
                  "    // Across, in points.\n    double x;\n    double y; // down\n};\n")
        self.assertEqual(docs.doc_comments(source),
                         "#pragma once\n\n// File notes, then a blank line: no one's documentation.\n\n"
                         "/// A point: `x` and `y`.\n///   Point{1, 2}\nstruct Point {\n"
                         "    /// Across, in points.\n    double x;\n    double y; // down\n};\n")

    def test_doxygens_command_characters_are_escaped_outside_code(self):
        self.assertEqual(docs.documentation(r" writes \xNN for <b> & @c #1 50% $x, but not `a\b <c>`"),
                         r" writes \\xNN for \<b\> \& \@c \#1 50\% \$x, but not `a\b <c>`")


if __name__ == "__main__":
    unittest.main(verbosity=2)
