// The line counter on any bytes, in any language: the first two bytes of the input pick the
// language (low byte first) and the third the sizes of the pieces it is read in; the rest is
// the file.
// Besides the sanitizers' checks, every input must keep three promises:
//   code + comment + blank == lines;
//   lines == the file's line ends, plus one for a last line without one;
//   the figures do not depend on where the reads of the file end;
//   nor on the pieces it is split into to be counted on several threads.

#include "counter/SplitCount.h"
#include "counter/lang/Language.h"
#include "counter/lex/LineCounter.h"
#include "tests/counter/Pieces.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

namespace {

using namespace qm::counter;

// The lines a file has, as any editor shows them; a byte-order mark alone is no line.
std::uint64_t linesOf(std::string_view text)
{
    std::uint64_t lines = 0;
    for (const char c : text)
        lines += c == '\n';
    std::string_view last = text.substr(text.rfind('\n') == std::string_view::npos ? 0 : text.rfind('\n') + 1);
    if (last.data() == text.data() && last.starts_with("\xEF\xBB\xBF"))
        last.remove_prefix(3);
    return lines + (last.empty() ? 0 : 1);
}

void fail(const char* promise, const Syntax& syntax, const Counts& c)
{
    std::fprintf(stderr, "%s broken (%s): lines %llu code %llu comment %llu blank %llu\n", promise,
                 syntax.language.name.c_str(), static_cast<unsigned long long>(c.lines),
                 static_cast<unsigned long long>(c.code), static_cast<unsigned long long>(c.comment),
                 static_cast<unsigned long long>(c.blank));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const Syntax& syntax = qm::counter::test::allSyntaxes()[(data[0] | std::size_t{data[1]} << 8) %
                                                            qm::counter::test::allSyntaxes().size()];
    std::minstd_rand steps(data[2]);
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

    const Counts whole = LineCounter::count(syntax, text);
    if (whole.code + whole.comment + whole.blank != whole.lines)
        fail("code + comment + blank == lines", syntax, whole);
    if (whole.lines != linesOf(text))
        fail("lines == line ends (+1 for an unended last line)", syntax, whole);
    // Pieces of 1 to 300 new bytes: reads ending anywhere, also right after the lookahead.
    const Counts pieces = qm::counter::test::countInPieces(syntax, text, [&steps] { return 1 + steps() % 300; });
    if (!(pieces == whole))
        fail("the same figures whatever pieces the file comes in", syntax, pieces);

    // Split into pieces of 1 to 97 bytes, read from their guesses last to first or first to last.
    SplitCount::Layout layout;
    layout.pieceSize = 1 + data[1] % 97;
    layout.warmUp = data[1] % 3 == 0 ? 0 : 40;
    layout.blankSearch = data[1] % 5 == 0 ? 0 : 30;
    SplitCount split(syntax, text.size(), layout);
    const ReadAt read = [text](std::uint64_t offset, char* into, std::size_t n) {
        const std::size_t at = std::min<std::size_t>(offset, text.size());
        n = std::min(n, text.size() - at);
        std::memcpy(into, text.data() + at, n);
        return static_cast<long long>(n);
    };
    std::vector<char> buffer(200);
    for (std::size_t i = 0; i < split.pieces(); ++i)
        split.count(data[1] & 1 ? split.pieces() - 1 - i : i, read, buffer);
    if (!(split.counts() == whole))
        fail("the same figures whatever pieces the file is split into", syntax, split.counts());
    return 0;
}
