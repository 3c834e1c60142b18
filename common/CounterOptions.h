#pragma once

// The counter's options, each in one place: the flags it goes by, the value it takes, its
// line of the help text and its default; and the options of a count that a project carries,
// each with its label on the settings sheet and the counter options it passes. The counter's
// parser and help text (counter/Options.cpp), the application's argument list
// (core/Project.cpp) and the sheet's labels (app/screens/ProjectConfigurationSheet.cpp) are
// built from these tables, and a test (tests/counter/CounterOptionsTest.cpp) holds the man
// page and the counter's guide (doc/counter.md) to them: an option is added, renamed or
// reworded here.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm::counterOptions {

// What an option does, for the parser to act on.
enum class Id {
    byFile,
    format,
    sort,
    excludeExtensions,
    markMinified,
    skipMinified,
    markGenerated,
    skipGenerated,
    skipDuplicates,
    verbose,
    languages,
    help,
    version,
};

// The values of the options that take one of a few.
inline constexpr std::string_view formats[] = {"tabular", "json"};
inline constexpr std::string_view sortKeys[] = {"files", "name", "lines", "blanks", "code", "comments", "complexity"};

struct Option {
    Id id;
    std::string_view flag;      // "--exclude-ext"
    std::string_view shortFlag; // "-x", or empty
    // The name of the value it takes as the help text writes it ("LIST"); empty for a switch.
    std::string_view value;
    // What it does, as a phrase in lower case: its line of the help text, and the first words
    // of its entry in the man page and the guide (phrase). An option with `choices` names
    // them after it, and its default follows them (description).
    std::string_view help;
    std::span<const std::string_view> choices = {}; // the values it takes; empty: any
    std::string_view byDefault = {};                // the choice in force without it
    // It prints something other than a count and ends the command (the list of languages,
    // the help, the version).
    bool printsOnly = false;
};

// Every option of the counter's command line, in the order the help text lists them.
inline constexpr std::array options{
    Option{Id::byFile, "--by-file", "", "", "list every file under its language"},
    Option{Id::format, "--format", "-f", "FORMAT", "write the count as", formats, "tabular"},
    Option{Id::sort, "--sort", "-s", "KEY", "order languages and files by", sortKeys, "files"},
    Option{Id::excludeExtensions, "--exclude-ext", "-x", "LIST", "skip files with these extensions (comma-separated)"},
    Option{Id::markMinified, "--min", "", "", "mark minified files (average line of 255 bytes or more)"},
    Option{Id::skipMinified, "--no-min", "", "", "leave minified files out"},
    Option{Id::markGenerated, "--gen", "", "",
           "mark generated files (a generator's marker, such as \"do not edit\", in a comment near the top)"},
    Option{Id::skipGenerated, "--no-gen", "", "", "leave generated files out"},
    Option{Id::skipDuplicates, "--no-duplicates", "", "", "leave out files identical to one already counted"},
    Option{Id::verbose, "--verbose", "", "", "report unreadable files and folders on standard error"},
    Option{Id::languages,
           "--languages",
           "",
           "",
           "list the languages with the extensions and file names they are known by",
           {},
           {},
           true},
    Option{Id::help, "--help", "-h", "", "show a summary of the options", {}, {}, true},
    Option{Id::version, "--version", "-v", "", "show the version", {}, {}, true},
};

constexpr const Option& option(Id id)
{
    for (const Option& o : options)
        if (o.id == id)
            return o;
    throw "an option missing from the table"; // a compile-time error where it is evaluated so
}

// `value` when it is one of the choices of option `id`; in a constant expression, anything
// else does not compile.
constexpr std::string_view choice(Id id, std::string_view value)
{
    for (std::string_view c : option(id).choices)
        if (c == value)
            return c;
    throw "not a choice of the option";
}

// "a, b or c".
inline std::string listed(std::span<const std::string_view> words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += i + 1 == words.size() ? " or " : ", ";
        text += words[i];
    }
    return text;
}

// The option's flags and its value's name as the help text writes them ("-x, --exclude-ext LIST").
inline std::string flagsOf(const Option& o)
{
    std::string text = o.shortFlag.empty() ? std::string() : std::string(o.shortFlag) + ", ";
    text += o.flag;
    if (!o.value.empty())
        text += " " + std::string(o.value);
    return text;
}

// What the option does: its phrase, then its choices when it has them ("write the count as
// tabular or json").
inline std::string phrase(const Option& o)
{
    std::string text(o.help);
    if (!o.choices.empty())
        text += " " + listed(o.choices);
    return text;
}

// The option's line of the help text without its flags: its phrase and its default when it
// has one ("write the count as tabular or json (default: tabular)").
inline std::string description(const Option& o)
{
    return o.byDefault.empty() ? phrase(o) : phrase(o) + " (default: " + std::string(o.byDefault) + ")";
}

// An option of a count that a project carries, off (or empty) for a new project: the
// sheet's label for it (the placeholder of a text), and the counter options it passes when
// it is on (a text passes its one option and then the text, when the text is not empty).
struct CountingOption {
    std::string_view name; // the project's property
    std::string_view label;
    std::array<Id, 2> passes;
    std::size_t passed = 1; // how many of `passes`
};

inline constexpr CountingOption ignoreExtensions{"ignoreExtensions",
                                                 "Extensions to ignore (comma-separated)",
                                                 {Id::excludeExtensions}};
inline constexpr CountingOption ignoreMinified{"ignoreMinified",
                                               "Ignore minified files",
                                               {Id::markMinified, Id::skipMinified},
                                               2};
inline constexpr CountingOption ignoreGenerated{"ignoreGenerated",
                                                "Ignore generated files",
                                                {Id::markGenerated, Id::skipGenerated},
                                                2};
inline constexpr CountingOption omitDuplicates{"omitDuplicates", "Omit duplicates", {Id::skipDuplicates}};

// Appends what the switch `o` passes when it is on.
inline void passSwitch(const CountingOption& o, bool on, std::vector<std::string>& arguments)
{
    if (!on)
        return;
    for (std::size_t i = 0; i < o.passed; ++i)
        arguments.emplace_back(option(o.passes[i]).flag);
}

// Appends what the text option `o` passes: its flag and `text` as it stands, unless it is empty.
inline void passText(const CountingOption& o, const std::string& text, std::vector<std::string>& arguments)
{
    if (text.empty())
        return;
    arguments.emplace_back(option(o.passes[0]).flag);
    arguments.push_back(text);
}

} // namespace qm::counterOptions
