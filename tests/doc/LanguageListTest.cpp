// The counting rules name the languages the counter knows, as its own table has
// them: the list of every language is what `scc --languages` prints, and each
// family's section of "Language by language" opens with that family's languages.
// A language added to the table fails here until the guide names it; the failure
// prints the text to put in.

#include "counter/lang/Families.h"
#include "counter/lang/Language.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace qm::counter;

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string rulesPath = QM_SOURCE_DIR "/doc/counting-rules.md";
const std::string listStart = "<!-- languages: scc --languages -->\n";
const std::string listEnd = "<!-- /languages -->";

// The block between the markers, made from `scc --languages`: a line per language, its name,
// then two spaces or more, then its extensions and file names, each after one space.
std::string languageBlock()
{
    std::istringstream lines(languageList());
    std::string block = std::to_string(languages().size()) + " languages, as `scc --languages` lists them:\n\n" +
                        "| language | extensions and file names |\n|---|---|\n";
    for (std::string line; std::getline(lines, line);) {
        const std::size_t gap = line.find("  ");
        std::string cell;
        std::istringstream names(gap == std::string::npos ? std::string() : line.substr(gap));
        for (std::string name; names >> name;)
            cell += (cell.empty() ? "`" : " `") + name + "`";
        block += "| " + line.substr(0, gap) + " | " + cell + " |\n";
    }
    return block;
}

// The text of `section` ("## Title"): up to the next heading of its level or above.
std::string section(const std::string& text, const std::string& heading)
{
    const std::size_t start = text.find("\n" + heading + "\n");
    if (start == std::string::npos)
        return {};
    const std::size_t end = text.find("\n## ", start + 1);
    return text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

// The first paragraph after each "### " heading, its lines joined by spaces.
std::vector<std::string> familyParagraphs(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream lines(text);
    bool inFamily = false, started = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("### ")) {
            out.emplace_back();
            inFamily = true;
            started = false;
        } else if (inFamily && line.empty() && started) {
            inFamily = false;
        } else if (inFamily && !line.empty()) {
            out.back() += (started ? " " : "") + line;
            started = true;
        }
    }
    return out;
}

std::string namesOf(const std::vector<Language>& family)
{
    std::string names;
    for (const Language& l : family)
        names += (names.empty() ? "" : ", ") + l.name;
    return names + ".";
}

TEST(LanguageList, theGuidesListIsTheCountersOwn)
{
    const std::string text = readFile(rulesPath);
    const std::size_t start = text.find(listStart);
    const std::size_t end = text.find(listEnd, start);
    ASSERT_NE(start, std::string::npos) << rulesPath << " has no line " << listStart;
    ASSERT_NE(end, std::string::npos) << rulesPath << " has no line " << listEnd;
    const std::string block = text.substr(start + listStart.size(), end - start - listStart.size());
    EXPECT_EQ(block, languageBlock()) << "Put this between the markers of " << rulesPath << ":\n" << languageBlock();
}

TEST(LanguageList, eachFamilysSectionOpensWithItsLanguages)
{
    const std::vector<std::vector<Language>> families{cFamily(),           cStyleFamily(),      scriptingFamily(),
                                                      shellFamily(),       webFamily(),         functionalFamily(),
                                                      dataAndTextFamily(), engineeringFamily(), templateFamily(),
                                                      configFamily(),      classicFamily()};
    std::size_t named = 0;
    for (const auto& family : families)
        named += family.size();
    ASSERT_EQ(named, languages().size()) << "a family of the language table is missing from this test";

    const std::vector<std::string> paragraphs =
        familyParagraphs(section(readFile(rulesPath), "## Language by language"));
    ASSERT_EQ(paragraphs.size(), families.size()) << "a \"### \" section for each family, in the table's order";
    for (std::size_t i = 0; i < families.size(); ++i)
        EXPECT_EQ(paragraphs[i], namesOf(families[i])) << "family section " << i + 1 << " of \"Language by language\"";
}

TEST(LanguageList, theFrontPageCountsThem)
{
    const std::string count = std::to_string(languages().size()) + " languages";
    EXPECT_NE(readFile(QM_SOURCE_DIR "/README.md").find(count), std::string::npos) << "README.md: \"" << count << "\"";
}

} // namespace
