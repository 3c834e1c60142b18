// The web: JavaScript and its relatives (regular expressions, template literals), markup
// and style sheets.

#include "counter/lang/Families.h"

namespace qm::counter {

namespace {

// JavaScript and its relatives: C's comments (block comments unless the language has its
// own), strings with template literals, regular expressions, and "#!" opening the file.
Language scripted(Language l)
{
    // scripted() replaces lineComments, strings, complexity and the regex, template-literal and
    // first-line settings whatever the caller gave. It replaces blockComments only when the caller
    // left that field empty.
    l.lineComments = slashes;
    if (l.blockComments.empty())
        l.blockComments = cBlock;
    // jsStrings and jsComplexity are shared constants, so all eight scripted entries read strings
    // and count decisions alike.
    l.strings = jsStrings;
    l.complexity = jsComplexity;
    l.regexLiterals = true;
    // The word list goes with regexLiterals above; the two are always set together here, so no
    // scripted entry has one without the other.
    l.regexAfterWords = jsRegexWords;
    l.templateLiterals = true;
    // Same first-line marker as PHP's entry in scriptingFamily.
    l.firstLineComment = "#!";
    return l;
}

} // namespace

// webFamily is appended fifth, right after shellFamily. The names HTML and ERB also appear as
// plain strings in unreadContent()'s list, so renaming either entry here means changing that list
// too.
std::vector<Language> webFamily()
{
    // HTML, the style-sheet languages and ERB are written without scripted(), whose unconditional
    // fields would give them JavaScript's strings and regular expressions. The style sheets share
    // scriptStrings instead.
    return {
        scripted({
            .name = "JavaScript",
            .extensions = {"js", "mjs", "cjs"},
            .interpreters = {"node", "nodejs"},
        }),
        scripted({
            .name = "TypeScript",
            .extensions = {"ts", "mts", "cts"},
            .interpreters = {"ts-node", "deno", "bun"},
        }),
        scripted({
            .name = "JSX",
            .extensions = {"jsx"},
        }),
        scripted({
            .name = "TSX",
            .extensions = {"tsx"},
        }),
        scripted({
            .name = "Vue",
            .extensions = {"vue"},
            .blockComments = {{"<!--", "-->"}, {"/*", "*/"}},
        }),
        scripted({
            .name = "Svelte",
            .extensions = {"svelte"},
            .blockComments = {{"<!--", "-->"}, {"/*", "*/"}},
        }),
        scripted({
            .name = "QML",
            .extensions = {"qml", "qmltypes"},
        }),
        scripted({
            .name = "Astro",
            .extensions = {"astro"},
            .blockComments = {{"<!--", "-->"}, {"/*", "*/"}},
        }),
        {
            .name = "HTML",
            .extensions = {"html", "htm", "xhtml"},
            .blockComments = {{"<!--", "-->"}},
            .markupTags = true,
        },
        {
            .name = "CSS",
            .extensions = {"css"},
            .blockComments = cBlock,
            .strings = scriptStrings,
        },
        {
            .name = "SCSS",
            .extensions = {"scss"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = scriptStrings,
            .complexity = {"@if", "@else", "@each", "@for", "@while"},
        },
        {
            .name = "Less",
            .extensions = {"less"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = scriptStrings,
            .complexity = {"when", "and", "or"},
        },
        {
            .name = "Sass",
            .extensions = {"sass"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = scriptStrings,
            .complexity = {"@if", "@else", "@each", "@for", "@while"},
        },
        {
            .name = "Stylus",
            .extensions = {"styl", "stylus"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = scriptStrings,
            .complexity = {"if", "unless", "for", "&&", "||"},
        },
        {
            .name = "PostCSS",
            .extensions = {"pcss", "postcss"},
            .blockComments = cBlock,
            .strings = scriptStrings,
        },
        {
            .name = "ERB",
            .extensions = {"erb", "rhtml"},
            .blockComments = {{"<%#", "%>"}, {"<!--", "-->"}},
        },
    };
}

} // namespace qm::counter
