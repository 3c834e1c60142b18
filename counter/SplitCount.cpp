// A large file counted in pieces on several threads: where the pieces start, each piece
// read on a guess, and the pieces joined in order, a piece read again where the guess was
// wrong.

#include "counter/SplitCount.h"

#include <algorithm>
#include <cstring>

namespace qm::counter {

SplitCount::SplitCount(const Syntax& syntax, std::uint64_t size, Layout layout)
    : syntax_(syntax), size_(size), layout_(layout),
      pieces_(static_cast<std::size_t>(std::max<std::uint64_t>(1, (size + layout.pieceSize - 1) / layout.pieceSize)))
{
}

std::uint64_t SplitCount::share(std::size_t index) const
{
    return index >= pieces_.size() ? size_ : std::min(size_, index * layout_.pieceSize);
}

std::optional<std::uint64_t> SplitCount::lineStartIn(std::uint64_t from, std::uint64_t to, std::uint64_t blankWithin,
                                                     const ReadAt& read, std::span<char> buffer) const
{
    // The first line start in [from, to), or the first one after a blank line ("\n\n" or
    // "\n\r\n") within `blankWithin` of `from`: a blank line is seldom inside a comment.
    std::optional<std::uint64_t> first;
    const std::uint64_t begin = from - std::min<std::uint64_t>(from, 3); // for the bytes before the line end
    std::uint64_t at = begin;
    char before[3] = {0, 0, 0}; // the three bytes before the chunk, the last one nearest
    // A little at a time: a line start is seldom far.
    std::uint64_t step = 4096;
    while (at < to) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>({buffer.size(), to - at, step}));
        step *= 2;
        const long long n = read(at, buffer.data(), want);
        if (n <= 0)
            break;
        const char* data = buffer.data();
        const auto byte = [&](std::uint64_t offset) {
            return offset >= at ? data[offset - at] : before[3 - (at - offset)];
        };
        for (std::uint64_t q = at; q < at + static_cast<std::uint64_t>(n);) {
            const void* nl = std::memchr(data + (q - at), '\n', static_cast<std::size_t>(at + n - q));
            if (!nl)
                break;
            const std::uint64_t lineEnd = at + static_cast<std::uint64_t>(static_cast<const char*>(nl) - data);
            const std::uint64_t start = lineEnd + 1;
            q = start;
            if (start < from || start >= to)
                continue;
            const bool blank = (lineEnd >= begin + 1 && byte(lineEnd - 1) == '\n') ||
                               (lineEnd >= begin + 2 && byte(lineEnd - 1) == '\r' && byte(lineEnd - 2) == '\n');
            if (blank && start - from < blankWithin)
                return start;
            if (!first)
                first = start;
            if (start - from >= blankWithin)
                return first;
        }
        const std::uint64_t got = static_cast<std::uint64_t>(n);
        for (int k = 0; k < 3; ++k)
            before[k] = got >= static_cast<std::uint64_t>(3 - k) ? data[got - (3 - k)]
                                                                 : before[k + static_cast<int>(got)];
        at += got;
        if (first && at - from >= blankWithin)
            return first;
    }
    return first;
}

std::optional<std::uint64_t> SplitCount::pieceStart(std::size_t index, const ReadAt& read, std::span<char> buffer) const
{
    if (index == 0)
        return 0;
    return lineStartIn(share(index), share(index + 1), layout_.blankSearch, read, buffer);
}

bool SplitCount::feedTo(LineCounter& counter, std::uint64_t stop, const ReadAt& read, std::span<char> buffer) const
{
    std::uint64_t at = counter.offset(); // where buffer[0] lies in the file
    std::size_t have = 0;
    for (;;) {
        const std::uint64_t next = at + have;
        const std::uint64_t want = std::min<std::uint64_t>(buffer.size() - have, size_ - std::min(size_, next));
        const long long n = want > 0 ? read(next, buffer.data() + have, static_cast<std::size_t>(want)) : 0;
        if (n < 0)
            return false;
        have += static_cast<std::size_t>(n);
        // A file that ended sooner than its size said ends here.
        const bool atEnd = at + have >= size_ || static_cast<std::uint64_t>(n) < want;
        const std::size_t taken = counter.feed(buffer.data(), have, atEnd,
                                               static_cast<std::size_t>(stop > at ? stop - at : 0));
        at += taken;
        if (atEnd || counter.offset() >= stop)
            return true;
        std::memmove(buffer.data(), buffer.data() + taken, have - taken);
        have -= taken;
    }
}

bool SplitCount::readPiece(Piece& piece, std::size_t index, const ReadAt& read, std::span<char> buffer) const
{
    const auto start = pieceStart(index, read, buffer);
    if (!start)
        return true; // no line starts in its share: the piece before reads it
    piece.start = *start;
    piece.end = size_;
    for (std::size_t next = index + 1; next < pieces_.size(); ++next) {
        if (const auto end = pieceStart(next, read, buffer)) {
            piece.end = *end;
            break;
        }
    }
    if (index == 0) {
        piece.counter = std::make_unique<LineCounter>(syntax_);
    } else {
        // From the first line start a little before the piece, with the bytes before it.
        const std::uint64_t from = piece.start - std::min(piece.start, layout_.warmUp);
        const std::uint64_t warm = lineStartIn(from, piece.start, 0, read, buffer).value_or(piece.start);
        char before[Syntax::lookahead];
        const std::uint64_t kept = std::min<std::uint64_t>(warm, sizeof before);
        const long long n = read(warm - kept, before, static_cast<std::size_t>(kept));
        if (n < 0)
            return false;
        piece.counter = std::make_unique<LineCounter>(syntax_, warm,
                                                      std::string_view(before, static_cast<std::size_t>(n)));
        if (!feedTo(*piece.counter, piece.start, read, buffer))
            return false;
        piece.counter->takeCounts();
        piece.guess = piece.counter->copy();
    }
    return feedTo(*piece.counter, piece.end, read, buffer);
}

bool SplitCount::count(std::size_t index, const ReadAt& read, std::span<char> buffer)
{
    Piece& piece = pieces_[index];
    const bool ok = failed_ || readPiece(piece, index, read, buffer);
    {
        std::lock_guard lock(mutex_);
        piece.done = true;
        if (!ok)
            failed_ = true;
        if (joining_ || next_ != index)
            return false; // the thread joining the pieces takes this one when it comes to it
        joining_ = true;
    }
    for (;;) {
        join(pieces_[next_], read, buffer);
        std::lock_guard lock(mutex_);
        if (++next_ == pieces_.size()) {
            joining_ = false;
            if (current_) {
                total_ += current_->finish();
                bytes_ = current_->offset();
                current_.reset();
            }
            return true;
        }
        if (!pieces_[next_].done) {
            joining_ = false;
            return false;
        }
    }
}

void SplitCount::join(Piece& piece, const ReadAt& read, std::span<char> buffer)
{
    std::unique_ptr<LineCounter> counter = std::move(piece.counter);
    const std::unique_ptr<LineCounter> guess = std::move(piece.guess);
    if (!counter || failed_)
        return; // nothing to join: a piece without a line start, or a count that failed
    if (!current_) {
        current_ = std::move(counter); // the first piece, read from the file's start
        return;
    }
    if (current_->offset() == piece.start && current_->sameState(*guess)) {
        total_ += current_->takeCounts();
        current_ = std::move(counter);
        return;
    }
    ++rereads_;
    if (current_->offset() < piece.end && !feedTo(*current_, piece.end, read, buffer))
        failed_ = true;
}

} // namespace qm::counter
