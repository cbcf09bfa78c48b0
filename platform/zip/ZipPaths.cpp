/*
 * Vets entry names by plain text tests and prepares the folder to extract into. Both functions
 * report a refusal through their return value, as a reason text or an error result.
 */
#include "platform/zip/ZipPaths.h"

namespace platform {

namespace {

bool isDriveLetterPrefix(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'));
}

}  // namespace

std::string ZipPaths::unsafeNameReason(std::string_view name) {
    if (name.empty()) return "empty name";
    if (name.find('\0') != std::string_view::npos) return "name holds a NUL character";
    if (name.front() == '/') return "absolute path";
    // Archives written on Windows may use "\" as separator; such names are never trusted.
    if (name.find('\\') != std::string_view::npos) return "backslash in name";
    if (isDriveLetterPrefix(name)) return "drive letter";
    std::string_view rest = name;
    // Compares whole components, so "a/../b" is refused at its second step while "..a/b" passes. A
    // name ending in "/" leaves an empty rest, which ends the loop.
    while (true) {
        const auto slash = rest.find('/');
        if (rest.substr(0, slash) == "..") return "parent folder component";
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return {};
}

Result<std::filesystem::path, ZipError> ZipPaths::destinationRoot(const std::filesystem::path& destinationDirectory) {
    std::error_code error;
    std::filesystem::create_directories(destinationDirectory, error);
    auto root = std::filesystem::canonical(destinationDirectory, error);
    // canonical resets the error left by create_directories, so a failed creation shows up here: a
    // missing path does not resolve, and a plain file resolves but is no directory.
    if (error || !std::filesystem::is_directory(root, error)) {
        return err(ZipError{ZipError::Kind::destinationUnavailable,
                            "cannot use destination folder " + destinationDirectory.string(), {}});
    }
    return ok(std::move(root));
}

}  // namespace platform
