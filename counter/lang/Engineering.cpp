// Numeric, hardware and older system languages.

#include "counter/lang/Families.h"

namespace qm::counter {

namespace {

// Both Fortran entries share these. verbatimLine gives each quote no backslash escapes and no line
// crossing, and doubles its own quote, so 'it''s' is one string and a backslash inside is plain
// text.
const std::vector<StringSyntax> fortranStrings{verbatimLine("'", "'"), verbatimLine("\"", "\"")};
// Both Fortran forms share these, and each sets keywordsIgnoreCase, so IF, Do and .AND. match
// these entries too; the dotted .and. and .or. are the logical operators, listed among the words
// like the other operators.
const Strings fortranComplexity{"if", "do", "select", "case", "where", ".and.", ".or."};
// Verilog, SystemVerilog and Bluespec share these. casex and casez are listed apart from case
// because keywords are matched as whole words, so case alone would not count casex; "?" is the
// conditional operator.
const Strings verilogComplexity{"if", "for", "while", "case", "casex", "casez", "&&", "||", "?"};

} // namespace

// Each entry names its fields in the order Language declares them, as designated initializers
// require, and fields left out keep their defaults. Fixed-form Fortran relies on commentColumn
// staying 0: a C, c or * at index 0, the first column, makes the line a comment, and no sequence
// area stands before it. "d" and "pp" are checked extensions, so D and Pascal claim them only when
// the content looks like theirs.
std::vector<Language> engineeringFamily()
{
    // Assembly's "# " and "#\t" make a hash a comment marker only when a space or tab follows it,
    // so #define or #1 is not a comment. M4's dnl starts a comment only where a word may start, so
    // those letters inside a longer word do not. MATLAB's %{ %} nest and, with ownLineBlocks, open
    // and close only alone on their lines, while LilyPond's same markers do not nest. LLVM IR and
    // linker scripts read a quoted string with no escapes, ending at the line's end.
    return {
        // Free form. Strings have no escapes: a quote written twice stands for itself.
        {
            .name = "Fortran",
            .extensions = {"f90", "f95", "f03", "f08", "f18"},
            .lineComments = {"!"},
            .strings = fortranStrings,
            .complexity = fortranComplexity,
            .keywordsIgnoreCase = true,
        },
        // Fixed form: "C", "c" or "*" in column 1 makes the line a comment.
        {
            .name = "Fortran Legacy",
            .extensions = {"f", "for", "ftn", "f77", "fpp"},
            .lineComments = {"!"},
            .strings = fortranStrings,
            .complexity = fortranComplexity,
            .keywordsIgnoreCase = true,
            .columnComments = "Cc*",
        },
        // ".d" is also a shell script's or a make rule's: the content decides (Classifier).
        {
            .name = "D",
            .extensions = {"d", "di"},
            .checkedExtensions = {"d"},
            .lineComments = slashes,
            .blockComments = {{"/*", "*/"}, {"/+", "+/"}},
            .nestedComments = true,
            .strings = {quotedLines("\""), raw("`"), character()},
            .complexity = cComplexity,
            .rawStrings = RawStrings::Letter,
        },
        {
            .name = "Ada",
            .extensions = {"adb", "ads", "ada"},
            .lineComments = {"--"},
            .strings = {quoted("\""), character()},
            .complexity = {"if", "elsif", "case", "when", "for", "while", "loop", "exception", "and", "or"},
            .keywordsIgnoreCase = true,
        },
        {
            .name = "Pascal",
            .extensions = {"pas", "pp", "dpr", "lpr", "dfm", "lfm"},
            .checkedExtensions = {"pp"}, // else Puppet's
            .lineComments = slashes,
            .blockComments = {{"{", "}"}, {"(*", "*)"}},
            .strings = {rawLine("'")},
            .complexity = {"if", "for", "while", "repeat", "case", "except", "and", "or"},
            .keywordsIgnoreCase = true,
        },
        {
            .name = "Assembly",
            .extensions = {"s", "asm", "nasm"},
            .lineComments = {";", "//", "# ", "#\t"},
            .blockComments = cBlock,
            .strings = {quoted("\"")},
        },
        {
            .name = "VHDL",
            .extensions = {"vhd", "vhdl"},
            .lineComments = {"--"},
            .blockComments = cBlock,
            .strings = {quoted("\"")},
            .complexity = {"if", "elsif", "case", "when", "for", "while", "and", "or"},
            .keywordsIgnoreCase = true,
        },
        {
            .name = "Verilog",
            .extensions = {"v", "vh"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {quoted("\"")},
            .complexity = verilogComplexity,
        },
        {
            .name = "SystemVerilog",
            .extensions = {"sv", "svh"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {tripleQuoted("\"\"\""), quoted("\"")},
            .complexity = verilogComplexity,
        },
        {
            .name = "MATLAB",
            .extensions = {"m"},
            .lineComments = {"%"},
            .blockComments = {{"%{", "%}"}},
            .nestedComments = true,
            .strings = {verbatimLine("\"", "\"")},
            .complexity = {"if", "elseif", "for", "while", "switch", "case", "catch", "&&", "||"},
            .ownLineBlocks = true, // "%{" and "%}" alone on their lines
        },
        {
            .name = "Device Tree",
            .extensions = {"dts", "dtsi"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {quoted("\"")},
        },
        {
            .name = "WebAssembly",
            .extensions = {"wat", "wast"},
            .lineComments = {";;"},
            .blockComments = {{"(;", ";)"}},
            .nestedComments = true,
            .strings = {quoted("\"")},
        },
        {
            .name = "LLVM IR",
            .extensions = {"ll"},
            .lineComments = {";"},
            .strings = {rawLine("\"")},
        },
        {
            .name = "Linker Script",
            .extensions = {"ld", "lds"},
            .blockComments = cBlock,
            .strings = {rawLine("\"")},
        },
        {
            .name = "TLA+",
            .extensions = {"tla"},
            .lineComments = {"\\*"},
            .blockComments = {{"(*", "*)"}},
            .nestedComments = true,
            .strings = {quoted("\"")},
        },
        {
            .name = "Gnuplot",
            .extensions = {"gp", "gnuplot", "plt"},
            .lineComments = hash,
            .strings = {quoted("\""), rawLine("'")},
        },
        {
            .name = "M4",
            .extensions = {"m4"},
            .lineComments = {"#", "dnl"},
            .wordStartComments = true,
        },
        {
            .name = "LilyPond",
            .extensions = {"ly", "ily"},
            .lineComments = {"%"},
            .blockComments = {{"%{", "%}"}},
            .strings = {quotedLines("\"")},
        },
        {
            .name = "Bluespec",
            .extensions = {"bsv"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {quoted("\"")},
            .complexity = verilogComplexity,
        },
    };
}

} // namespace qm::counter
