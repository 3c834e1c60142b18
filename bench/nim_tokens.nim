## Lexes each Nim file named on standard input with Nim's own tokenizer (the standard
## library's packages/docutils/highlite, which nim doc highlights Nim with) and prints
## "path<TAB>code lines<TAB>comment lines" for bench/token_lines.py: the lines each token
## covers, comments (`#`, `##`, nested `#[ ]#`) apart.
##   nim c -d:release --hints:off -o:/tmp/nim_tokens bench/nim_tokens.nim
##   /tmp/nim_tokens < list
import std/[algorithm, sets, strutils]
import packages/docutils/highlite

proc lineOf(starts: seq[int], pos: int): int =
  ## The 1-based line holding byte `pos`.
  upperBound(starts, pos) # starts[0] == 0, so at least 1

proc ranges(lines: HashSet[int]): string =
  var sorted: seq[int]
  for l in lines: sorted.add l
  sorted.sort()
  sorted.join(",")

for path in stdin.lines:
  try:
    let text = readFile(path)
    var starts = @[0]
    for i, c in text:
      if c == '\n': starts.add i + 1
    var code, comment: HashSet[int]
    var g: GeneralTokenizer
    initGeneralTokenizer(g, text)
    while true:
      getNextToken(g, langNim)
      if g.kind == gtEof or g.length <= 0: break
      if g.kind == gtWhitespace: continue
      let first = lineOf(starts, g.start)
      var last = lineOf(starts, g.start + g.length - 1)
      # A token ends at its last byte that is not a line end.
      if text[g.start + g.length - 1] in {'\n', '\r'} and last > first: dec last
      for l in first .. last:
        if g.kind in {gtComment, gtLongComment}: comment.incl l else: code.incl l
    deinitGeneralTokenizer(g)
    echo path, "\t", ranges(code), "\t", ranges(comment)
  except CatchableError:
    discard
