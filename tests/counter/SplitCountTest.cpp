// A large file counted in pieces: the figures are those of the file read whole, wherever the
// pieces start (inside a block comment, a string, a here-document, a CRLF pair, a UTF-8
// character, a line longer than a piece), in whatever order and on whatever threads they
// are read; a piece whose guessed start was wrong is read again, and one whose guess was
// right is not.
//
// Sections:
//   counting a text in pieces   countSplit
//   cases worked out by hand    each kind of place a piece may start
//   any text                    random token mixes, every piece size, any order, threads
//   the counter's state         sameState and copy

#include "counter/SplitCount.h"
#include "Syntaxes.h"
#include "counter/lang/Language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace qm::counter;
using namespace qm::counter::test;

namespace {

struct Split {
    Counts counts;
    std::size_t rereads = 0;
    std::size_t pieces = 0;
};

ReadAt readerOf(std::string_view text)
{
    return [text](std::uint64_t offset, char* into, std::size_t size) {
        if (offset > text.size())
            return -1LL;
        const std::size_t n = std::min<std::size_t>(size, text.size() - offset);
        std::memcpy(into, text.data() + offset, n);
        return static_cast<long long>(n);
    };
}

// Counts `text` in pieces laid out by `layout`, read one after the other in `order` (all
// of them, first to last, when empty) through a buffer of `bufferSize` bytes. Exactly the
// last call completes the count.
Split countSplit(const std::string& language, std::string_view text, SplitCount::Layout layout,
                 std::vector<std::size_t> order = {}, std::size_t bufferSize = 300)
{
    SplitCount split(syntaxOf(language), text.size(), layout);
    if (order.empty()) {
        order.resize(split.pieces());
        std::iota(order.begin(), order.end(), 0);
    }
    std::vector<char> buffer(bufferSize);
    const ReadAt read = readerOf(text);
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(split.count(order[i], read, buffer), i + 1 == order.size()) << "piece " << order[i];
    EXPECT_FALSE(split.failed());
    EXPECT_EQ(split.bytes(), text.size());
    return {split.counts(), split.rereads(), split.pieces()};
}

void expectFigures(const Counts& c, std::vector<std::uint64_t> expected, const std::string& why)
{
    // lines, code, comment, blank
    EXPECT_EQ((std::vector<std::uint64_t>{c.lines, c.code, c.comment, c.blank}), expected) << why;
}

SplitCount::Layout layout(std::uint64_t pieceSize, std::uint64_t warmUp, std::uint64_t blankSearch = 0)
{
    return SplitCount::Layout{pieceSize, blankSearch, warmUp};
}

// A text worked out by hand: where its pieces start, the figures, and how many pieces a
// wrong guess has read again.
struct HandCase {
    const char* language;
    std::string text;
    std::uint64_t pieceSize;
    std::vector<std::uint64_t> figures; // lines, code, comment, blank
    std::size_t rereads;
    const char* where;
    std::uint64_t warmUp = 0;
};

void expectHandCases(const std::vector<HandCase>& cases)
{
    for (const auto& c : cases) {
        const Split s = countSplit(c.language, c.text, layout(c.pieceSize, c.warmUp));
        expectFigures(s.counts, c.figures, c.where);
        EXPECT_EQ(s.rereads, c.rereads) << c.where;
        // The file read whole agrees, and so do the pieces read last to first.
        expectFigures(LineCounter::count(syntaxOf(c.language), c.text), c.figures, c.where);
        std::vector<std::size_t> order(s.pieces);
        std::iota(order.rbegin(), order.rend(), 0);
        expectFigures(countSplit(c.language, c.text, layout(c.pieceSize, c.warmUp), order).counts, c.figures, c.where);
    }
}

} // namespace

TEST(SplitCount, StartsPiecesAtLineStartsAndReadsAgainWhereTheGuessWasWrong)
{
    // Offsets: "int a;\n" 0-6, "/* one\n" 7-13, "two\n" 14-17, "three */\n" 18-26,
    // "int b;\n" 27-33. Pieces of 15 bytes: the second share starts inside "two", so the
    // piece starts at 18, inside the comment; the third share (30-33) holds no line start.
    const std::string text = "int a;\n/* one\ntwo\nthree */\nint b;\n";
    // Read from a guess of plain code at 18, "three */" would be code: the piece is read again.
    Split s = countSplit("C", text, layout(15, 0));
    EXPECT_EQ(s.pieces, 3u);
    expectFigures(s.counts, {5, 2, 3, 0}, "a piece starting inside a block comment");
    EXPECT_EQ(s.counts.codeBytes, 14u);
    EXPECT_EQ(s.rereads, 1u);
    // Started two lines before, the guess sees the comment open: nothing is read again.
    s = countSplit("C", text, layout(15, 16));
    expectFigures(s.counts, {5, 2, 3, 0}, "a block comment seen by the warm-up");
    EXPECT_EQ(s.rereads, 0u);
    // Read last to first, the same.
    s = countSplit("C", text, layout(15, 0), {2, 1, 0});
    expectFigures(s.counts, {5, 2, 3, 0}, "pieces read last to first");
}

TEST(SplitCount, GivesTheWholeFilesFiguresWhereverAPieceStarts)
{
    // With no warm-up: each guess starts at the piece's own start.
    expectHandCases({
        // "s = \"\"\"a\n" 0-8, "# b\n" 9-12, "\"\"\"\n" 13-16, "# c\n" 17-20: the piece
        // starts at 9, inside the string, where "# b" would read as a comment.
        {"Python", "s = \"\"\"a\n# b\n\"\"\"\n# c\n", 9, {4, 3, 1, 0}, 1, "inside a triple-quoted string"},
        // "cat <<EOF\n" 0-9, "# x\n" 10-13, "EOF\n" 14-17, "# y\n" 18-21: the piece starts
        // at 10, in the body of the here-document.
        {"Shell", "cat <<EOF\n# x\nEOF\n# y\n", 10, {4, 3, 1, 0}, 1, "inside a here-document"},
        // "int a;\r\n" 0-7, "// b\r\n" 8-13, "int c;\r\n" 14-21: shares start at 7 (between
        // the CR and the LF) and at 14: pieces at 8 and 14, each in plain code.
        {"C", "int a;\r\n// b\r\nint c;\r\n", 7, {3, 2, 1, 0}, 0, "between a CR and its LF"},
        // "// \xC3\xA9\n" 0-5, "int x = 1;\n" 6-16: the share at 4 starts inside the two bytes
        // of "é": the piece starts at 6.
        {"C", "// \xC3\xA9\nint x = 1;\n", 4, {2, 1, 1, 0}, 0, "inside a UTF-8 character"},
        // A line of 20 bytes, then "// c\n" 20-24: the shares at 4, 8, 12 and 16 hold no line
        // start, and the first piece reads them.
        {"C", "int aaaaaaaaaaaaaa;\n// c\n", 4, {2, 1, 1, 0}, 0, "a line longer than several pieces"},
        // "x = 1;\n" 0-6, "=pod\n" 7-11, "text\n" 12-16, "=cut\n" 17-21, "y = 2;\n" 22-28: the
        // piece at 12 starts in POD; the one at 22 after it, in plain code.
        {"Perl", "x = 1;\n=pod\ntext\n=cut\ny = 2;\n", 11, {5, 2, 3, 0}, 1, "inside POD"},
        // "a: |\n" 0-4, "  # t\n" 5-10, "b: 1\n" 11-15: the pieces at 5 and 11 both start in
        // the block scalar, which only the line at 11 ends.
        {"YAML", "a: |\n  # t\nb: 1\n", 5, {3, 3, 0, 0}, 2, "inside a YAML block scalar"},
        // "x = 1;\n" 0-6, "\n" 7, "y = 2;\n" 8-14: the piece at 7 starts with a blank line,
        // after a line that lets a regex open the next one, as the guess has it.
        {"JavaScript", "x = 1;\n\ny = 2;\n", 7, {3, 2, 0, 1}, 0, "after a blank line"},
    });
}

TEST(SplitCount, GivesTheWholeFilesFiguresInsideEachLanguagesOwnForms)
{
    expectHandCases({
        // "(*\n" 0-2, "(* \"a\n" 3-8, "b\"\n" 9-11, "*)\n" 12-14, "x\n" 15-16, "*)\n" 17-19,
        // "y\n" 20-21; pieces at 9 and 20. Warmed up from 3, the guess at 9 stands in the same
        // string, but in a comment one level shallower: when the string closes, "*)" would
        // end the comment and "x" be code. The piece is read again; the one at 20 is not.
        {"OCaml",
         "(*\n(* \"a\nb\"\n*)\nx\n*)\ny\n",
         9,
         {7, 1, 6, 0},
         1,
         "inside a string inside a nested OCaml comment",
         6},
        // "let s = {a|\n" 0-11, "{b|\n" 12-15, "(* c *)\n" 16-23, "|b}\n" 24-27, "(* d *)\n"
        // 28-35, "|a}\n" 36-39, "(* e *)\n" 40-47: all but the last line are one quoted
        // string. The guess at 16 reads "{b|" as its opener, the one at 36 plain code.
        {"OCaml",
         "let s = {a|\n{b|\n(* c *)\n|b}\n(* d *)\n|a}\n(* e *)\n",
         16,
         {7, 6, 1, 0},
         2,
         "inside an OCaml quoted string",
         4},
        // "%{\n" 0-2, "%{\n" 3-5, "x\n" 6-7, "%}\n" 8-10, "y\n" 11-12, "%}\n" 13-15, "z\n"
        // 16-17; pieces at 6 and 13. The guess at 6 sees one block open where two are, the one
        // at 13 (from "y") none.
        {"MATLAB", "%{\n%{\nx\n%}\ny\n%}\nz\n", 6, {7, 1, 6, 0}, 2, "inside a nested MATLAB block comment", 3},
        // "#;(a\n" 0-4, "b)\n" 5-7, "c\n" 8-9: the piece at 5 starts inside the list the datum
        // comment takes.
        {"Scheme", "#;(a\nb)\nc\n", 5, {3, 1, 2, 0}, 1, "inside a Scheme datum comment"},
        // "#|\n" 0-2, "#;(a |# #;((b\n" 3-16, "c)\n" 17-19, "d)\n" 20-22, "e\n" 23-24; one
        // piece at 17. Read whole, "|#" closes the block comment and "#;((b" leaves two
        // brackets open; the guess from 3 reads "#;(a" as a datum comment and "#;((b" as a
        // comment in it: one bracket open, and "d)" would be code.
        {"Scheme",
         "#|\n#;(a |# #;((b\nc)\nd)\ne\n",
         15,
         {5, 1, 4, 0},
         1,
         "inside a datum comment, a bracket deeper than the guess",
         14},
        // "##[\n" 0-3, "##[\n" 4-7, "x\n" 8-9, "]##\n" 10-13, "y\n" 14-15, "]##\n" 16-19,
        // "z\n" 20-21; pieces at 8 and 16, both inside the documentation block.
        {"Nim", "##[\n##[\nx\n]##\ny\n]##\nz\n", 8, {7, 1, 6, 0}, 2, "inside a nested Nim documentation block", 4},
        // Six lines of 12, 14, 12, 7, 6 and 10 bytes (starts 0, 12, 26, 38, 45, 51): pieces
        // at 12, 26, 38 and 51, each at a line start, where "C", "c" and "*" in the first
        // column open a comment and "c" further on is code.
        {"Fortran Legacy",
         "      X = 1\nC     comment\n      call c\n* star\nc low\n      END\n",
         12,
         {6, 3, 3, 0},
         0,
         "at the lines of fixed-form Fortran"},
        // "Q = $\".\n" 0-7, "% c\n" 8-11, "S = \"a\n" 12-18, "% b\".\n" 19-24, "% d\n" 25-28:
        // "$\"" is a character, not a string's start; pieces at 8, 19 and 25. Warmed up, the
        // guess at 19 sees the string open; without, it is read again.
        {"Erlang", "Q = $\".\n% c\nS = \"a\n% b\".\n% d\n", 8, {5, 3, 2, 0}, 0, "after a character that is a quote", 8},
        {"Erlang",
         "Q = $\".\n% c\nS = \"a\n% b\".\n% d\n",
         8,
         {5, 3, 2, 0},
         1,
         "inside a string after a character that is a quote"},
    });
}

TEST(SplitCount, PrefersALineAfterABlankLine)
{
    // "int a;\n" 0-6, "/* b\n" 7-11, " c */\n" 12-17, "\n" 18, "int x;\n" 19-25. The share
    // at 10 first finds the line start 12, inside the comment; the line after the blank
    // line, at 19, lies within reach of a blank line's search.
    const std::string text = "int a;\n/* b\n c */\n\nint x;\n";
    Split s = countSplit("C", text, layout(10, 0, 0));
    expectFigures(s.counts, {5, 2, 2, 1}, "the first line start");
    EXPECT_EQ(s.rereads, 1u);
    s = countSplit("C", text, layout(10, 0, 16));
    expectFigures(s.counts, {5, 2, 2, 1}, "the line after a blank one");
    EXPECT_EQ(s.rereads, 0u);
    // "int a;\r\n" 0-7, "/* b\r\n" 8-13, " c */\r\n" 14-20, "\r\n" 21-22, "int x;\r\n"
    // 23-30: a blank line of CRLF ends ("\n\r\n") counts as one.
    const std::string crlf = "int a;\r\n/* b\r\n c */\r\n\r\nint x;\r\n";
    s = countSplit("C", crlf, layout(12, 0, 16));
    expectFigures(s.counts, {5, 2, 2, 1}, "after a blank line of CRLF ends");
    EXPECT_EQ(s.rereads, 0u);
}

TEST(SplitCount, AgreesWithTheWholeReadOnAnyTextInAnyOrder)
{
    std::mt19937 random(5);
    const std::vector<std::string> tokens{"/*", "*/", "//", "\"", "'", "\\", "\n", "\n\n", " ", "if", "x", "&&",
                                          "<<EOF", "EOF", "q{", "}", "s/", "/", "`", "${", "#", "\"\"\"", "'''", "\r\n",
                                          "=pod", "=cut", ": |", "  ", "<?php ", "?>", "<!--", "-->", "<a b=", ">",
                                          "--[[", "]]", "R\"(", ")\"", "é", "(", ")", "%w(", "\t", "<<~E", "E", "\\\n",
                                          // the forms of OCaml, MATLAB, the Lisps, Nim, fixed-form Fortran, Erlang
                                          "(*", "*)", "{|", "|}", "{x|", "|x}", "%{", "%}", "#;", "#|", "|#", "##[",
                                          "]##", "#[", "]#", "$\"", "#\\\"", "?\"", "\nC ", "\n* ", "r\"", "\"\""};
    static const char* const names[] = {"C",     "Python", "Shell",  "Perl", "Ruby",           "JavaScript", "PHP",
                                        "YAML",  "HTML",   "Lua",    "C++",  "Rust",           "C#",         "Java",
                                        "OCaml", "MATLAB", "Scheme", "Nim",  "Fortran Legacy", "Erlang",     "Elixir",
                                        "Coq",   "Racket", "COBOL"};
    for (int n = 0; n < 240; ++n) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(1, 300)(random);
        for (int i = 0; i < length; ++i)
            text += tokens[std::uniform_int_distribution<std::size_t>(0, tokens.size() - 1)(random)];
        const std::string language = names[n % std::size(names)];
        const Counts whole = LineCounter::count(syntaxOf(language), text);
        for (const std::uint64_t pieceSize : {1u, 2u, 7u, 16u, 33u, 100u}) {
            for (const std::uint64_t warmUp : {0u, 5u, 64u}) {
                SplitCount probe(syntaxOf(language), text.size(), layout(pieceSize, warmUp));
                std::vector<std::size_t> order(probe.pieces());
                std::iota(order.begin(), order.end(), 0);
                std::shuffle(order.begin(), order.end(), random);
                const Split s = countSplit(language, text, layout(pieceSize, warmUp, warmUp), order);
                ASSERT_EQ(s.counts, whole) << language << ", pieces of " << pieceSize << ", warm-up " << warmUp << ":\n"
                                           << text;
            }
        }
    }
}

TEST(SplitCount, CountsPiecesOnSeveralThreads)
{
    // A C file of many functions with comments across the share starts, read by four threads.
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += "/* function " + std::to_string(i) + "\n * in two lines */\nint f" + std::to_string(i) +
                "(void) { return \"}\" != 0; }\n\n";
    const Counts whole = LineCounter::count(syntaxOf("C"), text);
    SplitCount split(syntaxOf("C"), text.size(), layout(4096, 512, 1024));
    std::atomic<std::size_t> next{0};
    std::atomic<int> completed{0};
    const ReadAt read = readerOf(text);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            std::vector<char> buffer(1000);
            for (std::size_t i; (i = next++) < split.pieces();)
                completed += split.count(i, read, buffer) ? 1 : 0;
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(split.counts(), whole);
    EXPECT_EQ(whole.lines, 12000u);
    EXPECT_GT(split.pieces(), 30u);
}

TEST(SplitCount, ReportsAReadThatFails)
{
    const std::string text(100, '\n');
    SplitCount split(syntaxOf("C"), text.size(), layout(10, 0));
    const ReadAt failing = [](std::uint64_t, char*, std::size_t) { return -1LL; };
    std::vector<char> buffer(300);
    int completed = 0;
    for (std::size_t i = 0; i < split.pieces(); ++i)
        completed += split.count(i, failing, buffer) ? 1 : 0;
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(split.failed());
}

TEST(SplitCount, ComparesTheStateThatTheNextLinesRead)
{
    // Two counters at the same line start: alike after the same code, apart inside a comment;
    // a copy goes on as the original does.
    const Syntax& c = syntaxOf("C");
    const std::string text = "int a;\n/* b\nc */\nint d;\n";
    LineCounter whole(c);
    EXPECT_EQ(whole.feed(text.data(), text.size(), true, 7), 7u);
    const LineCounter guess(c, 7, std::string_view(text).substr(0, 7));
    EXPECT_TRUE(whole.sameState(guess));
    EXPECT_EQ(whole.feed(text.data() + 7, text.size() - 7, true, 5), 5u); // to "c */", inside the comment
    const LineCounter late(c, 12, std::string_view(text).substr(0, 12));
    EXPECT_FALSE(whole.sameState(late));
    const auto copy = whole.copy();
    EXPECT_TRUE(copy->sameState(whole));
    whole.feed(text.data() + 12, text.size() - 12, true);
    copy->feed(text.data() + 12, text.size() - 12, true);
    EXPECT_TRUE(copy->sameState(whole));
    EXPECT_EQ(copy->finish(), whole.finish());
}

TEST(SplitCount, CopiesTheDelimitersAnOpeningOneChose)
{
    // A raw string's closing delimiter lies in the counter itself: the copy holds its own,
    // and reads on after the original is gone.
    const Syntax& cpp = syntaxOf("C++");
    const std::string text = "auto s = R\"xy(\n// not a comment\n)xy\";\n// c\n";
    std::unique_ptr<LineCounter> copy;
    {
        LineCounter original(cpp);
        EXPECT_EQ(original.feed(text.data(), text.size(), true, 15), 15u); // past the opener's line
        copy = original.copy();
    }
    copy->feed(text.data() + 15, text.size() - 15, true);
    expectFigures(copy->finish(), {4, 3, 1, 0}, "a raw string read on by a copy");
}
