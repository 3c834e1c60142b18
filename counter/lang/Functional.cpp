// Functional languages: the ML family, Lisps, Erlang and Elixir, Haskell, Nim.

#include "counter/lang/Families.h"

namespace qm::counter {

namespace {

// Haskell's symbol characters: "--" followed by one of them (after more dashes) is an operator.
const std::string haskellSymbols = "!#$%&*+./<=>?@\\^|~:";
// Lisp's strings and characters: #\" is the character '"'.
const std::vector<StringSyntax> lispStrings{quotedLines("\""), prefixedCharacter("#\\", false)};

// Completes a Haskell-style entry. The entry passes only its own fields, and this overwrites its
// line and block comments, their nesting and its complexity words, so any of those the caller sets
// are lost. Strings are kept when given (Dhall keeps raw('') and its quoted form) and filled in
// only when empty, as for Elm and Futhark. operatorSymbols passes through untouched, which is why
// PureScript and Idris set haskellSymbols themselves, while Elm, Agda, Dhall and Futhark have
// none.
Language haskellLike(Language l)
{
    l.lineComments = {"--"};
    l.blockComments = {{"{-", "-}"}};
    l.nestedComments = true;
    // Agda supplies quotedLines and character on its own, so it gets no triple-quoted form, unlike
    // Elm and Futhark, which leave strings empty and receive all three.
    if (l.strings.empty())
        l.strings = {tripleQuoted("\"\"\""), quotedLines("\""), character()};
    // Unlike the Haskell entry's own list, this one has no "guard", so the languages built here
    // count only these five.
    l.complexity = {"if", "case", "&&", "||", "|"};
    return l;
}

// Completes an ML-style entry with nesting (* *) block comments and the shared ML branch words. It
// sets no line comments and leaves other fields alone, so Coq keeps its stringsInComments and
// checked "v", while Standard ML does not read strings inside its comments as strings.
Language mlLike(Language l)
{
    l.blockComments = {{"(*", "*)"}};
    l.nestedComments = true;
    // An entry that passes its own strings keeps them: Coq's verbatim form, where "" stands for a
    // quote and there are no backslash escapes, replaces this pair entirely.
    if (l.strings.empty())
        l.strings = {quotedLines("\""), character()};
    l.complexity = mlComplexity;
    return l;
}

// Completes a Lisp-style entry with ";" line comments and the shared Lisp branch words, leaving
// block comments, their nesting and datumComment as the caller set them. Racket keeps nesting #|
// |# and its "#;" datum comment, LFE keeps #| |# without nesting, and Fennel and Hy have no block
// comments.
Language lispLike(Language l)
{
    l.lineComments = {";"};
    // Racket passes no strings and so gets lispStrings, where #\" is a character, not a string's
    // opening quote; Emacs Lisp, Fennel, Hy and LFE pass only a multiline double-quoted form.
    if (l.strings.empty())
        l.strings = lispStrings;
    l.complexity = lispComplexity;
    return l;
}

} // namespace

// Entries are either written out in full or built by the helpers above from designated
// initializers, which must still follow Language's field order (Racket's datumComment comes after
// nestedComments). "cl", "sls" and "v" are checked extensions, claimed only when the content looks
// like Lisp, Scheme or Coq.
std::vector<Language> functionalFamily()
{
    // F#'s notComments keeps "(*)", the multiplication operator in brackets, from opening a block
    // comment. Haskell's operatorSymbols makes a run of dashes followed by one of those symbols an
    // operator, so "-->" starts no comment. OCaml and Reason read {|...|} and {id|...|id} as raw
    // strings. Nim lists "##[" with "#[" as nesting block comments and reads a word right before a
    // quote, as in r"...", as a raw string.
    return {
        {
            .name = "F#",
            .extensions = {"fs", "fsi", "fsx"},
            .lineComments = slashes,
            .blockComments = {{"(*", "*)"}},
            .nestedComments = true,
            .strings = {tripleQuoted("\"\"\""), verbatim("@\""), quotedLines("\""), character()},
            .complexity = {"if", "elif", "match", "for", "while", "try", "&&", "||", "|"},
            .notComments = {"(*)"}, // the multiplication operator
        },
        {
            .name = "Haskell",
            .extensions = {"hs"},
            .interpreters = {"runhaskell", "runghc", "stack"},
            .lineComments = {"--"},
            .blockComments = {{"{-", "-}"}},
            .nestedComments = true,
            .strings = {quotedLines("\""), character()},
            .complexity = {"if", "case", "guard", "&&", "||", "|"},
            .operatorSymbols = haskellSymbols,
        },
        {
            .name = "OCaml",
            .extensions = {"ml", "mli", "mll"},
            .interpreters = {"ocaml"},
            .blockComments = {{"(*", "*)"}},
            .nestedComments = true,
            .strings = {quotedLines("\""), character()},
            .complexity = mlComplexity,
            .rawStrings = RawStrings::Braced,
            .stringsInComments = true,
        },
        {
            .name = "Elixir",
            .extensions = {"ex", "exs"},
            .interpreters = {"elixir"},
            .lineComments = hash,
            .strings = {tripleQuoted("\"\"\""), tripleQuoted("'''"), quotedLines("\""), quotedLines("'")},
            .complexity = {"if", "unless", "case", "cond", "with", "for", "rescue", "catch", "&&", "||", "and", "or"},
            .questionMarkCharacters = true, // ?a ?" ?\n
        },
        {
            .name = "Erlang",
            .extensions = {"erl", "hrl"},
            .fileNames = {"rebar.config"},
            .interpreters = {"escript"},
            .lineComments = {"%"},
            .strings = {quotedLines("\""), quotedLines("'"), prefixedCharacter("$", true)},
            .complexity = {"if", "case", "receive", "catch", "andalso", "orelse", "when"},
        },
        {
            .name = "Clojure",
            .extensions = {"clj", "cljs", "cljc", "edn"},
            .lineComments = {";"},
            .strings = {quotedLines("\""), prefixedCharacter("\\", false)},
            .complexity = lispComplexity,
        },
        {
            .name = "Lisp",
            .extensions = {"lisp", "lsp", "asd", "cl"},
            .checkedExtensions = {"cl"},
            .interpreters = {"sbcl", "clisp"},
            .lineComments = {";"},
            .blockComments = {{"#|", "|#"}},
            .nestedComments = true,
            .strings = lispStrings,
            .complexity = lispComplexity,
        },
        {
            .name = "Scheme",
            .extensions = {"scm", "ss", "sld", "sls", "sps"},
            .checkedExtensions = {"sls"},
            .interpreters = {"guile", "csi", "chez", "scheme"},
            .lineComments = {";"},
            .blockComments = {{"#|", "|#"}},
            .nestedComments = true,
            .strings = lispStrings,
            .complexity = lispComplexity,
            .datumComment = "#;",
        },
        haskellLike({.name = "Elm", .extensions = {"elm"}}),
        haskellLike({.name = "PureScript", .extensions = {"purs"}, .operatorSymbols = haskellSymbols}),
        haskellLike({.name = "Idris", .extensions = {"idr", "lidr"}, .operatorSymbols = haskellSymbols}),
        haskellLike({.name = "Agda", .extensions = {"agda", "lagda"}, .strings = {quotedLines("\""), character()}}),
        haskellLike({.name = "Dhall", .extensions = {"dhall"}, .strings = {raw("''"), quotedLines("\"")}}),
        haskellLike({.name = "Futhark", .extensions = {"fut"}}),
        {
            .name = "Lean",
            .extensions = {"lean"},
            .lineComments = {"--"},
            .blockComments = {{"/-", "-/"}},
            .nestedComments = true,
            .strings = {quotedLines("\""), character()},
            .complexity = {"if", "match", "&&", "||"},
        },
        // ".v" is also Verilog's and V's: the content decides (Classifier). A string inside a
        // comment is read as one, and "" stands for a quote.
        mlLike({.name = "Coq",
                .extensions = {"v"},
                .checkedExtensions = {"v"},
                .strings = {verbatim("\"", "\"")},
                .stringsInComments = true}),
        mlLike({.name = "Standard ML", .extensions = {"sml", "fun"}, .strings = {quotedLines("\"")}}),
        // Menhir's grammars: C's comments, and OCaml's in the semantic actions.
        {
            .name = "Menhir",
            .extensions = {"mly"},
            .lineComments = slashes,
            .blockComments = {{"/*", "*/"}, {"(*", "*)"}},
            .strings = {quotedLines("\""), character()},
            .complexity = mlComplexity,
        },
        {
            .name = "ReScript",
            .extensions = {"res", "resi"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {quotedLines("\""), quotedLines("`"), character()},
            .complexity = mlComplexity,
        },
        {
            .name = "Reason",
            .extensions = {"re", "rei"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {quotedLines("\""), character()},
            .complexity = mlComplexity,
            .rawStrings = RawStrings::Braced,
        },
        {
            .name = "Gleam",
            .extensions = {"gleam"},
            .lineComments = slashes,
            .strings = {quotedLines("\"")},
            .complexity = {"case", "if", "&&", "||"},
        },
        lispLike({.name = "Racket",
                  .extensions = {"rkt", "rktl", "rktd", "scrbl"},
                  .interpreters = {"racket"},
                  .blockComments = {{"#|", "|#"}},
                  .nestedComments = true,
                  .datumComment = "#;"}),
        // ?" is the character '"'.
        lispLike({.name = "Emacs Lisp",
                  .extensions = {"el"},
                  .fileNames = {".emacs", "_emacs"},
                  .strings = {quotedLines("\"")},
                  .questionMarkCharacters = true}),
        lispLike({.name = "Fennel", .extensions = {"fnl"}, .strings = {quotedLines("\"")}}),
        lispLike({.name = "Hy", .extensions = {"hy"}, .interpreters = {"hy"}, .strings = {quotedLines("\"")}}),
        lispLike(
            {.name = "LFE", .extensions = {"lfe"}, .blockComments = {{"#|", "|#"}}, .strings = {quotedLines("\"")}}),
        {
            .name = "Janet",
            .extensions = {"janet"},
            .interpreters = {"janet"},
            .lineComments = hash,
            .strings = {quotedLines("\""), raw("``"), raw("`")},
            .complexity = lispComplexity,
        },
        {
            .name = "Nim",
            .extensions = {"nim", "nims", "nimble"},
            .lineComments = hash,
            .blockComments = {{"##[", "]##"}, {"#[", "]#"}}, // documentation and plain, both nesting
            .nestedComments = true,
            .strings = {raw("\"\"\""), quoted("\""), character()},
            .complexity = {"if", "elif", "for", "while", "case", "of", "except", "and", "or"},
            .rawStrings = RawStrings::Word,
        },
    };
}

} // namespace qm::counter
