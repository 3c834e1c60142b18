#include "counter/Notebook.h"

#include "counter/lang/Language.h"
#include "counter/lex/ByteClasses.h"

#include <nlohmann/json.hpp>

#include <string>

namespace qm::counter {

namespace {

using nlohmann::json;

// A cell's source: one string, or a list of strings that are its lines with their ends.
std::string sourceOf(const json& cell)
{
    const auto found = cell.find("source");
    if (found == cell.end())
        return {};
    if (found->is_string())
        return found->get<std::string>();
    std::string text;
    if (found->is_array())
        for (const json& piece : *found)
            if (piece.is_string())
                text += piece.get_ref<const std::string&>();
    return text;
}

// The notebook's language as the counter names it: "python", "R" or "julia" in its metadata.
int languageOf(const json& notebook)
{
    const json* name = nullptr;
    if (const auto m = notebook.find("metadata"); m != notebook.end() && m->is_object()) {
        if (const auto k = m->find("kernelspec"); k != m->end() && k->is_object() && k->contains("language"))
            name = &(*k)["language"];
        else if (const auto l = m->find("language_info"); l != m->end() && l->is_object() && l->contains("name"))
            name = &(*l)["name"];
    }
    if (name && name->is_string()) {
        const std::string wanted = lowered(name->get<std::string>());
        const auto& table = languages();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (!table[i].notebook && lowered(table[i].name) == wanted)
                return static_cast<int>(i);
    }
    return languageIndex("Python");
}

// Text: every line that is not blank is a comment.
Counts textCounts(std::string_view text)
{
    Counts counts;
    bool blank = true;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() && (i == 0 || text[i - 1] == '\n'))
            break; // no line after the last line end
        if (i < text.size() && text[i] != '\n') {
            blank = blank && isSpace(text[i]);
            continue;
        }
        ++counts.lines;
        ++(blank ? counts.blank : counts.comment);
        blank = true;
    }
    return counts;
}

} // namespace

std::optional<Counts> countNotebook(std::string_view text, const std::vector<Syntax>& syntaxes)
{
    // The cells' outputs (pictures, tables) are left out as the text is read.
    const json::parser_callback_t withoutOutputs = [](int depth, json::parse_event_t event, json& parsed) {
        return !(event == json::parse_event_t::key && depth == 3 && parsed == "outputs");
    };
    const json notebook = json::parse(text.begin(), text.end(), withoutOutputs, false);
    if (!notebook.is_object() || !notebook.contains("cells") || !notebook["cells"].is_array())
        return std::nullopt;
    const Syntax& code = syntaxes[static_cast<std::size_t>(languageOf(notebook))];
    Counts counts;
    for (const json& cell : notebook["cells"]) {
        if (!cell.is_object())
            continue;
        const std::string source = sourceOf(cell);
        const auto type = cell.find("cell_type");
        if (type != cell.end() && *type == "code")
            counts += LineCounter::count(code, source);
        else
            counts += textCounts(source);
    }
    return counts;
}

} // namespace qm::counter
