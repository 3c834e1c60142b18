#!/usr/bin/env python3
"""Counts the code, comment and blank lines of XML files as expat reads them (its comment
events; CDATA sections, processing instructions and markup are text), under the counter's
rules: a line holding only white space is blank; a line with text outside a comment is
code; a line with only comment text is a comment. Files expat rejects are left out.

Prints "code<TAB>comment<TAB>blank<TAB>path" per file named on standard input.
    python3 bench/xml_lines.py < list"""
import sys
import xml.parsers.expat

from comment_spans import line_counts


def classify(data):
    parser = xml.parsers.expat.ParserCreate()
    spans = []

    def comment(text):
        start = parser.CurrentByteIndex
        end = data.find(b"-->", start + 4)
        spans.append((start, len(data) if end < 0 else end + 3))

    parser.CommentHandler = comment
    parser.Parse(data, True)
    return line_counts(data, spans)


def main():
    for path in sys.stdin.read().splitlines():
        with open(path.encode("utf-8", "surrogateescape"), "rb") as f:
            data = f.read()
        try:
            counts = classify(data)
        except xml.parsers.expat.ExpatError:
            continue
        print("\t".join(map(str, counts)) + "\t" + path)


main()
