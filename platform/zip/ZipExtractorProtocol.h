#pragma once

#include "platform/core/Result.h"
#include "platform/zip/ZipError.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

class ZipExtractorProtocol {
public:
    virtual ~ZipExtractorProtocol() = default;

    // Extracts every entry under `destinationDirectory` and returns the files written.
    virtual Result<std::vector<std::filesystem::path>, ZipError> extract(
        const std::filesystem::path& zipPath, const std::filesystem::path& destinationDirectory) const = 0;

    // Extracts an archive that must hold exactly one file, named `entryName`, of at most
    // `maxSize` bytes, and returns where it was written. A larger declared size refuses the
    // archive before anything is written, any other content as soon as it is read; inflating
    // stops at the declared size. A refused archive leaves nothing in the destination.
    virtual Result<std::filesystem::path, ZipError> extractSingleEntry(const std::filesystem::path& zipPath,
                                                                       const std::filesystem::path& destinationDirectory,
                                                                       std::string_view entryName,
                                                                       std::uint64_t maxSize) const = 0;
};

}  // namespace platform
