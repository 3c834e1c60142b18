#include "core/CounterOutputReader.h"
#include "core/DecodingKernel.h"
#include "kit/base/Json.h"

#include <cpuid.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qm {

namespace {

// LZCNT, which __builtin_cpu_supports does not know everywhere: CPUID leaf
// 0x80000001, ECX bit 5.
bool hasLzcnt()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx) && (ecx & (1u << 5)) != 0;
}

// Every instruction-set extension the kernel's compiler flags turn on
// (core/CMakeLists.txt): -msse4.2 -mpclmul brings SSE3 to SSE4.2 and
// POPCNT; -mavx2 -mbmi -mpclmul -mlzcnt adds AVX and AVX2 (the check of AVX
// includes the operating system's saving of the AVX registers), BMI and LZCNT.
bool runs(DecodingKernel kernel)
{
    __builtin_cpu_init();
    const bool westmere = __builtin_cpu_supports("sse3") && __builtin_cpu_supports("ssse3") &&
                          __builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("sse4.2") &&
                          __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("pclmul");
    switch (kernel) {
    case DecodingKernel::fallback:
        return true;
    case DecodingKernel::westmere:
        return westmere;
    case DecodingKernel::haswell:
        return westmere && __builtin_cpu_supports("avx") && __builtin_cpu_supports("avx2") &&
               __builtin_cpu_supports("bmi") && hasLzcnt();
    }
    return false;
}

using Reader = int (*)(const char*, std::size_t, std::size_t, const DoneWithText*, const StopDecoding*, LanguageList*,
                       std::size_t*);

Reader readerOf(DecodingKernel kernel)
{
    switch (kernel) {
    case DecodingKernel::westmere:
        return qm_read_counter_output_westmere;
    case DecodingKernel::haswell:
        return qm_read_counter_output_haswell;
    case DecodingKernel::fallback:
        break;
    }
    return qm_read_counter_output_fallback;
}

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

LanguageList decodeWith(Reader read, std::string_view text, std::size_t capacity, const DoneWithText& doneWith,
                        const StopDecoding& stop)
{
    LanguageList languages;
    std::size_t where = 0;
    switch (static_cast<ReaderOutcome>(read(text.data(), text.size(), capacity, doneWith ? &doneWith : nullptr,
                                            stop ? &stop : nullptr, &languages, &where))) {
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

} // namespace

const char* decodingKernelName(DecodingKernel kernel)
{
    switch (kernel) {
    case DecodingKernel::westmere:
        return "westmere";
    case DecodingKernel::haswell:
        return "haswell";
    case DecodingKernel::fallback:
        break;
    }
    return "fallback";
}

bool decodingKernelRuns(DecodingKernel kernel)
{
    static const bool runnable[] = {runs(DecodingKernel::fallback), runs(DecodingKernel::westmere),
                                    runs(DecodingKernel::haswell)};
    return runnable[static_cast<int>(kernel)];
}

std::vector<DecodingKernel> runnableDecodingKernels()
{
    std::vector<DecodingKernel> kernels;
    for (DecodingKernel kernel : {DecodingKernel::fallback, DecodingKernel::westmere, DecodingKernel::haswell})
        if (decodingKernelRuns(kernel))
            kernels.push_back(kernel);
    return kernels;
}

DecodingKernel bestDecodingKernel()
{
    static const DecodingKernel best = runnableDecodingKernels().back();
    return best;
}

LanguageList decodeCounterOutput(std::string_view text, std::size_t capacity, DecodingKernel kernel,
                                 const DoneWithText& doneWith)
{
    if (!decodingKernelRuns(kernel))
        throw std::invalid_argument(std::string("this processor cannot run the ") + decodingKernelName(kernel) +
                                    " kernel");
    return decodeWith(readerOf(kernel), text, capacity, doneWith, {});
}

LanguageList decodeCounterOutput(std::string_view text, std::size_t capacity, const DoneWithText& doneWith,
                                 const StopDecoding& stop)
{
    static const Reader best = readerOf(bestDecodingKernel());
    return decodeWith(best, text, capacity, doneWith, stop);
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
