#pragma once

#include "platform/zip/ZipExtractorProtocol.h"

#include <cstddef>

namespace platform {

// Extracts zip archives with minizip. All entry names are checked before anything is written:
// one unsafe name (absolute, "..", backslash, drive letter) refuses the whole archive. Files are
// streamed to temporary files beside their targets and renamed into place only once every entry
// has been read with a good checksum, so a damaged archive replaces no existing file.
class ZipExtractor final : public ZipExtractorProtocol {
public:
    explicit ZipExtractor(std::size_t chunkSize = 64 * 1024);

    Result<std::vector<std::filesystem::path>, ZipError> extract(
        const std::filesystem::path& zipPath, const std::filesystem::path& destinationDirectory) const override;
    Result<std::filesystem::path, ZipError> extractSingleEntry(const std::filesystem::path& zipPath,
                                                               const std::filesystem::path& destinationDirectory,
                                                               std::string_view entryName,
                                                               std::uint64_t maxSize) const override;

private:
    std::size_t m_chunkSize;
};

}  // namespace platform
