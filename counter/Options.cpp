/*
 * Turns the counter's arguments into Options, or into an action that prints help, the version or
 * the languages, by the option table of common/CounterOptions.h, and builds the help and version
 * texts. parseCommandLine first applies every option's default through apply, then walks the
 * arguments. Paths are collected; flags are looked up with optionNamed, their value is taken from
 * "=value" or from the next argument, and choice values are checked with choiceIndex. A printing
 * option ends the parse at once, and the first error ends it with Action::Error and its message.
 */
#include "counter/Options.h"

#include "common/CounterOptions.h"

#include <cctype>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>

namespace qm::counter {

namespace {

using counterOptions::Id;
using counterOptions::Option;

// apply casts a choice's index straight to OutputFormat or SortKey, so the table's choices must
// agree with these enums in number and in order.
static_assert(std::size(counterOptions::formats) == 2, "one format for each OutputFormat");
static_assert(std::size(counterOptions::sortKeys) == 7, "one key for each SortKey");

// The option of the table that `argument` (a flag, without "=value") names, if any.
const Option* optionNamed(const std::string& argument)
{
    // An argument matches an option's long flag or its short one; an option without a short flag
    // is matched by its long flag alone.
    for (const Option& o : counterOptions::options)
        if (argument == o.flag || (!o.shortFlag.empty() && argument == o.shortFlag))
            return &o;
    return nullptr;
}

// The index of `value` among the option's choices, or -1.
int choiceIndex(const Option& o, const std::string& value)
{
    for (std::size_t i = 0; i < o.choices.size(); ++i)
        if (value == o.choices[i])
            return int(i);
    return -1;
}

// Applies option `o` with `value` (empty for a switch) to `options`; an error message, or
// nothing.
std::string apply(const Option& o, const std::string& value, Options& options)
{
    // An option with choices sets the format when its id is format and the sort key otherwise:
    // "lines", third among the sort choices, gives index 2 and so SortKey::Lines.
    if (!o.choices.empty()) {
        const int index = choiceIndex(o, value);
        if (index < 0)
            return "unknown value '" + value + "' of " + std::string(o.flag) + ": use " +
                   counterOptions::listed(o.choices);
        if (o.id == Id::format)
            options.format = OutputFormat(index);
        else
            options.sort = SortKey(index);
        return {};
    }
    switch (o.id) {
    case Id::byFile:
        options.byFile = true;
        break;
    case Id::excludeExtensions:
        // Each use of the option, and its default, adds to the list rather than replacing it.
        for (auto& e : parseExtensionList(value))
            options.excludedExtensions.push_back(std::move(e));
        break;
    case Id::markMinified:
        options.markMinified = true;
        break;
    // Skipping needs them found, so the mark flag is set as well; skipGenerated below does the
    // same.
    case Id::skipMinified: // leaving them out needs them found
        options.skipMinified = options.markMinified = true;
        break;
    case Id::markGenerated:
        options.markGenerated = true;
        break;
    case Id::skipGenerated:
        options.skipGenerated = options.markGenerated = true;
        break;
    case Id::skipDuplicates:
        options.skipDuplicates = true;
        break;
    case Id::verbose:
        options.verbose = true;
        break;
    // These ids set nothing here: format and sort go through the choices branch above, and the
    // printing options are turned into an action by parseCommandLine.
    case Id::format:
    case Id::sort:
    case Id::languages:
    case Id::help:
    case Id::version:
        break;
    }
    return {};
}

// What an option that prints something other than a count asks for.
CommandLine::Action printingAction(Id id)
{
    switch (id) {
    case Id::languages:
        return CommandLine::Action::Languages;
    case Id::help:
        return CommandLine::Action::Help;
    case Id::version:
        return CommandLine::Action::Version;
    default:
        return CommandLine::Action::Count;
    }
}

} // namespace

std::vector<std::string> parseExtensionList(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    // The `<=` also reads the piece after the last comma, so "a," gives "a" and an empty piece;
    // empty pieces are dropped below. Leading dots all go: "..X" gives "x".
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        std::string item = text.substr(start, comma - start);
        const auto first = item.find_first_not_of(" \t");
        const auto last = item.find_last_not_of(" \t");
        item = first == std::string::npos ? std::string() : item.substr(first, last - first + 1);
        while (!item.empty() && item[0] == '.')
            item.erase(0, 1);
        for (char& c : item)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!item.empty())
            out.push_back(std::move(item));
        start = comma + 1;
    }
    return out;
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    Options& o = result.options;
    auto fail = [&result](std::string message) {
        result.action = CommandLine::Action::Error;
        result.error = std::move(message);
        return result;
    };
    // Defaults come first, so a choice given on the command line replaces its default, while a
    // list such as the excluded extensions adds to it.
    for (const Option& option : counterOptions::options)
        if (!option.byDefault.empty())
            apply(option, std::string(option.byDefault), o);
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string arg = arguments[i];
        // A lone "-", an empty argument and everything after "--" are taken as paths.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            o.paths.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> value;
        // Only long flags are split at '=': "--format=json" gives the flag "--format" and the
        // value "json", while "-x=v" is looked up whole.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
        }
        const Option* option = optionNamed(arg);
        if (!option)
            return fail("unknown option '" + arguments[i] + "' (see --help)");
        if (option->value.empty()) {
            if (value)
                return fail("option " + arg + " takes no value");
        } else if (!value) {
            // The next argument becomes the value whatever it looks like, even when it begins with
            // '-'.
            if (i + 1 >= arguments.size())
                return fail(
                    "option " + arg + " needs a value" +
                    (option->choices.empty() ? " (see --help)" : ": " + counterOptions::listed(option->choices)));
            value = arguments[++i];
        }
        // The parse stops here: arguments after a printing option are not checked, and any options
        // already applied are left as they are.
        if (option->printsOnly) {
            result.action = printingAction(option->id);
            return result;
        }
        if (std::string error = apply(*option, value.value_or(std::string()), o); !error.empty())
            return fail(std::move(error));
    }
    // Without a path the current folder is counted.
    if (o.paths.empty())
        o.paths.push_back(".");
    return result;
}

std::string helpText()
{
    // Each option's flags in a column of their own, its description beside them, wrapped
    // within the 79 columns of a terminal.
    constexpr std::size_t indent = 26, width = 79;
    std::string options;
    for (const Option& option : counterOptions::options) {
        const std::string flags = "  " + counterOptions::flagsOf(option);
        // Flags of up to 25 characters are padded so that the description starts at column 26;
        // longer ones get one space, so flags of 30 characters put it at column 31.
        std::string line = flags + std::string(indent > flags.size() + 1 ? indent - flags.size() : 1, ' ');
        std::size_t column = line.size();
        bool first = true;
        for (std::istringstream words(counterOptions::description(option)); words;) {
            std::string word;
            if (!(words >> word))
                break;
            // A word that would pass column 79 starts a new line indented to column 26; the first
            // word is never moved, and a word longer than the room left still overflows.
            if (!first && column + 1 + word.size() > width) {
                line += "\n" + std::string(indent, ' ');
                column = indent;
            } else if (!first) {
                line += ' ';
                ++column;
            }
            line += word;
            column += word.size();
            first = false;
        }
        options += line + "\n";
    }
    return "Usage: scc [options] [path ...]\n"
           "Counts lines of code, comments and blank lines of the files under each path\n"
           "(default: the current folder), by language.\n"
           "\n"
           "Options:\n" +
           options +
           "\n"
           "Folders named .git, .hg and .svn are skipped, and so is whatever .ignore files\n"
           "exclude and, in a git work tree, its .gitignore and .git/info/exclude files and\n"
           "the user's excludes file (core.excludesFile; core.ignoreCase is followed).\n"
           "Unlike git, a file git tracks is left out too when a pattern matches it.\n"
           "Symbolic links to folders are not followed. A file named by several paths is\n"
           "counted once.\n"
           "Exit status: 0 on success, 1 when the output cannot be written, 2 for a bad\n"
           "command line or a missing or unreadable path.\n";
}

std::string versionText()
{
    return "scc 1.0.0\n";
}

} // namespace qm::counter
