// Shells and build files: commands, words and here-documents.

#include "counter/lang/Families.h"

namespace qm::counter {

// shellFamily returns a new vector on each call, and buildTable appends it fourth, right after
// scriptingFamily. Shell and Makefile both claim the extension d and both list it in
// checkedExtensions. Shell comes first here, so it precedes Makefile in the table's order for that
// extension. Every fileNames and fileNamePrefixes entry is written in lower case, makefile and
// cmakelists.txt included, and new ones follow that spelling.
std::vector<Language> shellFamily()
{
    // Entries use designated initializers, so their fields follow Language's declaration order. In
    // a strings list, an opener that begins another comes after it: Just's triple forms precede
    // the single quotes they start with. PowerShell's here-string openers sit ahead of its
    // ordinary quotes. A dotted extension such as cmake.in is listed whole. Batch lists three
    // spellings each of rem and @rem in firstTextComments, apart from its keywordsIgnoreCase
    // setting.
    return {
        {
            .name = "Shell",
            .extensions = {"sh", "bash", "zsh", "ksh", "bats", "d", "ebuild", "eclass"},
            .fileNames = {".bashrc", ".bash_profile", ".zshrc", ".profile", ".bash_aliases", "pkgbuild", "apkbuild"},
            .checkedExtensions = {"d"},
            .interpreters = {"sh", "bash", "zsh", "ksh", "dash", "ash", "mksh"},
            .lineComments = hash,
            .strings = {quotedLines("\""), raw("'")},
            .complexity = shComplexity,
            .codeEscapes = true,
            .hereDocuments = HereDocuments::Shell,
            .interpolation = "$(",
            .wordStartComments = true,
            .ansiCQuotes = true,
        },
        {
            .name = "PowerShell",
            .extensions = {"ps1", "psm1", "psd1"},
            .interpreters = {"pwsh", "powershell"},
            .lineComments = hash,
            .blockComments = {{"<#", "#>"}},
            // The escape character is the backtick; a quote written twice stands for itself,
            // and here-strings run from @" to "@.
            .strings = {raw("@\"", "\"@"), raw("@'", "'@"), doubledToo(escapedBy(quotedLines("\""), '`')),
                        verbatim("'", "'")},
            .complexity = {"if", "elseif", "for", "foreach", "while", "switch", "catch", "-and", "-or"},
            .keywordsIgnoreCase = true,
        },
        {
            .name = "Fish",
            .extensions = {"fish"},
            .interpreters = {"fish"},
            .lineComments = hash,
            .strings = {quotedLines("\""), quotedLines("'")},
            .complexity = {"if", "else", "for", "while", "switch", "case", "and", "or", "&&", "||"},
            .codeEscapes = true,
            .wordStartComments = true,
        },
        {
            .name = "C Shell",
            .extensions = {"csh", "tcsh"},
            .fileNames = {".cshrc", ".tcshrc", ".login"},
            .interpreters = {"csh", "tcsh"},
            .lineComments = hash,
            .strings = {rawLine("\""), rawLine("'")},
            .complexity = {"if", "foreach", "while", "switch", "case", "&&", "||"},
            .codeEscapes = true,
            .wordStartComments = true,
        },
        {
            .name = "Batch",
            .extensions = {"bat", "cmd"},
            .lineComments = {"::"},
            .firstTextComments = {"rem", "REM", "Rem", "@rem", "@REM", "@Rem"},
            .complexity = {"if", "for"},
            .keywordsIgnoreCase = true,
        },
        {
            .name = "Makefile",
            .extensions = {"mk", "mak", "make", "d"},
            .fileNames = {"makefile", "gnumakefile", "kbuild"},
            .fileNamePrefixes = {"makefile.", "gnumakefile."},
            .checkedExtensions = {"d"},
            .interpreters = {"make"},
            .lineComments = hash,
            .complexity = {"ifeq", "ifneq", "ifdef", "ifndef", "if", "foreach"},
        },
        {
            .name = "CMake",
            .extensions = {"cmake", "cmake.in"},
            .fileNames = {"cmakelists.txt"},
            .lineComments = hash,
            .strings = {quotedLines("\"")},
            .complexity = {"if", "elseif", "foreach", "while"},
            .keywordsIgnoreCase = true,
            .longBracketComment = "#",
            .longBracketStrings = true,
        },
        {
            .name = "Dockerfile",
            .extensions = {"dockerfile"},
            .fileNames = {"dockerfile", "containerfile"},
            .fileNamePrefixes = {"dockerfile.", "containerfile."},
            .lineComments = hash,
        },
        {
            .name = "Just",
            .extensions = {"just"},
            .fileNames = {"justfile", ".justfile"},
            .lineComments = hash,
            .strings = {tripleQuoted("\"\"\""), raw("'''"), quoted("\""), rawLine("'")},
            .complexity = {"if", "&&", "||"},
            .wordStartComments = true,
        },
        {
            .name = "Ninja",
            .extensions = {"ninja"},
            .lineComments = hash,
        },
        {
            .name = "GN",
            .extensions = {"gn", "gni"},
            .lineComments = hash,
            .strings = {quoted("\"")},
            .complexity = {"if", "foreach", "&&", "||"},
        },
        {
            .name = "Earthfile",
            .fileNames = {"earthfile"},
            .lineComments = hash,
        },
        {
            .name = "Vim Script",
            .extensions = {"vim"},
            .fileNames = {".vimrc", "_vimrc", "vimrc", ".gvimrc", "_gvimrc", "gvimrc", ".exrc"},
            .firstTextComments = {"\""},
            .strings = {quoted("\""), verbatimLine("'", "'")},
            .complexity = {"if", "elseif", "for", "while", "catch", "&&", "||", "?"},
        },
    };
}

} // namespace qm::counter
