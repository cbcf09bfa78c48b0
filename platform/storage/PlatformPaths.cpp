/*
 * Resolves the app's folders from an injected environment, falling back to the user database and
 * then to a private temporary folder. dataRoot() reads the variables again on each call, and the
 * other folders are built on its answer. preferencesDirectory() merely names a path, while
 * appGroupContainer() also creates its folder.
 */
#include "platform/storage/PlatformPaths.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr const char* kAppFolderName = "quorva-sport";

std::optional<std::string> passwordDatabaseHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    // A user without an entry gives a zero return with a null result, so both are checked. The
    // strings of the entry point into the buffer, hence the copy before returning.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || result == nullptr ||
        result->pw_dir == nullptr) {
        return std::nullopt;
    }
    return std::string(result->pw_dir);
}

// Two dots are refused anywhere in the name, so "a..b" fails while "group.app" passes. A NUL would
// cut the path short in system calls.
bool isSafeFolderName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

PlatformPaths::PlatformPaths() : m_environment(&PlatformPaths::processEnvironment) {}

PlatformPaths::PlatformPaths(Environment environment) : m_environment(std::move(environment)) {}

std::optional<std::string> PlatformPaths::processEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> PlatformPaths::variable(const std::string& name) const {
    if (!m_environment) return std::nullopt;
    auto value = m_environment(name);
    // An empty variable counts as unset, as the XDG rules say.
    if (value && value->empty()) return std::nullopt;
    return value;
}

std::filesystem::path PlatformPaths::dataRoot() const {
    // Taken as the root itself: "/x" here gives "/x", while "/x" in XDG_DATA_HOME gives
    // "/x/quorva-sport". A relative XDG_DATA_HOME is passed over and HOME is tried next.
    if (auto home = variable("QUORVA_HOME")) return std::filesystem::path(*home);
    if (auto xdg = variable("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / kAppFolderName;
    }
    auto home = variable("HOME");
    if (!home) home = passwordDatabaseHome();
    if (home) return std::filesystem::path(*home) / ".local" / "share" / kAppFolderName;
    // Decided once, so every folder of the run lies under the same root.
    static const std::filesystem::path temporaryRoot = [] {
        std::error_code error;
        const auto temporary = std::filesystem::temp_directory_path(error);
        return privateFolderIn(error ? std::filesystem::path("/tmp") : temporary);
    }();
    return temporaryRoot;
}

std::filesystem::path PlatformPaths::privateFolderIn(const std::filesystem::path& sharedFolder) {
    const std::string name = std::string(kAppFolderName) + "-" + std::to_string(::getuid());
    const auto folder = sharedFolder / name;
    ::mkdir(folder.c_str(), 0700);
    struct stat status {};
    // The result of mkdir does not matter, since a folder from an earlier run is welcome; this
    // check decides. lstat does not follow a link, so a link fails S_ISDIR. Mode 0700 passes, but
    // 0750 leaves 050 under the mask and is refused.
    if (::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
        (status.st_mode & 077) == 0) {
        return folder;
    }
    std::string pattern = (sharedFolder / (name + "-XXXXXX")).string();
    // mkdtemp replaces the X characters in place, so afterwards the string holds the path of the
    // folder it created.
    if (::mkdtemp(pattern.data()) != nullptr) return pattern;
    return folder;
}

std::filesystem::path PlatformPaths::preferencesDirectory() const { return dataRoot() / "Preferences"; }

std::optional<std::filesystem::path> PlatformPaths::appGroupContainer(std::string_view identifier) const {
    if (!isSafeFolderName(identifier)) return std::nullopt;
    std::filesystem::path container;
    // The override is used as it stands, so with it set different identifiers share one folder.
    if (auto overridden = variable("QUORVA_APP_GROUP_DIR")) {
        container = *overridden;
    } else {
        container = dataRoot() / "AppGroup" / std::string(identifier);
    }
    std::error_code error;
    std::filesystem::create_directories(container, error);
    // A folder that exists already is no error for create_directories.
    if (error || !std::filesystem::is_directory(container, error)) return std::nullopt;
    return container;
}

}  // namespace platform
