// Compiled languages with C's comments and their own strings.

#include "counter/lang/Families.h"

namespace qm::counter {

namespace {

// "//" and "/* */" comments, C's branch words; strings as the language has them.
Language braced(Language l)
{
    // braced fills a field only when the caller left it empty, while preprocessed in the C family
    // overwrites it. So Squirrel, Io and Stan keep their {"//", "#"} line comments, and Solidity,
    // which gives none, gets slashes. An empty list therefore never survives this call: a language
    // that must have no line comments has to be written out in full instead of passed here.
    if (l.lineComments.empty())
        l.lineComments = slashes;
    // No language passed to braced below gives block comments, so each of them gets cBlock. Zig,
    // which has no block comments, is written out in full for that reason, since an empty list
    // here means the default and not "none".
    if (l.blockComments.empty())
        l.blockComments = cBlock;
    // No braced call gives complexity words either, so all of them count C's branch words. Strings
    // are never touched: WGSL and the other entries keep exactly the list they pass, and WGSL,
    // which passes none, keeps an empty one.
    if (l.complexity.empty())
        l.complexity = cComplexity;
    // l was taken by value, so the designated-initializer argument is filled in and handed back
    // without changing anything outside the call.
    return l;
}

} // namespace

// Returns the compiled C-style languages as one list, built anew on each call. The entries before
// Solidity set their fields directly; only Zig and Protocol Buffers need that form, since each
// leaves a field empty that braced would fill (Zig's block comments, Protocol Buffers' complexity
// words). Every other of them, nested comments and raw strings included, would come out the same
// through braced.
std::vector<Language> cStyleFamily()
{
    // Designated initializers must follow the order of Language's fields, so a field added to an
    // entry goes in its place, e.g. .nestedComments between .blockComments and .strings. Some
    // extensions also appear in other families: "vsh" is listed both by GLSL in the C family and
    // by V here, where only "v" is in checkedExtensions.
    return {
        {
            .name = "Swift",
            .extensions = {"swift"},
            .interpreters = {"swift"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .nestedComments = true,
            .strings = {tripleQuoted("\"\"\""), quoted("\"")},
            .complexity = {"if", "guard", "for", "while", "switch", "case", "catch", "&&", "||", "??", "?"},
        },
        {
            .name = "Rust",
            .extensions = {"rs"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .nestedComments = true,
            .strings = {quotedLines("\""), character()},
            .complexity = {"if", "match", "for", "while", "loop", "&&", "||", "?"},
            .rawStrings = RawStrings::Rust,
        },
        {
            .name = "Go",
            .extensions = {"go"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {quoted("\""), raw("`"), character()},
            .complexity = {"if", "for", "switch", "case", "select", "&&", "||"},
        },
        {
            .name = "Java",
            .extensions = {"java"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = jvmStrings,
            .complexity = cComplexity,
            .unicodeLineEnds = true,
        },
        {
            .name = "Kotlin",
            .extensions = {"kt", "kts"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .nestedComments = true,
            .strings = jvmStrings,
            .complexity = {"if", "for", "while", "when", "catch", "&&", "||", "?:"},
        },
        {
            .name = "Scala",
            .extensions = {"scala", "sc"},
            .interpreters = {"scala"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .nestedComments = true,
            .strings = jvmStrings,
            .complexity = {"if", "for", "while", "match", "case", "catch", "&&", "||"},
        },
        // @"verbatim ""quoted""" and @$"..." / $@"..." (the "$" is code); """raw""" strings are
        // read apart, since as many quotes as open one close it.
        {
            .name = "C#",
            .extensions = {"cs", "csx"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {verbatim("@\""), verbatim("@$\""), quoted("\""), character()},
            .complexity = {"if", "for", "foreach", "while", "switch", "case", "catch", "&&", "||", "??", "?"},
            .rawStrings = RawStrings::CSharp,
        },
        {
            .name = "Dart",
            .extensions = {"dart"},
            .interpreters = {"dart"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .nestedComments = true,
            .strings = {tripleQuoted("\"\"\""), tripleQuoted("'''"), quoted("\""), quoted("'")},
            .complexity = {"if", "for", "while", "switch", "case", "catch", "&&", "||", "??", "?"},
            .rawStrings = RawStrings::Letter,
        },
        {
            .name = "Zig",
            .extensions = {"zig"},
            .lineComments = slashes,
            .strings = cStrings,
            .complexity = {"if", "for", "while", "switch", "catch", "orelse", "and", "or"},
        },
        {
            .name = "Groovy",
            .extensions = {"groovy", "gvy", "gy", "gsh"},
            .fileNames = {"jenkinsfile"},
            .interpreters = {"groovy"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {tripleQuoted("\"\"\""), tripleQuoted("'''"), quoted("\""), quoted("'")},
            .complexity = cComplexity,
        },
        {
            .name = "Gradle",
            .extensions = {"gradle"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {tripleQuoted("\"\"\""), tripleQuoted("'''"), quoted("\""), quoted("'")},
            .complexity = cComplexity,
        },
        {
            .name = "Protocol Buffers",
            .extensions = {"proto"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = scriptStrings,
        },
        braced({.name = "Solidity", .extensions = {"sol"}, .strings = scriptStrings}),
        // ".cls" is also a class of Visual Basic or TeX: the content decides (Classifier).
        braced({.name = "Apex",
                .extensions = {"cls", "trigger", "apex"},
                .checkedExtensions = {"cls"},
                .strings = {quoted("'")},
                .keywordsIgnoreCase = true}),
        braced({.name = "Hack",
                .extensions = {"hack", "hhi"},
                .strings = {quotedLines("\""), quotedLines("'")},
                .hereDocuments = HereDocuments::Php}),
        braced({.name = "Haxe", .extensions = {"hx"}, .strings = {quotedLines("\""), quotedLines("'")}}),
        braced({.name = "ActionScript", .extensions = {"as"}, .strings = scriptStrings}),
        braced({.name = "Odin",
                .extensions = {"odin"},
                .nestedComments = true,
                .strings = {quoted("\""), raw("`"), character()}}),
        // ".v" is also Verilog's and Coq's: the content decides (Classifier).
        braced({.name = "V",
                .extensions = {"v", "vv", "vsh"},
                .checkedExtensions = {"v"},
                .strings = {quoted("\""), quoted("'"), rawLine("`")},
                .rawStrings = RawStrings::Letter}),
        braced({.name = "Ballerina", .extensions = {"bal"}, .strings = {quoted("\""), quotedLines("`")}}),
        braced({.name = "WGSL", .extensions = {"wgsl"}, .nestedComments = true}),
        braced({.name = "Vala", .extensions = {"vala", "vapi"}, .strings = {raw("\"\"\""), quoted("\""), character()}}),
        braced({.name = "Chapel", .extensions = {"chpl"}, .nestedComments = true, .strings = scriptStrings}),
        braced({.name = "Carbon", .extensions = {"carbon"}, .strings = {quoted("\""), character()}}),
        braced({.name = "Cairo", .extensions = {"cairo"}, .strings = scriptStrings}),
        braced(
            {.name = "Dafny", .extensions = {"dfy"}, .nestedComments = true, .strings = {quoted("\""), character()}}),
        braced({.name = "Pony",
                .extensions = {"pony"},
                .nestedComments = true,
                .strings = {tripleQuoted("\"\"\""), quotedLines("\""), character()}}),
        braced({.name = "Squirrel",
                .extensions = {"nut"},
                .lineComments = {"//", "#"},
                .strings = {verbatim("@\""), quoted("\""), character()}}),
        braced({.name = "Slint", .extensions = {"slint"}, .strings = {quoted("\"")}}),
        braced(
            {.name = "Xtend", .extensions = {"xtend"}, .strings = {raw("'''"), quotedLines("\""), quotedLines("'")}}),
        braced({.name = "Q#", .extensions = {"qs"}, .strings = {quoted("\"")}}),
        braced({.name = "UnrealScript", .extensions = {"uc"}, .strings = scriptStrings}),
        braced({.name = "Hare", .extensions = {"ha"}, .strings = {quoted("\""), raw("`"), character()}}),
        braced({.name = "C3",
                .extensions = {"c3"},
                .nestedComments = true,
                .strings = {quoted("\""), raw("`"), character()}}),
        braced({.name = "Koka", .extensions = {"kk"}, .nestedComments = true, .strings = {quoted("\""), character()}}),
        braced({.name = "Grain", .extensions = {"gr"}, .strings = {quoted("\""), quoted("'")}}),
        braced({.name = "Pike", .extensions = {"pike", "pmod"}, .strings = {quoted("\""), character()}}),
        braced({.name = "Wren", .extensions = {"wren"}, .nestedComments = true, .strings = {quoted("\"")}}),
        braced({.name = "Io",
                .extensions = {"io"},
                .lineComments = {"//", "#"},
                .strings = {tripleQuoted("\"\"\""), quoted("\"")}}),
        braced({.name = "Game Maker Language", .extensions = {"gml"}, .strings = scriptStrings}),
        braced({.name = "Pawn", .extensions = {"pwn"}, .strings = cStrings}),
        braced({.name = "AL",
                .extensions = {"al"},
                .strings = {verbatimLine("'", "'"), verbatimLine("\"", "\"")},
                .keywordsIgnoreCase = true}),
        braced({.name = "Modelica", .extensions = {"mo"}, .strings = {quotedLines("\"")}}),
        braced({.name = "Stan", .extensions = {"stan"}, .lineComments = {"//", "#"}, .strings = {quoted("\"")}}),
        braced({.name = "OpenSCAD", .extensions = {"scad"}, .strings = {quoted("\"")}}),
        braced({.name = "Scilab",
                .extensions = {"sci", "sce"},
                .strings = {verbatimLine("\"", "\""), verbatimLine("'", "'")}}),
        braced({.name = "Pkl", .extensions = {"pkl"}, .strings = {tripleQuoted("\"\"\""), quoted("\"")}}),
        braced({.name = "Nextflow",
                .extensions = {"nf"},
                .strings = {tripleQuoted("\"\"\""), tripleQuoted("'''"), quoted("\""), quoted("'")}}),
        braced({.name = "Processing", .extensions = {"pde"}, .strings = jvmStrings}),
    };
}

} // namespace qm::counter
