// The file scanner's read loop: whatever its buffer's size, a file gets the figures its
// whole text gets; what it opens is only ever the regular file a name was listed as; a large
// file handed out in pieces is read from that file, a holed one or a notebook never split.
//
// Sections:
//   reads ending anywhere    the figures whatever the buffer's size
//   binary files and holes   read no further than their first bytes (writeSparse); a file
//                            storing a sliver of its size
//   what is opened           names swapped for pipes, devices, links (openedDuring)
//   records                  a record's texts kept together in few bytes
//   large files              handed out in pieces from the file opened (SharingScanner);
//                            holed files and notebooks never split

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
#include <memory>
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

TEST(FileScanner, KeepsARecordsTextsTogetherInFewBytes)
{
    // The location ends with the name; the link's target and an extension the name does not
    // end with (".C" read as "c") follow it; each is read back whole.
    TempTree tree;
    tree.write("src/Upper.C", "int x;\n");
    tree.write("src/plain.c", "int y;\n");
    const Classifier classifier;
    const std::vector<Syntax> syntaxes = everySyntax();
    const Options options;
    FileScanner scanner(classifier, syntaxes, options);
    std::string warning;
    const std::string upper = tree.path("src/Upper.C");
    const auto a = scanner.scan(AT_FDCWD, upper.c_str(), "./src/Upper.C", "Upper.C", "/target/of/a/link", false,
                                warning);
    ASSERT_TRUE(a) << warning;
    EXPECT_EQ(a->location, "./src/Upper.C");
    EXPECT_EQ(a->fileName(), "Upper.C");
    EXPECT_EQ(a->extension(), "c");
    EXPECT_EQ(a->symlocation(), "/target/of/a/link");
    EXPECT_TRUE(a->viaLink);
    const std::string plain = tree.path("src/plain.c");
    const auto b = scanner.scan(AT_FDCWD, plain.c_str(), "./src/plain.c", "plain.c", {}, false, warning);
    ASSERT_TRUE(b) << warning;
    EXPECT_EQ(b->fileName(), "plain.c");
    EXPECT_EQ(b->extension(), "c");
    EXPECT_EQ(b->extension().data(), b->location.data() + b->location.size() - 1); // the name's own end
    EXPECT_EQ(b->symlocation(), "");
    ASSERT_EQ(b->possibleLanguages().size(), 1u);
    EXPECT_EQ(b->possibleLanguages()[0], languageIndex("C"));
    // A walk keeps one record a file: the texts aside, it takes 120 bytes.
    EXPECT_LE(sizeof(FileRecord), 120u);
}

namespace {

// A scanner that hands the pieces of any file of more than two of 4 KiB to `split`, and
// notes each time it hands out the rest of a job.
struct SharingScanner {
    SharingScanner(const Classifier& classifier, const std::vector<Syntax>& syntaxes, const Options& options)
        : scanner(classifier, syntaxes, options, 1024)
    {
        scanner.sharing.layout.pieceSize = 4096;
        scanner.sharing.layout.warmUp = 0; // so that some guesses are wrong
        scanner.sharing.layout.blankSearch = 0;
        scanner.sharing.pieces = [this](const std::shared_ptr<SplitFile>& file) { split = file; };
        scanner.sharing.rest = [this] { ++restHandedOut; };
    }

    FileScanner scanner;
    std::shared_ptr<SplitFile> split;
    int restHandedOut = 0;
};

} // namespace

// A file split into pieces is read by its pieces from the descriptor the scanner opened, only
// once what it looked at was a regular file: what the name stands for by the time the pieces
// are read does not matter, and a name swapped for a pipe opens nothing, split or not.
TEST(FileScanner, CountsALargeFileInPiecesFromTheRegularFileItOpened)
{
    const Classifier classifier;
    const std::vector<Syntax> syntaxes = everySyntax();
    const Options options;
    TempTree tree;
    // 1000 blocks of 19 bytes: a code line of 7 bytes, two comment lines, a blank line.
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "/* a\n b */\nint x;\n\n";
    tree.write("big.c", text);
    tree.write("swapped.c", text);
    ASSERT_EQ(::mkfifo(tree.path("fifo").c_str(), 0644), 0);
    const int folder = ::open(tree.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    struct stat listed {};
    ASSERT_EQ(::fstatat(folder, "big.c", &listed, AT_SYMLINK_NOFOLLOW), 0);

    SharingScanner sharing(classifier, syntaxes, options);
    std::string warning;
    EXPECT_FALSE(sharing.scanner.scan(folder, "big.c", "big.c", "big.c", {}, false, warning));
    EXPECT_EQ(warning, "");
    ASSERT_TRUE(sharing.split);
    SplitFile& split = *sharing.split;
    EXPECT_EQ(split.count.pieces(), 5u); // 19000 bytes in shares of 4096
    struct stat held {};
    ASSERT_EQ(::fstat(split.fd, &held), 0);
    EXPECT_TRUE(S_ISREG(held.st_mode));
    EXPECT_EQ(held.st_ino, listed.st_ino);
    EXPECT_EQ(sharing.restHandedOut, 0); // the pieces go to every thread instead

    // The name now stands for another file: the pieces still read the one opened.
    ASSERT_EQ(::unlinkat(folder, "big.c", 0), 0);
    tree.write("big.c", "int y;\n");
    std::optional<FileRecord> record;
    for (std::size_t i = split.count.pieces(); i-- > 0;) {
        auto done = sharing.scanner.countPiece(split, i, warning);
        EXPECT_EQ(done.has_value(), i == 0) << "piece " << i;
        if (done)
            record = done;
    }
    ASSERT_TRUE(record) << warning;
    EXPECT_EQ(record->location, "big.c");
    EXPECT_EQ(record->bytes, 19000u);
    EXPECT_EQ(record->counts.lines, 4000u);
    EXPECT_EQ(record->counts.code, 1000u);
    EXPECT_EQ(record->counts.comment, 2000u);
    EXPECT_EQ(record->counts.blank, 1000u);
    EXPECT_EQ(record->counts.codeBytes, 7000u);
    EXPECT_GT(split.count.rereads(), 0u); // guesses inside comments were read again

    // Swapped for a link to a pipe once listed: nothing is opened, nothing handed out.
    ASSERT_EQ(::unlinkat(folder, "swapped.c", 0), 0);
    tree.link("fifo", "swapped.c");
    SharingScanner other(classifier, syntaxes, options);
    EXPECT_FALSE(openedDuring(tree.path("fifo"), [&] {
        EXPECT_FALSE(other.scanner.scan(folder, "swapped.c", "swapped.c", "swapped.c", {}, false, warning));
    }));
    EXPECT_EQ(warning, "swapped.c: not a regular file");
    EXPECT_FALSE(other.split);
    ::close(folder);
}

// A large file with a hole is binary and is not read on: never split. A large notebook is
// read whole and counted by its cells, which no piece of it could tell; a thread reading it
// hands the rest of its job to the others all the same.
TEST(FileScanner, NeverSplitsAHoledFileOrANotebook)
{
    const Classifier classifier;
    const std::vector<Syntax> syntaxes = everySyntax();
    const Options options;
    TempTree tree;
    writeSparse(tree, "holed.c", "int x;\n", std::uint64_t{1} << 30);
    // 200 cells of four lines (code, a comment, a blank line, code with a branch), and one
    // whose output, no source, takes a mebibyte.
    std::string cells;
    for (int i = 0; i < 200; ++i)
        cells += R"({"cell_type": "code", "source": ["import os\n", "# comment\n", "\n", "x = 1 if y else 2"]}, )";
    cells += R"({"cell_type": "code", "source": [], "outputs": [{"output_type": "stream", "text": [")" +
             std::string(std::size_t{1} << 20, 'x') + R"("]}]})";
    const std::string notebook = R"({"cells": [)" + cells + R"(], "metadata": {}, "nbformat": 4})";
    tree.write("big.ipynb", notebook);

    SharingScanner holed(classifier, syntaxes, options);
    std::string warning;
    const auto binary = holed.scanner.scan(AT_FDCWD, tree.path("holed.c").c_str(), "holed.c", "holed.c", {}, false,
                                           warning);
    ASSERT_TRUE(binary) << warning;
    EXPECT_TRUE(binary->binary);
    EXPECT_EQ(binary->bytes, std::uint64_t{1} << 30);
    EXPECT_FALSE(holed.split);
    EXPECT_LE(holed.scanner.bytesRead(), 1024u);

    SharingScanner cellsRead(classifier, syntaxes, options);
    const auto record = cellsRead.scanner.scan(AT_FDCWD, tree.path("big.ipynb").c_str(), "big.ipynb", "big.ipynb", {},
                                               false, warning);
    ASSERT_TRUE(record) << warning;
    EXPECT_FALSE(cellsRead.split);
    EXPECT_EQ(cellsRead.restHandedOut, 1);
    EXPECT_EQ(record->bytes, notebook.size());
    EXPECT_EQ(record->counts.lines, 800u);
    EXPECT_EQ(record->counts.code, 400u);
    EXPECT_EQ(record->counts.comment, 200u);
    EXPECT_EQ(record->counts.blank, 200u);
    EXPECT_EQ(record->counts.complexity, 200u);
}
