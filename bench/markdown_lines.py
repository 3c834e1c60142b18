#!/usr/bin/env python3
"""Counts the code, comment and blank lines of Markdown files as cmark parses them (its HTML
blocks and inline HTML that are comments; fenced and indented code, code spans and all
other text are text), under the counter's rules: a line holding only white space is blank;
a line with text outside a comment is code; a line with only comment text is a comment.

Prints "code<TAB>comment<TAB>blank<TAB>path" per file named on standard input.
    python3 bench/markdown_lines.py < list      (needs Debian's cmark)"""
import subprocess
import sys
import xml.etree.ElementTree as ET

from comment_spans import line_counts

NS = "{http://commonmark.org/xml/1.0}"


def classify(data):
    tree = ET.fromstring(subprocess.run(["cmark", "-t", "xml", "--sourcepos"], input=data, capture_output=True,
                                        check=True).stdout)
    starts = [0]
    for i, c in enumerate(data):
        if c == 0x0A:
            starts.append(i + 1)
    spans = []

    def visit(node, line):
        pos = node.get("sourcepos")
        if pos:
            line = int(pos.split(":")[0])
        tag = node.tag.replace(NS, "")
        if tag in ("html_block", "html_inline") and node.text and node.text.lstrip().startswith("<!--"):
            literal = node.text.strip().encode()
            at = data.find(literal[:4], starts[min(line, len(starts)) - 1])
            if at >= 0:
                end = data.find(b"-->", at + 4)
                spans.append((at, len(data) if end < 0 else end + 3))
        for child in node:
            line = visit(child, line)
        return line

    visit(tree, 1)
    return line_counts(data, spans)


def main():
    for path in sys.stdin.read().splitlines():
        with open(path.encode("utf-8", "surrogateescape"), "rb") as f:
            data = f.read()
        print("\t".join(map(str, classify(data))) + "\t" + path)


main()
