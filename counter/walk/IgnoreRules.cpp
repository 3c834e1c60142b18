/*
 * Reads ignore files into patterns and answers, for each folder of a walk, which entries they
 * ignore. IgnoreFileParser gathers text into lines and turns each line into an IgnorePattern.
 * withPatterns stacks a folder's patterns as a new File level on those from above. inside carries
 * the anchored patterns one folder down by stepping their Glob states, and ignored ranks every
 * match by level and position. Rules are not changed once returned, so subfolders share their
 * parent's File and Settled chains.
 */
#include "counter/walk/IgnoreRules.h"

#include "counter/walk/ReleaseChain.h"

namespace qm::counter {

namespace {

// Kept per thread so that threads walking in parallel count without sharing a counter; nothing
// here resets it, so work() reports a running total.
thread_local std::uint64_t workDone = 0;

// Removes trailing spaces that no backslash quotes ("a\ " keeps its space, "a\\ " does not).
void trimTrailingSpaces(std::string& line)
{
    std::size_t keep = line.size();
    bool spaces = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ' ') {
            if (!spaces)
                keep = i;
            spaces = true;
            continue;
        }
        if (line[i] == '\\' && ++i == line.size())
            return; // a trailing backslash: no space to trim
        spaces = false;
    }
    if (spaces)
        line.resize(keep);
}

} // namespace

bool globMatch(std::string_view glob, std::string_view path)
{
    return Glob(glob).matches(path);
}

std::vector<IgnorePattern> parseIgnoreFile(std::string_view text)
{
    IgnoreFileParser parser;
    parser.add(text);
    return parser.finish();
}

void IgnoreFileParser::add(std::string_view piece)
{
    // A piece may end mid-line: its text waits in line_ for the next piece, and only a newline
    // calls endLine. Once cut_ is set, the rest of that line is dropped, in this piece and later
    // ones.
    while (!piece.empty()) {
        const auto nl = piece.find('\n');
        const std::string_view part = piece.substr(0, nl);
        if (!cut_) {
            // Git reads a line as a C string: its text ends at a NUL byte.
            const auto nul = part.find('\0');
            line_.append(part.substr(0, nul));
            cut_ = nul != std::string_view::npos;
        }
        if (nl == std::string_view::npos)
            return;
        endLine();
        piece.remove_prefix(nl + 1);
    }
}

void IgnoreFileParser::addNulBytes()
{
    cut_ = true;
}

std::vector<IgnorePattern> IgnoreFileParser::finish()
{
    // A last line with no newline still counts.
    if (!line_.empty())
        endLine();
    return std::move(patterns_);
}

void IgnoreFileParser::endLine()
{
    std::string line = std::move(line_);
    line_.clear();
    const bool cut = cut_;
    cut_ = false;
    if (first_ && line.starts_with("\xEF\xBB\xBF"))
        line.erase(0, 3); // a byte-order mark, which git passes over
    first_ = false;
    // A line cut at a NUL has lost its end, so its last character is not a line ending's \r.
    if (!cut && !line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.empty() || line[0] == '#')
        return;
    trimTrailingSpaces(line);
    IgnorePattern pattern;
    // The order matters: "!" comes off before the trailing "/", and anchoring is judged after
    // both. So "build/" is matched by name alone, while "a/b/" and "/x" are anchored, and "!/"
    // leaves nothing and is dropped.
    if (!line.empty() && line[0] == '!') {
        pattern.negated = true;
        line.erase(0, 1);
    }
    if (!line.empty() && line.back() == '/') {
        pattern.directoryOnly = true;
        line.pop_back();
    }
    pattern.anchored = line.find('/') != std::string::npos;
    if (!line.empty() && line[0] == '/')
        line.erase(0, 1);
    if (line.empty())
        return;
    pattern.git = git_;
    pattern.matcher = Glob(line, ignoreCase_);
    pattern.glob = std::move(line);
    patterns_.push_back(std::move(pattern));
}

IgnoreRules::File::~File()
{
    // The lambda hands releaseChain a writable link out of a const File, which is why outer is
    // mutable.
    releaseChain(outer, [](const File& file) -> std::shared_ptr<const File>& { return file.outer; });
}

IgnoreRules::Settled::~Settled()
{
    releaseChain(outer, [](const Settled& settled) -> std::shared_ptr<const Settled>& { return settled.outer; });
}

std::shared_ptr<const IgnoreRules> IgnoreRules::withPatterns(std::shared_ptr<const IgnoreRules> outer,
                                                             std::vector<IgnorePattern> patterns)
{
    // No patterns adds no level: the folder shares the rules from above.
    if (patterns.empty())
        return outer;
    auto file = std::make_shared<File>();
    std::shared_ptr<IgnoreRules> rules(new IgnoreRules);
    // active_ is copied from above (counted in workDone) and the Settled chain is shared. The
    // file's level is one below the deepest file above, or 0 when there is none.
    if (outer) {
        file->outer = outer->files_;
        file->level = outer->files_ ? outer->files_->level + 1 : 0;
        rules->settled_ = outer->settled_;
        rules->active_ = outer->active_;
        rules->gitFloor_ = outer->gitFloor_;
        rules->ignoreCase_ = outer->ignoreCase_;
        workDone += outer->active_.size();
    }
    file->patterns = std::move(patterns);
    // Only anchored patterns get a state to carry down; the rest are tried by name alone in
    // ignored.
    for (std::size_t i = 0; i < file->patterns.size(); ++i) {
        const IgnorePattern& p = file->patterns[i];
        if (p.anchored)
            rules->active_.push_back(Live{file.get(), static_cast<std::uint32_t>(i), p.matcher.start()});
    }
    rules->files_ = std::move(file);
    return rules;
}

std::shared_ptr<const IgnoreRules> IgnoreRules::inside(const std::shared_ptr<const IgnoreRules>& rules,
                                                       std::string_view name)
{
    // With no anchored pattern still being read, the subfolder gets this same object, so a chain
    // of plain folders costs nothing.
    if (!rules || rules->active_.empty())
        return rules;
    std::shared_ptr<IgnoreRules> below(new IgnoreRules);
    below->files_ = rules->files_;
    below->gitFloor_ = rules->gitFloor_;
    below->ignoreCase_ = rules->ignoreCase_;
    std::vector<Live> settled;
    for (const Live& live : rules->active_) {
        const Glob& matcher = live.file->patterns[live.pattern].matcher;
        Glob::State state = live.state;
        ++workDone;
        // The name and then "/" are fed, so the state stands where a name below would start. A
        // dead state can match nothing below and is dropped. A settled one moves into a new
        // Settled node shared by every folder below.
        matcher.step(state, name);
        matcher.step(state, "/");
        if (!state.alive())
            continue;
        (matcher.settled(state) ? settled : below->active_).push_back(Live{live.file, live.pattern, std::move(state)});
    }
    below->settled_ = rules->settled_;
    if (!settled.empty()) {
        auto more = std::make_shared<Settled>();
        more->outer = rules->settled_;
        more->patterns = std::move(settled);
        below->settled_ = std::move(more);
    }
    return below;
}

std::shared_ptr<const IgnoreRules> IgnoreRules::repository(const std::shared_ptr<const IgnoreRules>& outer, bool nested,
                                                           bool ignoreCase)
{
    auto rules = outer ? std::make_shared<IgnoreRules>(*outer) : std::make_shared<IgnoreRules>();
    // The floor is one past the deepest file so far, so every git pattern already in force counts
    // as another repository's. When not nested, the floor from above stays.
    if (nested && rules->files_)
        rules->gitFloor_ = rules->files_->level + 1;
    rules->ignoreCase_ = ignoreCase;
    return rules;
}

bool IgnoreRules::ignored(const IgnoreRules* rules, std::string_view name, bool isDirectory)
{
    if (!rules)
        return false;
    // Git's patterns of an outer repository's files are not this one's.
    const auto outside = [rules](const File* file, const IgnorePattern& p) {
        return p.git && file->level < rules->gitFloor_;
    };
    // The pattern that decides: of the deepest file with a match, its last matching pattern.
    bool found = false;
    bool decision = false;
    std::uint64_t best = 0; // level and pattern of the match found so far, in one number
    const auto rank = [](const File* file, std::size_t pattern) {
        return (std::uint64_t{file->level} << 32) | pattern;
    };
    const auto tryLive = [&](const Live& live) {
        const IgnorePattern& p = live.file->patterns[live.pattern];
        const std::uint64_t r = rank(live.file, live.pattern);
        if ((found && r < best) || (p.directoryOnly && !isDirectory) || outside(live.file, p) ||
            !p.matcher.matchesAfter(live.state, name))
            return;
        found = true;
        best = r;
        decision = !p.negated;
    };
    for (const Live& live : rules->active_)
        tryLive(live);
    for (const Settled* s = rules->settled_.get(); s; s = s->outer.get())
        for (const Live& live : s->patterns)
            tryLive(live);
    // The patterns read against the name alone, from the deepest file up, until no pattern
    // left could rank above the match found.
    for (const File* file = rules->files_.get(); file; file = file->outer.get()) {
        // Files run deepest first and patterns last first, so ranks fall as the loop goes on. The
        // first unanchored match therefore outranks every later one, and once ranks drop below the
        // best anchored match, that match decides.
        for (std::size_t i = file->patterns.size(); i-- > 0;) {
            if (found && rank(file, i) < best)
                return decision;
            const IgnorePattern& p = file->patterns[i];
            if (p.anchored || (p.directoryOnly && !isDirectory) || outside(file, p) || !p.matcher.matches(name))
                continue;
            return !p.negated; // ranks above any match found, or none was
        }
    }
    return found && decision;
}

std::uint64_t IgnoreRules::work()
{
    return workDone;
}

bool IgnoreRules::ignoredPath(std::shared_ptr<const IgnoreRules> rules, std::string_view path, bool isDirectory)
{
    // Each folder of the path steps the anchored patterns down through inside; only the last part
    // is judged as an entry.
    for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        rules = inside(rules, path.substr(0, slash));
        path.remove_prefix(slash + 1);
    }
    return ignored(rules.get(), path, isDirectory);
}

} // namespace qm::counter
