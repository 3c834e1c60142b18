// Scripting languages: docstrings, here-documents, regular expressions and quote-like operators.

#include "counter/lang/Families.h"

namespace qm::counter {

namespace {

// Python's comments and strings: a triple-quoted string standing as a statement of its own is
// documentation.
Language python(Language l)
{
    // python() takes the entry by value and assigns each field below whatever the caller gave.
    // Only what the initializer sets outside these five fields survives: here that is name,
    // extensions, fileNames and interpreters. A lineComments or strings passed by a caller would
    // be overwritten. Python, Cython and Mojo all go through here, so they lex identically and
    // differ only in how a file is recognised.
    l.lineComments = hash;
    // Each triple-quote form is listed before the one-character quote it begins with, and double
    // quotes come before single in each pair. Unlike plainPython, the triple forms are built with
    // docstring() rather than tripleQuoted(). That choice, together with docstringStatements
    // below, is what sets the Python entries apart from Starlark and the other plain ones.
    l.strings = {docstring("\"\"\""), docstring("'''"), quoted("\""), quoted("'")};
    // pyComplexity is shared with plainPython, so every language routed through either helper
    // counts decisions with the same keyword list. A language wanting a different list needs its
    // own entry rather than a change here.
    l.complexity = pyComplexity;
    // The four letters r, b, u and f, held as one string. Only python() sets this field in the
    // file. plainPython leaves it as the caller gave it, and none of its four callers gives one,
    // so those languages keep the default.
    l.stringPrefixes = "rbuf";
    // Set only here, so Cython and Mojo get it along with Python, while the plainPython languages
    // keep the initializer's default.
    l.docstringStatements = true;
    // Returning the by-value parameter moves it out, so each entry is built once from the caller's
    // temporary and handed straight to the braced list.
    return l;
}

// Keeps Python's comment marker, string shapes and complexity words, but uses tripleQuoted() in
// place of docstring() and touches neither stringPrefixes nor docstringStatements. Starlark,
// Snakemake, GDScript and Xonsh use it. As with python(), the three fields it sets replace
// whatever the caller put there.
Language plainPython(Language l)
{
    // Same line-comment constant as python(). Many entries in this file use the shared hash
    // constant, some of them as firstTextComments instead.
    l.lineComments = hash;
    // Same order as Python's list, with the triple forms ahead of the single quotes they start
    // with. A change to one list's order would have to be mirrored in the other for both groups of
    // entries to treat the same text alike.
    l.strings = {tripleQuoted("\"\"\""), tripleQuoted("'''"), quoted("\""), quoted("'")};
    l.complexity = pyComplexity;
    return l;
}

} // namespace

// scriptingFamily builds a fresh vector on every call. buildTable calls it once, third after
// cFamily and cStyleFamily, and moves each entry into the shared table, so an entry's position
// here fixes its index there. buildTable throws std::logic_error at the first use of languages()
// if any name here repeats one from any family. Names such as Python, Cython and Mojo must
// therefore stay distinct.
std::vector<Language> scriptingFamily()
{
    // Each entry is either a helper call or a Language aggregate written with designated
    // initializers. C++ requires those to name fields in declaration order, so a field placed out
    // of order will not compile, and any field left out takes its default. Entries needing more
    // than the helpers give, such as Ruby's here-documents or Perl's quote operators, are written
    // out in full. Passing them through python() or plainPython() would overwrite their comments
    // and strings.
    return {
        python({
            .name = "Python",
            .extensions = {"py", "pyw", "pyi"},
            .fileNames = {"sconstruct", "sconscript"},
            .interpreters = {"python", "pypy"},
        }),
        {
            .name = "Ruby",
            .extensions = {"rb", "rake", "gemspec", "ru"},
            .fileNames = {"rakefile", "gemfile", "vagrantfile", "podfile", "fastfile", "brewfile", "guardfile",
                          "capfile", "dangerfile", "berksfile", "appfile", "thorfile"},
            .interpreters = {"ruby", "jruby"},
            .lineComments = hash,
            .lineStartComments = {"=begin"},
            .lineStartCommentEnd = "=end",
            .strings = {quotedLines("\""), quotedLines("'")},
            .complexity = rubyComplexity,
            .hereDocuments = HereDocuments::Ruby,
            .regexLiterals = true,
            .regexesSpanLines = true,
            .regexAfterWords = {"if", "elsif", "unless", "while", "until", "when", "and", "or", "not", "return", "then",
                                "else", "do", "case", "in", "puts", "print", "yield"},
            .interpolation = "#{",
            .regexFlags = true,
            .lineEndsStatements = true,
            .commandArguments = true,
            .symbols = true,
            .percentLiterals = true,
            .sigilVariables = true,
            .questionMarkCharacters = true,
        },
        {
            .name = "Perl",
            .extensions = {"pl", "pm", "pod"},
            .interpreters = {"perl"},
            .lineComments = hash,
            .lineStartCommentEnd = "=cut",
            .strings = {quotedLines("\""), quotedLines("'"), quotedLines("`")},
            .complexity = {"if", "elsif", "unless", "for", "foreach", "while", "until", "&&", "||", "and", "or"},
            .hereDocuments = HereDocuments::Perl,
            .regexLiterals = true,
            .regexesSpanLines = true,
            .regexAfterWords = {"split", "grep",   "map",   "join",  "and",    "or",   "not",     "if",
                                "elsif", "unless", "while", "until", "return", "push", "unshift", "when",
                                "lt",    "gt",     "le",    "ge",    "eq",     "ne",   "cmp"},
            .podDocumentation = true,
            .dataSections = true,
            .regexFlags = true,
            .quoteOperators = true,
            .sigilVariables = true,
        },
        // "#!": the command line's interpreter skips it, as Lua's loader does.
        {
            .name = "PHP",
            .extensions = {"php", "phtml", "php3", "php4", "php5", "phps"},
            .interpreters = {"php"},
            .lineComments = {"//", "#"},
            .blockComments = cBlock,
            .strings = {quotedLines("\""), quotedLines("'")},
            .complexity = {"if", "elseif", "for", "foreach", "while", "switch", "case", "catch", "match", "&&", "||",
                           "??", "?"},
            .hereDocuments = HereDocuments::Php,
            .firstLineComment = "#!",
            .openTags = true,
            .attributeOpener = "#[",
        },
        {
            .name = "Lua",
            .extensions = {"lua"},
            .interpreters = {"lua", "luajit"},
            .lineComments = {"--"},
            .strings = {quoted("\""), quoted("'")},
            .complexity = {"if", "elseif", "for", "while", "repeat", "and", "or"},
            .longBracketComment = "--",
            .longBracketStrings = true,
            .firstLineComment = "#",
            .skipSpaceEscapes = true,
        },
        {
            .name = "R",
            .extensions = {"r"},
            .interpreters = {"rscript"},
            .lineComments = hash,
            .strings = {quotedLines("\""), quotedLines("'")},
            .complexity = {"if", "for", "while", "repeat", "switch", "&&", "||"},
        },
        {
            .name = "Julia",
            .extensions = {"jl"},
            .interpreters = {"julia"},
            .lineComments = hash,
            .blockComments = {{"#=", "=#"}},
            .nestedComments = true,
            .strings = {docstring("\"\"\""), quotedLines("\""), character()},
            .complexity = {"if", "elseif", "for", "while", "catch", "&&", "||", "?"},
        },
        python({.name = "Cython", .extensions = {"pyx", "pxd", "pxi"}, .interpreters = {"cython"}}),
        python({.name = "Mojo", .extensions = {"mojo", "\xF0\x9F\x94\xA5"}, .interpreters = {"mojo"}}),
        // Python's grammar without its documentation strings: a string is code. A file named
        // BUILD is Bazel's only when it reads like it (perf's Build files are make rules).
        plainPython({.name = "Starlark",
                     .extensions = {"bzl", "bazel", "star", "sky"},
                     .fileNames = {"build", "workspace", "tiltfile", "buck"},
                     .checkedExtensions = {""}}),
        plainPython({.name = "Snakemake", .extensions = {"smk"}, .fileNames = {"snakefile"}}),
        plainPython({.name = "GDScript", .extensions = {"gd"}}),
        plainPython({.name = "Xonsh", .extensions = {"xsh"}, .interpreters = {"xonsh"}}),
        {
            .name = "Meson",
            .fileNames = {"meson.build", "meson_options.txt", "meson.options"},
            .lineComments = hash,
            .strings = {raw("'''"), quoted("'")},
            .complexity = {"if", "elif", "foreach", "and", "or"},
        },
        {
            .name = "Raku",
            .extensions = {"raku", "rakumod", "rakutest", "rakudoc", "p6", "pm6", "pl6", "nqp"},
            .interpreters = {"raku", "perl6", "rakudo"},
            .lineComments = hash,
            .blockComments = {{"#`(", ")"}, {"#`[", "]"}, {"#`{", "}"}, {"#`<", ">"}},
            .lineStartComments = {"=begin"},
            .lineStartCommentEnd = "=end",
            .strings = {quotedLines("\""), quotedLines("'")},
            .complexity = {"if", "elsif", "unless", "for", "while", "until", "when", "given", "&&", "||", "and", "or"},
        },
        {
            .name = "Crystal",
            .extensions = {"cr"},
            .interpreters = {"crystal"},
            .lineComments = hash,
            .strings = {quotedLines("\""), character()},
            .complexity = rubyComplexity,
            .hereDocuments = HereDocuments::Ruby,
            .interpolation = "#{",
        },
        {
            .name = "Tcl",
            .extensions = {"tcl", "tk", "itcl", "tm", "exp"},
            .interpreters = {"tclsh", "wish", "expect"},
            .firstTextComments = hash,
            .strings = {quotedLines("\"")},
            .complexity = {"if", "elseif", "for", "foreach", "while", "switch", "catch", "&&", "||"},
            .codeEscapes = true,
        },
        {
            .name = "CoffeeScript",
            .extensions = {"coffee", "cson", "iced"},
            .fileNames = {"cakefile"},
            .interpreters = {"coffee"},
            .lineComments = hash,
            .blockComments = {{"###", "###"}},
            .strings = {tripleQuoted("\"\"\""), tripleQuoted("'''"), quotedLines("\""), quotedLines("'"), raw("`")},
            .complexity = {"if", "unless", "for", "while", "until", "switch", "when", "catch", "&&", "||", "and", "or"},
        },
        {
            .name = "LiveScript",
            .extensions = {"ls"},
            .interpreters = {"lsc"},
            .lineComments = hash,
            .blockComments = cBlock,
            .strings = {tripleQuoted("\"\"\""), tripleQuoted("'''"), quotedLines("\""), quotedLines("'")},
            .complexity = {"if", "unless", "for", "while", "until", "switch", "case", "catch", "&&", "||", "and", "or"},
        },
        {
            .name = "MoonScript",
            .extensions = {"moon"},
            .interpreters = {"moon"},
            .lineComments = {"--"},
            .strings = {quotedLines("\""), quotedLines("'")},
            .complexity = {"if", "elseif", "unless", "for", "while", "switch", "when", "and", "or"},
            .longBracketStrings = true,
        },
        {
            .name = "Luau",
            .extensions = {"luau"},
            .lineComments = {"--"},
            .strings = {quoted("\""), quoted("'"), quotedLines("`")},
            .complexity = {"if", "elseif", "for", "while", "repeat", "and", "or"},
            .longBracketComment = "--",
            .longBracketStrings = true,
            .firstLineComment = "#",
            .skipSpaceEscapes = true,
        },
        {
            .name = "Teal",
            .extensions = {"tl"},
            .lineComments = {"--"},
            .strings = {quoted("\""), quoted("'")},
            .complexity = {"if", "elseif", "for", "while", "repeat", "and", "or"},
            .longBracketComment = "--",
            .longBracketStrings = true,
            .skipSpaceEscapes = true,
        },
        {
            .name = "Nushell",
            .extensions = {"nu"},
            .interpreters = {"nu"},
            .lineComments = hash,
            .strings = {quotedLines("\""), raw("'"), raw("`")},
            .complexity = {"if", "for", "while", "loop", "match", "and", "or"},
            .wordStartComments = true,
        },
        {
            .name = "Elvish",
            .extensions = {"elv"},
            .interpreters = {"elvish"},
            .lineComments = hash,
            .strings = {quotedLines("\""), verbatim("'", "'")},
            .complexity = {"if", "elif", "for", "while", "try", "and", "or"},
            .wordStartComments = true,
        },
        {
            .name = "Inko",
            .extensions = {"inko"},
            .lineComments = hash,
            .strings = {quotedLines("\""), quotedLines("'")},
            .complexity = {"if", "while", "loop", "match", "case", "and", "or"},
        },
        {
            .name = "Roc",
            .extensions = {"roc"},
            .lineComments = hash,
            .strings = {tripleQuoted("\"\"\""), quoted("\""), character()},
            .complexity = {"if", "when", "is", "and", "or", "&&", "||"},
        },
        {
            .name = "jq",
            .extensions = {"jq"},
            .lineComments = hash,
            .strings = {quoted("\"")},
            .complexity = {"if", "elif", "and", "or", "try"},
        },
        {
            .name = "sed",
            .extensions = {"sed"},
            .interpreters = {"sed"},
            .firstTextComments = hash,
        },
        // A notebook's code cells are counted by its own language; its text cells are comments.
        {
            .name = "Jupyter Notebook",
            .extensions = {"ipynb"},
            .strings = {quoted("\"")},
            .notebook = true,
        },
        {
            .name = "AWK",
            .extensions = {"awk"},
            .interpreters = {"awk", "gawk", "mawk", "nawk"},
            .lineComments = hash,
            .strings = {quoted("\"")},
            .complexity = {"if", "for", "while", "&&", "||", "?"},
        },
    };
}

} // namespace qm::counter
