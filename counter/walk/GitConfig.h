#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm::counter {

// What of git's configuration bears on which files git ignores.
struct GitSettings {
    std::optional<std::string> excludesFile; // core.excludesFile, "~/" made the home folder
    std::optional<bool> ignoreCase;          // core.ignoreCase
};

// Reads the text of a git config file into `settings`, its values over those already there,
// as git reads it: sections and keys in any case, quoted values with their escapes,
// comments, lines carried on by a backslash, a key alone meaning true. Includes are not
// followed.
void readGitConfig(std::string_view text, GitSettings& settings);

// The user's settings, read once: the system's file, then the user's own
// ($XDG_CONFIG_HOME/git/config, then ~/.gitconfig; or $GIT_CONFIG_GLOBAL alone).
const GitSettings& userGitSettings();

// The user's excludes file when core.excludesFile names none: $XDG_CONFIG_HOME/git/ignore,
// or ~/.config/git/ignore; empty without a home.
std::string defaultExcludesFile();

} // namespace qm::counter
