#include "counter/FileData.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace qm::counter {

namespace {

constexpr int readFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// The folder to open the last stretch of a path of any length in (from `from` on): AT_FDCWD
// when the path is short, else a folder the caller closes; -1 when a folder on the way
// cannot be opened.
int folderOfLastStretch(const std::string& path, std::size_t& from)
{
    int folder = AT_FDCWD;
    from = 0;
    while (path.size() - from >= PATH_MAX) {
        const std::size_t cut = path.rfind('/', from + PATH_MAX - 1);
        int next = -1; // a name longer than the limit cannot be
        if (cut != std::string::npos && cut > from)
            next = ::openat(folder, path.substr(from, cut - from).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder != AT_FDCWD)
            ::close(folder);
        if (next < 0)
            return -1;
        folder = next;
        from = cut + 1;
    }
    return folder;
}

// Where the file's data goes on from `at` (SEEK_DATA, `size` when only a hole is left) and
// where it stops again (SEEK_HOLE). Without either (a file system that does not tell), all
// is data.
void nextData(int fd, std::uint64_t at, std::uint64_t size, std::uint64_t& data, std::uint64_t& end)
{
    data = at;
    end = size;
    const off_t found = ::lseek(fd, static_cast<off_t>(at), SEEK_DATA);
    if (found < 0) {
        if (errno == ENXIO)
            data = size; // a hole up to the end
        return;
    }
    data = std::min(static_cast<std::uint64_t>(found), size);
    const off_t hole = ::lseek(fd, found, SEEK_HOLE);
    if (hole > found)
        end = std::min(static_cast<std::uint64_t>(hole), size); // else the file changed meanwhile: all is read
}

} // namespace

RegularFile::RegularFile(int folder, const char* name, bool follow)
{
    open(folder, name, follow);
}

RegularFile::RegularFile(const std::string& path, bool follow)
{
    std::size_t from = 0;
    const int folder = folderOfLastStretch(path, from);
    if (folder == -1)
        return;
    open(folder, path.c_str() + from, follow);
    if (folder != AT_FDCWD) {
        const int error = errno;
        ::close(folder);
        errno = error;
    }
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void RegularFile::open(int folder, const char* name, bool follow)
{
    const int look = ::openat(folder, name, O_PATH | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (look < 0)
        return;
    const bool looked = ::fstat(look, &info_) == 0;
    if (looked && S_ISREG(info_.st_mode)) {
        char self[32];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", look);
        fd_ = ::open(self, readFlags);
        if (fd_ < 0 && errno == ENOENT) {
            // No /proc: by the name again, held to the file looked at.
            fd_ = ::openat(folder, name, readFlags | (follow ? 0 : O_NOFOLLOW));
            struct stat again {};
            if (fd_ >= 0 && (::fstat(fd_, &again) != 0 || !S_ISREG(again.st_mode) || again.st_dev != info_.st_dev ||
                             again.st_ino != info_.st_ino)) {
                ::close(fd_);
                fd_ = -1;
                notRegular_ = true;
            }
        }
    } else {
        notRegular_ = looked;
    }
    const int error = errno;
    ::close(look);
    errno = error;
}

bool readSmallFile(int folder, const std::string& path, std::string& text, std::size_t limit)
{
    const RegularFile file(folder, path.c_str(), true);
    const bool ok = file.fd() >= 0 && static_cast<std::size_t>(file.info().st_size) <= limit;
    text.assign(ok ? static_cast<std::size_t>(file.info().st_size) : 0, '\0');
    std::size_t have = 0;
    while (ok && have < text.size()) {
        const ssize_t n = ::read(file.fd(), text.data() + have, text.size() - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        have += static_cast<std::size_t>(n);
    }
    text.resize(have);
    return ok;
}

bool hasHole(int fd, const struct stat& info)
{
    const auto size = static_cast<std::uint64_t>(info.st_size);
    const auto stored = static_cast<std::uint64_t>(info.st_blocks) * 512;
    if (info.st_size <= 0 || stored >= size)
        return false;
    // A file system that cannot tell where its holes are (FUSE, NFS before 4.2) says there is
    // none: a file that stores a sliver of its size has them all the same. Far beyond, not
    // merely beyond: compression stores text in a half or a tenth of its size, never a
    // sixty-fourth.
    if (size - stored >= farBeyondStored && size / 64 > stored)
        return true;
    const off_t hole = ::lseek(fd, 0, SEEK_HOLE);
    const bool found = hole >= 0 && hole < info.st_size;
    ::lseek(fd, 0, SEEK_SET); // the reads that follow start at the beginning
    return found;
}

bool readData(int fd, std::uint64_t size, std::span<char> buffer,
              const std::function<void(std::uint64_t offset, std::string_view piece)>& data,
              const std::function<void(std::uint64_t offset, std::uint64_t length)>& hole)
{
    struct stat info {};
    const bool sparse = ::fstat(fd, &info) == 0 && hasHole(fd, info);
    std::uint64_t at = 0;
    while (at < size) {
        std::uint64_t from = at;
        std::uint64_t end = size;
        if (sparse)
            nextData(fd, at, size, from, end);
        if (from > at) {
            hole(at, from - at);
            at = from;
            continue;
        }
        while (at < end) {
            const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), end - at));
            const ssize_t n = ::pread(fd, buffer.data(), want, static_cast<off_t>(at));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            if (n == 0)
                return true; // the file ended sooner
            data(at, std::string_view(buffer.data(), static_cast<std::size_t>(n)));
            at += static_cast<std::uint64_t>(n);
        }
    }
    return true;
}

} // namespace qm::counter
