#!/usr/bin/env python3
"""The project's Markdown documents, read as GitHub reads them.

  docs.py check ROOT
      Every relative link and picture of every Markdown file under ROOT
      leads to a file that exists and, with a #fragment, to a heading (or an
      <a id>) of that file; README.md stays within its size. Names what is
      wrong and exits 1.
  docs.py examples ROOT [--write]
      The code blocks of the guides that stand between
      <!-- example: doc/examples/NAME.cpp --> and <!-- /example --> hold
      exactly the part of that file between its "// [guide]" lines. Exits 1
      naming the blocks that differ, or with --write copies the files' parts
      into the guides.
  docs.py api ROOT OUTPUT
      The API reference: the public headers of the chart library and the
      view kit copied into OUTPUT/src with the comments above each name made
      documentation comments, then doxygen run with OUTPUT/Doxyfile. Names
      each warning and exits 1 if there is any.
  docs.py html SOURCE OUTPUT [--shipped NAME ...]
      OUTPUT is SOURCE as an HTML page (by cmark-gfm, GitHub's Markdown):
      headings carry GitHub's anchors, links to the other shipped guides
      lead to their pages, and links to what is not shipped are plain text.
"""

import html
import os
import re
import subprocess
import sys
import unicodedata

README_LIMIT = 20 * 1024

SKIPPED_FOLDERS = {".git", ".cache", "node_modules"}

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
HEADING = re.compile(r"^ {0,3}(#{1,6})[ \t]+(.*?)[ \t#]*$")
# [text](target) and ![alt](target), the target up to a space or the closing bracket.
LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*<?([^()\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
HTML_TARGET = re.compile(r"<(?:a|img)\b[^>]*?\b(?:href|src)=\"([^\"]+)\"", re.IGNORECASE)
HTML_ID = re.compile(r"<a\b[^>]*?\b(?:id|name)=\"([^\"]+)\"", re.IGNORECASE)
CODE_SPAN = re.compile(r"(`+)(?:(?!\1).)+?\1")
EXAMPLE_START = re.compile(r"^<!-- example: (\S+) -->$")
EXAMPLE_END = "<!-- /example -->"
GUIDE_MARK = "// [guide]"


def markdown_files(root):
    for folder, folders, files in os.walk(root):
        folders[:] = sorted(f for f in folders if f not in SKIPPED_FOLDERS and not f.startswith("build"))
        for name in sorted(files):
            if name.endswith(".md"):
                yield os.path.join(folder, name)


def prose_lines(text):
    """(line number, line) of the lines outside fenced code blocks."""
    fence = None
    for number, line in enumerate(text.split("\n"), 1):
        opened = FENCE.match(line)
        if fence is None:
            if opened:
                fence = opened.group(1)
                continue
            yield number, line
        elif opened and opened.group(1)[0] == fence[0] and len(opened.group(1)) >= len(fence) and \
                not line.strip()[len(opened.group(1)):].strip():
            fence = None


def plain_heading(text):
    """A heading's text as GitHub reads it for its anchor: no markup."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"<[^>]+>", "", text)
    return text.replace("`", "").replace("*", "").replace("\\", "")


def slug(text):
    """GitHub's anchor of a heading: lower case, no punctuation, a hyphen for each space."""
    kept = []
    for ch in plain_heading(text).strip().lower():
        if ch in " -_":
            kept.append("-" if ch == " " else ch)
        elif unicodedata.category(ch)[0] in "LNM":
            kept.append(ch)
    return "".join(kept)


def anchors(text, headings_only=False):
    """Every anchor of a document, in order: its headings' (GitHub numbers repeats -1, -2...) and its <a id>s."""
    seen = {}
    result = []
    for _, line in prose_lines(text):
        heading = HEADING.match(line)
        if heading:
            base = slug(heading.group(2))
            count = seen.get(base, 0)
            seen[base] = count + 1
            result.append(base if count == 0 else f"{base}-{count}")
        if not headings_only:
            result.extend(HTML_ID.findall(line))
    return result


def links(text):
    """(line number, target) of each link and picture outside code."""
    for number, line in prose_lines(text):
        line = CODE_SPAN.sub("", line)
        for target in LINK.findall(line) + HTML_TARGET.findall(line):
            yield number, target


def is_relative(target):
    return not re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*:", target) and not target.startswith("//")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def check(root):
    problems = []
    documents = {}
    for path in markdown_files(root):
        documents[os.path.realpath(path)] = read(path)
    for path, text in documents.items():
        shown = os.path.relpath(path, root)
        for number, target in links(text):
            if not is_relative(target):
                continue
            address, _, fragment = target.partition("#")
            goal = os.path.realpath(os.path.join(os.path.dirname(path), address)) if address else path
            if not os.path.exists(goal):
                problems.append(f"{shown}:{number}: {target}: no such file")
                continue
            if fragment and goal.endswith(".md"):
                goal_text = documents.get(goal) or read(goal)
                if fragment not in anchors(goal_text):
                    problems.append(f"{shown}:{number}: {target}: no heading #{fragment} in {os.path.relpath(goal, root)}")
    readme = os.path.join(root, "README.md")
    size = os.path.getsize(readme)
    if size > README_LIMIT:
        problems.append(f"README.md: {size} bytes, more than the front page's {README_LIMIT}: move the detail into doc/")
    for problem in problems:
        print(problem)
    print(f"docs: {len(documents)} Markdown files, {len(problems)} problems; README.md {size} bytes of {README_LIMIT}")
    return 1 if problems else 0


def guide_part(path):
    """The part of an example file between its two "// [guide]" lines."""
    lines = read(path).split("\n")
    marks = [i for i, line in enumerate(lines) if line.strip() == GUIDE_MARK]
    if len(marks) != 2:
        raise SystemExit(f"{path}: needs exactly two '{GUIDE_MARK}' lines around the part the guide shows")
    return "\n".join(lines[marks[0] + 1:marks[1]]).strip("\n")


def examples(root, write):
    differing = []
    for path in markdown_files(root):
        text = read(path)
        lines = text.split("\n")
        out = []
        i = 0
        changed = False
        while i < len(lines):
            start = EXAMPLE_START.match(lines[i])
            out.append(lines[i])
            i += 1
            if not start:
                continue
            end = i
            while end < len(lines) and lines[end] != EXAMPLE_END:
                end += 1
            if end == len(lines):
                raise SystemExit(f"{path}:{i}: no '{EXAMPLE_END}' after the example")
            wanted = ["```cpp", *guide_part(os.path.join(root, start.group(1))).split("\n"), "```"]
            if lines[i:end] != wanted:
                differing.append(f"{os.path.relpath(path, root)}:{i + 1}: the block differs from {start.group(1)}")
                changed = True
            out.extend(wanted)
            i = end
        if write and changed:
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(out))
    if write:
        return 0
    for line in differing:
        print(line)
    if differing:
        print("docs: the guides' examples differ from doc/examples (the target doc-pictures copies them in)")
    return 1 if differing else 0


STYLE = """body { max-width: 52em; margin: 2em auto; padding: 0 1em; font-family: sans-serif; line-height: 1.5; }
code, pre { font-family: monospace; background: #f4f4f4; }
pre { padding: 0.6em; overflow-x: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccc; padding: 0.3em 0.6em; text-align: left; vertical-align: top; }
img { max-width: 100%; }"""


def to_html(source, output, shipped):
    text = read(source)
    body = subprocess.run(["cmark-gfm", "--extension", "table", "--extension", "autolink", "--unsafe"],
                          input=text, capture_output=True, text=True, check=True).stdout
    ids = iter(anchors(text, headings_only=True))
    body = re.sub(r"<h([1-6])>", lambda m: f'<h{m.group(1)} id="{next(ids, "")}">', body)

    def relink(match):
        target = html.unescape(match.group(1))
        address, mark, fragment = target.partition("#")
        if not is_relative(target) or not address:
            return match.group(0)
        page = os.path.basename(address)
        if page.endswith(".md") and page[:-3] in shipped:
            return f'<a href="{html.escape(page[:-3] + ".html" + mark + fragment)}">{match.group(2)}</a>'
        return f"<span>{match.group(2)}</span>"

    body = re.sub(r'<a href="([^"]*)"[^>]*>(.*?)</a>', relink, body, flags=re.S)
    title = next((plain_heading(HEADING.match(line).group(2)) for _, line in prose_lines(text) if HEADING.match(line)),
                 "Quillmarrow")
    with open(output, "w", encoding="utf-8") as f:
        f.write(f'<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n<title>{html.escape(title)}</title>\n'
                f'<style>\n{STYLE}\n</style>\n</head>\n<body>\n{body}</body>\n</html>\n')
    return 0


# The headers whose names make the API: the chart library's, kit/base's and
# the views and modifiers of kit/ui (not its engine's or raster's internals).
API_HEADERS = [("charts", True), ("kit/base", False), ("kit/ui", False)]
DOXYGEN_SPECIAL = re.compile(r"([\\@<>&#%$])")


def documentation(text):
    """A comment's text as Doxygen reads it literally: its command characters escaped outside `code`."""
    parts = re.split(r"(`[^`]*`)", text)
    return "".join(part if part.startswith("`") else DOXYGEN_SPECIAL.sub(r"\\\1", part) for part in parts)


def doc_comments(source):
    """The header with each run of // lines right above a declaration made a /// documentation comment."""
    lines = source.split("\n")
    out = list(lines)
    i = 0
    while i < len(lines):
        if not lines[i].lstrip().startswith("//") or lines[i].lstrip().startswith("///"):
            i += 1
            continue
        end = i
        while end < len(lines) and lines[end].lstrip().startswith("//"):
            end += 1
        following = lines[end].strip() if end < len(lines) else ""
        if following and not following.startswith(("#", "}", "namespace")):
            for k in range(i, end):
                indent, _, text = lines[k].partition("//")
                out[k] = f"{indent}///{documentation(text)}"
        i = end
    return "\n".join(out)


def api(root, output):
    sources = os.path.join(output, "src")
    if os.path.isdir(sources):
        for folder, _, files in os.walk(sources, topdown=False):
            for name in files:
                os.remove(os.path.join(folder, name))
            os.rmdir(folder)
    count = 0
    for folder, recursive in API_HEADERS:
        for here, folders, files in os.walk(os.path.join(root, folder)):
            if not recursive:
                folders[:] = []
            for name in sorted(f for f in files if f.endswith(".h")):
                path = os.path.join(here, name)
                target = os.path.join(sources, os.path.relpath(path, root))
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with open(target, "w", encoding="utf-8") as f:
                    f.write(doc_comments(read(path)))
                count += 1
    # The reference's front page: its links to the guides beside it are plain text there.
    front = LINK.sub(lambda m: re.match(r"!?\[(.*)\]", m.group(0)).group(1) if is_relative(m.group(1)) else m.group(0),
                     read(os.path.join(root, "doc", "api-reference.md")))
    with open(os.path.join(sources, "mainpage.md"), "w", encoding="utf-8") as f:
        f.write(front)
    warnings = os.path.join(output, "warnings.txt")
    subprocess.run(["doxygen", "Doxyfile"], cwd=output, check=True)
    found = [line for line in read(warnings).split("\n") if line.strip()] if os.path.exists(warnings) else []
    for line in found:
        print(line.replace(sources + os.sep, ""))
    print(f"docs: API reference of {count} headers in {os.path.join(output, 'html')}, {len(found)} warnings")
    return 1 if found else 0


def main(arguments):
    if len(arguments) >= 2 and arguments[0] == "check":
        return check(arguments[1])
    if len(arguments) >= 2 and arguments[0] == "examples":
        return examples(arguments[1], "--write" in arguments[2:])
    if len(arguments) >= 3 and arguments[0] == "api":
        return api(arguments[1], arguments[2])
    if len(arguments) >= 3 and arguments[0] == "html":
        shipped = arguments[4:] if len(arguments) > 3 and arguments[3] == "--shipped" else []
        return to_html(arguments[1], arguments[2], set(shipped))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
