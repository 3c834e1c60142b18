#!/usr/bin/env python3
"""Turns the lines a language's own lexer says hold code and comments into the counter's
figures, file by file: a line holding only white space is blank (inside a string or a
comment too); a line where the lexer found a token other than a comment is code; a line
with only comment text is a comment.

    python3 bench/token_lines.py LEXER COMMAND... < list

LEXER COMMAND runs once, with the paths on its standard input, and prints for each file it
can read "path<TAB>code lines<TAB>comment lines", each a comma-separated list of line
numbers and ranges ("1,3-5"), counted from 1. Prints "code<TAB>comment<TAB>blank<TAB>path" per
file, as bench/lexer_agreement.py reads it."""
import subprocess
import sys

SPACE = b" \t\r\f\v"  # the counter's white space


def lines_of(ranges):
    out = set()
    for part in filter(None, ranges.split(",")):
        first, _, last = part.partition("-")
        out.update(range(int(first), int(last or first) + 1))
    return out


def main():
    paths = sys.stdin.read()
    lexed = subprocess.run(sys.argv[1:], input=paths.encode(), capture_output=True, check=False).stdout
    for entry in lexed.decode("utf-8", "surrogateescape").splitlines():
        path, code, comment = (entry.split("\t") + ["", ""])[:3]
        code, comment = lines_of(code), lines_of(comment)
        with open(path.encode("utf-8", "surrogateescape"), "rb") as f:
            text = f.read()
        if text.startswith(b"\xef\xbb\xbf"):
            text = text[3:]
        rows = text.split(b"\n")
        if rows and rows[-1] == b"":
            rows.pop()
        counts = [0, 0, 0]
        for number, row in enumerate(rows, 1):
            if not row.strip(SPACE):
                counts[2] += 1
            elif number in code or number not in comment:
                counts[0] += 1
            else:
                counts[1] += 1
        print(f"{counts[0]}\t{counts[1]}\t{counts[2]}\t{path}")


main()
