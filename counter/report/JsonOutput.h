#pragma once

#include "counter/LargeAllocator.h"
#include "counter/report/Summary.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::counter {

// Text of the JSON output: its pieces are large, and filled once.
using JsonText = std::basic_string<char, std::char_traits<char>, LargeAllocator<char>>;

// Writes the JSON output (an array of language records, each with its file records when
// `byFile`) piece after piece with `write`, the file records formatted by up to `threads`
// threads, a few thousand at a time: the whole text is never held. False as soon as `write`
// fails.
bool writeJson(const std::vector<LanguageReport>& languages, bool byFile, unsigned threads,
               const std::function<bool(std::string_view)>& write);

// The same text whole.
std::string toJson(const std::vector<LanguageReport>& languages, bool byFile);

// Appends `text` as a JSON string: quotes, backslashes and control characters escaped,
// bytes that are not UTF-8 replaced by U+FFFD.
void appendJsonString(JsonText& out, std::string_view text);

} // namespace qm::counter
