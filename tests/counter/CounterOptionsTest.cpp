// The counter's option table (common/CounterOptions.h) and what is built from it or must
// agree with it: the parser, the help text, the man page and the guide to the counter.
//
// Sections:
//   the table         every option once, its choices and default
//   the parser        every spelling of every option, values refused and required, defaults
//   the help text     every option's flags and words, within 79 columns
//   the documents     words and troff, the man page's entries, the guide's usage and list,
//                     the man page and the guide of the tree, documents that stray

#include "common/CounterOptions.h"
#include "counter/Options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace qm::counter;
namespace table = qm::counterOptions;
using table::Id;

namespace {

// The guide that documents the counter's options for users (its usage line, its list or
// table of options), from the source folder.
const std::string counterGuide = "doc/counter.md";
const std::string manPage = "resources/man/quillmarrow-scc.1.in";

// ---- the table

TEST(CounterOptionTable, HoldsEveryOptionOnceWithItsChoicesAndDefault)
{
    std::set<Id> ids;
    std::set<std::string_view> flags;
    for (const table::Option& o : table::options) {
        EXPECT_TRUE(ids.insert(o.id).second) << o.flag;
        EXPECT_TRUE(flags.insert(o.flag).second) << o.flag;
        EXPECT_EQ(o.flag.substr(0, 2), "--");
        if (!o.shortFlag.empty()) {
            EXPECT_TRUE(flags.insert(o.shortFlag).second) << o.shortFlag;
            EXPECT_EQ(o.shortFlag.size(), 2u) << o.shortFlag;
        }
        EXPECT_FALSE(o.help.empty()) << o.flag;
        // Choices are values: an option with choices takes one, and its default is one of them.
        if (!o.choices.empty()) {
            EXPECT_FALSE(o.value.empty()) << o.flag;
        }
        if (!o.byDefault.empty()) {
            EXPECT_NE(std::find(o.choices.begin(), o.choices.end(), o.byDefault), o.choices.end()) << o.flag;
        }
    }
    EXPECT_EQ(ids.size(), std::size_t(Id::version) + 1);
    EXPECT_EQ(table::flagsOf(table::option(Id::excludeExtensions)), "-x, --exclude-ext LIST");
    EXPECT_EQ(table::flagsOf(table::option(Id::byFile)), "--by-file");
    EXPECT_EQ(table::description(table::option(Id::sort)),
              "order languages and files by files, name, lines, blanks, code, comments or complexity (default: files)");
}

// The project's options pass what the application's count has always passed.
TEST(CounterOptionTable, TheProjectsOptionsPassTheirFlags)
{
    std::vector<std::string> arguments;
    table::passText(table::ignoreExtensions, "", arguments);
    table::passSwitch(table::ignoreMinified, false, arguments);
    EXPECT_TRUE(arguments.empty());
    table::passText(table::ignoreExtensions, " md, js", arguments);
    table::passSwitch(table::ignoreMinified, true, arguments);
    table::passSwitch(table::ignoreGenerated, true, arguments);
    table::passSwitch(table::omitDuplicates, true, arguments);
    EXPECT_EQ(arguments, (std::vector<std::string>{"--exclude-ext", " md, js", "--min", "--no-min", "--gen", "--no-gen",
                                                   "--no-duplicates"}));
}

// ---- the parser

// Every option of the table is read in each of its spellings; a switch refuses a value and
// an option that takes one asks for it.
TEST(CounterOptionParser, ReadsEverySpellingOfEveryOption)
{
    for (const table::Option& o : table::options) {
        std::vector<std::string> spellings{std::string(o.flag)};
        if (!o.shortFlag.empty())
            spellings.emplace_back(o.shortFlag);
        const std::string value = o.choices.empty() ? "md" : std::string(o.choices.back());
        for (const std::string& flag : spellings) {
            std::vector<std::string> forms{flag};
            if (!o.value.empty()) {
                forms = {flag, value};
                if (flag == o.flag) {
                    const CommandLine inlined = parseCommandLine({flag + "=" + value, "x"});
                    EXPECT_NE(inlined.action, CommandLine::Action::Error) << flag << ": " << inlined.error;
                }
                const CommandLine missing = parseCommandLine({flag});
                EXPECT_EQ(missing.action, CommandLine::Action::Error) << flag;
                EXPECT_NE(missing.error.find("needs a value"), std::string::npos) << missing.error;
            } else {
                const CommandLine valued = parseCommandLine({std::string(o.flag) + "=1"});
                EXPECT_EQ(valued.action, CommandLine::Action::Error) << o.flag;
                EXPECT_EQ(valued.error, "option " + std::string(o.flag) + " takes no value");
            }
            forms.emplace_back("x");
            const CommandLine read = parseCommandLine(forms);
            const CommandLine::Action expected = o.id == Id::help        ? CommandLine::Action::Help
                                                 : o.id == Id::version   ? CommandLine::Action::Version
                                                 : o.id == Id::languages ? CommandLine::Action::Languages
                                                                         : CommandLine::Action::Count;
            EXPECT_EQ(read.action, expected) << flag << ": " << read.error;
            if (expected == CommandLine::Action::Count) {
                EXPECT_EQ(read.options.paths, std::vector<std::string>{"x"}) << flag;
            }
        }
    }
}

TEST(CounterOptionParser, EachOptionDoesItsOwnThing)
{
    const auto read = [](std::vector<std::string> arguments) { return parseCommandLine(arguments).options; };
    const Options none = read({});
    EXPECT_EQ(none.format, OutputFormat::Tabular);
    EXPECT_EQ(none.sort, SortKey::Files);
    EXPECT_FALSE(none.byFile || none.markMinified || none.skipMinified || none.markGenerated || none.skipGenerated ||
                 none.skipDuplicates || none.verbose);

    EXPECT_TRUE(read({"--by-file"}).byFile);
    EXPECT_EQ(read({"-f", "json"}).format, OutputFormat::Json);
    EXPECT_EQ(read({"--format=tabular"}).format, OutputFormat::Tabular);
    const std::vector<std::pair<std::string, SortKey>> keys{
        {"files", SortKey::Files},          {"name", SortKey::Name}, {"lines", SortKey::Lines},
        {"blanks", SortKey::Blanks},        {"code", SortKey::Code}, {"comments", SortKey::Comments},
        {"complexity", SortKey::Complexity}};
    for (const auto& [key, expected] : keys)
        EXPECT_EQ(read({"-s", key}).sort, expected) << key;
    EXPECT_EQ(read({"-x", "JS,.md", "--exclude-ext=c"}).excludedExtensions,
              (std::vector<std::string>{"js", "md", "c"}));
    // Leaving minified or generated files out needs them found: it marks them too.
    const Options min = read({"--min"}), noMin = read({"--no-min"});
    EXPECT_TRUE(min.markMinified && !min.skipMinified);
    EXPECT_TRUE(noMin.markMinified && noMin.skipMinified);
    const Options gen = read({"--gen"}), noGen = read({"--no-gen"});
    EXPECT_TRUE(gen.markGenerated && !gen.skipGenerated);
    EXPECT_TRUE(noGen.markGenerated && noGen.skipGenerated);
    EXPECT_TRUE(read({"--no-duplicates"}).skipDuplicates);
    EXPECT_TRUE(read({"--verbose"}).verbose);
}

TEST(CounterOptionParser, AValueNotAmongTheChoicesNamesThem)
{
    const CommandLine format = parseCommandLine({"--format", "xml"});
    EXPECT_EQ(format.action, CommandLine::Action::Error);
    EXPECT_EQ(format.error, "unknown value 'xml' of --format: use tabular or json");
    const CommandLine sort = parseCommandLine({"-s", "size"});
    EXPECT_EQ(sort.error,
              "unknown value 'size' of --sort: use files, name, lines, blanks, code, comments or complexity");
    EXPECT_EQ(parseCommandLine({"--sort"}).error,
              "option --sort needs a value: files, name, lines, blanks, code, comments or complexity");
    EXPECT_EQ(parseCommandLine({"--bogus"}).error, "unknown option '--bogus' (see --help)");
}

// ---- the help text

TEST(CounterOptionHelp, ListsEveryOptionWithItsWordsWithin79Columns)
{
    const std::string help = helpText();
    std::istringstream lines(help);
    std::string line, options;
    bool inOptions = false;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 79u) << line;
        if (line == "Options:")
            inOptions = true;
        else if (line.empty())
            inOptions = false;
        else if (inOptions)
            options += line + "\n";
    }
    // Each option begins a line with its flags, its words follow (wrapped at spaces).
    EXPECT_NE(options.find("  -f, --format FORMAT     write the count as tabular or json (default: tabular)\n"),
              std::string::npos)
        << options;
    EXPECT_NE(options.find("  -s, --sort KEY          order languages and files by files, name, lines,\n"
                           "                          blanks, code, comments or complexity (default: files)\n"),
              std::string::npos)
        << options;
    std::string flat;
    for (char c : options)
        flat += c == '\n' ? ' ' : c;
    for (const table::Option& o : table::options) {
        const std::string flags = "  " + table::flagsOf(o);
        EXPECT_NE(("\n" + options).find("\n" + flags + " "), std::string::npos) << flags;
        std::string words;
        for (std::istringstream in(table::description(o)); in;) {
            std::string word;
            if (in >> word)
                words += (words.empty() ? "" : " ") + word;
        }
        std::string spaced;
        for (std::istringstream in(flat); in;) {
            std::string word;
            if (in >> word)
                spaced += (spaced.empty() ? "" : " ") + word;
        }
        EXPECT_NE(spaced.find(words), std::string::npos) << words;
    }
}

// ---- the documents

std::string readSource(const std::string& relative)
{
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The words of a text, in lower case, without punctuation: what must be the same wherever an
// option is described ("comma-separated" is the two words "comma separated").
std::vector<std::string> wordsOf(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += char(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

bool beginsWith(const std::vector<std::string>& words, const std::vector<std::string>& first)
{
    return words.size() >= first.size() && std::equal(first.begin(), first.end(), words.begin());
}

// A line of a man page as it reads: its macro left out, its escapes resolved.
std::string troffText(std::string line)
{
    if (!line.empty() && line[0] == '.') {
        const auto space = line.find(' ');
        line = space == std::string::npos ? "" : line.substr(space + 1);
    }
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\' || i + 1 >= line.size()) {
            if (line[i] != '"')
                out += line[i];
            continue;
        }
        const char next = line[i + 1];
        if (next == 'f' && i + 2 < line.size()) { // a font: \fB, \fI, \fR
            i += 2;
        } else if (next == '(' && i + 3 < line.size()) { // a character: \(lq, \(rq
            out += '"';
            i += 3;
        } else {
            out += next; // \- and the like
            ++i;
        }
    }
    return out;
}

// An option as a document names it: its flags, the name of its value, its words.
struct Documented {
    std::vector<std::string> flags;
    std::string value;
    std::vector<std::string> choices; // where a usage line gives them
    std::string text;
    std::string byDefault; // where a table gives it a column
};

// The entries of a man page's OPTIONS section: each .TP, its tag line's flags and value, and
// the text up to the next entry.
std::vector<Documented> manEntries(const std::string& page)
{
    std::vector<Documented> entries;
    std::istringstream lines(page);
    std::string line;
    bool inOptions = false, tag = false;
    while (std::getline(lines, line)) {
        if (line.rfind(".SH", 0) == 0) {
            inOptions = line == ".SH OPTIONS";
            continue;
        }
        if (!inOptions)
            continue;
        if (line == ".TP") {
            entries.emplace_back();
            tag = true;
            continue;
        }
        if (line.rfind(".PP", 0) == 0 || entries.empty())
            continue;
        Documented& entry = entries.back();
        if (tag) {
            std::string flags = troffText(line);
            std::replace(flags.begin(), flags.end(), ',', ' ');
            std::istringstream in(flags);
            for (std::string word; in >> word;) {
                if (word[0] == '-')
                    entry.flags.push_back(word);
                else
                    entry.value = word;
            }
            tag = false;
        } else {
            entry.text += troffText(line) + " ";
        }
    }
    return entries;
}

// Where `entry` names option `o` otherwise than the table: its flags, its value's name, the
// first words of its text; empty when it agrees.
std::string strayingOf(const Documented& entry, const table::Option& o, bool wholeText)
{
    std::vector<std::string> flags;
    if (!o.shortFlag.empty())
        flags.emplace_back(o.shortFlag);
    flags.emplace_back(o.flag);
    std::vector<std::string> named = entry.flags;
    if (named.size() == 1 && flags.size() == 2 && named[0] == flags[1])
        flags.erase(flags.begin()); // a list or a usage line may give the long flag alone
    if (named != flags)
        return "names " + std::string(o.flag) + " otherwise";
    if (wordsOf(entry.value) != wordsOf(std::string(o.value)))
        return std::string(o.flag) + " takes '" + std::string(o.value) + "', not '" + entry.value + "'";
    if (wholeText && !beginsWith(wordsOf(entry.text), wordsOf(table::description(o))))
        return std::string(o.flag) + " is not described as '" + table::description(o) + "'";
    return {};
}

// What a man page says otherwise than the table: one line each.
std::vector<std::string> manPageStrayings(const std::string& page)
{
    std::vector<std::string> strayings;
    const std::vector<Documented> entries = manEntries(page);
    if (entries.size() != table::options.size())
        strayings.push_back("the man page has " + std::to_string(entries.size()) + " options, the table " +
                            std::to_string(table::options.size()));
    for (std::size_t i = 0; i < std::min(entries.size(), table::options.size()); ++i)
        if (std::string s = strayingOf(entries[i], table::options[i], true); !s.empty())
            strayings.push_back("man page: " + s);
    return strayings;
}

// The guide's usage line: the first fenced block that starts "scc [", each "[--flag value]"
// of it (the paths left out), a value of choices written "a|b".
std::vector<Documented> usageOf(const std::string& guide)
{
    std::vector<Documented> usage;
    const auto fence = guide.find("```sh\nscc [");
    if (fence == std::string::npos)
        return usage;
    const auto start = guide.find('\n', fence) + 1;
    const std::string block = guide.substr(start, guide.find("```", start) - start);
    for (std::size_t open = block.find('['); open != std::string::npos; open = block.find('[', open + 1)) {
        std::istringstream in(block.substr(open + 1, block.find(']', open) - open - 1));
        Documented item;
        std::string first;
        in >> first;
        if (first.empty() || first[0] != '-')
            continue;
        item.flags.push_back(first);
        in >> item.value;
        if (item.value.find('|') != std::string::npos) {
            std::istringstream choices(item.value);
            for (std::string c; std::getline(choices, c, '|');)
                item.choices.push_back(c);
        }
        usage.push_back(item);
    }
    return usage;
}

// The guide's options, where it lists them: each item of a list or row of a table that
// starts with the option's flags in code ("- `-x`, `--exclude-ext LIST`: skip files ...",
// "| `-x`, `--exclude-ext LIST` | skip files ... | none |"), its text, and a table's last
// column (its default) apart.
std::vector<Documented> listOf(const std::string& guide)
{
    std::vector<Documented> list;
    std::istringstream lines(guide);
    for (std::string line; std::getline(lines, line);) {
        const bool row = line.rfind("| `-", 0) == 0;
        if (!row && line.rfind("- `-", 0) != 0)
            continue;
        Documented item;
        std::size_t at = 2;
        while (at < line.size() && line[at] == '`') {
            const std::size_t end = line.find('`', at + 1);
            if (end == std::string::npos)
                break;
            std::istringstream code(line.substr(at + 1, end - at - 1));
            std::string flag;
            code >> flag;
            item.flags.push_back(flag);
            code >> item.value;
            at = end + 1;
            while (at < line.size() && (line[at] == ',' || line[at] == ' '))
                ++at;
        }
        item.text = line.substr(std::min(at, line.size()));
        if (row) { // | what it does | default |
            std::vector<std::string> cells;
            std::istringstream in(item.text);
            for (std::string cell; std::getline(in, cell, '|');)
                cells.push_back(cell);
            item.text = cells.size() > 1 ? cells[1] : "";
            item.byDefault = cells.size() > 2 ? cells[2] : "";
        }
        list.push_back(item);
    }
    return list;
}

// What a guide to the counter says otherwise than the table. Its usage line, where it names
// options, names every option of a count in the table's order with its choices (and nothing
// else); its list or table of options, where it has one, names every option in the table's
// order with the table's words, and the default of one that has one. It names the options
// one way or the other.
std::vector<std::string> guideStrayings(const std::string& guide)
{
    std::vector<std::string> strayings;
    std::vector<const table::Option*> counting;
    for (const table::Option& o : table::options)
        if (!o.printsOnly)
            counting.push_back(&o);
    const std::vector<Documented> usage = usageOf(guide);
    const std::vector<Documented> list = listOf(guide);
    if (usage.empty() && list.empty())
        strayings.push_back("the guide names no option");
    if (!usage.empty() && usage.size() != counting.size())
        strayings.push_back("the usage line has " + std::to_string(usage.size()) + " options, the table " +
                            std::to_string(counting.size()));
    for (std::size_t i = 0; i < std::min(usage.size(), counting.size()); ++i) {
        const table::Option& o = *counting[i];
        if (usage[i].flags != std::vector<std::string>{std::string(o.flag)})
            strayings.push_back("usage: " + usage[i].flags.front() + " stands where " + std::string(o.flag) + " is");
        else if (o.value.empty() != usage[i].value.empty())
            strayings.push_back("usage: " + std::string(o.flag) + " takes a value or not as the table has it");
        else if (usage[i].choices != std::vector<std::string>(o.choices.begin(), o.choices.end()))
            strayings.push_back("usage: " + std::string(o.flag) + " takes " + table::listed(o.choices));
    }
    if (!list.empty() && list.size() != table::options.size())
        strayings.push_back("the list has " + std::to_string(list.size()) + " options, the table " +
                            std::to_string(table::options.size()));
    for (std::size_t i = 0; i < std::min(list.size(), table::options.size()); ++i) {
        const table::Option& o = table::options[i];
        if (std::string s = strayingOf(list[i], o, false); !s.empty())
            strayings.push_back("list: " + s);
        else if (!beginsWith(wordsOf(list[i].text), wordsOf(table::phrase(o))))
            strayings.push_back("list: " + std::string(o.flag) + " is not described as '" + table::phrase(o) + "'");
        // The default in its column, or in the words after the phrase.
        std::vector<std::string> after = wordsOf(list[i].byDefault);
        if (after.empty()) {
            after = wordsOf(list[i].text);
            const std::size_t phrase = std::min(after.size(), wordsOf(table::phrase(o)).size());
            after.erase(after.begin(), after.begin() + std::ptrdiff_t(phrase));
        }
        if (!o.byDefault.empty() && std::find(after.begin(), after.end(), std::string(o.byDefault)) == after.end())
            strayings.push_back("list: " + std::string(o.flag) + " does not give its default, " +
                                std::string(o.byDefault));
    }
    return strayings;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(CounterOptionDocs, WordsAndTroffReadAsTheyShow)
{
    EXPECT_EQ(wordsOf("Skip files (comma-separated)."),
              (std::vector<std::string>{"skip", "files", "comma", "separated"}));
    EXPECT_EQ(troffText(R"(.BR \-x ", " \-\-exclude\-ext " " \fIlist\fR)"), "-x ,  --exclude-ext   list");
    EXPECT_EQ(troffText(R"(such as \(lqdo not edit\(rq, in)"), "such as \"do not edit\", in");
}

TEST(CounterOptionDocs, TheManPageNamesEveryOptionWithTheTablesWords)
{
    const std::string page = readSource(manPage);
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(joined(manPageStrayings(page)), "");
    // Its entries are read: the first and the last.
    const std::vector<Documented> entries = manEntries(page);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().flags, std::vector<std::string>{"--by-file"});
    EXPECT_EQ(entries.back().flags, (std::vector<std::string>{"-v", "--version"}));
}

TEST(CounterOptionDocs, TheGuideNamesEveryOptionOfACountWithItsChoices)
{
    const std::string guide = readSource(counterGuide);
    ASSERT_FALSE(guide.empty()) << counterGuide;
    EXPECT_EQ(joined(guideStrayings(guide)), "") << counterGuide;
}

// Each way a document can stray from the table is caught.
TEST(CounterOptionDocs, DocumentsThatStrayAreCaught)
{
    const std::string page = readSource(manPage);
    const auto changed = [](std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    EXPECT_NE(joined(manPageStrayings(changed(page, "Leave minified files out.", "Drop minified files."))), "");
    EXPECT_NE(joined(manPageStrayings(changed(page, ".B \\-\\-no\\-gen", ".B \\-\\-skip\\-gen"))), "");
    EXPECT_NE(joined(manPageStrayings(changed(page, "\\-\\-sort \" \" \\fIkey\\fR", "\\-\\-sort"))), "");
    EXPECT_NE(joined(manPageStrayings(changed(page, ".TP\n.B \\-\\-verbose\n", ".PP\n"))), "");

    const std::string usage = "```sh\nscc [--by-file] [--format tabular|json] "
                              "[--sort files|name|lines|blanks|code|comments|complexity]\n"
                              "    [--exclude-ext a,b] [--min] [--no-min] [--gen] [--no-gen] [--no-duplicates] "
                              "[--verbose] [path ...]\n```\n";
    EXPECT_EQ(joined(guideStrayings(usage)), "");
    EXPECT_NE(joined(guideStrayings("")), "");
    EXPECT_NE(joined(guideStrayings(changed(usage, "tabular|json", "tabular|json|csv"))), "");
    EXPECT_NE(joined(guideStrayings(changed(usage, " [--verbose]", ""))), "");
    EXPECT_NE(joined(guideStrayings(changed(usage, "[--min] [--no-min]", "[--no-min] [--min]"))), "");
    EXPECT_NE(joined(guideStrayings(changed(usage, "[--exclude-ext a,b]", "[--exclude-ext]"))), "");

    // A list of options, where the guide has one, gives each the table's words.
    std::string list;
    for (const table::Option& o : table::options) {
        list += "- ";
        if (!o.shortFlag.empty())
            list += "`" + std::string(o.shortFlag) + "`, ";
        list += "`" + std::string(o.flag) + (o.value.empty() ? "" : " " + std::string(o.value)) + "`: ";
        list += table::description(o) + ".\n";
    }
    EXPECT_EQ(joined(guideStrayings(usage + list)), "");
    EXPECT_NE(joined(guideStrayings(usage + changed(list, "leave generated files out", "drop generated files"))), "");
    EXPECT_NE(joined(guideStrayings(usage + changed(list, "- `--verbose`", "- `--loud`"))), "");
    EXPECT_NE(joined(guideStrayings(usage + changed(list, "(default: files)", "(default: name)"))), "");

    // So does a table of options (their defaults in a column of their own) under a usage
    // line that names none.
    std::string rows =
        "```sh\nscc [option ...] [path ...]\n```\n\n| option | what it does | default |\n|---|---|---|\n";
    for (const table::Option& o : table::options) {
        rows += "| ";
        if (!o.shortFlag.empty())
            rows += "`" + std::string(o.shortFlag) + "`, ";
        rows += "`" + std::string(o.flag) + (o.value.empty() ? "" : " " + std::string(o.value)) + "` | ";
        rows += table::phrase(o) + " | " +
                (o.byDefault.empty() ? std::string() : "`" + std::string(o.byDefault) + "`") + " |\n";
    }
    EXPECT_EQ(joined(guideStrayings(rows)), "");
    EXPECT_NE(joined(guideStrayings(changed(rows, "| `files` |", "| `name` |"))), "") << "another default";
    EXPECT_NE(joined(guideStrayings(changed(rows, "skip files with", "leave out files with"))), "");
    EXPECT_NE(joined(guideStrayings(changed(rows, "| `--no-gen` | leave generated files out |  |\n", ""))), "");
}

} // namespace
