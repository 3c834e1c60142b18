// Git's rules beyond the ignore files' patterns, as git applies them: the user's excludes file
// (core.excludesFile, by default under $XDG_CONFIG_HOME), patterns matched in either case
// (core.ignoreCase), and a repository nested in another that keeps to its own rules.
//
// Sections:
//   settings      reading git's config files
//   either case   patterns of a repository that ignores case
//   the walk      the counter on repositories with all three

#include "Fixture.h"

#include "counter/walk/GitConfig.h"
#include "counter/walk/Glob.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>
#include <set>

using namespace qm::counter;
using namespace qm::counter::test;

namespace {

GitSettings read(const std::string& text, GitSettings settings = {})
{
    readGitConfig(text, settings);
    return settings;
}

// Sets an environment variable while it lives, and puts back what was there.
class Environment {
public:
    Environment(const char* name, const std::string& value) : name_(name)
    {
        if (const char* was = std::getenv(name))
            old_ = was;
        ::setenv(name, value.c_str(), 1);
    }
    ~Environment()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

TEST(GitSettings, AreReadAsGitReadsItsConfigFiles)
{
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    struct Case {
        const char* why;
        std::string text;
        std::optional<std::string> excludesFile;
        std::optional<bool> ignoreCase;
    };
    for (const Case& c : std::vector<Case>{
             {"plain", "[core]\n\texcludesFile = /x/ignore\n\tignoreCase = true\n", "/x/ignore", true},
             {"sections and keys in any case", "[CORE]\nEXCLUDESFILE=/a\nIgnoreCase=yes\n", "/a", true},
             {"a key alone is true", "[core]\n  ignorecase\n", std::nullopt, true},
             {"false by its every name", "[core]\nignorecase = off\n", std::nullopt, false},
             {"the last value wins", "[core]\nignorecase = 1\n[core]\nignorecase = no\n", std::nullopt, false},
             {"a subsection is another section", "[core \"x\"]\nexcludesfile = /no\n[user]\nignorecase = true\n",
              std::nullopt, std::nullopt},
             {"quotes, escapes, comments and trailing spaces",
              "; a comment\n[core] # another\n excludesfile = \"/a b\\\\c\\\"d\" ; said   \n", "/a b\\c\"d",
              std::nullopt},
             {"a line carried on", "[core]\nexcludesfile = /long\\\n/path\n", "/long/path", std::nullopt},
             {"the home folder", "[core]\nexcludesfile = ~/.ignores\n", home + "/.ignores", std::nullopt},
             {"an unclosed section ends the reading", "[core]\nignorecase = true\n[core\nignorecase = false\n",
              std::nullopt, true},
         }) {
        const GitSettings s = read(c.text);
        EXPECT_EQ(s.excludesFile, c.excludesFile) << c.why;
        EXPECT_EQ(s.ignoreCase, c.ignoreCase) << c.why;
    }
    // A repository's own settings over the user's.
    const GitSettings user = read("[core]\nexcludesfile = /user\nignorecase = true\n");
    const GitSettings both = read("[core]\nignorecase = false\n", user);
    EXPECT_EQ(both.excludesFile, "/user");
    EXPECT_EQ(both.ignoreCase, false);
}

TEST(GitSettings, IgnoringCaseAPatternsLettersMatchEitherCase)
{
    struct Case {
        const char* pattern;
        const char* path;
        bool exact, eitherCase;
    };
    for (const Case& c : std::vector<Case>{
             {"readme.md", "README.md", false, true},
             {"*.C", "main.c", false, true},
             {"Build", "build", false, true},
             {"[A-C]x", "bx", false, true},
             {"[!a]x", "Ax", true, false}, // a letter ruled out is ruled out in either case
             {"[!a]x", "bx", true, true},
             {"[[:upper:]]x", "qx", false, true},
             {"\\Q", "q", false, true},
             {"a?", "A-", false, true},
             {"1_2", "1_2", true, true}, // no letters
             {"x", "y", false, false},
         }) {
        EXPECT_EQ(Glob(c.pattern).matches(c.path), c.exact) << c.pattern << " " << c.path;
        EXPECT_EQ(Glob(c.pattern, true).matches(c.path), c.eitherCase) << c.pattern << " " << c.path << ", either case";
    }
}

// The counter on a tree of repositories:
//   r/            a repository: .gitignore "*.gen.c" and "upper.c", ignoring case
//   r/inner/      a repository of its own, inside r: r's patterns are not its own
//   s/            a repository whose core.excludesFile names a file of its own
//   plain/        no repository: no excludes file of git's counts there
// and the user's excludes file ($XDG_CONFIG_HOME/git/ignore) "*.tmp.c".
TEST(GitSettings, TheWalkAppliesTheUsersExcludesEitherCaseAndNestedRepositoriesOwnRules)
{
    TempTree t;
    makeRepository(t, "r");
    t.write("r/.git/config", "[core]\n\tignorecase = true\n");
    t.write("r/.gitignore", "*.gen.c\nupper.c\n");
    makeRepository(t, "r/inner");
    makeRepository(t, "s");
    t.write("s/.git/config", "[core]\n\texcludesFile = ~/mine\n");
    t.write("home/mine", "*.mine.c\n");
    t.write("xdg/git/ignore", "*.tmp.c\n");
    t.folder("plain");
    for (const char* file : {"r/a.c", "r/b.gen.c", "r/c.tmp.c", "r/UPPER.c", "r/inner/d.gen.c", "r/inner/e.tmp.c",
                             "r/inner/UPPER.c", "s/f.mine.c", "s/g.tmp.c", "plain/h.tmp.c", "plain/i.gen.c"})
        t.write(file, "int x;\n");

    const Environment home("HOME", t.path("home"));
    const Environment xdg("XDG_CONFIG_HOME", t.path("xdg"));
    const Environment noSystem("GIT_CONFIG_NOSYSTEM", "1");
    const Environment noGlobal("GIT_CONFIG_GLOBAL", t.path("home/.gitconfig"));
    const RunResult r = runScc({"--by-file", "--format", "json", "."}, t.root());
    ASSERT_EQ(r.status, 0) << r.err;
    std::set<std::string> counted;
    for (const auto& language : nlohmann::json::parse(r.out))
        for (const auto& file : language["Files"])
            counted.insert(file["Location"].get<std::string>());
    EXPECT_EQ(counted, (std::set<std::string>{"./r/a.c", "./r/inner/d.gen.c", "./r/inner/UPPER.c", "./s/g.tmp.c",
                                              "./plain/h.tmp.c", "./plain/i.gen.c"}));

    // Counted from inside the nested repository, and from inside r, the same.
    const RunResult inner = runScc({"--by-file", "--format", "json", "."}, t.path("r/inner"));
    ASSERT_EQ(inner.status, 0) << inner.err;
    std::set<std::string> innerCounted;
    for (const auto& language : nlohmann::json::parse(inner.out))
        for (const auto& file : language["Files"])
            innerCounted.insert(file["Location"].get<std::string>());
    EXPECT_EQ(innerCounted, (std::set<std::string>{"./d.gen.c", "./UPPER.c"}));
}
