// The summary of many files: totals per language, and files in the order of the sort key,
// whether they are sorted on one core or in slices on many.

#include "Fixture.h"
#include "counter/report/JsonOutput.h"
#include "counter/report/Summary.h"

#include "counter/Classifier.h"
#include "counter/lang/Language.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace qm::counter;
using namespace qm::counter::test;

TEST(Report, OrdersManyFilesByTheSortKeyThenLocationOnAnyNumberOfThreads)
{
    // Enough files to be sorted in slices; few distinct figures, so that most ties fall to
    // the location.
    const int c = languageIndex("C");
    // Every third record (i % 3 == 0) is a header, which gives 4000 headers and 8000 C files.
    const int header = languageIndex("C Header");
    // A fixed seed makes the names, counts and shuffles repeat on every run.
    std::mt19937 random(5);
    const std::size_t count = 12000;
    std::vector<std::string> locations;
    for (std::size_t i = 0; i < count; ++i)
        locations.push_back("./src/" + std::to_string(std::uniform_int_distribution<int>(0, 1 << 30)(random)) + ".c");
    std::vector<FileRecord> records(count);
    for (std::size_t i = 0; i < count; ++i) {
        FileRecord& f = records[i];
        f.language = i % 3 == 0 ? header : c;
        f.location = locations[i];
        // Only 41 code values spread over 12,000 files, about 290 files to each value, so the
        // location decides most comparisons.
        f.counts.code = static_cast<std::uint64_t>(std::uniform_int_distribution<int>(0, 40)(random));
        f.counts.lines = f.counts.code + 2;
        f.bytes = 10 * f.counts.lines;
    }
    std::vector<const FileRecord*> files;
    for (const auto& f : records)
        files.push_back(&f);

    // Expected by the rule: descending code, ties by location; totals are plain sums.
    const auto expected = [&](int language) {
        std::vector<const FileRecord*> mine;
        for (const auto* f : files)
            if (f->language == language)
                mine.push_back(f);
        std::sort(mine.begin(), mine.end(), [](const FileRecord* a, const FileRecord* b) {
            // For an equal code count the location decides, in ascending order. For example, with
            // a at 5 "x" and b at 3 "y", (3,x) < (5,y) is true, so a comes first. With both at 4,
            // a at "p" and b at "q", (4,p) < (4,q) is true, so a comes first again.
            return std::make_tuple(b->counts.code, a->location) < std::make_tuple(a->counts.code, b->location);
        });
        return mine;
    };
    // These are computed before the loop shuffles `files`, so they hold pointers in rule order
    // whatever order the input later takes.
    const auto cFiles = expected(c);
    const auto headerFiles = expected(header);
    std::uint64_t cCode = 0;
    for (const auto* f : cFiles)
        cCode += f->counts.code;

    // One thread sorts in one piece; 3 and 8 make the summary sort in slices and merge them.
    for (const unsigned threads : {1u, 3u, 8u}) {
        SCOPED_TRACE(threads);
        Options options;
        options.sort = SortKey::Code;
        options.threads = threads;
        // Each round gets another input order, so a result that leaned on input order would differ
        // between rounds.
        std::shuffle(files.begin(), files.end(), random);
        const auto report = summarize(files, options);
        ASSERT_EQ(report.size(), 2u);
        EXPECT_EQ(report[0].language, c); // more code
        EXPECT_EQ(report[0].files, cFiles.size());
        EXPECT_EQ(report[0].counts.code, cCode);
        // The comparison is of pointer vectors, so the very records must come back in order, not
        // just equal figures.
        EXPECT_EQ(report[0].fileRecords, cFiles);
        EXPECT_EQ(report[1].fileRecords, headerFiles);
    }
}

TEST(Report, LeavesOutByteIdenticalFilesButTheFirstByLocation)
{
    // Two 16-byte files that a weak hash of eight bytes at a time ((h ^ word) * K, then
    // h ^= h >> 29) cannot tell apart: the second word is chosen to undo the first.
    const auto mix = [](std::uint64_t h, std::uint64_t word) {
        // Xor the word in, multiply by a fixed odd constant, then fold the high bits down.
        h = (h ^ word) * 0x9e3779b97f4a7c15ULL;
        return h ^ (h >> 29);
    };
    const auto colliding = [&mix](const char* first) {
        std::uint64_t word = 0;
        std::memcpy(&word, first, 8);
        // The second word is the state after the first word xored with a fixed pattern. The next
        // step's xor then cancels the state, leaving pattern times constant, so both files end in
        // the same hash whatever their first eight bytes.
        const std::uint64_t second = mix(0xcbf29ce484222325ULL, word) ^ 0x5555aaaa5555aaaaULL;
        return std::string(first, 8) + std::string(reinterpret_cast<const char*>(&second), 8);
    };
    std::string binary(300000, 'b'); // read only in part when counted
    binary[3] = '\0';
    // This differs from `binary` only in its last byte, beyond what counting reads, so keeping
    // both shows the duplicate check compares whole contents.
    std::string otherEnd = binary;
    otherEnd.back() = 'e';
    struct File {
        std::string name;
        std::string content;
    };
    struct Case {
        const char* why;
        std::vector<File> files;
        std::vector<std::string> kept;
    };
    // Kept names are sorted before comparing, so each list is alphabetical. "First by location" is
    // plain string order: "x/w.c" precedes "y.c" and "a/b/c/d.c" precedes "z.c" whatever their
    // depth.
    const std::vector<Case> cases{
        {"one file", {{"a.c", "x"}}, {"a.c"}},
        {"two the same", {{"b.c", "same\n"}, {"a.c", "same\n"}}, {"a.c"}},
        {"the same size, other bytes", {{"a.c", "one\n"}, {"b.c", "two\n"}}, {"a.c", "b.c"}},
        {"one a prefix of the other", {{"a.c", "int\n"}, {"b.c", "int\nint\n"}}, {"a.c", "b.c"}},
        {"empty files are all the same", {{"z.c", ""}, {"y.c", ""}, {"x/w.c", ""}}, {"x/w.c"}},
        {"two groups", {{"d.c", "1"}, {"c.c", "2"}, {"b.c", "1"}, {"a.c", "2"}, {"e.c", "3"}}, {"a.c", "b.c", "e.c"}},
        {"a deeper file first by location", {{"z.c", "q"}, {"a/b/c/d.c", "q"}}, {"a/b/c/d.c"}},
        {"alike for a weak hash", {{"a.c", colliding("aaaaaaaa")}, {"b.c", colliding("bbbbbbbb")}}, {"a.c", "b.c"}},
        {"binary files alike", {{"a.ts", binary}, {"b.ts", binary}}, {"a.ts"}},
        {"binary files alike in their first bytes only", {{"a.ts", binary}, {"b.ts", otherEnd}}, {"a.ts", "b.ts"}},
    };
    const Classifier classifier;
    std::vector<Syntax> syntaxes;
    for (const auto& l : languages())
        syntaxes.emplace_back(l);
    Options options;
    // Without this flag the filter keeps identical contents under every name.
    options.skipDuplicates = true;
    for (const auto& k : cases) {
        // A fresh tree for each case, so no case sees another's files.
        TempTree tree;
        WalkResult walked;
        walked.parts.resize(2);                             // files found by two threads
        std::vector<std::unique_ptr<FileScanner>> scanners; // where the records' texts lie
        for (std::size_t i = 0; i < k.files.size(); ++i) {
            tree.write(k.files[i].name, k.files[i].content);
            // One scanner per file, all held in `scanners` until the filter has run.
            scanners.push_back(std::make_unique<FileScanner>(classifier, syntaxes, options));
            std::string warning;
            const std::string path = tree.path(k.files[i].name);
            const auto record = scanners.back()->scan(AT_FDCWD, path.c_str(), path, k.files[i].name, {}, false,
                                                      warning);
            // `warning` carries the scanner's reason when no record comes back.
            ASSERT_TRUE(record) << k.files[i].name << ": " << warning;
            // Alternating parts puts a duplicate pair in different threads' parts, e.g. "b.c" in
            // part 0 and "a.c" in part 1.
            walked.parts[i % 2].files.push_back(*record);
        }
        std::vector<std::string> kept;
        for (const FileRecord* f : filterFiles(walked, options))
            kept.emplace_back(f->location.substr(tree.root().size() + 1));
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, k.kept) << k.why;
    }
}

TEST(Report, CountsAFileReachedByManyNamesUnderOneOfThem)
{
    const int c = languageIndex("C");
    struct Name {
        std::string location;
        // Device and inode together identify the file; the same inode on another device is another
        // file.
        std::uint64_t device, inode;
        bool viaLink, hardLinked;
    };
    struct Case {
        const char* why;
        std::vector<Name> names;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases{
        {"hard links: the first by location", {{"./b.c", 1, 5, false, true}, {"./a.c", 1, 5, false, true}}, {"./a.c"}},
        {"a link and the file: the file's own name",
         {{"./a.c", 1, 7, true, false}, {"./z.c", 1, 7, false, false}},
         {"./z.c"}},
        {"links alone: the first", {{"./l2.c", 1, 9, true, false}, {"./l1.c", 1, 9, true, false}}, {"./l1.c"}},
        {"the same inode on two devices",
         {{"./x.c", 1, 3, false, true}, {"./y.c", 2, 3, false, true}},
         {"./x.c", "./y.c"}},
        {"a link, hard links and the rest",
         {{"./q.c", 1, 2, false, true},
          {"./m.c", 1, 2, true, false},
          {"./p.c", 1, 2, false, true},
          {"./other.c", 1, 8, false, false}},
         {"./other.c", "./p.c"}},
    };
    for (const auto& k : cases) {
        WalkResult walked;
        walked.parts.resize(2);
        for (std::size_t i = 0; i < k.names.size(); ++i) {
            // Records are made by hand with no file behind them, so only these fields drive the
            // choice.
            FileRecord f;
            f.language = c;
            f.location = k.names[i].location;
            f.device = k.names[i].device;
            f.inode = k.names[i].inode;
            f.viaLink = k.names[i].viaLink;
            f.hardLinked = k.names[i].hardLinked;
            walked.parts[i % 2].files.push_back(f);
        }
        std::vector<std::string> kept;
        // Default options: the filter collapses names of one file, with no duplicate-content check
        // asked for.
        for (const FileRecord* f : filterFiles(walked, Options{}))
            kept.emplace_back(f->location);
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, k.kept) << k.why;
    }
}

TEST(Report, WritesTheJsonOutputAFewThousandFilesAtATime)
{
    // 10,000 files of two languages: the pieces written hold at most a block of 2,048
    // records each (a record here is under 400 bytes), join to the whole text, and stop at
    // the first that cannot be written.
    const int c = languageIndex("C");
    const int python = languageIndex("Python");
    std::vector<std::string> locations;
    for (int i = 0; i < 10000; ++i)
        locations.push_back("./" + std::to_string(i) + (i % 4 ? ".c" : ".py"));
    std::vector<FileRecord> records(locations.size());
    std::vector<const FileRecord*> files;
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].language = i % 4 ? c : python;
        records[i].location = locations[i];
        // Lines equal the index, so every file has distinct figures and the lines sort is fully
        // determined.
        records[i].counts.lines = records[i].counts.code = i;
        files.push_back(&records[i]);
    }
    Options options;
    options.sort = SortKey::Lines;
    const auto report = summarize(files, options);
    // The text made in one piece is the reference the streamed pieces must rebuild byte for byte.
    const std::string whole = toJson(report, true);
    for (const unsigned threads : {1u, 3u, 8u}) {
        std::string joined;
        std::size_t largest = 0;
        std::size_t pieces = 0;
        EXPECT_TRUE(writeJson(report, true, threads, [&](std::string_view piece) {
            joined.append(piece);
            largest = std::max(largest, piece.size());
            ++pieces;
            return true;
        }));
        EXPECT_EQ(joined, whole);
        // This bounds a piece at 2,048 records of under 400 bytes.
        EXPECT_LT(largest, 2048u * 400);
        // 10000 / 2048 is 4 in integer division, so at least four pieces.
        EXPECT_GE(pieces, 10000u / 2048);
        std::size_t calls = 0;
        // The sink accepts calls 1 and 2 and refuses the third (++calls reaches 3). writeJson must
        // then report failure and call no more.
        EXPECT_FALSE(writeJson(report, true, threads, [&](std::string_view) { return ++calls < 3; }));
        EXPECT_EQ(calls, 3u);
    }
    EXPECT_EQ(nlohmann::json::parse(whole).size(), 2u);
}
