#pragma once

#include <string>

namespace platform {

struct ZipError {
    enum class Kind {
        // The archive file is missing or is no zip archive.
        cannotOpenArchive,
        // Damaged or truncated data, a bad checksum.
        corruptArchive,
        // An entry whose name would place it outside the destination folder.
        unsafeEntryName,
        // Encrypted entries and symbolic links are not extracted.
        unsupportedEntry,
        // The destination folder cannot be created or used.
        destinationUnavailable,
        writeFailed,
        // The archive holds other entries than the one expected.
        unexpectedContent,
        // An entry declares, or inflates to, more than the size allowed.
        tooLarge,
    };

    Kind kind = Kind::corruptArchive;
    std::string message;
    // The entry concerned; empty when the error is about the whole archive.
    std::string entryName;

    bool operator==(const ZipError&) const = default;
};

}  // namespace platform
