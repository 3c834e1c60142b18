/*
 * Reads the parts of git's configuration that bear on ignore rules. readGitConfig scans config
 * text byte by byte, tracks whether it stands in the core section, unescapes values and keeps only
 * core.excludesFile and core.ignoreCase. userGitSettings lists the system file and the user's
 * files, reads each through fileText and parses them in turn into one GitSettings, so a later file
 * overrides an earlier one. The result is built on the first call and cached in a function-local
 * static. The helpers read HOME and XDG_CONFIG_HOME from the environment on every call.
 */
#include "counter/walk/GitConfig.h"

#include "counter/FileData.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace qm::counter {

namespace {

char lower(char c)
{
    // ASCII only and independent of the locale, unlike std::tolower.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = lower(c);
    return out;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::optional<bool> boolean(const std::string& value)
{
    const std::string v = lowered(value);
    if (v == "true" || v == "yes" || v == "on" || v == "1")
        return true;
    // An empty value ("ignorecase =") is false, while a key with no "=" at all counts as true in
    // readGitConfig.
    if (v == "false" || v == "no" || v == "off" || v == "0" || v.empty())
        return false;
    return std::nullopt;
}

std::string home()
{
    const char* h = std::getenv("HOME");
    return h ? h : "";
}

std::string expandedPath(const std::string& value)
{
    // Only "~/" is expanded; "~user/..." is kept as written, and so is "~/" when HOME is unset or
    // empty.
    if (value.starts_with("~/") && !home().empty())
        return home() + value.substr(1);
    return value;
}

// A whole file's text (a config file is small; a larger one is not read), or nothing.
std::optional<std::string> fileText(const std::string& path)
{
    std::string text;
    if (path.empty() || !readSmallFile(AT_FDCWD, path, text, std::size_t{1} << 20))
        return std::nullopt;
    return text;
}

std::string xdgConfigHome()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg)
        return xdg;
    // Without HOME this is empty, and callers then skip the XDG paths.
    return home().empty() ? std::string() : home() + "/.config";
}

} // namespace

void readGitConfig(std::string_view text, GitSettings& settings)
{
    bool inCore = false;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        while (i < n && (isSpace(text[i]) || text[i] == '\n'))
            ++i;
        if (i >= n)
            break;
        if (text[i] == '#' || text[i] == ';') {
            while (i < n && text[i] != '\n')
                ++i;
            continue;
        }
        if (text[i] == '[') {
            const std::size_t close = text.find(']', i);
            if (close == std::string_view::npos)
                return; // git refuses the file from here
            std::string_view header = text.substr(i + 1, close - i - 1);
            // "[core]" only: "[core \"x\"]" is a subsection, another section.
            inCore = lowered(header) == "core";
            i = close + 1;
            continue;
        }
        // A key, and its value up to the end of the line (a backslash there carries it on).
        std::size_t k = i;
        // A key is letters, digits and '-' only: "a.b=1" yields key "a", finds no '=', and the
        // rest of its line is dropped further down.
        while (k < n && (std::isalnum(static_cast<unsigned char>(text[k])) || text[k] == '-'))
            ++k;
        const std::string key = lowered(text.substr(i, k - i));
        while (k < n && isSpace(text[k]))
            ++k;
        std::string value;
        bool hasValue = false;
        if (k < n && text[k] == '=') {
            hasValue = true;
            ++k;
            bool quoted = false;
            // For example "x = a b  " collects "a b  " with spaces at 2, and the resize cuts it to
            // "a b"; in "\"a \"" the closing quote resets spaces, so the space is kept.
            std::size_t spaces = 0; // trailing spaces outside quotes, dropped at the end
            while (k < n && isSpace(text[k]))
                ++k;
            for (; k < n; ++k) {
                const char c = text[k];
                if (c == '\n' && !quoted)
                    break;
                if (!quoted && (c == '#' || c == ';')) {
                    while (k < n && text[k] != '\n')
                        ++k;
                    break;
                }
                if (c == '"') {
                    quoted = !quoted;
                    spaces = 0;
                    continue;
                }
                // A backslash that is the last byte of the text is kept as an ordinary byte.
                if (c == '\\' && k + 1 < n) {
                    const char e = text[++k];
                    if (e == '\n')
                        continue; // carried on
                    // Any other escaped byte, such as a quote or a backslash, stands for itself.
                    value += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'b' ? '\b' : e;
                    spaces = 0;
                    continue;
                }
                value += c;
                spaces = isSpace(c) && !quoted ? spaces + 1 : 0;
            }
            value.resize(value.size() - std::min(spaces, value.size()));
        }
        // Skips whatever is left of the line, such as a comment or text after a key with no '=',
        // so parsing resumes on the next line.
        while (k < n && text[k] != '\n')
            ++k;
        i = k;
        // Keys outside core are still parsed in full, so their quoted or carried-on values are not
        // mistaken for new lines.
        if (!inCore)
            continue;
        // An ignorecase value that is not a boolean, such as "maybe", leaves the earlier setting
        // in place.
        if (key == "excludesfile" && hasValue)
            settings.excludesFile = expandedPath(value);
        else if (key == "ignorecase")
            if (const auto b = hasValue ? boolean(value) : std::optional<bool>(true))
                settings.ignoreCase = b;
    }
}

const GitSettings& userGitSettings()
{
    // Built once, and thread-safe to initialise; later changes to the environment or to the files
    // are not seen.
    static const GitSettings settings = [] {
        GitSettings s;
        std::vector<std::string> files;
        if (!std::getenv("GIT_CONFIG_NOSYSTEM"))
            files.push_back("/etc/gitconfig");
        // When GIT_CONFIG_GLOBAL is set, even to an empty string, it replaces both user files; an
        // empty path is then skipped by fileText.
        if (const char* global = std::getenv("GIT_CONFIG_GLOBAL")) {
            files.push_back(global);
        } else {
            if (const std::string xdg = xdgConfigHome(); !xdg.empty())
                files.push_back(xdg + "/git/config");
            if (!home().empty())
                files.push_back(home() + "/.gitconfig");
        }
        for (const auto& file : files)
            if (const auto text = fileText(file))
                readGitConfig(*text, s);
        return s;
    }();
    return settings;
}

std::string defaultExcludesFile()
{
    const std::string xdg = xdgConfigHome();
    // The path is returned whether or not the file exists.
    return xdg.empty() ? std::string() : xdg + "/git/ignore";
}

} // namespace qm::counter
