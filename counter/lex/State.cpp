// What the counter carries from one line to the next, for counting a file in pieces: a
// counter started on a guess at a line start, two counters' states compared there, and a
// counter copied to go on apart from the original.
//
// A piece of a file is read from a guess (plain code) before the pieces ahead of it are;
// where the counter that read up to it stands in the same state, the guess was right and
// the piece's figures hold. So the comparison must take in all that decides how the next
// lines read, and may leave out only what nothing reads again in the state compared (a
// string's delimiters outside a string, the offset of a comment already closed): leaving
// out too little costs a piece read twice, too much a wrong count.

#include "counter/lex/LineCounter.h"

#include <algorithm>
#include <cstring>

namespace qm::counter {

namespace {

bool sameSet(const ByteSet* a, const ByteSet* b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    for (unsigned c = 0; c < 256; ++c)
        if (a->contains(static_cast<unsigned char>(c)) != b->contains(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool sameDoc(const HereDoc& a, const HereDoc& b)
{
    return a.word == b.word && a.indent == b.indent && a.comment == b.comment && a.wordOnly == b.wordOnly;
}

// Whether a view lies in `text`'s own bytes.
bool within(std::string_view view, const std::string& text)
{
    return !view.empty() && view.data() >= text.data() && view.data() + view.size() <= text.data() + text.size();
}

} // namespace

LineCounter::LineCounter(const Syntax& syntax, std::uint64_t offset, std::string_view before) : LineCounter(syntax)
{
    // Plain code is the best guess inside a file, PHP's too: its text around the code comes
    // mostly before its first "<?php".
    mode_ = Mode::Code;
    offset_ = lineStart_ = offset;
    before = before.substr(before.size() - std::min(before.size(), history_.size()));
    std::memcpy(history_.data(), before.data(), before.size());
    historyLength_ = before.size();
}

// Every member that the lexer reads must be weighed here: a member added to the class
// changes its size, and this check asks for it to be added to sameState (or said to be
// out of it) and to copy().
static_assert(sizeof(void*) != 8 || sizeof(LineCounter) == 1048,
              "a member of LineCounter is not yet weighed in sameState and copy");

bool LineCounter::sameState(const LineCounter& o) const
{
    if (&syntax_ != &o.syntax_ || mode_ != o.mode_ || offset_ != o.offset_ || lineStart_ != o.lineStart_ ||
        hasCode_ != o.hasCode_ || hasComment_ != o.hasComment_ || lineHasText_ != o.lineHasText_)
        return false;
    if (hasCode_ && codeStart_ != o.codeStart_)
        return false;
    // What may stand open at any line start.
    if (brackets_ != o.brackets_ || continued_ != o.continued_ || continuesNext_ != o.continuesNext_ ||
        regexAtLineStart_ != o.regexAtLineStart_ || statementAtLineStart_ != o.statementAtLineStart_ ||
        inData_ != o.inData_ || hereDocEnded_ != o.hereDocEnded_ || afterComment_ != o.afterComment_ ||
        closeBlockAtLineEnd_ != o.closeBlockAtLineEnd_ || inIndent_ != o.inIndent_ || gapComment_ != o.gapComment_ ||
        lineIndent_ != o.lineIndent_ || indentEnded_ != o.indentEnded_ || lineInScalar_ != o.lineInScalar_ ||
        holes_ != o.holes_ || pendingDocs_.size() != o.pendingDocs_.size())
        return false;
    for (std::size_t i = 0; i < pendingDocs_.size(); ++i)
        if (!sameDoc(pendingDocs_[i], o.pendingDocs_[i]))
            return false;
    if (historyLength_ != o.historyLength_ || std::memcmp(history_.data(), o.history_.data(), historyLength_) != 0)
        return false;
    // What only its own mode reads.
    switch (mode_) {
    case Mode::LineComment:
        // A comment inside a datum comment goes back to the datum.
        return commentStart_ == o.commentStart_ && (afterComment_ != Mode::Datum || sameDatum(o));
    case Mode::Block:
        return sameBlock(o);
    case Mode::String:
    case Mode::QuoteGap:
        if (!(sameSet(quote_.stops, o.quote_.stops) && quote_.close == o.quote_.close &&
              quote_.opener == o.quote_.opener && quote_.depth == o.quote_.depth &&
              quote_.escapes == o.quote_.escapes && quote_.escape == o.quote_.escape &&
              quote_.multiline == o.quote_.multiline && quote_.docstring == o.quote_.docstring &&
              quote_.doubled == o.quote_.doubled && quote_.regex == o.quote_.regex &&
              quote_.templated == o.quote_.templated && quote_.parts == o.quote_.parts &&
              quote_.bracketed == o.quote_.bracketed && quote_.flags == o.quote_.flags &&
              quote_.skipsSpace == o.quote_.skipsSpace && inClass_ == o.inClass_ &&
              quote_.inComment == o.quote_.inComment && quote_.inDatum == o.quote_.inDatum))
            return false;
        // A string inside a comment closes back into it: the comment it closes into counts too.
        if (quote_.inDatum)
            return sameDatum(o);
        if (quote_.inComment)
            return sameBlock(o);
        return true;
    case Mode::Datum:
        return sameDatum(o);
    case Mode::HereDoc:
        return sameDoc(hereDoc_, o.hereDoc_);
    case Mode::Indented:
        return scalarIndent_ == o.scalarIndent_ && scalarIndentKnown_ == o.scalarIndentKnown_;
    case Mode::Tag:
        return tagQuote_ == o.tagQuote_ && afterEquals_ == o.afterEquals_ && rawTextElement_ == o.rawTextElement_;
    case Mode::RawText:
        return rawTextElement_ == o.rawTextElement_;
    case Mode::Code:
    case Mode::LineBlock:
    case Mode::Data:
    case Mode::Output:
        break;
    }
    return true;
}

bool LineCounter::sameBlock(const LineCounter& o) const
{
    return blockOpen_ == o.blockOpen_ && blockClose_ == o.blockClose_ && sameSet(blockStops_, o.blockStops_) &&
           blockEnds_ == o.blockEnds_ && blockNests_ == o.blockNests_ && depth_ == o.depth_;
}

bool LineCounter::sameDatum(const LineCounter& o) const
{
    // At a line start the datum has not started yet, or a list of it is still open.
    return datumDepth_ == o.datumDepth_ && datumStarted_ == o.datumStarted_;
}

std::unique_ptr<LineCounter> LineCounter::copy() const
{
    std::unique_ptr<LineCounter> c(new LineCounter(*this));
    // The delimiters that an opening one chose ("R\"x(", "{id|", a word's raw string) lie in
    // the counter itself; all else it carries is values or the language's own tables.
    if (quote_.stops == &ownedStops_)
        c->quote_.stops = &c->ownedStops_;
    if (blockStops_ == &ownedStops_)
        c->blockStops_ = &c->ownedStops_;
    if (within(quote_.close, ownedClose_))
        c->quote_.close = std::string_view(c->ownedClose_)
                              .substr(static_cast<std::size_t>(quote_.close.data() - ownedClose_.data()),
                                      quote_.close.size());
    if (within(blockClose_, ownedClose_))
        c->blockClose_ = std::string_view(c->ownedClose_)
                             .substr(static_cast<std::size_t>(blockClose_.data() - ownedClose_.data()),
                                     blockClose_.size());
    return c;
}

} // namespace qm::counter
