/*
 * Builds, once per language, the tables the lexer scans with: which bytes may start a token in
 * code and which Token kinds each may open, where keywords may begin, and which bytes stop a scan
 * inside each string and block comment. The constructor fills every table from the Language's
 * flags and lists. isKeyword and isRegexWord answer lookups from them, and codeEvents or
 * codeEventsAvx2 turn a window of bytes into bit masks of possible token starts and non-space
 * bytes, using codeStops and words.
 */
#include "counter/lex/Syntax.h"

#include "counter/lex/ByteClasses.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qm::counter {

// A ByteSet holds only so many kinds of stop, so a failed add throws instead of leaving the
// language with a stop the scan would never halt on.
void addStop(ByteSet& set, char c)
{
    if (!set.add(static_cast<unsigned char>(c)))
        throw std::logic_error("too many kinds of token start in one language");
}

Syntax::Syntax(const Language& language) : language(language)
{
    const Language& l = language;
    // Registers a byte twice: as a code stop, so the scan halts there, and in tokens, where bits
    // are ORed so one byte may open several kinds (with open tags and question-mark characters,
    // '?' carries both QuestionMark and Tag).
    auto stop = [this](char c, Token kind) {
        addStop(codeStops, c);
        tokens[static_cast<unsigned char>(c)] |= kind;
    };
    // Only an opener's first byte needs a stop; an empty opener is skipped, so token[0] is never
    // read on an empty string.
    auto first = [&stop](const std::string& token, Token kind) {
        if (!token.empty())
            stop(token[0], kind);
    };
    // Every line end halts the scan, so each line's figures can be closed whatever else the
    // language has.
    addStop(codeStops, '\n');
    for (const auto& t : l.lineComments)
        first(t, LineComment);
    for (const auto& t : l.firstTextComments)
        first(t, FirstTextComment);
    for (const auto& b : l.blockComments)
        first(b.open, BlockComment);
    for (const auto& s : l.strings)
        first(s.open, String);
    // Raw strings open at a quote after a prefix, so '"' is a String stop even when no string in
    // the table opens with it.
    if (l.rawStrings != RawStrings::None)
        stop('"', String);
    if (l.rawStrings == RawStrings::Braced)
        stop('{', String);
    for (const char c : l.columnComments)
        stop(c, FirstTextComment);
    for (const auto& t : l.lineStartComments)
        first(t, LineStartBlock);
    if (l.podDocumentation)
        stop('=', LineStartBlock);
    readsLineEnds = l.regexLiterals || l.podDocumentation || l.dataSections || l.blockScalars;
    plainOpeners = l.notComments.empty() && !l.ownLineBlocks && !l.markupTags && l.datumComment.empty();
    plainBlocks = !l.ownLineBlocks && !l.stringsInComments;
    first(l.longBracketComment, LongBracket);
    if (l.longBracketStrings)
        stop('[', LongBracket);
    if (l.codeEscapes || l.docstringStatements)
        stop('\\', Backslash);
    if (l.docstringStatements)
        for (const char c : std::string_view("()[]{}"))
            stop(c, Bracket);
    // Holes of code in strings: "${ }" in template literals, "$( )" or "#{ }" in double-quoted strings.
    hole = l.templateLiterals ? "${" : l.interpolation;
    // Both the hole's bracket and its closing one become stops, so braces inside a hole can be
    // followed until it closes: "${" adds '{' and closingBracket('{'). hole[1] is read here, so a
    // non-empty hole needs at least two bytes.
    if (!hole.empty()) {
        stop(hole[1], TemplateBrace);
        stop(closingBracket(hole[1]), TemplateBrace);
    }
    if (l.hereDocuments != HereDocuments::None)
        stop('<', HereDocument);
    if (l.regexLiterals)
        stop('/', Regex);
    if (l.percentLiterals)
        stop('%', PercentLiteral);
    if (l.sigilVariables || l.ansiCQuotes)
        stop('$', Sigil);
    if (l.questionMarkCharacters)
        stop('?', QuestionMark);
    if (l.openTags)
        stop('?', Tag);
    if (l.markupTags)
        stop('<', Tag);

    for (const auto& token : l.complexity) {
        if (token.empty())
            continue;
        // A token of word bytes only, shorter than 32, is a keyword; the limit keeps 1u << size
        // inside keywordLengths' 32-bit masks and inside isKeyword's 32-byte buffer. Any other
        // token is an operator, found by its first byte as a code stop.
        const bool word = std::all_of(token.begin(), token.end(), [](char c) { return isWord(c); });
        if (word && token.size() < 32) {
            const std::string key = l.keywordsIgnoreCase ? lowered(token) : token;
            keywords.push_back(key);
            // For example "if" sets bit 2 of keywordLengths['i'], so isKeyword can turn down every
            // other length starting with 'i' at once.
            keywordLengths[static_cast<unsigned char>(key[0])] |= 1u << key.size();
            longestKeyword = std::max(longestKeyword, key.size());
            // Keywords are found by their first two bytes; a one-byte keyword gives 0 as its
            // second.
            words.add(static_cast<unsigned char>(key[0]), key.size() > 1 ? static_cast<unsigned char>(key[1]) : 0,
                      l.keywordsIgnoreCase);
        } else {
            operators.push_back(token);
            first(token, Operator);
        }
    }
    if (l.quoteOperators)
        for (const char c : std::string_view("qmsty"))
            words.add(static_cast<unsigned char>(c), 0, false);
    // Longer operators first, so "??" wins over "?".
    std::stable_sort(operators.begin(), operators.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });

    addStop(lineEnd, '\n');
    addStop(commentStops, '\n');
    // With open tags, '?' may end a line comment (at "?>"), and output outside the code ends at a
    // line end or "<?".
    if (l.openTags) {
        addStop(commentStops, '?');
        outputEnds.add('\n', 0, false);
        outputEnds.add('<', '?', false);
    }
    if (l.unicodeLineEnds)
        addStop(commentStops, '\\');
    // True when anything beyond the '\n' added above can end a line comment.
    commentsEndEarly = commentStops.size() > 1;
    if (l.markupTags) {
        rawTextEnds.add('\n', 0, false);
        rawTextEnds.add('<', '/', false);
    }
    // stringStops is indexed like l.strings, so a single string still pushes a set holding only
    // '\n' to keep the indices in step.
    for (std::size_t i = 0; i < l.strings.size(); ++i) {
        const StringSyntax& s = l.strings[i];
        ByteSet stops;
        addStop(stops, '\n');
        if (s.single) {
            stringStops.push_back(stops); // read by the opener alone
            continue;
        }
        addStop(stops, s.close[0]);
        if (s.escapes)
            addStop(stops, s.escape);
        // The string that takes holes also stops at the hole's first byte; if more than one string
        // matches, templateString keeps the last.
        if ((l.templateLiterals && s.open == "`") || (!l.interpolation.empty() && s.open == "\"")) {
            addStop(stops, hole[0]);
            templateString = static_cast<int>(i);
        }
        stringStops.push_back(stops);
    }
    for (const auto& b : l.blockComments) {
        ByteSet stops;
        addStop(stops, '\n');
        addStop(stops, b.close[0]);
        // Nesting needs the opener's first byte as a stop to count depth; strings in comments need
        // both quotes.
        if (l.nestedComments)
            addStop(stops, b.open[0]);
        if (l.stringsInComments) {
            addStop(stops, '"');
            addStop(stops, '\'');
        }
        blockStops.push_back(stops);
        // Without nesting, a block ends only where its whole closing pair stands: the
        // scan may pass over its first byte alone ("*" starting the lines of a C comment),
        // which is text of the comment either way.
        BytePairs ends;
        if (!l.nestedComments && !l.stringsInComments && !l.ownLineBlocks && b.close.size() == 2 &&
            b.close[0] != '\n') {
            ends.add('\n', 0, false);
            ends.add(static_cast<unsigned char>(b.close[0]), static_cast<unsigned char>(b.close[1]), false);
        }
        // Pushed even when empty, so blockEnds stays indexed like blockStops and l.blockComments.
        blockEnds.push_back(std::move(ends));
    }
    // Where no token starts with a word byte, a keyword's first bytes inside a longer word
    // need no look: the scan may pass over them.
    wordStartsOnly = true;
    for (unsigned c = 0; c < 256; ++c)
        if (codeStops.contains(static_cast<unsigned char>(c)) && isWord(static_cast<char>(c)))
            wordStartsOnly = false;
}

bool Syntax::isKeyword(const char* word, std::size_t length) const
{
    // Also keeps the lowered copy within the 32-byte buffer, since longestKeyword stays below 32.
    if (length > longestKeyword)
        return false;
    char buffer[32];
    const char* w = word;
    // With case ignored, keywords were stored lowered, so the word is lowered into the buffer
    // before it is compared.
    if (language.keywordsIgnoreCase) {
        for (std::size_t i = 0; i < length; ++i)
            buffer[i] = static_cast<char>(lower(static_cast<unsigned char>(word[i])));
        w = buffer;
    }
    if (!(keywordLengths[static_cast<unsigned char>(w[0])] & (1u << length)))
        return false;
    // Keywords are a few bytes long: compared a byte at a time, without a call.
    for (const auto& k : keywords) {
        if (k.size() != length)
            continue;
        std::size_t i = 0;
        while (i < length && k[i] == w[i])
            ++i;
        if (i == length)
            return true;
    }
    return false;
}

bool Syntax::isRegexWord(std::string_view word) const
{
    const auto& after = language.regexAfterWords;
    return std::find(after.begin(), after.end(), word) != after.end();
}

std::uint64_t Syntax::codeEvents(const char* p, std::uint64_t& text, bool lookBehind) const
{
    (void)lookBehind; // keywords inside words are passed over by the AVX2 form only
#if QM_LANES_X86
    std::uint64_t events = 0;
    std::uint64_t shown = 0;
    const bool anyWords = !words.empty();
    // Sixteen bytes a pass: each pass's 16-bit mask lands at bit i of the 64-bit result, for
    // ByteSet::width bytes in all.
    for (std::size_t i = 0; i < ByteSet::width; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        std::uint32_t bits = static_cast<std::uint32_t>(_mm_movemask_epi8(codeStops.hits16(v)));
        if (anyWords)
            bits |= words.match16(p + i);
        events |= static_cast<std::uint64_t>(bits) << i;
        shown |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(ByteSet::text16(v)))) << i;
    }
    text = shown;
    return events;
#else
    // Without x86 lanes, words is given width + 1 bytes so the pair starting at the last byte has
    // its second byte.
    text = ByteSet::textSome(p, ByteSet::width);
    return codeStops.matchSome(p, ByteSet::width) |
           (words.empty() ? 0 : words.matchSome(p, ByteSet::width, ByteSet::width + 1));
#endif
}

#if QM_LANES_X86
namespace {

// The word bytes (isWord) as two 16-entry tables, as a ByteSet keeps them: bit k of
// wordLow[c & 15] is set when 16 * k + (c & 15) is a word byte below 0x80, bit 0 stands
// for the bytes from 0x80 up (no word byte lies below 0x10).
struct WordTables {
    std::uint8_t low[16] = {};
    std::uint8_t high[16] = {};
    WordTables()
    {
        for (unsigned c = 0; c < 0x80; ++c) {
            if (!isWord(static_cast<char>(c)))
                continue;
            low[c & 15] = static_cast<std::uint8_t>(low[c & 15] | (1u << (c >> 4)));
            // Byte c is a word byte when low[c & 15] & high[c >> 4] is non-zero: 'a' (0x61) sets
            // bit 6 of low[1], and high[6] is bit 6. Assigning rather than ORing is enough, as a
            // row's bit is the same for every byte in it.
            high[c >> 4] = static_cast<std::uint8_t>(1u << (c >> 4));
        }
        // Rows 8 to 15 test bit 0, which every low entry has, so every byte from 0x80 up tests as
        // a word byte.
        for (unsigned h = 8; h < 16; ++h)
            high[h] = 1;
        for (auto& l : low)
            l = static_cast<std::uint8_t>(l | 1);
    }
};
const WordTables wordTables;

QM_AVX2_INLINE __m256i wordBytes32(__m256i v)
{
    // Looks up each byte's low nibble in one table and its high nibble in the other; a non-zero
    // AND marks a word byte.
    const __m256i shared = _mm256_and_si256(_mm256_shuffle_epi8(lanes::table32(wordTables.low), lanes::low32(v)),
                                            _mm256_shuffle_epi8(lanes::table32(wordTables.high), lanes::high32(v)));
    // Equal to zero, then flipped with all ones: 0xff where the byte is a word byte, 0 elsewhere.
    return _mm256_xor_si256(_mm256_cmpeq_epi8(shared, _mm256_setzero_si256()), _mm256_set1_epi8(-1));
}

} // namespace

QM_AVX2 std::uint64_t Syntax::codeEventsAvx2(const char* p, std::uint64_t& text, bool lookBehind) const
{
    std::uint64_t events = 0;
    std::uint64_t shown = 0;
    const bool anyWords = !words.empty();
    // A keyword inside a longer word is no keyword: word() would only skip the rest of it.
    const bool wordStarts = lookBehind && wordStartsOnly;
    for (std::size_t i = 0; i < ByteSet::width; i += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i low = lanes::low32(v);
        const __m256i high = lanes::high32(v);
        __m256i hits = codeStops.hits32(v, low, high);
        if (anyWords) {
            // The load one byte on gives each byte's follower, the second byte of a keyword pair;
            // the last pass reads one byte past the window.
            const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 1));
            __m256i starts = words.hits32(low, high, lanes::low32(next), lanes::high32(next));
            // Drops a keyword start when the byte before it is a word byte, as it then lies inside
            // a longer word.
            if (wordStarts)
                starts =
                    _mm256_andnot_si256(wordBytes32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i - 1))),
                                        starts);
            hits = _mm256_or_si256(hits, starts);
        }
        // A 32-bit mask per pass, shifted to bit i of the result.
        events |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(hits))) << i;
        shown |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(ByteSet::text32(v)))) << i;
    }
    text = shown;
    return events;
}
#endif

} // namespace qm::counter
