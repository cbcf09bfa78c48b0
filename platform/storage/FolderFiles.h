#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The files of one folder, handed out by a path that comes from outside (a page's address).
// Only a regular file inside the folder answers: a path that climbs out (`..`, an encoded
// slash or backslash), passes through a link, or names anything but a plain file gets none.
class FolderFiles {
public:
    static constexpr std::size_t kMaximumPathBytes = 1024;
    static constexpr std::size_t kMaximumSegments = 16;
    static constexpr std::uintmax_t kMaximumFileBytes = 4 * 1024 * 1024;

    // A folder that does not exist answers nothing.
    explicit FolderFiles(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const { return m_folder; }

    // The file named by a percent-encoded, "/"-separated path below the folder ("a/b.css" or
    // "/a/b.css"), or none.
    std::optional<std::filesystem::path> resolve(std::string_view encodedPath) const;
    // The bytes of a file `resolve` gave, when it is no larger than the limit.
    static std::optional<std::string> read(const std::filesystem::path& file);

    // The media type a page expects for the file's extension; "application/octet-stream" otherwise.
    static std::string contentType(const std::filesystem::path& file);

private:
    std::filesystem::path m_folder;  // canonical, empty when the folder is missing
};

}  // namespace platform
