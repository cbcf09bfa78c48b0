/*
 * Streams a source file into a new archive chunk by chunk, carrying one success flag from opening
 * the entry to closing the archive.
 */
#include "generator/ZipArchiveWriter.h"

#include <minizip/zip.h>

#include <fstream>
#include <stdexcept>
#include <vector>

namespace backend {

void ZipArchiveWriter::writeSingleEntry(const std::filesystem::path& archive, const std::string& entryName,
                                        const std::filesystem::path& source) {
    std::ifstream input(source, std::ios::binary);
    // Checked before the archive is created, so an unreadable source leaves an existing archive
    // untouched.
    if (!input) throw std::runtime_error("cannot read " + source.string());
    zipFile zip = zipOpen64(archive.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) throw std::runtime_error("cannot create " + archive.string());

    zip_fileinfo info{};
    // Months count from 0, so this is 1 January 2026, at midnight as the other fields stay zero.
    info.tmz_date.tm_year = 2026;
    info.tmz_date.tm_mon = 0;
    info.tmz_date.tm_mday = 1;
    bool written = zipOpenNewFileInZip64(zip, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 1) == ZIP_OK;
    std::vector<char> chunk(256 * 1024);
    while (written && input) {
        input.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually falls short and ends the loop, yet its bytes still count: 300,000
        // bytes arrive as 262,144 then 37,856.
        const auto count = static_cast<unsigned>(input.gcount());
        if (count > 0) written = zipWriteInFileInZip(zip, chunk.data(), count) == ZIP_OK;
    }
    // The closing call stands left of &&, so it runs even after a failed write.
    written = zipCloseFileInZip(zip) == ZIP_OK && written;
    written = zipClose(zip, nullptr) == ZIP_OK && written;
    if (!written) throw std::runtime_error("cannot write " + archive.string());
}

}  // namespace backend
