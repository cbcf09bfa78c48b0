#pragma once

#include "platform/core/Result.h"
#include "platform/zip/ZipError.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Where the extractors may write.
class ZipPaths {
public:
    // Why an entry name could reach outside the destination (absolute, "..", backslash, drive
    // letter, NUL), or empty when it is safe.
    static std::string unsafeNameReason(std::string_view name);
    // The destination folder, created when missing, as a canonical path.
    static Result<std::filesystem::path, ZipError> destinationRoot(const std::filesystem::path& destinationDirectory);
};

}  // namespace platform
