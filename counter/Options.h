#pragma once

#include <string>
#include <vector>

namespace qm::counter {

// In the order of their names among the choices of the option table (common/CounterOptions.h).
enum class OutputFormat { Tabular, Json };
enum class SortKey { Files, Name, Lines, Blanks, Code, Comments, Complexity };

// The counter's command line (its options: common/CounterOptions.h).
struct Options {
    std::vector<std::string> paths;
    bool byFile = false;
    OutputFormat format = OutputFormat::Tabular;
    SortKey sort = SortKey::Files;
    std::vector<std::string> excludedExtensions; // lower case, without a leading dot
    bool markMinified = false;
    bool skipMinified = false;
    bool markGenerated = false;
    bool skipGenerated = false;
    bool skipDuplicates = false;
    bool verbose = false;
    unsigned threads = 0; // 0: one per processor

    bool operator==(const Options&) const = default;
};

// What the command line asks for: a count, the help text, the version, the list of
// languages, or nothing but an error message (exit status 2). Read by the option table,
// its defaults first.
struct CommandLine {
    enum class Action { Count, Help, Version, Languages, Error } action = Action::Count;
    Options options;
    std::string error;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// Splits "a, .B ,c" into {"a", "b", "c"}.
std::vector<std::string> parseExtensionList(const std::string& text);

// The usage, every option of the table with its description, and the rules.
std::string helpText();
std::string versionText();

} // namespace qm::counter
