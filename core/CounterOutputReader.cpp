// The in-place reader of the counter's output (CounterOutputReader.h).
//
// The counter's output of a large tree is tens of megabytes. It is read in
// place, field by field, straight into the records, with no document tree
// in between. That reader only ever accepts plain, well-formed output; for
// anything else (a missing, null, mistyped or repeated key, a number that is
// not a plain integer, text that is not JSON...) it steps back and the strict
// decoder of kit/base decides, so the result and the error (kind, coding
// path, description) are always exactly the strict decoder's.
//
// Nearly all of the text is file records: the text is cut into them, and
// they are read on several threads, each on its own. A caller that wants the
// text's memory back as it is read is told of each part once it is read; the
// records are then all checked before any is made, so that a text that steps
// back is still whole for the strict decoder. No piece is parsed before every
// piece is known to be no longer than a real record, nor a string copied that
// is longer than a real one: memory goes by what the records need. The reader's parts:
//   reader/Fields.h       a record read field by field (and StepBack)
//   reader/RecordArena.h  the records' memory, in huge pages
//   reader/Splitter.h     the text cut at its file records, read on all cores
//                         (common/Threads.h) and joined again

#include "core/CounterOutputReader.h"
#include "core/reader/Fields.h"
#include "core/reader/Splitter.h"

#include <simdjson.h>

#include <optional>
#include <string_view>

namespace qm {

static_assert(counterOutputPadding >= simdjson::SIMDJSON_PADDING);

namespace {

// A text without a single file record is small, or unusual: the whole of it
// is read as one document, when it is no larger than a record.
std::optional<LanguageList> readWhole(simdjson::padded_string_view view)
{
    if (view.size() > longestOutputRecord)
        return std::nullopt;
    od::parser parser;
    od::document document = take(parser.iterate(view));
    LanguageList languages;
    for (auto element : take(document.get_array()))
        languages.push_back(readRecord<LanguageEntry>(take(std::move(element))));
    // Past the array there may be nothing but whitespace.
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS)
        return std::nullopt;
    return languages;
}

} // namespace

ReaderOutcome readCounterOutputInPlace(std::string_view text, std::size_t capacity, const DoneWithText* doneWith,
                                       const StopDecoding* stop, LanguageList& out, std::size_t& where)
{
    simdjson::padded_string copy;
    if (capacity < text.size() + simdjson::SIMDJSON_PADDING) {
        doneWith = nullptr; // the copy is this reader's own
        copy = simdjson::padded_string(text);
        text = std::string_view(copy.data(), copy.size());
        capacity = copy.size() + simdjson::SIMDJSON_PADDING;
    }
    try {
        std::optional<LanguageList> languages;
        if (text.find(kFileStart) == std::string_view::npos)
            languages = readWhole(simdjson::padded_string_view(text.data(), text.size(), capacity));
        else
            languages = Pieces(text, capacity, doneWith, stop).read();
        if (!languages)
            return ReaderOutcome::stepBack;
        out = std::move(*languages);
        return ReaderOutcome::taken;
    } catch (const StepBack&) {
        return ReaderOutcome::stepBack;
    } catch (const TooLong& tooLong) {
        where = tooLong.at ? static_cast<std::size_t>(tooLong.at - text.data()) : text.size();
        return ReaderOutcome::tooLong;
    } catch (const Stopped&) {
        return ReaderOutcome::stopped;
    }
}

} // namespace qm
