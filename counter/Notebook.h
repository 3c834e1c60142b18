#pragma once

#include "counter/lex/LineCounter.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qm::counter {

// The figures of a Jupyter notebook: the source of its cells, its code cells read by the
// notebook's language (its kernel's, Python when it names none the counter knows), its
// markdown and raw cells as comments, their blank lines blank. Nothing when the text is no
// notebook (not JSON, or without a list of cells).
std::optional<Counts> countNotebook(std::string_view text, const std::vector<Syntax>& syntaxes);

} // namespace qm::counter
