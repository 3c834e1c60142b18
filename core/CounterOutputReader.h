#pragma once

#include "core/LanguageEntry.h"

#include <cstddef>
#include <string_view>

namespace qm {

// What the in-place reader made of a text.
enum class ReaderOutcome : int { taken, stepBack, tooLong, stopped };

// The in-place reader of the counter's output (CounterOutputReader.cpp): reads
// `text`, of which `capacity` bytes are readable, into `out`, and tells what it
// made of the text: taken; left to the strict decoder (anything but plain
// output); refused, a record longer than any real one standing at byte
// `where`, or a string longer than any real one (`where` is then the text's
// size); or given up, `stop` having said so. When `doneWith` is given (and not
// empty) it is told of the parts of the text read, once the whole text is
// known to be taken (see decodeCounterOutput in LanguageEntry.h).
ReaderOutcome readCounterOutputInPlace(std::string_view text, std::size_t capacity, const DoneWithText* doneWith,
                                       const StopDecoding* stop, LanguageList& out, std::size_t& where);

} // namespace qm
