// The lexer on its own: each language's comments, strings and code, line by line, and the
// same figures however the file is read.
//
// Sections:
//   checking a text      syntaxOf, expectCounts
//   C-like languages     comments, nesting, language forms and docstrings, lines at the edges
//   tables of cases      each language's own lexical forms, the later families' languages,
//                        brackets, Python, shell, Perl, Ruby, scripts, raw strings, comments,
//                        PHP, YAML, HTML, and files read as each language's own lexer reads them;
//                        one test for each table
//   however it is read   any pieces, 16- and 32-byte scans, line ends and tokens across reads
//   linear time          many here-documents on one line, brackets deeper than an int holds

#include "counter/lex/LineCounter.h"
#include "CountCases.h"
#include "Pieces.h"
#include "Syntaxes.h"
#include "counter/lang/Language.h"
#include "counter/lex/Lanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

using namespace qm::counter;
using namespace qm::counter::test;

namespace {

// Checks one text against all five expected figures and against the rule that code, comment and
// blank lines add up to the line count. Failures are recorded without stopping, so one call may
// report both checks.
void expectCounts(const std::string& language, const std::string& text, Expected e)
{
    // Counts the whole text in a single call. The piece and scan tests further down hold their
    // other readings to this same figure.
    const Counts c = LineCounter::count(syntaxOf(language), text);
    using Figures = std::vector<std::uint64_t>; // lines, code, comment, blank, complexity
    // Comparing the five figures as one vector puts every mismatch in a single message, followed
    // by the language and the text, rather than one message per figure.
    EXPECT_EQ((Figures{c.lines, c.code, c.comment, c.blank, c.complexity}),
              (Figures{e.lines, e.code, e.comment, e.blank, e.complexity}))
        << language << ": " << text;
    // Checked apart from the expected figures. It fails whenever a line is classed twice or not at
    // all, and also when a case's own figures do not add up.
    EXPECT_EQ(c.lines, c.code + c.comment + c.blank);
}

// Gathers C's hard spots in one text: comment markers inside a string, a quote inside a character
// literal, a block comment with code after it on the same line, two block comments on one line,
// and a block comment that opens after code and runs over two more lines.
const std::string cSample = R"(/* header
   comment */
#include <stdio.h>   // trailing comment

int main(void) {
    const char* s = "/* not a comment */ // nor this";
    char q = '"';  /* block */ int x = 1;
    if (x && s) { return 0; }
    /* one for */ /* two */
    return 1; /* open
    still comment
    */
}
)";

// Starts with a #! line and holds a three-line module docstring, a one-line docstring inside a
// function, a triple-quoted string assigned to a name (which stays code), and a # inside a string.
const std::string pythonSample = R"(#!/usr/bin/env python3
"""Module docstring
spanning lines.
"""
import os

def f(x):
    '''One-line docstring.'''
    s = """not a
docstring"""
    if x and s: # comment
        return "# not a comment"
    return None
)";

// A #! line, then POD from =pod to =cut with blank lines inside it, and code on both sides.
const std::string perlSample = "#!/usr/bin/perl\nuse strict;\n\n=pod\n\nDocs here.\n\n=cut\n\nprint \"x\" if 1;\n";

TEST(LineCounter, CountsCommentsStringsAndCodeOfCLikeLanguages)
{
    // Traced: the two header lines, the line of two block comments and the last two lines of the
    // open comment are the 5 comment lines. #include, int main, the s and q lines, the if line,
    // return 1 and the closing brace are the 7 code lines, and there is one blank. Complexity 2
    // comes from if and &&; the for inside a comment adds nothing.
    expectCounts("C", cSample, {13, 7, 5, 1, 2});
    // C block comments do not nest: after the first "*/" the line has code.
    expectCounts("C", "/* a /* b */ int c;\n", {1, 1, 0, 0, 0});
    // An unterminated string ends at the line end; a comment on the next line is a comment.
    expectCounts("C", "char* s = \"abc\n/* x */\n", {2, 1, 1, 0, 0});
    // An escaped line end continues the string, so its comment marker is code.
    expectCounts("C", "char* s = \"abc\\\n /* x */ \";\n", {2, 2, 0, 0, 0});
    // An unterminated block comment runs to the end of the file.
    expectCounts("C", "int a;\n/* abc\n\n def", {4, 1, 2, 1, 0});
    // Branch keywords count only as whole words, and not inside strings or comments.
    expectCounts("C", "iffy(elif_x, if_);\nx = a ? b : c;\nwhile (1) {} // if\n\"for\";\n", {4, 4, 0, 0, 2});
}

TEST(LineCounter, NestsCommentsWhereTheLanguageDoes)
{
    expectCounts("Rust",
                 "/* outer /* inner */ still outer */\nfn main() {\n    let s = \"// not a comment\";\n"
                 "    let r = 'x'; // char\n    let a: &'static str = \"x\"; /* c */\n}\n",
                 {6, 5, 1, 0, 0});
    // Nested {- -} keeps the whole first line a comment. The -- after code leaves its line code,
    // and "-- only" makes the second comment.
    expectCounts("Haskell", "{- a {- b -} c -}\nmain = print 1 -- x\n-- only\n", {3, 1, 2, 0, 0});
    // With nesting, the first line ends at the second *), so it is all comment, and the let line
    // is the one code line.
    expectCounts("OCaml", "(* a (* b *) c *)\nlet x = 1\n", {2, 1, 1, 0, 0});
}

TEST(LineCounter, HandlesLanguageSpecificCommentFormsAndDocstrings)
{
    // Traced: the #! line, the three docstring lines and the one-line docstring give 5 comments.
    // The two lines of the string assigned to s stay code because it follows an assignment.
    // import, def, if and both returns make the other code lines, 7 in all, and if and and give
    // complexity 2.
    expectCounts("Python", pythonSample, {13, 7, 5, 1, 2});
    // The --[[ ]] comment fills two lines and --[==[ ]==] a third. The --[[ inside the string on
    // the local line is text, so that line is code with a trailing comment: 2 code and 3 comment.
    expectCounts("Lua", "--[[ block\ncomment ]]\nlocal s = \"--[[ not ]]\" -- line\n--[==[ another ]==]\nprint(s)\n",
                 {5, 2, 3, 0, 0});
    // Traced: the #! line, =pod, "Docs here." and =cut are the 4 comment lines. The four empty
    // lines, three of them inside the POD, are blank. use and print are code, and the if after
    // print gives complexity 1.
    expectCounts("Perl", perlSample, {10, 2, 4, 4, 1});
    // =begin, its body and =end make 3 comment lines; the if in "y = 2 if x" gives complexity 1.
    expectCounts("Ruby", "x = 1\n=begin\nnot code\n=end\ny = 2 if x\n", {5, 2, 3, 0, 1});
    // The escaped \% is text, so only the % after it starts a comment and the first line stays
    // code.
    expectCounts("TeX", "50\\% done % note\n% only a comment\n", {2, 1, 1, 0, 0});
    // The apostrophe in text opens no string, so the <!-- on the next line still starts a comment,
    // which ends on the third line.
    expectCounts("HTML", "<p>it's</p>\n<!-- a\nb -->\n", {3, 1, 2, 0, 0});
    // Plain text has no comments: any line with text is code, whatever spaces surround it, and the
    // empty line is blank.
    expectCounts("Plain Text", "hello\n\n  world  \n", {3, 2, 0, 1, 0});
    // The -- after SELECT 1 leaves that line code, the second line is a whole comment, and the
    // WHERE line is code.
    expectCounts("SQL", "SELECT 1 -- x\n-- y\nWHERE a AND b\n", {3, 2, 1, 0, 2});
}

// Edge cases of line counting itself: empty text, a missing final line end, white space of every
// kind, CR LF, and how code bytes are summed.
TEST(LineCounter, CountsLinesAndBlanksAtTheEdges)
{
    // Empty input has no lines at all.
    expectCounts("C", "", {0, 0, 0, 0, 0});
    // Text without a final line end still makes one line.
    expectCounts("C", "a", {1, 1, 0, 0, 0});
    // A single line end makes one blank line, not two: a final line end closes the last line and
    // opens no new one.
    expectCounts("C", "\n", {1, 0, 0, 1, 0});
    // By the same rule, a then two line ends is two lines, the second blank.
    expectCounts("C", "a\n\n", {2, 1, 0, 1, 0});
    // Spaces, tabs, carriage returns, form feeds and vertical tabs all count as blank, so both
    // lines are blank.
    expectCounts("C", " \t\r\n\f\v\n", {2, 0, 0, 2, 0});
    // CR LF ends each line once, and the third line, holding only CR LF, is blank.
    expectCounts("C", "int a;\r\n// b\r\n\r\n", {3, 1, 1, 1, 0});
    // A blank line inside a block comment is blank.
    expectCounts("C", "/*\n\n*/\n", {3, 0, 2, 1, 0});
    // Code bytes cover code lines only.
    EXPECT_EQ(LineCounter::count(syntaxOf("C"), "int a;\n// comment\n\nint b;").codeBytes, 7u + 6u);
}

// Each Case gives the language, the text, its expected figures (lines, code, comment, blank,
// complexity) and why, the note expectCases shows beside a failure. In these cases the number of =
// signs between the brackets sets the level, and only a closer with the same count ends the
// comment or string.
const std::vector<Case> bracketCases{
    {"CMake", "#[=[ a\nb ]=]\nset(x 1)\n", {3, 1, 2, 0, 0}, "a bracket comment with one '=' runs to ']=]'"},
    {"CMake", "#[==[\nx ]] still\n]==]\nif(A)\n", {4, 1, 3, 0, 1}, "']]' does not close a bracket comment of level 2"},
    {"CMake", "#[[\nblock\n]]\n# line\n", {4, 0, 4, 0, 0}, "level 0 bracket comment"},
    {"CMake", "message([=[\n# not a comment\n]=])\n", {3, 3, 0, 0, 0}, "a bracket argument is a string"},
    {"CMake", "#[x] comment\nset(a)\n", {2, 1, 1, 0, 0}, "'#[' without a second '[' is a line comment"},
    {"Lua",
     "--[==[\n]] not closed\n]==]\nlocal s = [=[\n-- not a comment\n]=]\n",
     {6, 3, 3, 0, 0},
     "long brackets of any level, comments and strings"},
};

// Whether a triple-quoted string is a docstring turns on where it stands: it must open a
// statement, with no bracket left open and no backslash carrying the line before it on. In the
// second case all six prefixed strings open their lines, so all 6 lines are comments.
const std::vector<Case> pythonCases{
    {"Python",
     "def f():\n    r\"\"\"Raw docstring \\d\n    more\n    \"\"\"\n    return 1\n",
     {5, 2, 3, 0, 0},
     "a raw docstring over several lines"},
    {"Python",
     "u\"\"\"a\"\"\"\nR'''b'''\nrb\"\"\"c\"\"\"\nf\"\"\"d\"\"\"\nBr'''e'''\nFR\"\"\"g\"\"\"\n",
     {6, 0, 6, 0, 0},
     "every prefix, in any case, opens a docstring"},
    {"Python", "x = r\"\"\"doc\"\"\"\nxr = 1\n", {2, 2, 0, 0, 0}, "after code a prefixed string is code"},
    {"Python",
     "x = call(\n    \"\"\"not a docstring\"\"\"\n)\n",
     {3, 3, 0, 0, 0},
     "a string opening a line inside brackets is an argument"},
    {"Python",
     "x = [1,\n    r'''\n    also code\n    ''']\n",
     {4, 4, 0, 0, 0},
     "brackets hold for multi-line strings too"},
    {"Python", "x = \\\n    \"\"\"also code\"\"\"\n", {2, 2, 0, 0, 0}, "a backslash continues the statement"},
    {"Python",
     "a = (1,\n     2)\n\"\"\"doc\"\"\"\n# (\n\"\"\"doc\"\"\"\n",
     {5, 2, 3, 0, 0},
     "once brackets close, and not counting those in comments, docstrings come back"},
};

// A # is a comment only where a word starts. A here-document's body, read on the lines after its
// opener, is code up to its terminator, but comment when the command is ":". In the third case the
// cat line, "# not a comment", "it's" and EOF are 4 code lines, and only the last # line is a
// comment.
const std::vector<Case> shellCases{
    {"Shell", "echo it\\'s\n# comment\n", {2, 1, 1, 0, 0}, "a backslash escapes a quote outside quotes"},
    {"Shell", "echo ${#a} \"it's\nmulti\"\n# comment\n", {3, 2, 1, 0, 0}, "'#' inside a word starts no comment"},
    {"Shell", "cat <<EOF\n# not a comment\nit's\nEOF\n# comment\n", {5, 4, 1, 0, 0}, "a here-document's body is code"},
    {"Shell",
     "f() {\n\tcat <<-'END'\n\t# body\n\tEND\n}\n# after\n",
     {6, 5, 1, 0, 0},
     "<<- allows tabs before the quoted terminator"},
    {"Shell", "cat << \"X\"\n\nx\nX\n", {4, 3, 0, 1, 0}, "a blank line in a body is blank"},
    {"Shell", "cat <<\\EOF >out\n'\nEOF\n# c\n", {4, 3, 1, 0, 0}, "<<\\WORD"},
    {"Shell", "cat <<A <<B\na\nA\nb # no\nB\n# c\n", {6, 5, 1, 0, 0}, "two here-documents read one after the other"},
    {"Shell", "x=$((1 << 2))\n# comment\n", {2, 1, 1, 0, 0}, "a shift inside arithmetic"},
    {"Shell", "grep x <<< \"$s\"\n# comment\n", {2, 1, 1, 0, 0}, "a here-string"},
    {"Shell",
     ": <<'COMMENT'\ndocs here\nCOMMENT\necho hi\n",
     {4, 2, 2, 0, 0},
     "a here-document given to ':' is a comment"},
    {"Shell", "echo $'it\\'s'\n# comment\n", {2, 1, 1, 0, 0}, "$'...' holds escapes"},
    {"Shell",
     "EOF=1\ncat <<EOF\n  EOF\nEOF\n# c\n",
     {5, 4, 1, 0, 0},
     "without '-' the terminator stands at the line start"},
};

// Perl here-documents, quote operators with their many delimiters, and a / that starts a regex
// told from one that divides. In the first case every line but the last "# c" is code, 9 of 10,
// since the bodies hold both a # line and =pod.
const std::vector<Case> perlCases{
    {"Perl",
     "print <<\"END\";\n# not a comment\n=pod\nEND\nprint <<'E2', <<~E3;\na\nE2\n    b\n    E3\n# c\n",
     {10, 9, 1, 0, 0},
     "here-documents: quoted, two on a line, indented; POD inside is text"},
    {"Perl", "my $x = 1 << 2; # shift\n# c\n", {2, 1, 1, 0, 0}, "a shift is not a here-document"},
    {"Perl",
     "my @w = qw(a # b\n  c);\nmy $s = q{it's {nested} # x};\n$t =~ s{a}\n  {b}g;\n$u =~ tr/a-z/A-Z/;\n# c\n",
     {7, 6, 1, 0, 0},
     "quote operators with bracket pairs, nested, and in two parts"},
    {"Perl",
     "if ($x =~ m!a#b!) { print qq|it's| }\n$y =~ s#a#b#;\n$z =~ y/a/b/;\n# c\n",
     {4, 3, 1, 0, 1},
     "quote operators with any delimiter"},
    {"Perl",
     "my %h = (s => 1, y => 2);\nprint $h{s} if -s $file;\n$obj->y('x');\n# c\n",
     {4, 3, 1, 0, 1},
     "hash keys, file tests and methods are no quote operators"},
    {"Perl",
     "my $n = $#list / 2; # half\nmy @p = split /'/, $s;\nprint $', \"\\n\" if /x#y/;\n# c\n",
     {4, 3, 1, 0, 1},
     "$# and $' are variables; a regex after an operator, division after a value"},
    {"Perl", "my $v = $a // 'd';\n# c\n", {2, 1, 1, 0, 0}, "'//' after a value is defined-or"},
    {"Perl", "print m,/, ? 1 : 0; # c\n# c\n", {2, 1, 1, 0, 0}, "a comma as delimiter"},
    {"Perl",
     "my @p = split /\\n\\n/, <<'=back';\n\n=over 2\n\nText.\n\n=back\n\nprint 1;\n",
     {9, 2, 3, 4, 0},
     "a here-document closed by a POD command holds POD"},
};

// Ruby here-documents with <<~ and <<-, %-literals, the globals $' and $", and characters written
// with ?. In the first case all 8 lines but "# c" are code, "# body" included, and the << after
// [1] is a shift.
const std::vector<Case> rubyCases{
    {"Ruby",
     "x = <<~EOS\n  # body\n  EOS\ny = <<-'E'\n  e\n  E\nz = [1] << 2 # shift\n# c\n",
     {8, 7, 1, 0, 0},
     "here-documents, indented terminators, and a shift"},
    {"Ruby", "class <<self\n# c\nend\n", {3, 2, 1, 0, 0}, "class <<self is no here-document"},
    {"Ruby",
     "a = %w(it's a)\nb = %q{x # y}\nc = %r{/#}\nd = $' + $\"\n# c\n",
     {5, 4, 1, 0, 0},
     "percent literals and the globals $' and $\""},
    {"Ruby",
     "if x =~ /'/ then y end\nr = a / b # half\n# c\n",
     {3, 2, 1, 0, 1},
     "a regex after an operator, division after a value"},
    {"Ruby",
     "d.chomp(?/) + ?' # c\nx = a ? \"'\" : c\n# c\n",
     {3, 2, 1, 0, 0},
     "?/ and ?' are characters; '?' with a space is a condition"},
};

const std::vector<Case> scriptCases{
    {"JavaScript",
     "const re = /x\\/*/;\nconst y = 1;\n// c\n",
     {3, 2, 1, 0, 0},
     "'/*' inside a regex opens no comment"},
    {"JavaScript",
     "const r = /`/;\nconst s = 1;\n// c\n",
     {3, 2, 1, 0, 0},
     "a backtick inside a regex opens no template"},
    {"TypeScript",
     "const half = total / 2 / 3; /* c\n*/\nif (/[/]'/.test(s)) x = 1;\n",
     {3, 2, 1, 0, 1},
     "division after a value; a '/' inside a class does not end a regex"},
    {"TypeScript", "return /'/.test(s) // q\n// c\n", {2, 1, 1, 0, 0}, "a regex after return"},
    {"JavaScript",
     "const s = `${\"`\"}\n// inside the template\n`;\n// c\n",
     {4, 3, 1, 0, 0},
     "a backtick in a string inside ${ }"},
    {"JavaScript",
     "const s = `a ${b ? `c ${d}\n// in template\n` : '}'} e\n// still\n`;\n// c\n",
     {6, 5, 1, 0, 1},
     "templates nested in ${ }, and a brace in a string"},
    {"TSX", "const t = `${ {a: 1}.a }`; // c\n// c\n", {2, 1, 1, 0, 0}, "braces inside ${ } pair up"},
};

// Raw, verbatim and C# raw strings, where a backslash escapes nothing. The string ends only at a
// closer that matches how it opened: the hashes of a Rust raw string, the delimiter of a C++ one,
// or the count of quotes of a C# raw string.
const std::vector<Case> rawStringCases{
    {"Rust",
     "let a = r\"C:\\\";\nlet b = r#\"say \"hi\" // no\"#;\nlet c = br##\"a\"#b\"##; // tail\n// c\n",
     {4, 3, 1, 0, 0},
     "raw strings have no escapes and end at the hashes they opened with"},
    {"Rust", "let x = bar\"; // c\n", {1, 1, 0, 0, 0}, "'r' ending a word opens no raw string"},
    {"C++",
     "auto s = R\"x(\n/* not a comment\n)\" still )x\";\nint y; // c\n// c\n",
     {5, 4, 1, 0, 0},
     "R\"delim( ... )delim\" over several lines"},
    {"C++", "auto t = u8R\"(a\"b)\"; auto u = LR\"--(\")--\"; // c\n// c\n", {2, 1, 1, 0, 0}, "prefixed raw strings"},
    {"C#",
     "var p = @\"C:\\dir\\\";\nvar q = @\"say \"\"hi\"\"\n// still in the string\n\";\n// c\n",
     {5, 4, 1, 0, 0},
     "verbatim strings: no escapes, \"\" for a quote"},
    {"C#",
     "var r = $@\"a \"\"{b}\"\"\n\" + @$\"\n// in\n\";\n// c\n",
     {5, 4, 1, 0, 0},
     "interpolated verbatim strings"},
    {"C#",
     "var s = \"\"\"\"\n  a \"\"\" b\n  \"\"\"\";\n// c\n",
     {4, 3, 1, 0, 0},
     "a raw string opened by four quotes closes at four, not at three"},
    {"C#", "var u = \"\"\"\"\"\n\"\"\"\" // x\n\"\"\"\"\";\n// c\n", {4, 3, 1, 0, 0}, "five quotes close at five"},
    {"C#", "var t = \"\"\"a \"\" b\"\"\"; // c\n// c\n", {2, 1, 1, 0, 0}, "a raw string on one line"},
    {"C#", "var e = \"\"; // c\n// c\n", {2, 1, 1, 0, 0}, "two quotes are an empty string"},
    {"C#",
     "var i = $\"\"\"{x}\"\"\" + @\"\"\"\" + \"\\\"\";\n// c\n",
     {2, 1, 1, 0, 0},
     "interpolated raw strings; @\"\"\"\" is a verbatim string holding a quote"},
};

const std::vector<Case> commentCases{
    {"C",
     "int a; // note \\\n   still comment\nint b;\n",
     {3, 2, 1, 0, 0},
     "a line comment ending in a backslash goes on"},
    {"C++ Header", "// first \\\n\nint c;\n", {3, 1, 1, 1, 0}, "a carried-on comment line may be blank"},
    {"C", "// a \\\r\nb\r\nint c;\r\n", {3, 1, 2, 0, 0}, "with CR LF line ends"},
    {"Java", "int a; // a \\\nint b;\n", {2, 2, 0, 0, 0}, "only where the preprocessor reads the code"},
    {"C", "\xEF\xBB\xBF// comment\nint a;\n", {2, 1, 1, 0, 0}, "a byte-order mark before a comment"},
    {"Python", "\xEF\xBB\xBF\"\"\"doc\"\"\"\n", {1, 0, 1, 0, 0}, "a byte-order mark before a docstring"},
    {"Perl", "\xEF\xBB\xBF=pod\ntext\n=cut\n", {3, 0, 3, 0, 0}, "a byte-order mark before POD"},
    {"C", "\xEF\xBB\xBF", {0, 0, 0, 0, 0}, "a byte-order mark alone"},
    {"Vim Script",
     "\" comment\nlet x = \"str\" \" trailing\necho 'it''s'\n",
     {3, 2, 1, 0, 0},
     "'\"' starts a comment as a line's first text, a string elsewhere"},
    {"Fish", "# c\necho it\\'s #x\nset a b\n", {3, 2, 1, 0, 0}, "fish: escapes outside quotes"},
    {"C Shell", "# c\nset a = \"x\" # y\n", {2, 1, 1, 0, 0}, "csh"},
    {"ERB", "<%# note %>\n<p><%= x %></p>\n<!-- c -->\n", {3, 1, 2, 0, 0}, "ERB comments"},
    {"Diff", "--- a\n+++ b\n@@ -1 +1 @@\n-x\n+y\n\n", {6, 5, 0, 1, 0}, "a patch is all code"},
    {"Java",
     "// a \\u000a int b;\n// c \\u000a\n// d \\\\u000a int e;\n// f \\uuu000D g();\n// h \\\\\\u000a i();\n",
     {5, 3, 2, 0, 0},
     "\\u000a and \\u000d end a line comment, unless the backslash is escaped"},
    {"Java", "// a \\u000a /* b\n c */\n", {2, 0, 2, 0, 0}, "the rest of the line is read as code"},
    {"Java", "// a \\u000b x\n/* \\u000a y */\n", {2, 0, 2, 0, 0}, "other escapes, and block comments, go on"},
};

// PHP: code between its tags, output around them.
const std::vector<Case> phpCases{
    {"PHP", "<?php\n#[Attribute]\nclass A {}\n", {3, 3, 0, 0, 0}, "#[ opens an attribute"},
    {"PHP", "<?php\n# [x] not an attribute\n#x\n$a = 1; # c\n", {4, 2, 2, 0, 0}, "# not followed by [ opens a comment"},
    {"PHP", "<p>Don't</p>\n<?php\n// c\necho 1;\n", {4, 3, 1, 0, 0}, "text before <?php is output"},
    {"PHP", "<?php\n// a ?> b\n# c\n", {3, 3, 0, 0, 0}, "?> ends a line comment, and the code"},
    {"PHP", "<?php\n/* ?> */\n$s = '?>';\n# c\n", {4, 2, 2, 0, 0}, "?> in a block comment or a string ends nothing"},
    {"PHP",
     "<?php $a = 1; ?>\n\n<!-- x -->\n# y\n<?= $a ?>\n<?php\n# c\n",
     {7, 5, 1, 1, 0},
     "output between the code is text, and <?= opens code"},
    {"PHP", "<?xml version=\"1.0\"?>\n# x\n<? # y\n<?phpx # z\n", {4, 4, 0, 0, 0}, "<?xml, <? and <?phpx open no code"},
    {"PHP", "<?PHP\n# c\n", {2, 1, 1, 0, 0}, "<?PHP in capitals"},
    {"PHP", "#!/usr/bin/env php\n<?php\n# c\n", {3, 1, 2, 0, 0}, "a #! first line is a comment"},
    {"PHP", "#!/usr/bin/php ?> x\n# y\n", {2, 1, 1, 0, 0}, "the output goes on after the #! line"},
    {"PHP", "<?php if ($a) { $b = $c ? 1 : 2; } ?>\n", {1, 1, 0, 0, 2}, "the tags are no operators"},
};

// YAML: block scalars and quoted scalars are text, whatever their lines hold.
const std::vector<Case> yamlCases{
    {"YAML", "a: |\n  # text\nb: 1\n", {3, 3, 0, 0, 0}, "a # line in a block scalar is text"},
    {"YAML", "a: \"x\n  # y\"\n", {2, 2, 0, 0, 0}, "a quoted scalar goes on over lines"},
    {"YAML",
     "a: >-\n  text\n\n  # more text\n# x\nb: 1\n",
     {6, 4, 1, 1, 0},
     "a # line less deep than the scalar's ends it and is a comment"},
    {"YAML",
     "key: |2\n    # deeper\n  # at 2\n # at 1\n",
     {4, 3, 1, 0, 0},
     "an indentation indicator sets how deep the lines are"},
    {"YAML", "key: |\n    # deeper\n  # less\n", {3, 2, 1, 0, 0}, "otherwise the first line sets it"},
    {"YAML", "- |\n  # text\n- >\n # text\n-\n  # c\n", {6, 5, 1, 0, 0}, "block scalars as entries of a sequence"},
    {"YAML",
     "- name: |\n    # text\n  other: 1\n  # c\n",
     {4, 3, 1, 0, 0},
     "the scalar of a key inside an entry is deeper than the key"},
    {"YAML", "a: b |\nc: x >\n# c\n  # d\n", {4, 2, 2, 0, 0}, "| and > inside a plain scalar open nothing"},
    {"YAML", "a: !!str |+ # note\n  # text\n", {2, 2, 0, 0, 0}, "a tag, a chomping sign and a comment"},
    {"YAML",
     "a: Don't\n# c\nb: 'it''s\n  # in the string'\nc: \"x\\\"\n  # still\"\n# d\n",
     {7, 5, 2, 0, 0},
     "a quote opens a string only where a value starts; '' and \\\" stand for quotes"},
    {"YAML", "--- |\n# text\n...\n# c\n", {4, 3, 1, 0, 0}, "a document's scalar ends at a document marker"},
    {"YAML", "a: |\nb: 1\n# c\n", {3, 2, 1, 0, 0}, "an empty block scalar"},
    {"YAML", "a: [x, 'y\n  # z']\n", {2, 2, 0, 0, 0}, "a quoted scalar in a flow sequence"},
};

// HTML: comments only in the text between tags.
const std::vector<Case> htmlCases{
    {"HTML",
     "<a title=\"<!--\">x</a>\n<p>y</p>\n<!-- real -->\n",
     {3, 2, 1, 0, 0},
     "<!-- in an attribute value is text"},
    {"HTML",
     "<script>\n<!--\nvar a = 1;\n// -->\n</script>\n<style><!--\np { color: red }\n--></style>\n<!-- c -->\n",
     {9, 8, 1, 0, 0},
     "<!-- --> inside <script> and <style> is their text"},
    {"HTML",
     "<SCRIPT type=\"x\">\n\"</scripts>\" <!--\nx\n</SCRIPT >\n<!-- c -->\n",
     {5, 4, 1, 0, 0},
     "the end tag in any case, and only with the whole name"},
    {"HTML",
     "<p class=a'b title='x>\n<!-- y -->\n'>\n<!-- z -->\n",
     {4, 3, 1, 0, 0},
     "a quote opens an attribute value only after ="},
    {"HTML", "a < b <!-- c -->\n<!-- d -->\n", {2, 1, 1, 0, 0}, "a < before a space opens no tag"},
    {"HTML", "<img\n  alt=\">\"\n  src=x>\n<!-- c -->\n", {4, 3, 1, 0, 0}, "a tag over lines, > in quotes"},
    {"HTML", "<div <!-- x>\ny\n<!-- c -->\n", {3, 2, 1, 0, 0}, "<!-- inside a tag is text"},
};

// Files read as each language's own lexer reads them.
const std::vector<Case> ownLexerCases{
    {"Perl",
     "sub f { 1 }\n\n=back\n\nText.\n\n=cut\n",
     {7, 1, 3, 3, 0},
     "any =word where a statement may start opens POD"},
    {"Perl", "my $x = 1;\n=cut\nstill pod\n=cut\nprint $x;\n", {5, 2, 3, 0, 0}, "a stray =cut skips to the next =cut"},
    {"Perl",
     "1;\n=begin html\n<p>x</p>\n=end html\n=cutting\n=cut\n2;\n",
     {7, 2, 5, 0, 0},
     "=end and =cutting close no POD"},
    {"Perl",
     "1;\n\n=pod\n\n=cut2\nprint 1;\n=pod\n=cut_\nprint 2;\n",
     {9, 3, 4, 2, 0},
     "=cut closes POD unless a letter follows, as perl reads it"},
    {"Perl", "use strict;\n# note\n=head1 NAME\n\n=cut\n", {5, 1, 3, 1, 0}, "POD after a comment line"},
    {"Perl", "print <<EOF;\ntext\nEOF\n=head1 X\n=cut\n", {5, 3, 2, 0, 0}, "POD after a here-document"},
    {"Perl", "my $s = $a .\n=pod\n;\n# c\n", {4, 3, 1, 0, 0}, "after an operator '=' continues the expression"},
    {"Perl", "$x = m/a/s ? 1 : 2;\n# comment\n", {2, 1, 1, 0, 0}, "the flag s after m// opens no substitution"},
    {"Perl", "print 1 if $t =~ /a/s || $u;\nif ($a =~ /x/s && $b) { 1 }\n# c\n", {3, 2, 1, 0, 4}, "/s || and /s &&"},
    {"Perl", "my @l = split(/^/m, $x);\n# c\n", {2, 1, 1, 0, 0}, "split(/^/m, ...)"},
    {"Perl", "$y =~ s{a}{b}s ? 1 : 0;\n# c\n", {2, 1, 1, 0, 0}, "flags after s{}{}"},
    {"Perl",
     "print 1;\n__END__\n# data, not a comment\n\n=head1 NAME\n\nx\n\n=cut\nmore data\n",
     {10, 4, 3, 3, 0},
     "after __END__: data is code, POD is documentation"},
    {"Perl", "__DATA__\n# x\n'\n", {3, 3, 0, 0, 0}, "after __DATA__ nothing opens a comment or string"},
    {"Perl",
     "if ($opt !~ m;^\n  # a comment inside /x\n  (\\w+);x) { 1 }\n# c\n",
     {4, 3, 1, 0, 1},
     "';' right after m delimits it"},
    {"Perl", "my $o = `echo \\\"`;\n# c\n", {2, 1, 1, 0, 0}, "a backtick command is a string"},
    {"Ruby", "a = 1\n/x?/ =~ line\n# c\n", {3, 2, 1, 0, 0}, "a regex at the start of a statement"},
    {"Ruby", "=begin\nx\n=end:\nstill\n=end\ty\nputs 1\n", {6, 1, 5, 0, 0}, "=end closes only before white space"},
    {"Ruby", "puts /'/\nx = 1\n# c\n", {3, 2, 1, 0, 0}, "a regex as a command argument"},
    {"Ruby", "x = a /'/ 2\ny = \"'\"\n# c\n", {3, 2, 1, 0, 0}, "a '/' not closed on its line divides"},
    {"Ruby", "x = [4, 2].reduce(:/)\ny = \"'\"\n# c\n", {3, 2, 1, 0, 0}, ":/ is a symbol"},
    {"Ruby", "def /(other)\n  \"'\"\nend\n# c\n", {4, 3, 1, 0, 0}, "def / names a method"},
    {"Ruby", "x = foo %{\n#{bar}\n}\n# c\n", {4, 3, 1, 0, 0}, "#{} lines inside a %{} argument"},
    {"Ruby", "x = \"#{<<~EOS}\"\n  # body\nEOS\n# c\n", {4, 3, 1, 0, 0}, "a here-document opened inside #{}"},
    {"Ruby", "x = \"a #{\"}\"} b\"\n# c\n", {2, 1, 1, 0, 0}, "a string inside #{}"},
    {"JavaScript", "#!/usr/bin/env node\nconst a = 1;\n", {2, 1, 1, 0, 0}, "a #! first line is a comment"},
    {"JavaScript", "\xEF\xBB\xBF#!/usr/bin/env node\nx;\n", {2, 1, 1, 0, 0}, "after a byte-order mark too"},
    {"JavaScript", "x;\n#!/not/first\n", {2, 2, 0, 0, 0}, "only the first line"},
    {"Lua", "#!/usr/bin/lua\nprint(1)\n", {2, 1, 1, 0, 0}, "a #! first line in Lua"},
    {"Lua",
     "# not a shebang \"\nprint(1)\n-- c\n",
     {3, 1, 2, 0, 0},
     "Lua's loader skips any first line starting with #"},
    {"Lua", "x = #t\n# y\n", {2, 2, 0, 0, 0}, "past the first line # is the length operator"},
    {"JavaScript", "# x\ny;\n", {2, 2, 0, 0, 0}, "in JavaScript only #! opens a first-line comment"},
    {"Lua",
     "local s = \"a\\z\n\n  -- not a comment\"\n-- c\n",
     {4, 2, 1, 1, 0},
     "\\z skips white space and line ends: the string goes on"},
    {"Lua",
     "s = 'a\\z  b\n-- c\n",
     {2, 1, 1, 0, 0},
     "after \\z the first text ends the skip: a line end closes the string"},
    {"Lua", "s = '\\z \\z\n\t\\z\n-- x'\n-- c\n", {4, 3, 1, 0, 0}, "\\z after \\z"},
    {"Shell", "x=\"$( echo '\"' )\"\n# c\n", {2, 1, 1, 0, 0}, "'\"' inside \"$( )\""},
    {"Shell",
     "x=\"a $(echo \"b $(echo ')')\") c\"\ny='\n# in a string\n'\n# c\n",
     {5, 4, 1, 0, 0},
     "\"$( )\" nested, with a ')' in a string"},
};

// Forms each language's own definition gives, which a reading shared with its relatives gets
// wrong: characters that are quotes, raw strings, operators that look like comments, comments
// by column.
const std::vector<Case> lexicalFormCases{
    {"Fortran Legacy",
     "C a\nc b\n* c\n      C = 1\n      S = 'it''s' ! x\n",
     {5, 2, 3, 0, 0},
     "fixed form: C, c or * in column 1 makes a comment line"},
    {"Fortran", "c = 1\n! x\n", {2, 1, 1, 0, 0}, "free form: column 1 is code"},
    {"COBOL",
     "000100* comment\n000200 PROCEDURE DIVISION.\n      / page\n       DISPLAY 'x'. *> note\n       *> only\n",
     {5, 2, 3, 0, 0},
     "COBOL: * or / in column 7 after the sequence area, *> anywhere"},
    {"ABAP", "* comment\nWRITE 'x'. \" note\n\" only\n", {3, 1, 2, 0, 0}, "ABAP: * in column 1, \" anywhere"},
    {"Erlang", "X = $\",\n% c\nY = $%.\n", {3, 2, 1, 0, 0}, "Erlang: $\" and $% are characters"},
    {"Erlang", "A = $\\\", B = 1.\n% c\n", {2, 1, 1, 0, 0}, "Erlang: $\\\" is a character"},
    {"Erlang", "f('%') -> ok.\n% c\n", {2, 1, 1, 0, 0}, "Erlang: a quoted atom holds %"},
    {"Elixir", "x = ?\"\n# c\n", {2, 1, 1, 0, 0}, "Elixir: ?\" is a character"},
    {"Elixir", "if empty?(x), do: ?#\n# c\n", {2, 1, 1, 0, 1}, "Elixir: ? ending a name opens nothing; ?# is one"},
    {"Clojure", "(def q \\\")\n; c\n", {2, 1, 1, 0, 0}, "Clojure: \\\" is a character"},
    {"Clojure", "(str \\; 1)\n", {1, 1, 0, 0, 0}, "Clojure: \\; is a character"},
    {"Scheme", "(define q #\\\")\n; c\n", {2, 1, 1, 0, 0}, "Scheme: #\\\" is a character"},
    {"Lisp", "(list #\\\" #\\;)\n; c\n", {2, 1, 1, 0, 0}, "Common Lisp: #\\\" and #\\;"},
    {"Scheme",
     "#;\n(define x\n  \"a ) b\")\n(display 1)\n",
     {4, 1, 3, 0, 0},
     "Scheme: #; comments out the datum after it, a string in it too"},
    {"Scheme", "(a #;b c)\n#; 42\n(d)\n", {3, 2, 1, 0, 0}, "Scheme: #; before an atom"},
    {"Scheme",
     "\"\"#;a\nb\n",
     {2, 2, 0, 0, 0},
     "Scheme: an atom at a line's end, wherever a read ends (found by fuzzing)"},
    {"Scheme", "#;; note\n(x)\n(y)\n", {3, 1, 2, 0, 0}, "Scheme: a comment before the datum"},
    {"Scheme",
     "#;(a ; ( [ \"" + std::string(200, 'x') + "\n b)\n(c)\n",
     {3, 1, 2, 0, 0},
     "Scheme: a comment inside a datum comment, longer than a read (found by fuzzing)"},
    {"Racket", "#;(x #\\) [y])\n(z)\n", {2, 1, 1, 0, 0}, "Racket: #\\) inside a datum comment"},
    {"Emacs Lisp", "(setq q ?\\\")\n; c\n", {2, 1, 1, 0, 0}, "Emacs Lisp: ?\\\" is a character"},
    {"F#", "let f = (*)\n// c\nlet g = 1\n", {3, 2, 1, 0, 0}, "F#: (*) is the multiplication operator"},
    {"F#", "(* a *)\nlet c = '\"'\n// d\n", {3, 1, 2, 0, 0}, "F#: '\"' is a character"},
    {"PowerShell", "$p = \"C:\\\"\n# c\n", {2, 1, 1, 0, 0}, "PowerShell: a backslash escapes nothing"},
    {"PowerShell", "$q = \"a`\"b\"\n# c\n", {2, 1, 1, 0, 0}, "PowerShell: the backtick escapes"},
    {"PowerShell", "$r = \"a\"\"b\" + 'it''s'\n# c\n", {2, 1, 1, 0, 0}, "PowerShell: a quote written twice"},
    {"PowerShell",
     "$h = @\"\n# not a comment \"quoted\"\n\"@\n# c\n",
     {4, 3, 1, 0, 0},
     "PowerShell: a here-string holds quotes"},
    {"D", "auto s = r\"C:\\\";\n// c\n", {2, 1, 1, 0, 0}, "D: r\"...\" holds no escapes"},
    {"D", "auto s = `C:\\`;\n// c\n", {2, 1, 1, 0, 0}, "D: `...` holds no escapes"},
    {"Dart", "var s = r'C:\\';\n// c\n", {2, 1, 1, 0, 0}, "Dart: r'...' holds no escapes"},
    {"Dart", "var t = r'''a\\''';\n// c\n", {2, 1, 1, 0, 0}, "Dart: r'''...''' holds no escapes"},
    {"Dart", "var u = bar('x\\'', 1);\n// c\n", {2, 1, 1, 0, 0}, "Dart: only a lone r makes a raw string"},
    {"Nim", "let s = \"\"\"C:\\\"\"\"\n# c\n", {2, 1, 1, 0, 0}, "Nim: a triple-quoted string holds no escapes"},
    {"Nim", "let s = r\"C:\\\" & \"\"\"x\n# in\n\"\"\"\n# c\n", {4, 3, 1, 0, 0}, "Nim: r\"...\" holds no escapes"},
    {"Nim", "let t = re\"a\"\"b\" # x\n# c\n", {2, 1, 1, 0, 0}, "Nim: a word before a quote, \"\" inside"},
    {"Nim", "##[ doc\n#[ inner ]#\nstill ]##\nx = 1\n", {4, 1, 3, 0, 0}, "Nim: ##[ ]## documentation blocks"},
    {"OCaml", "let s = {|a \" b|}\n(* c *)\n", {2, 1, 1, 0, 0}, "OCaml: {|...|} holds a quote"},
    {"OCaml", "let s = {id|a |} \" |id}\n(* c *)\n", {2, 1, 1, 0, 0}, "OCaml: {id|...|id}"},
    {"OCaml", "(* \"*)\" *)\nlet x = 1\n", {2, 1, 1, 0, 0}, "OCaml: a string inside a comment is lexed"},
    {"OCaml", "(* it's '\"' *)\nlet x = 1\n", {2, 1, 1, 0, 0}, "OCaml: '\"' inside a comment, a lone quote"},
    {"Properties",
     "! comment\n# other\nkey = a # not\n  ! indented\nurl = http://x!y\n",
     {5, 2, 3, 0, 0},
     ".properties: ! or # as the first non-blank"},
    {"XML", "<a><![CDATA[\n<!--\n]]></a>\n<b/>\n", {4, 4, 0, 0, 0}, "XML: <!-- in CDATA opens nothing"},
    {"Markdown", "```html\n<!--\n```\ntext\n<!-- c -->\n", {5, 4, 1, 0, 0}, "Markdown: a fenced block is text"},
    {"Markdown", "Use `<!--` to start.\n<!-- c -->\n", {2, 1, 1, 0, 0}, "Markdown: a code span is text"},
    {"MATLAB",
     "x = 1; %{ not a block\ny = 2;\n  %{\nblock\n  %}\n",
     {5, 2, 3, 0, 0},
     "MATLAB: %{ opens a block only alone on its line"},
    {"MATLAB", "%{\n%{\nx\n%}\ny\n%}\nz\n", {7, 1, 6, 0, 0}, "MATLAB: block comments nest"},
    {"MATLAB", "%{\nx %}\ny\n%}\nz = 1;\n", {5, 1, 4, 0, 0}, "MATLAB: %} closes only alone on its line"},
    {"MATLAB", "s = \"C:\\\"; % c\n% d\n", {2, 1, 1, 0, 0}, "MATLAB: no backslash escapes"},
    {"Haskell", "f = a\n  --> b\n-- c\n---- d\n", {4, 2, 2, 0, 0}, "Haskell: --> is an operator, ---- a comment"},
    {"Haskell", "x = a --| b\n--|c\n-- | doc\n", {3, 2, 1, 0, 2}, "Haskell: --| is an operator (| a guard's)"},
    {"Batch", "REM\nrem note\n@REM x\necho remark\nremark\n:: c\n", {6, 2, 4, 0, 0}, "Batch: a bare REM"},
    {"HTML", "<!-->\n<p>x</p>\n", {2, 1, 1, 0, 0}, "HTML: <!--> is a whole comment"},
    {"HTML", "<!--->\n<p>x</p>\n", {2, 1, 1, 0, 0}, "HTML: <!---> too"},
    {"Smalltalk", "x := $'.\n\"a comment\"\ny := 'it''s'.\n", {3, 2, 1, 0, 0}, "Smalltalk: $' is a character"},
    {"Prolog", "q(0'').\n% c\nr(0'\").\n", {3, 2, 1, 0, 0}, "Prolog: 0'' and 0'\" are character codes"},
    {"Tcl", "puts \"a\"\n# c\nputs #\n", {3, 2, 1, 0, 0}, "Tcl: # opens a comment only as a command"},
    {"Visual Basic", "Dim s = \"C:\\\" ' c\nREM d\nRemark()\n", {3, 2, 1, 0, 0}, "Visual Basic: no escapes, REM"},
};

// Languages of the table's later families, each by its own comments and strings.
const std::vector<Case> newLanguageCases{
    {"Razor", "@* note *@\n<p>@x</p>\n<!-- c -->\n", {3, 1, 2, 0, 0}, "Razor: @* *@ and HTML's comments"},
    {"Blade", "{{-- note --}}\n<p>{{ $x }}</p>\n", {2, 1, 1, 0, 0}, "Blade: {{-- --}}"},
    {"Twig", "{# a\nb #}\n{{ x }}\n", {3, 1, 2, 0, 0}, "Twig: {# #} over lines"},
    {"Handlebars", "{{!-- a }} b --}}\n{{! c }}\n{{x}}\n", {3, 1, 2, 0, 0}, "Handlebars: }} inside {{!-- --}}"},
    {"Liquid", "{% comment %}\nx\n{% endcomment %}\n{{ y }}\n", {4, 1, 3, 0, 0}, "Liquid: comment blocks"},
    {"Pug", "//- note\np hello\n  // html comment\n", {3, 1, 2, 0, 0}, "Pug: // as a line's first text"},
    {"Haml", "-# silent\n%p hi\n/ html\n", {3, 1, 2, 0, 0}, "Haml: -# and /"},
    {"Terraform", "# a\n// b\n/* c */\nx = \"${var.a} # not\"\n", {4, 1, 3, 0, 0}, "HCL: #, // and /* */"},
    {"Nix", "# a\n/* b */\nx = ''\n  # text\n'';\n", {5, 3, 2, 0, 0}, "Nix: '' strings over lines"},
    {"GraphQL", "# c\n\"\"\"\ndoc # text\n\"\"\"\ntype A { a: Int }\n", {5, 4, 1, 0, 0}, "GraphQL: block strings"},
    {"Jsonnet", "// a\n# b\n/* c */\nlocal x = |||\n  # text\n|||;\n", {6, 3, 3, 0, 0}, "Jsonnet: ||| text blocks"},
    {"KDL", "// a\n/* b /* c */ d */\nnode r#\"x\"#\n", {3, 1, 2, 0, 0}, "KDL: nested comments, raw strings"},
    {"Starlark",
     "# c\ncc_library(\n    name = \"a\",  # d\n)\n\"\"\"doc\"\"\"\n",
     {5, 4, 1, 0, 0},
     "Starlark: no docstrings"},
    {"Cython", "\"\"\"doc\"\"\"\ncdef int x = 1  # c\n", {2, 1, 1, 0, 0}, "Cython: Python's docstrings"},
    {"CoffeeScript", "###\nblock\n###\nx = 1 # c\n", {4, 1, 3, 0, 0}, "CoffeeScript: ### blocks"},
    {"Raku", "# a\n=begin pod\ntext\n=end pod\nsay 1;\n", {5, 1, 4, 0, 0}, "Raku: POD blocks"},
    {"Lean", "/- a /- b -/ -/\ndef x := 1 -- c\n", {2, 1, 1, 0, 0}, "Lean: nested /- -/"},
    {"Coq", "(* a \"*)\" *)\nDefinition x := 1.\n", {2, 1, 1, 0, 0}, "Coq: strings inside comments"},
    {"Gherkin", "# c\nFeature: x\n  \"\"\"\n  # text\n  \"\"\"\n", {5, 4, 1, 0, 0}, "Gherkin: doc strings"},
    {"SaltStack", "{# jinja #}\n# yaml\npkg:\n  - a\n", {4, 2, 2, 0, 0}, "Salt: Jinja's and YAML's comments"},
    {"PL/SQL", "-- a\nSELECT 'it''s' FROM t; /* b */\n", {2, 1, 1, 0, 0}, "PL/SQL: '' in a string"},
    {"Solidity", "// a\n/// b\ncontract C { }\n", {3, 1, 2, 0, 0}, "Solidity: // and ///"},
    {"Meson", "# c\nproject('a')\nx = '''\n# text\n'''\n", {5, 4, 1, 0, 0}, "Meson: ''' strings"},
    {"WebAssembly", ";; a\n(; b (; c ;) ;)\n(module)\n", {3, 1, 2, 0, 0}, "WebAssembly: nested (; ;)"},
    {"Elm", "{- a {- b -} -}\nx = 1 -- c\n", {2, 1, 1, 0, 0}, "Elm: nested {- -}"},
    {"Racket", "#| a #| b |# |#\n(define c #\\\")\n; d\n", {3, 1, 2, 0, 0}, "Racket: #\\\" and nested #| |#"},
};

// Every table of cases in this file, held by address so none is copied. The piece and scan tests
// below walk all fourteen, so a new table must be listed here to be covered by them.
const std::vector<const std::vector<Case>*> allCases{&lexicalFormCases, &newLanguageCases, &bracketCases,  &pythonCases,
                                                     &shellCases,       &perlCases,        &rubyCases,     &scriptCases,
                                                     &rawStringCases,   &commentCases,     &ownLexerCases, &phpCases,
                                                     &yamlCases,        &htmlCases};

// Runs each case through expectCounts under its why note. A failing case is named in the output,
// and the remaining cases still run.
void expectCases(const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        // The trace lasts only for this loop turn, so each failure carries the note of its own
        // case.
        SCOPED_TRACE(c.why);
        expectCounts(c.language, c.text, c.expected);
    }
}

} // namespace

TEST(LineCounter, ReadsBracketCommentsAndStrings)
{
    expectCases(bracketCases);
}
TEST(LineCounter, ReadsPythonStringPrefixesAndDocstringsWhereStatementsStart)
{
    expectCases(pythonCases);
}
TEST(LineCounter, ReadsShellEscapesWordsAndHereDocuments)
{
    expectCases(shellCases);
}
TEST(LineCounter, ReadsPerlHereDocumentsQuoteOperatorsAndRegexes)
{
    expectCases(perlCases);
}
TEST(LineCounter, ReadsRubyHereDocumentsPercentLiteralsAndGlobals)
{
    expectCases(rubyCases);
}
TEST(LineCounter, TellsRegexesFromDivisionAndNestsTemplates)
{
    expectCases(scriptCases);
}
TEST(LineCounter, ReadsRawAndVerbatimStrings)
{
    expectCases(rawStringCases);
}
TEST(LineCounter, ReadsCarriedOnCommentsByteOrderMarksAndNewLanguages)
{
    expectCases(commentCases);
}
TEST(LineCounter, ReadsAsEachLanguagesOwnLexer)
{
    expectCases(ownLexerCases);
}
TEST(LineCounter, ReadsEachLanguagesOwnLexicalForms)
{
    expectCases(lexicalFormCases);
}
TEST(LineCounter, ReadsTemplatesConfigurationAndTheOtherNewLanguages)
{
    expectCases(newLanguageCases);
}
TEST(LineCounter, ReadsPhpOnlyBetweenItsTags)
{
    expectCases(phpCases);
}
TEST(LineCounter, ReadsYamlBlockScalarsAndQuotedScalarsAsText)
{
    expectCases(yamlCases);
}
TEST(LineCounter, ReadsHtmlCommentsOnlyBetweenTags)
{
    expectCases(htmlCases);
}

// Counts each sample whole, then again fed in pieces of fixed sizes through countInPieces. Every
// piece size must give exactly the whole count, so no token, line end or carried state may depend
// on where a read ends.
TEST(LineCounter, GivesTheSameFiguresWhateverPiecesTheFileComesIn)
{
    // The three shared samples, plus a Lua text mixing a one-line block comment with a long string
    // over two lines.
    std::vector<std::pair<std::string, std::string>> samples{
        {"C", cSample},
        {"Python", pythonSample},
        {"Perl", perlSample},
        {"Lua", "--[[ a ]] x = [[ multi\nline ]] -- c\n"},
    };
    // Every table case joins the samples, so a table listed in allCases is also read in pieces.
    for (const auto* cases : allCases)
        for (const auto& c : *cases)
            samples.emplace_back(c.language, c.text);
    // Random mixes of the tokens that change the counter's state.
    std::mt19937 random(7);
    // A C-like alphabet: comment and string markers, escapes, branch keywords, raw-string openers
    // for C++ and Rust, and a 70-byte word, longer than the 64- and 65-byte pieces, so a token can
    // span a piece end.
    const std::vector<std::string> cTokens{"/*", "*/", "//",   "\"",  "'",   "\\",    "\n",
                                           " ",  "if", "x",    "&&",  "'a'", "while", std::string(70, 'w'),
                                           "\t", "?",  "R\"(", ")\"", "r#\""};
    // Tokens that change state in the script languages: here-document openers and terminators,
    // Perl quote operators, regex slashes, template openers, Ruby's %w(, =~ and triple quotes.
    const std::vector<std::string> scriptTokens{"<<EOF", "EOF", "\n",   "q{", "}",  "s/",    "/", "'",
                                                "\"",    "#",   "`",    "${", "$'", "%w(",   ")", " ",
                                                "=~",    "x",   "<<~E", "E",  "\\", "\"\"\""};
    static const char* const randomLanguages[] = {"C",     "Rust",       "Perl",   "C++",  "Ruby",
                                                  "Shell", "JavaScript", "Python", "CMake"};
    // Because 9 is a multiple of 3, n % 9 fixes n % 3. Perl, Shell and CMake, at indices 2, 5 and
    // 8, always get script tokens, and the other six languages always get C tokens; for example, n
    // = 5 gives Shell and n = 7 gives Python.
    for (int n = 0; n < 60; ++n) {
        const auto& tokens = n % 3 == 2 ? scriptTokens : cTokens;
        std::string text;
        // The length counts tokens, not bytes: up to 400 tokens, some of them 70 bytes long.
        const int length = std::uniform_int_distribution<int>(1, 400)(random);
        for (int i = 0; i < length; ++i)
            text += tokens[std::uniform_int_distribution<std::size_t>(0, tokens.size() - 1)(random)];
        samples.emplace_back(randomLanguages[n % 9], text);
    }
    // Tags, block scalars, raw strings and escaped line ends.
    const std::vector<std::string> tagTokens{
        "<?php ",   "<?= ", "?>",  "#[",    "#",      "//",       "/*",      "*/",   "<script>",
        "</script", "<!--", "-->", "<a b=", "'",      "\"",       ">",       "\n",   "  ",
        ": |",      "- >2", "---", "x",     "\"\"\"", "\"\"\"\"", "\\u000a", "\\\\", std::string(70, ' ')};
    static const char* const tagLanguages[] = {"PHP", "YAML", "HTML", "C#", "Java"};
    for (int n = 0; n < 50; ++n) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(1, 400)(random);
        for (int i = 0; i < length; ++i)
            text += tagTokens[std::uniform_int_distribution<std::size_t>(0, tagTokens.size() - 1)(random)];
        samples.emplace_back(tagLanguages[n % 5], text);
    }
    // Each sample is counted whole once, then at nine piece sizes from single bytes up to 129; 64,
    // 65 and 129 sit at and just past multiples of 64.
    for (const auto& [language, text] : samples) {
        // The syntax is looked up once and used for the whole count and all nine piece counts.
        const Syntax& syntax = syntaxOf(language);
        const Counts whole = LineCounter::count(syntax, text);
        for (const std::size_t step : {1u, 2u, 3u, 5u, 17u, 64u, 65u, 100u, 129u}) {
            const Counts pieces = countInPieces(syntax, text, step);
            // ASSERT ends the test at the first piece size that differs, printing the language,
            // the size and the text so the failure can be replayed.
            ASSERT_EQ(pieces, whole) << language << " in pieces of " << step << ":\n" << text;
        }
    }
}

// Checks the tables with lanes::avx2 forced off, then counts random mixes with it off and again
// with it back on. Only EXPECT checks run before the flag is restored, so it is always put back,
// and before the test can skip.
TEST(LineCounter, GivesTheSameFiguresWithSixteenAndThirtyTwoByteScans)
{
    // The cases' figures hold for both scans; random token mixes give both the same figures.
    const bool saved = lanes::avx2;
    // While the flag is off, every count in this test takes the 16-byte scan.
    lanes::avx2 = false;
    for (const auto* cases : allCases)
        expectCases(*cases);
    // hostileCases are also checked against their own figures in the narrow scan.
    expectCases(hostileCases);
    std::mt19937 random(11);
    // Besides C and script markers, the alphabet holds near-miss keywords such as xif and _for,
    // which must add no complexity in either scan. It also holds a two-byte UTF-8 letter, and runs
    // of 40 and 70 bytes that cross 16- and 32-byte boundaries.
    const std::vector<std::string> tokens{"/*",
                                          "*/",
                                          "//",
                                          "\"",
                                          "'",
                                          "\\",
                                          "\n",
                                          " ",
                                          "if",
                                          "xif",
                                          "_for",
                                          "&&",
                                          "case",
                                          "#",
                                          "<<EOF",
                                          "EOF",
                                          "q{",
                                          "}",
                                          "s/",
                                          "/",
                                          "`",
                                          "${",
                                          "\"\"\"",
                                          "\t",
                                          "é",
                                          std::string(40, 'w'),
                                          std::string(70, ' ')};
    // 120 texts over twelve languages, chosen by n % 12, ten each.
    static const char* const randomLanguages[] = {"C",          "Rust",   "Perl", "C++", "Ruby",    "Shell",
                                                  "JavaScript", "Python", "SQL",  "Lua", "Fortran", "Batch"};
    std::vector<std::pair<std::string, std::string>> samples;
    for (int n = 0; n < 120; ++n) {
        std::string text;
        // Up to 600 tokens here, longer than the 400 of the piece test.
        const int length = std::uniform_int_distribution<int>(1, 600)(random);
        for (int i = 0; i < length; ++i)
            text += tokens[std::uniform_int_distribution<std::size_t>(0, tokens.size() - 1)(random)];
        samples.emplace_back(randomLanguages[n % 12], text);
    }
    // Figures from the 16-byte scan, kept to compare once the flag is back.
    std::vector<Counts> narrow;
    for (const auto& [language, text] : samples)
        narrow.push_back(LineCounter::count(syntaxOf(language), text));
    // Restored before the skip below, so the tests that follow see the flag as it was.
    lanes::avx2 = saved;
    // If the restored flag is false, the wider scan cannot run and there is nothing to compare.
    // The checks already made still count.
    if (!lanes::avx2)
        GTEST_SKIP() << "no AVX2 on this processor: only the 16-byte scan ran";
    // With the flag back on, each text is counted again and must match its narrow figures exactly;
    // the first mismatch ends the test.
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_EQ(LineCounter::count(syntaxOf(samples[i].first), samples[i].second), narrow[i])
            << samples[i].first << ":\n"
            << samples[i].second;
}

// For each of hostileCases: checks its figures, counts it from a buffer of exactly its size, and
// counts it in every piece size from one byte up to its whole length.
TEST(LineCounter, KeepsEveryLineEndAndReadsTokensAcrossReads)
{
    for (const auto& c : hostileCases) {
        SCOPED_TRACE(c.why);
        expectCounts(c.language, c.text, c.expected);
        // The text alone in a buffer of its own size, so that reading past it is caught.
        const std::vector<char> exact(c.text.begin(), c.text.end());
        const Counts alone = LineCounter::count(syntaxOf(c.language), std::string_view(exact.data(), exact.size()));
        // Only the line count is checked here; expectCounts just above checked all five figures
        // from the string itself.
        EXPECT_EQ(alone.lines, c.expected.lines);
        // Reads ending at every byte.
        for (std::size_t step = 1; step <= c.text.size(); ++step) {
            // Each piece size is held to the whole count rather than the case's figures, so this
            // loop tests only that a read may end anywhere. An empty text runs no turns.
            const Counts pieces = countInPieces(syntaxOf(c.language), c.text, step);
            if (pieces != LineCounter::count(syntaxOf(c.language), c.text)) {
                // ADD_FAILURE records the failure without leaving the test. break stops at the
                // first bad size, so each case gives at most one message and the other cases still
                // run.
                ADD_FAILURE() << "other figures in pieces of " << step;
                break;
            }
        }
    }
}

// One command line holds 150,000 here-document openers, each needing its own terminator line in
// order. The count must finish within a generous bound and give the right figures.
TEST(LineCounter, ReadsManyHereDocumentsOnOneLineInTimeLinearInTheirNumber)
{
    // 150,000 openers on one line (600 KB), then their bodies: each a terminator alone.
    constexpr std::size_t documents = 150'000;
    // "cat" plus 150,000 copies of " <<A", four bytes each: 600,003 bytes before the line end.
    std::string text = "cat";
    for (std::size_t i = 0; i < documents; ++i)
        text += " <<A";
    text += "\n";
    // Each body is empty, so each "A" line ends the next waiting here-document in turn.
    for (std::size_t i = 0; i < documents; ++i)
        text += "A\n";
    // A comment after the last terminator shows the reader has left the here-documents.
    text += "# c\n";
    // A hang guard, far above the fraction of a second this takes: reading the openers once
    // took minutes when each body moved all the openers after it.
    const auto start = std::chrono::steady_clock::now();
    const Counts c = LineCounter::count(syntaxOf("Shell"), text);
    // steady_clock only moves forward, so the span holds even if the wall clock changes. 60
    // seconds catches only a hang and says nothing of the usual speed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    // Traced: the opener line, 150,000 terminator lines and the comment give 150,002 lines. The
    // opener line and every terminator are code, 150,001, and "# c" is the single comment.
    // Complexity is not checked.
    EXPECT_EQ((std::vector<std::uint64_t>{c.lines, c.code, c.comment, c.blank}),
              (std::vector<std::uint64_t>{documents + 2, documents + 1, 1, 0}));
}

// Opens 2^31 brackets, one more than the largest 32-bit int, closes them all, then expects a
// docstring to be read as one. That needs the depth to come back to exactly zero.
TEST(LineCounter, CountsBracketsDeeperThanAnIntHolds)
{
#ifndef __OPTIMIZE__
    // GCC and Clang define __OPTIMIZE__ only in optimised builds; elsewhere the 4 GiB read is
    // skipped.
    GTEST_SKIP() << "reads 4 GiB: run in an optimised build";
#else
    // 2^31 "(" and as many ")", fed through one buffer, then a docstring: the brackets are
    // closed again, so it stands where a statement starts.
    const Syntax& python = syntaxOf("Python");
    // A counter of its own, fed by hand, so the whole text never sits in memory at once.
    LineCounter counter(python);
    // 2^24 bytes (16 MiB) per feed: 2^31 / 2^24 = 128 feeds of ( and 128 of ).
    const std::size_t size = std::size_t{1} << 24;
    // The first feed starts with "x = " and carries 2^24 brackets like the rest, so the opening
    // total is still exactly 2^31.
    const std::string opening = "x = " + std::string(size, '('), closing(size, ')');
    // The line end closes the bracket line; the docstring then fills the second line, and its own
    // line end closes it.
    const std::string last = "\n\"\"\"doc\"\"\"\n";
    // Holds whatever bytes the counter has not yet taken; they are sent again, ahead of the next
    // chunk.
    std::string pending;
    // Appends the chunk, hands all pending bytes to feed, and erases from the front the count feed
    // returns. atEnd is true only for the final call.
    const auto feed = [&](const std::string& more, bool atEnd) {
        pending += more;
        pending.erase(0, counter.feed(pending.data(), pending.size(), atEnd));
    };
    // The i == 0 turn sends the opening text; the other 127 turns send plain brackets.
    for (std::size_t i = 0; i < (std::size_t{1} << 31) / size; ++i)
        feed(i == 0 ? opening : std::string(size, '('), false);
    for (std::size_t i = 0; i < (std::size_t{1} << 31) / size; ++i)
        feed(closing, false);
    // The only call with atEnd true; finish then gives the figures for everything fed.
    feed(last, true);
    const Counts c = counter.finish();
    EXPECT_EQ((std::vector<std::uint64_t>{c.lines, c.code, c.comment}), (std::vector<std::uint64_t>{2, 1, 1}));
#endif
}
