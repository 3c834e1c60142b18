// Data, configuration, documentation and queries.

#include "counter/lang/Families.h"

namespace qm::counter {

// Builds the family's entries with designated initializers, so each entry must name its fields in
// the order Language declares them (blockScalars before nodeStartQuotes, complexity before
// keywordsIgnoreCase). Every field left out keeps its default: ReStructuredText, Diff and Plain
// Text set only a name and extensions, so they have no comment markers and no string forms.
std::vector<Language> dataAndTextFamily()
{
    // "conf" is both an XML and an INI extension, and both list it as checked, so neither claims
    // it on the name alone. YAML's single-quoted form comes from verbatim, so it has no backslash
    // escapes and '' stands for a quote, while its double-quoted form keeps backslash escapes.
    // TOML lists each three-quote form ahead of the one-quote form it begins with, and SQL's
    // keywordsIgnoreCase lets CASE and Where count as their lower-case complexity words.
    return {
        // Quoted scalars run over lines; a single-quoted one has no escapes, '' stands for a quote.
        {
            .name = "YAML",
            .extensions = {"yaml", "yml"},
            .lineComments = hash,
            .strings = {quotedLines("\""), verbatim("'", "'")},
            .blockScalars = true,
            .nodeStartQuotes = true,
        },
        {
            .name = "TOML",
            .extensions = {"toml"},
            .lineComments = hash,
            .strings = {tripleQuoted("\"\"\""), raw("'''"), quoted("\""), rawLine("'")},
        },
        {
            .name = "JSON",
            .extensions = {"json", "geojson", "webmanifest"},
            .strings = {quoted("\"")},
        },
        {
            .name = "XML",
            .extensions = {"xml",   "xsd",     "xsl", "xslt", "plist",  "xaml",       "csproj", "vcxproj",
                           "props", "targets", "ts",  "conf", "xib",    "storyboard", "resx",   "wxs",
                           "fxml",  "xul",     "rss", "atom", "nuspec", "pom"},
            .checkedExtensions = {"conf"},
            .blockComments = {{"<!--", "-->"}},
            .strings = {raw("<![CDATA[", "]]>")}, // its text is text, whatever it holds
        },
        {
            .name = "Markdown",
            .extensions = {"md", "markdown", "mdown", "mkd"},
            .blockComments = {{"<!--", "-->"}},
            .strings = markdownCode,
        },
        {
            .name = "INI",
            .extensions = {"ini", "cfg", "conf", "editorconfig", "gitconfig"},
            .checkedExtensions = {"conf"},
            .lineComments = {";", "#"},
        },
        {
            .name = "ReStructuredText",
            .extensions = {"rst"},
        },
        {
            .name = "Diff",
            .extensions = {"diff", "patch"},
        },
        {
            .name = "TeX",
            .extensions = {"tex", "sty", "cls", "ltx", "dtx", "bib", "ins"},
            .lineComments = {"%"},
            .codeEscapes = true,
        },
        {
            .name = "Plain Text",
            .extensions = {"txt", "text"},
        },
        {
            .name = "SQL",
            .extensions = {"sql", "psql", "mysql"},
            .lineComments = {"--"},
            .blockComments = cBlock,
            .strings = {quotedLines("'"), quotedLines("\"")},
            .complexity = sqlComplexity,
            .keywordsIgnoreCase = true,
        },
    };
}

} // namespace qm::counter
