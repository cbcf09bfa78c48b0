/*
 * Maps a percent-encoded path from outside to a regular file below one folder, then reads it and
 * names its media type. The path is split, decoded and checked segment by segment before the disk
 * is touched, and then walked from the canonical folder. An empty m_folder marks a folder that
 * could not be used, and resolve answers nothing for it.
 */
#include "platform/storage/FolderFiles.h"

#include "platform/core/AsciiCase.h"
#include "platform/core/FileReading.h"
#include "platform/core/Url.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

// A decoded segment that names one entry of its folder, and nothing else.
bool isPlainSegment(const std::string& segment) {
    // An empty segment is refused, so "a//b", "a/" and the empty path find nothing.
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (const char c : segment) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

}  // namespace

FolderFiles::FolderFiles(const std::filesystem::path& folder) {
    std::error_code error;
    auto canonical = std::filesystem::canonical(folder, error);
    // Links in the folder's own path are resolved once here; the walk in resolve refuses links
    // only below it.
    if (!error && std::filesystem::is_directory(canonical, error) && !error) m_folder = std::move(canonical);
}

std::optional<std::filesystem::path> FolderFiles::resolve(std::string_view encodedPath) const {
    if (m_folder.empty() || encodedPath.size() > kMaximumPathBytes) return std::nullopt;
    if (!encodedPath.empty() && encodedPath.front() == '/') encodedPath.remove_prefix(1);
    std::vector<std::string> segments;
    while (true) {
        const auto slash = encodedPath.find('/');
        // Splitting comes before decoding: "a%2Fb" stays one segment, decodes to "a/b" and is
        // refused for its slash, where decoding first would have made two segments.
        const auto decoded = Url::percentDecode(encodedPath.substr(0, slash));
        if (!decoded || !isPlainSegment(*decoded) || segments.size() == kMaximumSegments) return std::nullopt;
        segments.push_back(*decoded);
        if (slash == std::string_view::npos) break;
        encodedPath.remove_prefix(slash + 1);
    }
    // Each step is looked at without following links, so none can lead out of the folder.
    std::filesystem::path path = m_folder;
    std::error_code error;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        path /= segments[i];
        const auto status = std::filesystem::symlink_status(path, error);
        if (error) return std::nullopt;
        const bool last = i + 1 == segments.size();
        // Steps before the last must be folders and the last a regular file. A link has its own
        // type in symlink_status and so fails both tests.
        if (status.type() != (last ? std::filesystem::file_type::regular : std::filesystem::file_type::directory)) {
            return std::nullopt;
        }
    }
    return path;
}

std::optional<std::string> FolderFiles::read(const std::filesystem::path& file) {
    return readSmallFile(file, kMaximumFileBytes);
}

std::string FolderFiles::contentType(const std::filesystem::path& file) {
    static const std::pair<const char*, const char*> kTypes[] = {
        {".html", "text/html"},      {".htm", "text/html"},      {".css", "text/css"},
        {".js", "text/javascript"},  {".json", "application/json"}, {".svg", "image/svg+xml"},
        {".png", "image/png"},       {".jpg", "image/jpeg"},     {".jpeg", "image/jpeg"},
        {".woff2", "font/woff2"},    {".ttf", "font/ttf"},
    };
    // Lowercased first, so "A.PNG" matches ".png".
    const std::string extension = asciiLowercased(file.extension().string());
    for (const auto& [suffix, type] : kTypes) {
        if (extension == suffix) return type;
    }
    return "application/octet-stream";
}

}  // namespace platform
