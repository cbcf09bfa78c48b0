#pragma once

#include "platform/core/Result.h"
#include "platform/net/HttpBodySink.h"
#include "platform/zip/ZipError.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Extracts a zip archive that must hold exactly one file, named `entryName`, of at most
// `maxSize` bytes, while the archive's bytes arrive: nothing of the archive is kept but the
// record being read, and the entry is inflated straight into a temporary file of the
// destination folder. The first fault refuses the archive for good and removes that file at
// once: a bad name, an encrypted or linked entry, a declared size past the limit (before
// anything is written), inflating past the declared size or the limit, a second entry, a
// central directory that does not match, a bad checksum, a stream that stops early. The file
// takes its name only when `finish` finds the archive complete.
class SingleEntryZipStream final : public HttpBodySink {
public:
    SingleEntryZipStream(std::filesystem::path destinationDirectory, std::string entryName, std::uint64_t maxSize);
    ~SingleEntryZipStream() override;
    SingleEntryZipStream(const SingleEntryZipStream&) = delete;
    SingleEntryZipStream& operator=(const SingleEntryZipStream&) = delete;

    // Takes the next bytes of the archive; the refusal's message once refused.
    std::optional<std::string> write(std::string_view bytes) override;
    // The first refusal so far.
    std::optional<ZipError> refusal() const;
    // The archive ended: where the entry was written, or why the archive is refused.
    Result<std::filesystem::path, ZipError> finish();

private:
    class Parser;

    mutable std::mutex m_mutex;
    std::unique_ptr<Parser> m_parser;
};

}  // namespace platform
