// Templates and documents: markup with comments of its own, whose text is code.

#include "counter/lang/Families.h"

namespace qm::counter {

namespace {

// One shared pair of HTML comment delimiters, used by templated() and directly by Mako, MDX, R
// Markdown and SVG. A change here reaches every one of those entries.
const Delimiters htmlComment{"<!--", "-->"};

// A template language: its own comments and HTML's; what it outputs is code.
Language templated(std::string name, Strings extensions, std::vector<Delimiters> comments)
{
    // HTML's comment is appended after the language's own delimiters, so the language's come first
    // in blockComments: Handlebars ends with {{!--, then {{!, then <!--. Within a caller's list,
    // an opener that begins another is placed after it, as {{! follows {{!--.
    comments.push_back(htmlComment);
    // Only name, extensions and blockComments are set, in declaration order as designated
    // initializers require. Every other field keeps its default, so these entries have no line
    // comments, strings or complexity words.
    return {.name = std::move(name), .extensions = std::move(extensions), .blockComments = std::move(comments)};
}

} // namespace

// templateFamily is the ninth family buildTable appends, between engineeringFamily and
// configFamily. Twelve entries go through templated(). The rest need fields it cannot give, such
// as line comments, strings or first-text markers, and are written out in full.
std::vector<Language> templateFamily()
{
    // Twig, Jinja and Nunjucks share the same {# #} comments and differ here only by extension.
    // Liquid lists both spacing forms of its comment tag. Org lists # only with a following space
    // or tab. Blade's extension blade.php is listed with its dot.
    return {
        templated("Razor", {"cshtml", "razor"}, {{"@*", "*@"}}),
        templated("Blade", {"blade.php"}, {{"{{--", "--}}"}}),
        templated("Twig", {"twig"}, {{"{#", "#}"}}),
        templated("Jinja", {"jinja", "jinja2", "j2"}, {{"{#", "#}"}}),
        templated("Nunjucks", {"njk", "nunjucks"}, {{"{#", "#}"}}),
        templated("Handlebars", {"hbs", "handlebars"}, {{"{{!--", "--}}"}, {"{{!", "}}"}}),
        templated("Mustache", {"mustache"}, {{"{{!", "}}"}}),
        templated("Liquid", {"liquid"},
                  {{"{% comment %}", "{% endcomment %}"}, {"{%- comment -%}", "{%- endcomment -%}"}, {"{% #", "%}"}}),
        templated("Smarty", {"tpl"}, {{"{*", "*}"}}),
        templated("EEx", {"eex", "heex", "leex"}, {{"<%!--", "--%>"}, {"<%#", "%>"}}),
        templated("JSP", {"jsp", "jspf", "tag"}, {{"<%--", "--%>"}}),
        templated("ColdFusion", {"cfm", "cfml"}, {{"<!---", "--->"}}),
        // A component may be written in script: its comments too.
        {
            .name = "ColdFusion CFScript",
            .extensions = {"cfc"},
            .lineComments = slashes,
            .blockComments = {{"<!---", "--->"}, {"/*", "*/"}},
            .strings = {verbatim("\"", "\""), verbatim("'", "'")},
            .complexity = cComplexity,
            .keywordsIgnoreCase = true,
        },
        {
            .name = "Velocity",
            .extensions = {"vm", "vtl"},
            .lineComments = {"##"},
            .blockComments = {{"#*", "*#"}},
        },
        {
            .name = "Mako",
            .extensions = {"mako"},
            .blockComments = {{"<%doc>", "</%doc>"}, htmlComment},
            .firstTextComments = {"##"},
        },
        {
            .name = "Closure Templates",
            .extensions = {"soy"},
            .lineComments = slashes,
            .blockComments = cBlock,
        },
        // Indented markup: a comment marker as a line's first text.
        {
            .name = "Pug",
            .extensions = {"pug", "jade"},
            .firstTextComments = {"//"},
        },
        {
            .name = "Haml",
            .extensions = {"haml"},
            .firstTextComments = {"-#", "/"},
        },
        {
            .name = "Slim",
            .extensions = {"slim"},
            .firstTextComments = {"/"},
        },
        {
            .name = "MDX",
            .extensions = {"mdx"},
            .blockComments = {{"{/*", "*/}"}, htmlComment},
            .strings = markdownCode,
        },
        {
            .name = "R Markdown",
            .extensions = {"rmd", "qmd"},
            .blockComments = {htmlComment},
            .strings = markdownCode,
        },
        {
            .name = "AsciiDoc",
            .extensions = {"adoc", "asciidoc"},
            .firstTextComments = {"//"},
        },
        {
            .name = "Org",
            .extensions = {"org"},
            .firstTextComments = {"# ", "#\t"},
        },
        {
            .name = "Typst",
            .extensions = {"typ"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {quoted("\"")},
        },
        {
            .name = "SVG",
            .extensions = {"svg"},
            .blockComments = {htmlComment},
            .strings = {raw("<![CDATA[", "]]>")},
        },
        {
            .name = "PlantUML",
            .extensions = {"puml", "plantuml", "iuml"},
            .blockComments = {{"/'", "'/"}},
            .firstTextComments = {"'"},
        },
        {
            .name = "Mermaid",
            .extensions = {"mmd", "mermaid"},
            .firstTextComments = {"%%"},
        },
        {
            .name = "Graphviz",
            .extensions = {"dot", "gv"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .firstTextComments = hash,
            .strings = {quotedLines("\"")},
        },
    };
}

} // namespace qm::counter
