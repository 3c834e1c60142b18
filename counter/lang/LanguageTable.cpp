#include "counter/lang/Language.h"

#include "counter/lang/Families.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qm::counter {

namespace {

// The table's order is the families' and, in each, the order of its list: a language's place
// is its index in the output's records, and where several languages claim one extension
// (".h", ".m", ".d", ".ts", ".pro") they are the file's possible languages in this order,
// the first one whose content a file looks like winning (Classifier).
std::vector<Language> buildTable()
{
    std::vector<Language> table;
    for (auto family : {cFamily, cStyleFamily, scriptingFamily, shellFamily, webFamily, functionalFamily,
                        dataAndTextFamily, engineeringFamily, templateFamily, configFamily, classicFamily})
        for (Language& language : family())
            table.push_back(std::move(language));
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (table[i].name == table[j].name)
                throw std::logic_error("the language table names " + table[i].name + " twice");
    return table;
}

} // namespace

const std::vector<Language>& languages()
{
    static const std::vector<Language> table = buildTable();
    return table;
}

int languageIndex(std::string_view name)
{
    const auto& table = languages();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::string languageList()
{
    std::vector<const Language*> sorted;
    std::size_t width = 0;
    for (const Language& l : languages()) {
        sorted.push_back(&l);
        width = std::max(width, l.name.size());
    }
    const auto key = [](const Language* l) {
        std::string k = l->name;
        for (char& c : k)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return k;
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const Language* a, const Language* b) { return key(a) < key(b); });
    std::string out;
    for (const Language* l : sorted) {
        std::string names;
        const auto add = [&names](std::string_view text) {
            if (!names.empty())
                names += ' ';
            names += text;
        };
        for (const auto& e : l->extensions)
            add("." + e);
        for (const auto& n : l->fileNames)
            add(n);
        for (const auto& n : l->fileNamePrefixes)
            add(n + "*");
        out += l->name;
        out.append(width + 2 - l->name.size(), ' ');
        out += names + "\n";
    }
    return out;
}

const std::vector<UnreadContent>& unreadContent()
{
    static const std::vector<UnreadContent> list{
        {"HTML", "Embedded scripts"},
        {"Markdown", "Code blocks"},
        {"ERB", "Embedded Ruby"},
    };
    return list;
}

} // namespace qm::counter
