// Comments: line comments (and what may end one early: PHP's "?>", Java's escaped line
// ends) and block comments, nested or not.

#include "counter/lex/LineCounter.h"

#include "counter/lex/ByteClasses.h"

#include <cstring>

namespace qm::counter {

void LineCounter::openBlock(std::string_view open, std::string_view close, const ByteSet* stops, bool nested,
                            const BytePairs* ends)
{
    blockEnds_ = ends && !ends->empty() ? ends : nullptr;
    blockOpen_ = open;
    blockClose_ = close;
    blockStops_ = stops;
    blockNests_ = nested;
    depth_ = 1;
    mode_ = Mode::Block;
}

const char* LineCounter::lineComment(const char* p)
{
    if (!hasComment_) {
        // A line that a comment ending in a backslash carried on to: blank or comment.
        bool text = false;
        const char* q = syntax_.lineEnd.find(p, limit_, end_, text);
        if (text)
            markComment();
        return q;
    }
    if (!syntax_.commentsEndEarly) {
        const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(limit_ - p));
        return nl ? static_cast<const char*>(nl) : limit_;
    }
    bool text = false;
    const char* q = syntax_.commentStops.find(p, limit_, end_, text);
    if (q == limit_ || *q == '\n')
        return q;
    if (*q == '?') {
        // PHP's "?>" ends the comment with the code (not the "#!" line before the code).
        if (q + 1 < end_ && q[1] == '>' && afterComment_ != Mode::Output) {
            mode_ = Mode::Code;
            return q;
        }
        return q + 1;
    }
    return escapedLineEnd(q);
}

const char* LineCounter::escapedLineEnd(const char* p)
{
    // Java reads "\u000a" and "\u000d" (with any number of u's) as the line ends they stand
    // for before it looks for comments: one ends a line comment, and the rest of the line is
    // code. "\\" is an escaped backslash, which starts no escape.
    if (p + 1 < end_ && p[1] == '\\')
        return p + 2;
    const char* u = p + 1;
    while (u < end_ && *u == 'u' && u - p < 64)
        ++u;
    if (u == p + 1 || !matches(u, "000") || end_ - u < 4 || !isOneOf(static_cast<char>(lower(u[3])), "ad"))
        return p + 1;
    mode_ = Mode::Code;
    return u + 4;
}

const char* LineCounter::block(const char* p)
{
    bool text = false;
    const char* q = blockEnds_ ? blockEnds_->find(p, limit_, end_, text) : blockStops_->find(p, limit_, end_, text);
    if (text)
        markComment();
    if (q != p)
        return q;
    if (blockNests_ && matches(p, blockOpen_) && (syntax_.plainBlocks || ownLineDelimiter(p, blockOpen_))) {
        ++depth_;
        markComment();
        return p + blockOpen_.size();
    }
    if (matches(p, blockClose_) && (syntax_.plainBlocks || ownLineDelimiter(p, blockClose_))) {
        markComment();
        if (--depth_ == 0)
            mode_ = Mode::Code;
        return p + blockClose_.size();
    }
    if (!syntax_.plainBlocks && language_.stringsInComments && (*p == '"' || *p == '\''))
        return commentLiteral(p);
    if (!isSpace(*p))
        markComment();
    return p + 1;
}

bool LineCounter::ownLineDelimiter(const char* at, std::string_view delimiter)
{
    return !language_.ownLineBlocks || aloneOnLine(at, delimiter.size());
}

const char* LineCounter::commentLiteral(const char* p)
{
    // Strings are read inside comments, as the language's lexer does ("(* "*)" *)" is one
    // comment); so are character literals, so that '"' opens nothing.
    markComment();
    if (*p == '\'') {
        const std::size_t length = characterLiteral(p);
        return p + (length ? length : 1);
    }
    for (std::size_t i = 0; i < language_.strings.size(); ++i) {
        if (language_.strings[i].open == "\"") {
            openTableString(i, true);
            quote_.inComment = true;
            return p + 1;
        }
    }
    return p + 1;
}

const char* LineCounter::columnComment(const char* p)
{
    // A comment mark in its column; the bytes before it are a sequence area (COBOL's
    // columns 1 to 6), so what they held is no code.
    const std::uint64_t column = offsetOf(p) - lineStart_;
    if (column != language_.commentColumn || language_.columnComments.find(*p) == std::string::npos)
        return p;
    if (column > 0 && lineBefore(p).size() != column)
        return p; // the line started in an earlier read too long ago to tell
    hasCode_ = false;
    markComment();
    commentStart_ = offsetOf(p);
    mode_ = Mode::LineComment;
    return p + 1;
}

bool LineCounter::aloneOnLine(const char* at, std::size_t size)
{
    // Only white space before `at` on its line and after its `size` bytes.
    for (const char c : lineBefore(at))
        if (!isSpace(c))
            return false;
    for (const char* q = at + size; q < end_ && *q != '\n'; ++q)
        if (!isSpace(*q))
            return false;
    return true;
}

const char* LineCounter::datum(const char* p)
{
    // The datum after "#;": a list to its matching bracket, a string, or an atom to the next
    // delimiter, all comment; white space and line ends may come before it.
    while (p < limit_ && *p != '\n') {
        const char c = *p;
        const bool top = datumStarted_ && datumDepth_ == 0;
        if (isSpace(c)) {
            if (top) {
                mode_ = Mode::Code;
                return p;
            }
            ++p;
            continue;
        }
        if (top && isOneOf(c, "()[]\";")) {
            mode_ = Mode::Code; // the atom has ended
            return p;
        }
        markComment();
        if (c == ';') {
            // A comment inside the datum, to the line's end; then the datum goes on.
            commentStart_ = offsetOf(p);
            afterComment_ = Mode::Datum;
            mode_ = Mode::LineComment;
            return p + 1;
        }
        if (c == '"') {
            for (std::size_t i = 0; i < language_.strings.size(); ++i) {
                if (language_.strings[i].open == "\"") {
                    datumStarted_ = true;
                    openTableString(i, true);
                    quote_.inComment = quote_.inDatum = true;
                    return p + 1;
                }
            }
        }
        if (c == '(' || c == '[') {
            datumStarted_ = true;
            ++datumDepth_;
        } else if (c == ')' || c == ']') {
            if (datumDepth_ == 0 || --datumDepth_ == 0) {
                mode_ = Mode::Code;
                return p + 1;
            }
        } else if (c == '#' && p + 2 < end_ && p[1] == '\\' && p[2] != '\n') {
            datumStarted_ = true; // a character, "#\(" too
            p += 3;
            continue;
        } else if (!isOneOf(c, "'`,@")) {
            datumStarted_ = true; // quotes before a datum are part of it
        }
        ++p;
    }
    return p; // an atom ends at its line's end (leaveAtLineEnd)
}

} // namespace qm::counter
