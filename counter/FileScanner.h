#pragma once

#include "counter/Classifier.h"
#include "counter/ContentDigest.h"
#include "counter/Options.h"
#include "counter/SplitCount.h"
#include "counter/TextStore.h"
#include "counter/lex/LineCounter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm::counter {

// What the counter learned about one file, in as few bytes as it takes: a walk keeps one
// for each file it counts. The file's contents are not kept. Its texts lie one after the
// other in the text store of the scanner that counted the file: the location, which ends
// with the file's name, then the target of the link it was reached through, then the
// extension where the name does not end with it (".C" read as "c"); the candidate
// languages lie in the tables of its classifier. A record lasts as long as those.
struct FileRecord {
    std::string_view location;
    const std::vector<int>* candidates = nullptr;
    std::uint64_t bytes = 0;
    Counts counts;
    std::uint64_t device = 0; // with the inode, the file itself, whatever the name it was reached by
    std::uint64_t inode = 0;
    // A quick hash of the bytes read (all of a text file, the first of a binary one), only
    // with Options::skipDuplicates: files that agree in it and in size are read again.
    std::uint64_t contentHash = 0;
    std::uint32_t symlocationLength = 0;
    std::uint16_t nameLength = 0;
    std::int16_t language = -1;
    std::uint8_t extensionLength = 0;
    bool extensionApart = false; // the extension follows the link's target
    bool binary = false;
    bool minified = false;
    bool generated = false;
    bool viaLink = false;    // reached through a symbolic link
    bool hardLinked = false; // the file has other names too

    std::string_view fileName() const { return location.substr(location.size() - nameLength); }
    std::string_view symlocation() const { return {location.data() + location.size(), symlocationLength}; }
    std::string_view extension() const
    {
        if (extensionApart)
            return {location.data() + location.size() + symlocationLength, extensionLength};
        return location.substr(location.size() - extensionLength);
    }
    std::span<const int> possibleLanguages() const
    {
        return candidates ? std::span<const int>(*candidates) : std::span<const int>();
    }
};

// A file counted in pieces on several threads: its descriptor (closed with it), its record
// but for the figures, and the count of its pieces.
struct SplitFile {
    SplitFile(int descriptor, const FileRecord& fileRecord, const Syntax& syntax, std::uint64_t size,
              SplitCount::Layout layout)
        : fd(descriptor), record(fileRecord), count(syntax, size, layout)
    {
    }
    ~SplitFile();
    SplitFile(const SplitFile&) = delete;
    SplitFile& operator=(const SplitFile&) = delete;

    const int fd;
    const FileRecord record;
    SplitCount count;
    std::atomic<int> error{0}; // the errno of a read that failed
};

// Reads files one at a time through a fixed buffer and counts them. One per thread.
class FileScanner {
public:
    // Files are read `bufferSize` bytes at a time (at least Syntax::lookahead + 1); tests
    // choose small buffers so that reads end at every byte.
    FileScanner(const Classifier& classifier, const std::vector<Syntax>& syntaxes, const Options& options,
                std::size_t bufferSize = defaultBufferSize);

    static constexpr std::size_t defaultBufferSize = 256 * 1024;

    // Counts the file `name` of the folder open as `folder` (AT_FDCWD: `name` is a path),
    // shown as `location`. For a symbolic link (`link`) without a `symlocation` the link's
    // resolved target is shown. Nothing when the file is not one of the counter's languages,
    // has an excluded extension, or cannot be read (then `warning` says why).
    std::optional<FileRecord> scan(int folder, const char* name, std::string_view location, std::string_view fileName,
                                   std::string_view symlocation, bool link, std::string& warning);

    // How the walk lends a scanner its other threads, where it has them: `pieces` hands out
    // the pieces of a file of at least two pieces of `layout` (SplitFile::count.pieces() of
    // them) to count on any thread with countPiece; `rest`, called before a long read, hands
    // out the files the current job has left, so that they need not wait for it.
    struct Sharing {
        std::function<void(const std::shared_ptr<SplitFile>&)> pieces;
        std::function<void()> rest;
        SplitCount::Layout layout;
    };
    Sharing sharing;

    // Counts piece `piece` of a file that scan() handed out. The record, for the call that
    // completes the file; a read that failed leaves it out, and `warning` says why.
    std::optional<FileRecord> countPiece(SplitFile& file, std::size_t piece, std::string& warning);

    static constexpr std::uint64_t longRead = std::uint64_t{1} << 20; // where a job's other files go on

    // Where the texts of the records made so far lie.
    TextStore& texts() { return texts_; }

    // The bytes read from files so far.
    std::uint64_t bytesRead() const { return bytesRead_; }

    // Whether a file name has one of the excluded extensions.
    static bool excluded(const Options& options, std::string_view fileName);

    // Whether a comment in the header of a file carries a "generated" marker.
    static bool hasGeneratedMarker(const Language& language, std::string_view head);

    // The text of the comments (and documentation strings) of a file's header: its first
    // `lines` lines, up to the second line that holds code.
    static std::string leadingComments(const Language& language, std::string_view head, int lines);

    static constexpr std::size_t binaryProbe = 8000;       // bytes looked at for a NUL
    static constexpr std::size_t minifiedLineLength = 255; // average bytes per line

private:
    void finishRecord(FileRecord& record) const;

    const Classifier& classifier_;
    const std::vector<Syntax>& syntaxes_;
    const Options& options_;
    std::vector<char> buffer_;
    TextStore texts_;
    std::uint64_t bytesRead_ = 0;
};

// The digest of what the regular file at `path` (of any length) holds of its first `size`
// bytes: each stretch of data after its offset, its holes not read. For the files whose size
// and quick hash agree with another's: nothing when the file cannot be read.
std::optional<Digest> dataDigest(std::string_view path, std::uint64_t size);

} // namespace qm::counter
