// The file scanner's read loop: whatever its buffer's size, a file gets the figures its
// whole text gets; what it opens is only ever the regular file a name was listed as.

#include "CountCases.h"
#include "Fixture.h"

#include "counter/Classifier.h"
#include "counter/FileData.h"
#include "counter/FileScanner.h"
#include "counter/lang/Language.h"
#include "counter/walk/Listing.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include <sys/inotify.h>

using namespace qm::counter;
using namespace qm::counter::test;

namespace {

std::vector<Syntax> everySyntax()
{
    std::vector<Syntax> syntaxes;
    for (const auto& l : languages())
        syntaxes.emplace_back(l);
    return syntaxes;
}

} // namespace

TEST(FileScanner, GivesTheSameFiguresWhereverItsReadsEnd)
{
    const Classifier classifier;
    const std::vector<Syntax> syntaxes = everySyntax();
    const Options options;
    TempTree tree;
    for (const auto& c : hostileCases) {
        SCOPED_TRACE(c.why);
        const Language& language = languages()[static_cast<std::size_t>(languageIndex(c.language))];
        const std::string name = "sample." + language.extensions.front();
        tree.write(name, c.text);
        for (std::size_t size = Syntax::lookahead + 1; size <= c.text.size() + 1; ++size) {
            FileScanner scanner(classifier, syntaxes, options, size);
            std::string warning;
            const auto record = scanner.scan(AT_FDCWD, tree.path(name).c_str(), name, name, {}, false, warning);
            ASSERT_TRUE(record) << warning;
            const Counts& got = record->counts;
            if ((std::vector<std::uint64_t>{got.lines, got.code, got.comment, got.blank, got.complexity}) !=
                (std::vector<std::uint64_t>{c.expected.lines, c.expected.code, c.expected.comment, c.expected.blank,
                                            c.expected.complexity})) {
                ADD_FAILURE() << c.language << " through a buffer of " << size << " bytes: " << got.lines << " lines, "
                              << got.code << " code, " << got.comment << " comment, " << got.blank << " blank";
                break;
            }
        }
    }
}

namespace {

// Makes `rel` hold `text` and then nothing up to `size` bytes: a hole, which the file system
// does not store and which reads as NUL bytes.
void writeSparse(const TempTree& tree, const std::string& rel, const std::string& text, std::uint64_t size)
{
    tree.write(rel, text);
    ASSERT_EQ(::truncate(tree.path(rel).c_str(), static_cast<off_t>(size)), 0);
}

} // namespace

TEST(FileScanner, ReadsABinaryFileNoFurtherThanItsFirstBytes)
{
    const Classifier classifier;
    const std::vector<Syntax> syntaxes = everySyntax();
    TempTree tree;
    const std::uint64_t buffer = FileScanner::defaultBufferSize;
    const std::string code(10000, '\n'); // past the bytes looked at for a NUL
    std::string binary(std::size_t{1} << 20, 'x');
    binary[100] = '\0';
    tree.write("binary.c", binary);
    writeSparse(tree, "hole-at-start.c", "", std::uint64_t{64} << 30);
    writeSparse(tree, "code-then-hole.c", code, std::uint64_t{64} << 30);
    tree.write("text.c", code + code + code); // read whole, as any text
    struct Case {
        const char* name;
        std::uint64_t size;
        bool binary;
        std::uint64_t read; // at most
    };
    for (const bool duplicates : {false, true}) {
        Options options;
        options.skipDuplicates = duplicates;
        for (const Case& c :
             {Case{"binary.c", std::uint64_t{1} << 20, true, buffer},
              Case{"hole-at-start.c", std::uint64_t{64} << 30, true, buffer},
              Case{"code-then-hole.c", std::uint64_t{64} << 30, true, buffer}, Case{"text.c", 30000, false, 30000}}) {
            FileScanner scanner(classifier, syntaxes, options);
            std::string warning;
            const auto record = scanner.scan(AT_FDCWD, tree.path(c.name).c_str(), c.name, c.name, {}, false, warning);
            ASSERT_TRUE(record) << c.name << ": " << warning;
            EXPECT_EQ(record->bytes, c.size) << c.name;
            EXPECT_EQ(record->binary, c.binary) << c.name;
            EXPECT_EQ(record->counts.lines, c.binary ? 0u : 30000u) << c.name;
            EXPECT_LE(scanner.bytesRead(), c.read) << c.name << (duplicates ? " with --no-duplicates" : "");
        }
    }
}

namespace {

// Whether the file at `path` is opened while `act` runs: inotify hears of every open, but
// not of a look at a name by O_PATH.
bool openedDuring(const std::string& path, const std::function<void()>& act)
{
    const int events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(events, 0);
    EXPECT_GE(::inotify_add_watch(events, path.c_str(), IN_OPEN), 0) << path;
    act();
    alignas(inotify_event) char buffer[4096];
    const bool opened = ::read(events, buffer, sizeof buffer) > 0;
    ::close(events);
    return opened;
}

} // namespace

// Between the listing of a folder and the reading of its files, anyone who may write in it
// (a shared folder such as /tmp) can swap a file for something else: a link to a pipe or a
// device, a pipe itself. What is read is only ever the regular file the name was listed as:
// nothing else is opened, not even for a moment.
TEST(FileScanner, OpensNothingButARegularFileWhatANameIsSwappedFor)
{
    const Classifier classifier;
    const std::vector<Syntax> syntaxes = everySyntax();
    const Options options;
    TempTree tree;
    for (const char* name : {"file.c", "pipe.c", "elsewhere.c", "target.c"})
        tree.write(name, "int a;\n");
    tree.write("../outside-" + tree.root().substr(tree.root().rfind('/') + 1) + ".c", "int secret;\n// x\n");
    tree.link("target.c", "link.c");
    tree.link("target.c", "relinked.c");
    ASSERT_EQ(::mkfifo(tree.path("fifo").c_str(), 0644), 0);

    const int folder = ::open(tree.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    std::map<std::string, bool> listed; // and whether each is a link
    Listing listing;
    listFolder(folder, nullptr, false, {}, listing, [&](const char* name, bool link) { listed[name] = link; });
    ASSERT_EQ(listed, (std::map<std::string, bool>{{"elsewhere.c", false},
                                                   {"file.c", false},
                                                   {"link.c", true},
                                                   {"pipe.c", false},
                                                   {"relinked.c", true},
                                                   {"target.c", false}}));

    // Swapped once listed: a file for a link to the pipe, another for a pipe, another for a
    // link to a file outside the folder; a link to lead to the pipe.
    const auto swap = [&](const std::string& name, const std::function<void()>& make) {
        ASSERT_EQ(::unlink(tree.path(name).c_str()), 0);
        make();
    };
    swap("file.c", [&] { tree.link("fifo", "file.c"); });
    swap("pipe.c", [&] { ASSERT_EQ(::mkfifo(tree.path("pipe.c").c_str(), 0644), 0); });
    swap("elsewhere.c",
         [&] { tree.link("../outside-" + tree.root().substr(tree.root().rfind('/') + 1) + ".c", "elsewhere.c"); });
    swap("relinked.c", [&] { tree.link("fifo", "relinked.c"); });
    // And a file named as a link to /dev/zero: a device is not opened either.
    tree.link("/dev/zero", "device.c");

    FileScanner scanner(classifier, syntaxes, options);
    struct Case {
        std::string name;
        bool link;
        std::string pipe; // watched for opens
    };
    for (const Case& c :
         {Case{"file.c", false, "fifo"}, Case{"pipe.c", false, "pipe.c"}, Case{"relinked.c", true, "fifo"},
          Case{"elsewhere.c", false, ""}, Case{"device.c", false, ""}}) {
        std::optional<FileRecord> record;
        std::string warning;
        const auto read = [&] { record = scanner.scan(folder, c.name.c_str(), c.name, c.name, {}, c.link, warning); };
        if (c.pipe.empty())
            read();
        else
            EXPECT_FALSE(openedDuring(tree.path(c.pipe), read)) << c.name;
        EXPECT_FALSE(record) << c.name;
        EXPECT_EQ(warning, c.name + ": not a regular file");
    }
    // What is still what it was listed as is read as before; a link leads to its file.
    for (const auto& [name, link] : {std::pair<std::string, bool>{"target.c", false}, {"link.c", true}}) {
        std::string warning;
        const auto record = scanner.scan(folder, name.c_str(), name, name, {}, link, warning);
        ASSERT_TRUE(record) << name << ": " << warning;
        EXPECT_EQ(record->counts.code, 1u) << name;
    }
    ::close(folder);
    std::filesystem::remove(tree.path("../outside-" + tree.root().substr(tree.root().rfind('/') + 1) + ".c"));
}

// A file system that cannot tell where a file's holes are (a FUSE one, NFS before 4.2) says
// SEEK_HOLE finds none before the end, yet its file stores a sliver of its size: the file
// has holes, and is not read to its end to find them.
TEST(FileScanner, TakesAFileStoringASliverOfItsSizeAsHoled)
{
    TempTree tree;
    const std::uint64_t size = std::uint64_t{4} << 20;
    tree.write("whole.c", std::string(size, '\n')); // no hole: SEEK_HOLE finds the end
    const int fd = ::open(tree.path("whole.c").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct stat info {};
    ASSERT_EQ(::fstat(fd, &info), 0);
    ASSERT_EQ(static_cast<std::uint64_t>(info.st_size), size);
    EXPECT_FALSE(hasHole(fd, info)); // as it stands, whole

    struct Case {
        const char* what;
        std::uint64_t stored;
        bool holed;
    };
    for (const Case& c :
         {Case{"a sliver (4 KiB of 4 MiB)", 4096, true}, Case{"nothing at all", 0, true},
          Case{"just under a sixty-fourth", size / 64 - 512, true}, Case{"a sixty-fourth", size / 64, false},
          Case{"a tenth, as compression stores text", size / 10, false}, Case{"all of it", size, false}}) {
        struct stat said = info;
        said.st_blocks = static_cast<blkcnt_t>(c.stored / 512);
        EXPECT_EQ(hasHole(fd, said), c.holed) << c.what;
        EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 0) << c.what;
    }
    // Less than a mebibyte short of its size, a small file is judged by SEEK_HOLE alone.
    tree.write("small.c", std::string(std::size_t{512} << 10, '\n'));
    const int small = ::open(tree.path("small.c").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(small, 0);
    struct stat smallInfo {};
    ASSERT_EQ(::fstat(small, &smallInfo), 0);
    smallInfo.st_blocks = 0;
    EXPECT_FALSE(hasHole(small, smallInfo));
    ::close(small);
    ::close(fd);
}
