#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <sys/stat.h>

namespace qm::counter {

// A regular file open for reading, and nothing else. Whatever stands at the name is first
// only looked at (O_PATH, which opens no device and no pipe: no driver hears of it, no writer
// waiting at a pipe is let through), and opened for reading only when that look finds a
// regular file, through the look's own descriptor: a name swapped meanwhile (for a link to a
// device, by another user of a shared folder) opens nothing else. Without `follow` a link is
// no file (an entry listed as a file is opened as it stands); with it, a link is resolved
// once, by that look, and its target judged the same way.
class RegularFile {
public:
    RegularFile(int folder, const char* name, bool follow);
    // A path of any length: one longer than the system's limit is reached a stretch of whole
    // folders at a time, each relative to the last.
    RegularFile(const std::string& path, bool follow);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Open for reading, or -1: errno says why, unless notRegular().
    int fd() const { return fd_; }
    // The descriptor, now the caller's to close.
    int release() { return std::exchange(fd_, -1); }
    // What stands at the name (once looked at).
    const struct stat& info() const { return info_; }
    // Something other than a regular file stands there: nothing was opened for reading.
    bool notRegular() const { return notRegular_; }

private:
    void open(int folder, const char* name, bool follow);

    int fd_ = -1;
    struct stat info_ {};
    bool notRegular_ = false;
};

// The whole text of the small regular file at `path` (from the folder `folder`, links
// followed), or false: nothing regular there, or more than `limit` bytes.
bool readSmallFile(int folder, const std::string& path, std::string& text, std::size_t limit);

// Whether the file open as `fd` (described by `info`) has a hole before its end: a stretch
// the file system does not store, which reads as NUL bytes. Only a file that takes fewer
// blocks than its size can have one, so most files cost no more than their fstat. One whose
// size is far beyond what it stores (at least 64 times, and by farBeyondStored bytes) has
// holes whatever SEEK_HOLE says, which on some file systems never finds one.
bool hasHole(int fd, const struct stat& info);
inline constexpr std::uint64_t farBeyondStored = std::uint64_t{1} << 20;

// Reads the first `size` bytes of the file open as `fd`, through `buffer`, without reading
// its holes: `data` gets each piece the file holds, with its offset; `hole` each stretch it
// does not store, which is passed over. So reading a file costs what its disk holds, however
// large its size says it is. A file that ends sooner ends the reading. False on an error
// (errno says which).
bool readData(int fd, std::uint64_t size, std::span<char> buffer,
              const std::function<void(std::uint64_t offset, std::string_view piece)>& data,
              const std::function<void(std::uint64_t offset, std::uint64_t length)>& hole);

} // namespace qm::counter
