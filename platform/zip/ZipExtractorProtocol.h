#pragma once

#include "platform/core/Result.h"
#include "platform/zip/ZipError.h"

#include <filesystem>
#include <vector>

namespace platform {

class ZipExtractorProtocol {
public:
    virtual ~ZipExtractorProtocol() = default;

    // Extracts every entry under `destinationDirectory` and returns the files written.
    virtual Result<std::vector<std::filesystem::path>, ZipError> extract(
        const std::filesystem::path& zipPath, const std::filesystem::path& destinationDirectory) const = 0;
};

}  // namespace platform
