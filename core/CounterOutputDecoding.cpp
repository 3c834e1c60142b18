#include "core/CounterOutputReader.h"
#include "kit/base/Json.h"

#include <algorithm>
#include <string>

namespace qm {

namespace {

// "64 KiB", "32 MiB".
std::string amount(std::size_t bytes)
{
    return bytes >= (std::size_t{1} << 20) ? std::to_string(bytes >> 20) + " MiB"
                                           : std::to_string(bytes >> 10) + " KiB";
}

[[noreturn]] void refuse(std::string description)
{
    throw kit::DecodingError(kit::DecodingError::Kind::dataCorrupted, "", std::move(description));
}

[[noreturn]] void refuseLongString()
{
    refuse("A string is longer than " + amount(longestOutputString) + ", longer than any the counter writes.");
}

// The bytes a string's escape from `at` (a backslash) stands for, and how many bytes of the
// text it takes (`taken`): a \uXXXX is a code point in UTF-8, a pair of them for one beyond
// the Basic Multilingual Plane four bytes.
std::size_t unescapedLength(std::string_view text, std::size_t at, std::size_t& taken)
{
    const auto codeUnit = [&text](std::size_t from) -> long {
        if (from + 6 > text.size() || text[from] != '\\' || text[from + 1] != 'u')
            return -1;
        long value = 0;
        for (std::size_t i = from + 2; i < from + 6; ++i) {
            const char c = text[i];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return -1;
            value = value * 16 + digit;
        }
        return value;
    };
    const long unit = codeUnit(at);
    if (unit < 0) {
        taken = 2;
        return 1;
    }
    taken = 6;
    if (unit >= 0xD800 && unit < 0xDC00) {
        const long low = codeUnit(at + 6);
        if (low >= 0xDC00 && low < 0xE000) {
            taken = 12;
            return 4;
        }
    }
    return unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
}

// The strict decoder copies every string and number whole before it looks at
// it: each is measured first (a string as the strict decoder will hold it, its
// escapes undone), and one longer than the counter ever writes is refused as
// soon as it is, without reading on to its end.
void refuseLongTokens(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            std::size_t j = i + 1; // in the string
            std::size_t length = 0;
            while (j < text.size() && text[j] != '"') {
                if (text[j] == '\\') {
                    std::size_t taken = 0;
                    length += unescapedLength(text, j, taken);
                    j += taken;
                } else {
                    // A stretch without escapes, at most as long as a string may still grow.
                    const std::size_t room = longestOutputString - std::min(length, longestOutputString) + 1;
                    const std::size_t stop = text.substr(j, room).find_first_of("\\\"");
                    const std::size_t run = stop == std::string_view::npos ? std::min(room, text.size() - j) : stop;
                    length += run;
                    j += run;
                }
                if (length > longestOutputString)
                    refuseLongString();
            }
            i = j + 1;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t j = i + 1;
            while (j < text.size() && j - i <= longestOutputNumber &&
                   ((text[j] >= '0' && text[j] <= '9') || text[j] == '.' || text[j] == 'e' || text[j] == 'E' ||
                    text[j] == '+' || text[j] == '-'))
                ++j;
            if (j - i > longestOutputNumber)
                refuse("A number at byte " + std::to_string(i) + " is longer than " +
                       std::to_string(longestOutputNumber) + " characters, longer than any the counter writes.");
            i = j;
        } else {
            ++i;
        }
    }
}

} // namespace

LanguageList decodeCounterOutput(std::string_view text, std::size_t capacity, const DoneWithText& doneWith,
                                 const StopDecoding& stop)
{
    LanguageList languages;
    std::size_t where = 0;
    switch (readCounterOutputInPlace(text, capacity, doneWith ? &doneWith : nullptr, stop ? &stop : nullptr, languages,
                                     where)) {
    case ReaderOutcome::taken:
        return languages;
    case ReaderOutcome::stopped:
        throw DecodingStopped();
    case ReaderOutcome::tooLong:
        if (where == text.size())
            refuseLongString();
        refuse("A record at byte " + std::to_string(where) + " is longer than " + amount(longestOutputRecord) +
               ", longer than any the counter writes.");
    case ReaderOutcome::stepBack:
        break;
    }
    // Laid out otherwise than the counter writes it: the strict decoder decides, on a text of
    // a size its document can take.
    if (text.size() > largestStrictOutput)
        refuse("The output is not laid out as the counter writes it, and at " + std::to_string(text.size()) +
               " bytes (more than " + amount(largestStrictOutput) + ") it is not read otherwise.");
    refuseLongTokens(text);
    if (stop && stop())
        throw DecodingStopped();
    return kit::decodeJson<LanguageList>(text);
}

LanguageList decodeCounterOutput(std::string_view text, std::size_t capacity, const DoneWithText& doneWith)
{
    return decodeCounterOutput(text, capacity, doneWith, StopDecoding{});
}

LanguageList decodeCounterOutput(std::string_view text, std::size_t capacity)
{
    return decodeCounterOutput(text, capacity, DoneWithText{});
}

} // namespace qm
