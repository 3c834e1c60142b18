"""The counter's figures of a text whose comments a language's own lexer found: a line holding
only white space is blank; a line with text outside a comment is code; a line with only
comment text is a comment. Shared by the references that find comments as spans of the text
(bench/html_lines.py, bench/xml_lines.py, bench/markdown_lines.py)."""


def line_counts(text, spans):
    """[code, comment, blank] of `text` (str or bytes), its comments at [start, end) of `spans`."""
    in_comment = bytearray(len(text))
    for start, end in spans:
        end = min(end, len(text))
        in_comment[start:end] = b"\1" * (end - start)
    space = " \t\r\f\v" if isinstance(text, str) else b" \t\r\f\v"  # the counter's white space
    newline = "\n" if isinstance(text, str) else b"\n"
    counts = [0, 0, 0]
    offset = 0
    rows = text.split(newline)
    if rows and not rows[-1]:
        rows.pop()
    for row in rows:
        text_at = [offset + i for i, c in enumerate(row) if c not in space]
        offset += len(row) + 1
        if not text_at:
            counts[2] += 1
        else:
            counts[1 if all(in_comment[i] for i in text_at) else 0] += 1
    return counts
