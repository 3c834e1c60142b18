#pragma once

#include "counter/lex/LineCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace qm::counter {

// Reads `size` bytes of a file from `offset` into `into`: how many it read (fewer only at the
// file's end), or -1 on an error.
using ReadAt = std::function<long long(std::uint64_t offset, char* into, std::size_t size)>;

// A large file counted in pieces on several threads, with the figures it gets read whole.
//
// Each piece starts at a line start near where an even share of the file would start,
// preferably after a blank line, and is read on a guess: its counter starts a little
// before it in plain code, so that what the last lines carry (whether a "/" may open a
// regex...) is set by the time it reaches the piece. When the counter that read the file
// up to a piece stands in the same state there as the guess (LineCounter::sameState), the
// piece's figures hold as they are; otherwise (the piece starts inside a block comment or
// a string) the piece is read again from the true state. The pieces are joined in order as
// they are done, by the thread that finishes the one the join waits for, so a piece read
// again is read while the others are still being read.
class SplitCount {
public:
    struct Layout {
        std::uint64_t pieceSize = std::uint64_t{4} << 20;
        std::uint64_t blankSearch = 64 << 10; // how far after a share's start a blank line is looked for
        std::uint64_t warmUp = 16 << 10;      // how far before its start a piece's counter starts
    };

    SplitCount(const Syntax& syntax, std::uint64_t size, Layout layout);

    std::size_t pieces() const { return pieces_.size(); }

    // Counts piece `index` (each once, on any thread, in any order), reading the file with
    // `read` through `buffer` (more than Syntax::lookahead bytes). True for the call that
    // completes the count: the figures are then ready.
    bool count(std::size_t index, const ReadAt& read, std::span<char> buffer);

    // Once the count is complete: the figures, whether a read failed, the bytes read, and how
    // many pieces had to be read again.
    Counts counts() const { return total_; }
    bool failed() const { return failed_; }
    std::uint64_t bytes() const { return bytes_; }
    std::size_t rereads() const { return rereads_; }

private:
    struct Piece {
        std::uint64_t start = 0, end = 0;     // [start, end): none when no line starts in its share
        std::unique_ptr<LineCounter> guess;   // the state guessed at start
        std::unique_ptr<LineCounter> counter; // read from the guess to end
        bool done = false;
    };

    std::uint64_t share(std::size_t index) const;
    std::optional<std::uint64_t> pieceStart(std::size_t index, const ReadAt& read, std::span<char> buffer) const;
    std::optional<std::uint64_t> lineStartIn(std::uint64_t from, std::uint64_t to, std::uint64_t blankWithin,
                                             const ReadAt& read, std::span<char> buffer) const;
    bool feedTo(LineCounter& counter, std::uint64_t stop, const ReadAt& read, std::span<char> buffer) const;
    bool readPiece(Piece& piece, std::size_t index, const ReadAt& read, std::span<char> buffer) const;
    void join(Piece& piece, const ReadAt& read, std::span<char> buffer);

    const Syntax& syntax_;
    const std::uint64_t size_;
    const Layout layout_;
    std::vector<Piece> pieces_;

    std::mutex mutex_;
    std::size_t next_ = 0;                 // the first piece not joined yet
    bool joining_ = false;                 // a thread joins pieces
    std::unique_ptr<LineCounter> current_; // the true state, at the end of the pieces joined
    Counts total_;
    std::atomic<bool> failed_{false};
    std::uint64_t bytes_ = 0;
    std::size_t rereads_ = 0;
};

} // namespace qm::counter
