#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where the app keeps its files on this machine. The environment is injected so tests can
// point everything at a temporary folder.
class PlatformPaths {
public:
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // Reads the process environment.
    PlatformPaths();
    explicit PlatformPaths(Environment environment);

    // QUORVA_HOME, else $XDG_DATA_HOME/quorva-sport, else $HOME/.local/share/quorva-sport; with
    // no home folder known, an owner-only folder of this user under the temporary folder.
    std::filesystem::path dataRoot() const;
    // Folder of the key-value store files.
    std::filesystem::path preferencesDirectory() const;
    // QUORVA_APP_GROUP_DIR, else <root>/AppGroup/<identifier>; created on demand. Absent when
    // the identifier could name another folder or the folder cannot be created.
    std::optional<std::filesystem::path> appGroupContainer(std::string_view identifier) const;

    static std::optional<std::string> processEnvironment(const std::string& name);
    // This user's own folder in a folder anyone may write to (the temporary folder), with
    // owner-only access: "quorva-sport-<uid>", or a fresh uniquely named one when that name is
    // taken by a link, another user's folder or a folder others can enter.
    static std::filesystem::path privateFolderIn(const std::filesystem::path& sharedFolder);

private:
    std::optional<std::string> variable(const std::string& name) const;

    Environment m_environment;
};

}  // namespace platform
