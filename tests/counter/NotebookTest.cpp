// Jupyter notebooks: the source of their cells, code by the notebook's language, text as
// comments; the outputs are no source.

#include "counter/Notebook.h"

#include "Pieces.h"
#include "counter/lang/Language.h"

#include <gtest/gtest.h>

using namespace qm::counter;

namespace {

using Figures = std::vector<std::uint64_t>; // lines, code, comment, blank, complexity

Figures figuresOf(const std::string& notebook)
{
    const auto c = countNotebook(notebook, test::allSyntaxes());
    if (!c)
        return {};
    EXPECT_EQ(c->lines, c->code + c->comment + c->blank);
    return {c->lines, c->code, c->comment, c->blank, c->complexity};
}

std::string notebook(const std::string& cells, const std::string& language)
{
    return R"({"cells": [)" + cells + R"(], "metadata": {"kernelspec": {"language": ")" + language +
           R"("}}, "nbformat": 4})";
}

// Two lines of text (one blank between them), and four of Python: code, a comment, a
// blank, and code with a branch.
const std::string markdownCell =
    R"({"cell_type": "markdown", "metadata": {}, "source": ["# Title\n", "\n", "Some text"]})";
const std::string pythonCell =
    R"({"cell_type": "code", "metadata": {}, "source": ["import os\n", "# comment\n", "\n", "x = 1 if y else 2"],
        "outputs": [{"output_type": "stream", "text": ["# not source\n", "x\n"]}], "execution_count": 1})";

} // namespace

TEST(Notebook, CountsTheSourceOfItsCellsNotTheirOutputs)
{
    EXPECT_EQ(figuresOf(notebook(markdownCell + ", " + pythonCell, "python")), (Figures{7, 2, 3, 2, 1}));
    // A source given as one string, and a raw cell: text.
    EXPECT_EQ(figuresOf(notebook(R"({"cell_type": "code", "source": "a = 1\n# b\n"},
                                 {"cell_type": "raw", "source": "plain\n  \n"})",
                                 "python")),
              (Figures{4, 1, 2, 1, 0}));
    // Cells without source, or with nothing in it, add no line.
    EXPECT_EQ(figuresOf(notebook(R"({"cell_type": "code"}, {"cell_type": "markdown", "source": []},
                                 {"cell_type": "code", "source": ""}, 7)",
                                 "python")),
              (Figures{0, 0, 0, 0, 0}));
}

TEST(Notebook, ReadsCodeCellsByTheNotebooksLanguage)
{
    const std::string cell = R"({"cell_type": "code", "source": ["#= a\n", "b =#\n", "x = 1\n"]})";
    // Julia's block comment; in Python "#=" is a line comment and "b =#" code.
    EXPECT_EQ(figuresOf(notebook(cell, "julia")), (Figures{3, 1, 2, 0, 0}));
    EXPECT_EQ(figuresOf(notebook(cell, "python")), (Figures{3, 2, 1, 0, 0}));
    // A language the counter does not know, or none named: Python's rules.
    EXPECT_EQ(figuresOf(notebook(cell, "no such language")), (Figures{3, 2, 1, 0, 0}));
    EXPECT_EQ(figuresOf(R"({"cells": [)" + cell + "]}"), (Figures{3, 2, 1, 0, 0}));
    // The language may be named in the language information alone.
    EXPECT_EQ(figuresOf(R"({"cells": [)" + cell + R"(], "metadata": {"language_info": {"name": "Julia"}}})"),
              (Figures{3, 1, 2, 0, 0}));
}

TEST(Notebook, LeavesTextThatIsNoNotebookToTheCaller)
{
    for (const std::string text : {"", "{", "[1, 2]", R"({"cells": 3})", R"({"metadata": {}})", "\xff\xfe{}"})
        EXPECT_FALSE(countNotebook(text, test::allSyntaxes())) << text;
}
