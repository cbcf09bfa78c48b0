#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// Downloaded image files kept on disk, one file a URL, named by a hash of the URL so no URL
// can reach outside the folder. An entry older than the expiration reads as missing. Entries
// are written atomically: a store cut short leaves the entry missing, never half an image.
class ImageDiskCache {
public:
    // Banners and logos; a larger picture is neither downloaded nor read back.
    static constexpr std::uint64_t kMaximumImageBytes = 8 * 1024 * 1024;
    // An entry's record: its date and its URL.
    static constexpr std::uint64_t kMaximumRecordBytes = 64 * 1024;

    ImageDiskCache(std::filesystem::path directory, std::shared_ptr<const platform::ClockProtocol> clock);

    void setExpiration(platform::Duration expiration) { m_expiration = expiration; }
    platform::Duration expiration() const { return m_expiration; }

    std::optional<std::string> data(const std::string& url) const;
    void store(const std::string& url, const std::string& bytes);
    // Removes every entry.
    void clear();

    const std::filesystem::path& directory() const { return m_directory; }
    std::filesystem::path pathFor(const std::string& url) const;

private:
    std::filesystem::path m_directory;
    std::shared_ptr<const platform::ClockProtocol> m_clock;
    platform::Duration m_expiration = std::chrono::hours(24 * 7);
};

}  // namespace quorva
