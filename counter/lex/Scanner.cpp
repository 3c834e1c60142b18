// The core scanner: a file's pieces are read mode by mode; in code, 64 bytes at a time to
// the next byte that may start a token; each line end counts the line it ends.

#include "counter/lex/LineCounter.h"

#include "counter/lex/ByteClasses.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace qm::counter {

// Adds every field of other into this one, complexity and codeBytes included, and returns *this so
// several tallies can be summed in one expression.
Counts& Counts::operator+=(const Counts& other)
{
    lines += other.lines;
    code += other.code;
    comment += other.comment;
    blank += other.blank;
    complexity += other.complexity;
    codeBytes += other.codeBytes;
    return *this;
}

// A language with open tags starts in Output mode, and every other language starts in Code; the
// remaining state starts from its member initialisers.
LineCounter::LineCounter(const Syntax& syntax)
    : syntax_(syntax), language_(syntax.language), mode_(language_.openTags ? Mode::Output : Mode::Code)
{
}

std::size_t LineCounter::feed(const char* data, std::size_t size, bool atEnd, std::size_t stop)
{
    data_ = data;
    end_ = data + size;
    atEnd_ = atEnd;
    // Unless this is the last piece, scanning stops Syntax::lookahead bytes short of end_ so that
    // openers can look past the current byte; the bytes left are not taken, and the caller must
    // feed them again at the head of the next piece. A piece no longer than lookahead takes
    // nothing.
    limit_ = atEnd ? end_ : (size > Syntax::lookahead ? end_ - Syntax::lookahead : data);
    if (stop < static_cast<std::size_t>(limit_ - data))
        limit_ = data + stop;
    const char* p = data;
    // Runs only at the file's start; if limit_ leaves nothing to scan, the check waits for a later
    // feed, where offset_ is still 0.
    if (offset_ == 0 && p < limit_) {
        // A byte-order mark is not part of the first line.
        if (size >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) {
            p += 3;
            // Starting the line after the mark keeps the mark's three bytes out of the first
            // line's codeBytes, which countLine measures from lineStart_.
            lineStart_ = 3;
        }
        // "#!" opening the file: a comment where the language says so (ECMAScript does); Lua's
        // loader skips any first line starting with "#".
        const std::string& first = language_.firstLineComment;
        if (!first.empty() && matches(p, first)) {
            markComment();
            commentStart_ = offsetOf(p);
            // leaveAtLineEnd swaps this saved mode back in when the comment's line ends.
            afterComment_ = mode_; // PHP's output goes on after it
            mode_ = Mode::LineComment;
            p += first.size();
        }
    }

    while (p < limit_) {
        // Line ends are handled before the mode switch, so each mode's handler sees only bytes
        // within a line.
        if (*p == '\n') {
            endLine(p);
            ++p;
            continue;
        }
        switch (mode_) {
        case Mode::Code:
            p = code(p);
            break;
        case Mode::LineComment:
            p = lineComment(p);
            break;
        case Mode::Block:
            p = block(p);
            break;
        case Mode::String:
            p = string(p);
            break;
        case Mode::LineBlock:
            p = lineBlock(p);
            break;
        case Mode::HereDoc:
            p = hereDoc(p);
            break;
        case Mode::QuoteGap:
            p = quoteGap(p);
            break;
        case Mode::Data:
            p = dataSection(p);
            break;
        case Mode::Output:
            p = output(p);
            break;
        case Mode::Indented:
            p = indented(p);
            break;
        case Mode::Tag:
            p = tagBody(p);
            break;
        case Mode::RawText:
            p = rawText(p);
            break;
        case Mode::Datum:
            p = datum(p);
            break;
        }
    }

    // The last bytes taken are kept in history_ so that behind() can look back past this piece's
    // start. With an 8-byte history holding 8 bytes and 3 taken, keep = min(8, 5) = 5: the newest
    // 5 old bytes move to the front and the 3 new ones follow.
    const std::size_t taken = static_cast<std::size_t>(p - data);
    if (taken >= history_.size()) {
        std::memcpy(history_.data(), p - history_.size(), history_.size());
        historyLength_ = history_.size();
    } else {
        const std::size_t keep = std::min(historyLength_, history_.size() - taken);
        std::memmove(history_.data(), history_.data() + historyLength_ - keep, keep);
        std::memcpy(history_.data() + keep, data, taken);
        historyLength_ = keep + taken;
    }
    // offset_ grows by the bytes taken only, so the next piece must begin at data + taken.
    offset_ += taken;
    return taken;
}

const char* LineCounter::code(const char* p)
{
    const ByteSet& stops = syntax_.codeStops;
    const BytePairs& words = syntax_.words;
    const bool anyWords = !words.empty();
    while (p < limit_) {
        // 64 bytes at a time: where the next token may start, and (until the line has
        // code) which bytes are text.
        const char* const base = p;
        const std::size_t left = static_cast<std::size_t>(limit_ - p);
        const std::size_t n = left < ByteSet::width ? left : ByteSet::width;
        // The vector path reads a full 64 bytes, which must lie inside the buffer even if they run
        // past limit_; otherwise only the n bytes are matched one by one.
        const bool whole = static_cast<std::size_t>(end_ - p) > ByteSet::width;
        std::uint64_t shown; // the bytes that are not white space
        std::uint64_t events;
        if (!whole) {
            events = stops.matchSome(p, n) | (anyWords ? words.matchSome(p, n, static_cast<std::size_t>(end_ - p)) : 0);
            shown = ByteSet::textSome(p, n);
        } else {
#if QM_LANES_X86
            events = lanes::avx2 ? syntax_.codeEventsAvx2(p, shown, p > data_)
                                 : syntax_.codeEvents(p, shown, p > data_);
#else
            events = syntax_.codeEvents(p, shown, p > data_);
#endif
        }
        // Bits past limit_ are dropped, so tokens there wait for the next call.
        const std::uint64_t inside = ByteSet::first(n);
        events &= inside;
        shown &= inside;
        // While the line has no code, the first non-space byte before an event marks the line as
        // code; once it has code, text is left empty.
        bool haveText = !hasCode_;
        std::uint64_t text = haveText ? shown : 0;
        for (;;) {
            if (!events) {
                if (text)
                    markCode(base + ctz(text));
                p = base + n;
                break;
            }
            const unsigned at = ctz(events);
            if (const std::uint64_t before = text & ByteSet::first(at))
                markCode(base + ctz(before));
            const char* next;
            // A line end starts a new line with no code, so text is taken up again from shown; the
            // bits already used are cleared below.
            if (base[at] == '\n') {
                endLine(base + at);
                next = base + at + 1;
                if (!haveText) {
                    haveText = true;
                    text = shown;
                }
            } else {
                next = codeToken(base + at);
            }
            // A token that opened a string, comment or other mode hands control back to feed,
            // which dispatches to that mode's handler.
            if (mode_ != Mode::Code)
                return next;
            const std::size_t used = static_cast<std::size_t>(next - base);
            // A token that ran to or past the block's end starts a new block at next; otherwise
            // bits below used are cleared. For used = 10, ~first(10) clears bits 0 to 9.
            if (used >= n) {
                p = next;
                break;
            }
            const std::uint64_t rest = ~ByteSet::first(used);
            events &= rest;
            text &= rest;
        }
    }
    return p;
}

const char* LineCounter::word(const char* p)
{
    const char* q = p + 1;
    while (q < end_ && isWord(*q))
        ++q;
    markCode(p);
    const std::string_view before = behind(p, 2);
    // A word byte before p, perhaps from the previous piece through history, means this run is the
    // tail of a longer word, so it is neither a keyword nor a quote operator.
    if (!before.empty() && isWord(before.back()))
        return q; // inside a longer word
    const std::size_t length = static_cast<std::size_t>(q - p);
    if (syntax_.isKeyword(p, length))
        ++counts_.complexity;
    if (language_.quoteOperators && length <= 2) {
        const std::string_view name(p, length);
        // The bytes after the name are handed on to quoteOperator, which scans the quoted body.
        for (const std::string_view op : {"q", "qq", "qw", "qr", "m", "s", "tr", "y"}) {
            if (name != op)
                continue;
            // Not a variable ($s, @q, %y), a method (->s), a package (Foo::q) or a file test (-s).
            if (!before.empty() && (isOneOf(before.back(), "$@%&*-") || before == "->" || before == "::"))
                return q;
            return quoteOperator(q, name);
        }
    }
    return q;
}

// Joins the last n - here bytes of history with the piece's bytes up to at. With here = 3, n = 10
// and 8 bytes of history, old = 7 and the view holds 10 bytes. The view points into scratch_, so a
// later call overwrites it.
std::string_view LineCounter::behindPieces(const char* at, std::size_t n)
{
    const std::size_t here = static_cast<std::size_t>(at - data_);
    const std::size_t old = std::min(n - here, historyLength_);
    std::memcpy(scratch_.data(), history_.data() + historyLength_ - old, old);
    std::memcpy(scratch_.data() + old, data_, here);
    return {scratch_.data(), old + here};
}

std::string_view LineCounter::lineBefore(const char* at)
{
    // Only the last Syntax::lookahead bytes are seen, so a longer line comes back cut to its tail.
    std::string_view line = behind(at, Syntax::lookahead);
    if (const auto nl = line.rfind('\n'); nl != std::string_view::npos)
        line.remove_prefix(nl + 1);
    return line;
}

void LineCounter::countLine(std::uint64_t newlineOffset)
{
    ++counts_.lines;
    // A line with text but neither code nor comment marks counts as code, and only a line with
    // comment and no code counts as comment. codeBytes includes the line end: lineStart_ 10 and a
    // newline at 19 add 10 bytes.
    if (!lineHasText_) {
        ++counts_.blank;
    } else if (hasCode_ || !hasComment_) {
        ++counts_.code;
        counts_.codeBytes += newlineOffset + 1 - lineStart_;
    } else {
        ++counts_.comment;
    }
    lineStart_ = newlineOffset + 1;
    hasCode_ = hasComment_ = lineHasText_ = false;
}

void LineCounter::endLine(const char* newline, bool keepMode)
{
    // This must run before countLine, which clears the hasCode_ that readLineEnd checks.
    if (!keepMode && syntax_.readsLineEnds)
        readLineEnd(newline);
    countLine(offsetOf(newline));
    // keepMode counts the line and leaves the mode, continuation flags and queued here-documents
    // untouched.
    if (keepMode)
        return;
    continued_ = continuesNext_;
    continuesNext_ = false;
    // Most lines end in code: no mode to leave.
    if (mode_ != Mode::Code)
        leaveAtLineEnd(newline);
    // Here-documents queued on this line begin on the next line, one per line end that finds the
    // scanner back in Code.
    if (mode_ == Mode::Code && !pendingDocs_.empty()) {
        hereDoc_ = std::move(pendingDocs_.front());
        pendingDocs_.pop_front();
        mode_ = Mode::HereDoc;
    }
}

void LineCounter::leaveAtLineEnd(const char* newline)
{
    switch (mode_) {
    case Mode::LineComment: {
        const std::string_view before = behind(newline, 2);
        // A backslash just before the line end, or before a carriage return that ends it, carries
        // the comment on to the next line.
        const bool continues = language_.continuedLineComments && !before.empty() &&
                               (before.back() == '\\' ||
                                (before.size() == 2 && before[0] == '\\' && before[1] == '\r'));
        if (!continues)
            mode_ = std::exchange(afterComment_, Mode::Code);
        break;
    }
    case Mode::String:
        if (!quote_.multiline && !quote_.skipsSpace)
            mode_ = Mode::Code;
        break;
    case Mode::QuoteGap:
        gapComment_ = false;
        break;
    case Mode::HereDoc:
        inIndent_ = false;
        break;
    case Mode::Indented:
        lineIndent_ = 0;
        indentEnded_ = lineInScalar_ = false;
        break;
    case Mode::Datum:
        if (datumStarted_ && datumDepth_ == 0)
            mode_ = Mode::Code; // the atom a datum comment took has ended
        break;
    case Mode::LineBlock:
        if (closeBlockAtLineEnd_) {
            mode_ = inData_ ? Mode::Data : Mode::Code;
            closeBlockAtLineEnd_ = false;
        }
        break;
    default:
        break;
    }
}

void LineCounter::readLineEnd(const char* newline)
{
    // The flag is cleared on every line end, even those that return early below.
    const bool closedHereDoc = std::exchange(hereDocEnded_, false);
    // Lines without code leave the state carried from the last line with code unchanged.
    if (!hasCode_)
        return;
    if (language_.blockScalars) {
        // All YAML takes from a line's end: whether a block scalar's header closes it.
        if (mode_ == Mode::Code || mode_ == Mode::LineComment)
            readBlockScalarHeader(newline);
        return;
    }
    std::string_view line = lineBefore(newline);
    std::string_view code = line; // without a comment closing the line
    if (mode_ == Mode::LineComment)
        code.remove_suffix(std::min<std::uint64_t>(offsetOf(newline) - commentStart_, code.size()));
    code = trimmedEnd(code.substr(0, code.find_last_not_of('\r') + 1));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // Whether a "/" opening the next line starts a regular expression.
    if (language_.lineEndsStatements)
        regexAtLineStart_ = mode_ != Mode::Code || code.empty() || code.back() != '\\';
    else if (language_.regexLiterals)
        regexAtLineStart_ = mode_ != Mode::Code || regexAllowedAfter(line);
    // Whether a statement may start the next line (where "=word" opens POD). The line
    // closing a here-document says nothing: its opener's line did.
    if (language_.podDocumentation && !closedHereDoc && (mode_ == Mode::Code || mode_ == Mode::LineComment))
        statementAtLineStart_ = !code.empty() && isOneOf(code.back(), ";{}");
    // The marker must be the line's whole code, and the line may be at most two bytes longer than
    // the marker.
    if (language_.dataSections && mode_ == Mode::Code && (code == "__END__" || code == "__DATA__") &&
        offsetOf(newline) - lineStart_ <= code.size() + 2) {
        inData_ = true;
        mode_ = Mode::Data;
    }
}

Counts LineCounter::finish()
{
    // A last line without a line end is counted as if one followed its last byte: offset_ 25 and
    // lineStart_ 20 call countLine(24), adding 5 code bytes.
    if (offset_ > lineStart_) {
        // The last line has no line end: count it as a line of its own.
        countLine(offset_ - 1);
    }
    return counts_;
}

Counts LineCounter::count(const Syntax& syntax, std::string_view text)
{
    LineCounter counter(syntax);
    // Passing the whole text as the last piece sets limit_ to end_, so every byte is taken in one
    // call.
    counter.feed(text.data(), text.size(), true);
    return counter.finish();
}

} // namespace qm::counter
