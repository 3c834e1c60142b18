#pragma once

#include "core/LanguageEntry.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace qm {

// The in-place reader of the counter's output (CounterOutputReader.cpp): reads
// `text`, of which `capacity` bytes are readable, into records, or gives
// nothing when the text is anything but plain output, which the strict
// decoder then decides. When `doneWith` is given (and not empty) it is told
// of the parts of the text read, once the whole text is known to be taken
// (see decodeCounterOutput in LanguageEntry.h).
std::optional<LanguageList> readCounterOutputInPlace(std::string_view text, std::size_t capacity,
                                                     const DoneWithText* doneWith);

} // namespace qm
