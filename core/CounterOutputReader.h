#pragma once

#include "core/LanguageEntry.h"

#include <cstddef>

// The entry points of the builds of the in-place reader of the counter's
// output, one per kernel of simdjson (CounterOutputReader.ipp says how they
// are built and kept apart). Each reads `size` bytes of `text`, of which
// `capacity` are readable, into `out`, and tells what it made of the text
// (a ReaderOutcome): taken; left to the strict decoder (anything but plain
// output); refused, a record longer than any real one standing at byte
// `*where`, or a string longer than any real one (`*where` is then `size`);
// or given up, `stop` having said so. When `doneWith` is given
// (and not empty) it is told of the parts of the text read, once the whole
// text is known to be taken (see decodeCounterOutput in LanguageEntry.h). A
// build may only run on a processor that has its instructions
// (decodingKernelRuns).
namespace qm {
enum class ReaderOutcome : int { taken, stepBack, tooLong, stopped };
}

extern "C" {
int qm_read_counter_output_fallback(const char* text, std::size_t size, std::size_t capacity,
                                    const qm::DoneWithText* doneWith, const qm::StopDecoding* stop,
                                    qm::LanguageList* out, std::size_t* where);
int qm_read_counter_output_westmere(const char* text, std::size_t size, std::size_t capacity,
                                    const qm::DoneWithText* doneWith, const qm::StopDecoding* stop,
                                    qm::LanguageList* out, std::size_t* where);
int qm_read_counter_output_haswell(const char* text, std::size_t size, std::size_t capacity,
                                   const qm::DoneWithText* doneWith, const qm::StopDecoding* stop,
                                   qm::LanguageList* out, std::size_t* where);
}
