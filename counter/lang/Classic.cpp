// Business, report and older languages, and the languages that share ".pro" and ".cls".

#include "counter/lang/Families.h"

namespace qm::counter {

namespace {

// BASIC's strings: no escapes, "" stands for a quote.
const std::vector<StringSyntax> basicStrings{verbatimLine("\"", "\"")};
// Used by all three languages that go through basic. The words are lowercase, and basic sets
// keywordsIgnoreCase alongside them; "andalso" and "orelse" are entries of their own beside "and"
// and "or".
const Strings basicComplexity{"if",    "elseif", "for", "while",   "select", "case",
                              "catch", "and",    "or",  "andalso", "orelse"};

// Visual Basic and its relatives: "'" comments, and REM as a statement.
Language basic(Language l)
{
    // Assigned, not defaulted: whatever line comments a caller passes are replaced by "'", so none
    // of the three entries below gives any.
    l.lineComments = {"'"};
    // REM is listed in three spellings; a mixed one such as "rEm" is not in the list.
    l.firstTextComments = {"rem", "REM", "Rem"};
    // Strings are the one field a caller can choose here. Visual Basic keeps its verbatim("\"",
    // "\""), while Classic Visual Basic and VBScript, which give none, get basicStrings and its
    // verbatimLine.
    if (l.strings.empty())
        l.strings = basicStrings;
    // Overwritten unconditionally, like the line comments, so a BASIC entry's own complexity words
    // would be dropped.
    l.complexity = basicComplexity;
    // Also set unconditionally, so an entry passed here cannot turn it off.
    l.keywordsIgnoreCase = true;
    return l;
}

} // namespace

// Returns the list, built anew on each call. "pro" is listed by Prolog, QMake and IDL; QMake and
// IDL name it in checkedExtensions and Prolog does not. "cls" is marked checked for Classic Visual
// Basic, as it is for Apex in the C-style family.
std::vector<Language> classicFamily()
{
    return {
        basic({.name = "Visual Basic", .extensions = {"vb"}, .strings = {verbatim("\"", "\"")}}),
        // ".cls" is also Apex's and TeX's: the content decides (Classifier).
        basic({.name = "Classic Visual Basic",
               .extensions = {"bas", "frm", "cls", "ctl", "dsr", "vba"},
               .checkedExtensions = {"cls"}}),
        basic({.name = "VBScript", .extensions = {"vbs"}, .interpreters = {"cscript", "wscript"}}),
        // Fixed form: "*" or "/" in column 7 makes the line a comment, columns 1 to 6 being
        // its sequence number; "*>" opens a comment anywhere.
        {
            .name = "COBOL",
            .extensions = {"cob", "cbl", "cpy", "cobol"},
            .lineComments = {"*>"},
            .strings = {verbatimLine("\"", "\""), verbatimLine("'", "'")},
            .complexity = {"if", "evaluate", "when", "perform", "until", "and", "or"},
            .keywordsIgnoreCase = true,
            .columnComments = "*/",
            .commentColumn = 6,
        },
        // "*" in column 1 makes the line a comment; '"' opens one anywhere.
        {
            .name = "ABAP",
            .extensions = {"abap"},
            .lineComments = {"\""},
            .strings = {verbatimLine("'", "'"), verbatimLine("`", "`"), quoted("|")},
            .complexity = {"if", "elseif", "case", "when", "do", "while", "loop", "catch", "and", "or"},
            .keywordsIgnoreCase = true,
            .columnComments = "*",
        },
        {
            .name = "PL/SQL",
            .extensions = {"pks", "pkb", "pls", "plb", "pck", "plsql"},
            .lineComments = {"--"},
            .blockComments = cBlock,
            .strings = {verbatim("'", "'")},
            .complexity = {"if", "elsif", "case", "when", "loop", "while", "for", "exception", "and", "or"},
            .keywordsIgnoreCase = true,
        },
        // A statement starting with "*" is a comment up to its ";".
        {
            .name = "SAS",
            .extensions = {"sas"},
            .blockComments = cBlock,
            .firstTextComments = {"*"},
            .strings = {verbatim("'", "'"), verbatim("\"", "\"")},
            .complexity = {"if", "do", "while", "until", "select", "when", "and", "or"},
            .keywordsIgnoreCase = true,
        },
        {
            .name = "Stata",
            .extensions = {"do", "ado"},
            .lineComments = {"//"},
            .blockComments = cBlock,
            .firstTextComments = {"*"},
            .strings = {quoted("\"")},
            .complexity = {"if", "else", "foreach", "forvalues", "while", "&", "|"},
        },
        // Comments are double-quoted; $c is a character.
        {
            .name = "Smalltalk",
            .extensions = {"st"},
            .blockComments = {{"\"", "\""}},
            .strings = {verbatim("'", "'"), prefixedCharacter("$", false)},
            .complexity = {"ifTrue:", "ifFalse:", "whileTrue:", "whileFalse:", "and:", "or:"},
        },
        {
            .name = "Rexx",
            .extensions = {"rexx", "rex"},
            .interpreters = {"rexx", "regina"},
            .lineComments = {"--"},
            .blockComments = cBlock,
            .nestedComments = true,
            .strings = {verbatimLine("\"", "\""), verbatimLine("'", "'")},
            .complexity = {"if", "when", "do", "while", "until", "&", "|"},
            .keywordsIgnoreCase = true,
        },
        {
            .name = "AppleScript",
            .extensions = {"applescript"},
            .interpreters = {"osascript"},
            .lineComments = {"--", "#"},
            .blockComments = {{"(*", "*)"}},
            .nestedComments = true,
            .strings = {quotedLines("\"")},
            .complexity = {"if", "repeat", "try", "and", "or"},
        },
        {
            .name = "AutoHotkey",
            .extensions = {"ahk", "ahk2"},
            .lineComments = {";"},
            .blockComments = cBlock,
            .strings = {escapedBy(quoted("\""), '`'), escapedBy(quoted("'"), '`')},
            .complexity = {"if", "loop", "while", "for", "switch", "case", "catch", "&&", "||", "and", "or"},
            .keywordsIgnoreCase = true,
            .wordStartComments = true,
        },
        {
            .name = "Inno Setup",
            .extensions = {"iss", "isl"},
            .lineComments = {"//"},
            .firstTextComments = {";"},
            .strings = {verbatimLine("\"", "\""), verbatimLine("'", "'")},
            .keywordsIgnoreCase = true,
        },
        {
            .name = "NSIS",
            .extensions = {"nsi", "nsh"},
            .lineComments = {";", "#"},
            .blockComments = cBlock,
            .strings = {escapedBy(quoted("\""), '$'), escapedBy(quoted("'"), '$'), escapedBy(quoted("`"), '$')},
            .keywordsIgnoreCase = true,
        },
        // "%" escapes in a string ("%"" is a quote).
        {
            .name = "Eiffel",
            .extensions = {"e"},
            .lineComments = {"--"},
            .strings = {escapedBy(quoted("\""), '%'), character()},
            .complexity = {"if", "elseif", "inspect", "when", "loop", "until", "and", "or"},
            .keywordsIgnoreCase = true,
        },
        {
            .name = "Mathematica",
            .extensions = {"wl", "wls", "nb", "wlt"},
            .interpreters = {"wolframscript"},
            .blockComments = {{"(*", "*)"}},
            .nestedComments = true,
            .strings = {quotedLines("\"")},
            .complexity = {"If", "Which", "Switch", "While", "Do", "For", "&&", "||"},
        },
        {
            .name = "Red",
            .extensions = {"red", "reds"},
            .lineComments = {";"},
            .strings = {escapedBy(quoted("\""), '^'), raw("{", "}")},
            .complexity = {"if", "either", "case", "switch", "while", "until", "loop", "foreach"},
        },
        {
            .name = "PostScript",
            .extensions = {"ps", "eps"},
            .lineComments = {"%"},
            .strings = {raw("(", ")")},
        },
        {
            .name = "Oz",
            .extensions = {"oz"},
            .lineComments = {"%"},
            .blockComments = cBlock,
            .strings = {quotedLines("\""), quotedLines("'")},
            .complexity = {"if", "elseif", "case", "for", "andthen", "orelse"},
        },
        // ".pro" is a Prolog program, a Qt project or an IDL procedure: the content decides
        // (Classifier). 0'c is a character code ("0'"" a quote's).
        {
            .name = "Prolog",
            .extensions = {"pro", "prolog"},
            .interpreters = {"swipl", "gprolog", "yap"},
            .lineComments = {"%"},
            .blockComments = cBlock,
            .strings = {prefixedCharacter("0'", true), doubledToo(quotedLines("\"")), doubledToo(quotedLines("'")),
                        quotedLines("`")},
            .complexity = {":-", "->", ";"},
        },
        {
            .name = "QMake",
            .extensions = {"pro", "pri", "prf"},
            .checkedExtensions = {"pro"},
            .lineComments = hash,
            .strings = {quoted("\"")},
            .complexity = {"if", "for", "else", "|"},
        },
        {
            .name = "IDL",
            .extensions = {"pro"},
            .checkedExtensions = {"pro"},
            .lineComments = {";"},
            .strings = {verbatimLine("\"", "\""), verbatimLine("'", "'")},
            .complexity = {"if", "for", "foreach", "while", "repeat", "case", "switch", "&&", "||"},
            .keywordsIgnoreCase = true,
        },
    };
}

} // namespace qm::counter
