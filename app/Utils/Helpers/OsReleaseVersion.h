#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorva {

// The desktop's system version: the distribution's release, VERSION_ID of os-release ("12" on
// Debian 12, "24.04" on Ubuntu 24.04).
class OsReleaseVersion {
public:
    // Longer files are read up to this size; VERSION_ID sits in the first lines.
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    // A value longer than this is no version.
    static constexpr std::size_t kMaxValueLength = 64;

    // The VERSION_ID of an os-release text, unquoted; empty when absent or malformed.
    static std::string parse(std::string_view osRelease);
    // The VERSION_ID of the file; empty when it cannot be read.
    static std::string read(const std::filesystem::path& file);
    // The system's: /etc/os-release, else /usr/lib/os-release.
    static std::string read();
};

}  // namespace quorva
