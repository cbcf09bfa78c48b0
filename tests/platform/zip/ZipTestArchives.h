#pragma once

// Zip archives for the extractor tests: written by minizip, or byte by byte so that their
// records may lie.
#include "tests/Support/TemporaryDirectory.h"

#include <minizip/zip.h>

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::test {

struct ZipEntry {
    std::string name;
    std::string content;
};

// Writes a deflated archive with the given entries; names ending in "/" are folders. With
// `zip64`, each entry's sizes go to a zip64 extra field.
inline void writeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries, bool zip64 = false) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& entry : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, zip64 ? 1 : 0),
                  ZIP_OK);
        if (!entry.content.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size())),
                      ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

inline std::vector<std::filesystem::path> allFilesUnder(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(root));
    }
    std::sort(files.begin(), files.end());
    return files;
}

// An entry written byte by byte, so that its declared sizes and checksum may lie.
struct RawEntry {
    std::string name;
    std::string data;  // as stored: raw deflate data when `deflated`
    bool deflated = false;
    std::uint32_t crc = 0;
    std::uint64_t declaredSize = 0;
    // Sizes and checksum left out of the local header and written after the data, as
    // streaming writers do.
    bool descriptor = false;
};

inline void put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}
inline void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// A zip archive of the entries (no zip64: every size and offset must fit in 32 bits).
inline std::string rawZip(const std::vector<RawEntry>& entries) {
    std::string body;
    std::string directory;
    for (const auto& entry : entries) {
        const auto offset = static_cast<std::uint32_t>(body.size());
        const auto header = [&](std::string& out, bool central) {
            const bool deferred = entry.descriptor && !central;
            put32(out, central ? 0x02014b50 : 0x04034b50);
            if (central) put16(out, 20);  // made by
            put16(out, 20);               // needed
            put16(out, entry.descriptor ? 0x8 : 0);
            put16(out, entry.deflated ? 8 : 0);
            put32(out, 0);  // time and date
            put32(out, deferred ? 0 : entry.crc);
            put32(out, deferred ? 0 : static_cast<std::uint32_t>(entry.data.size()));
            put32(out, deferred ? 0 : static_cast<std::uint32_t>(entry.declaredSize));
            put16(out, static_cast<std::uint32_t>(entry.name.size()));
            put16(out, 0);  // extra
            if (central) {
                put16(out, 0);  // comment
                put16(out, 0);  // disk
                put16(out, 0);  // internal attributes
                put32(out, 0);  // external attributes
                put32(out, offset);
            }
            out += entry.name;
        };
        header(body, false);
        body += entry.data;
        if (entry.descriptor) {
            put32(body, 0x08074b50);
            put32(body, entry.crc);
            put32(body, static_cast<std::uint32_t>(entry.data.size()));
            put32(body, static_cast<std::uint32_t>(entry.declaredSize));
        }
        header(directory, true);
    }
    std::string archive = body + directory;
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, static_cast<std::uint32_t>(entries.size()));
    put16(archive, static_cast<std::uint32_t>(entries.size()));
    put32(archive, static_cast<std::uint32_t>(directory.size()));
    put32(archive, static_cast<std::uint32_t>(body.size()));
    put16(archive, 0);
    return archive;
}

// `mebibytes` MiB of zeros as raw deflate data, made without deflating them all: one flushed
// block of a mebibyte stands alone, so it is repeated, then closed by an empty final block.
inline RawEntry zerosEntry(const std::string& name, std::uint32_t mebibytes) {
    const std::string zeros(1 << 20, '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string block(1 << 16, '\0');
    const auto run = [&](const std::string& input, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        stream.avail_in = static_cast<uInt>(input.size());
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = static_cast<uInt>(block.size());
        deflate(&stream, flush);
        return block.substr(0, block.size() - stream.avail_out);
    };
    const std::string flushed = run(zeros, Z_FULL_FLUSH);
    const std::string last = run({}, Z_FINISH);
    deflateEnd(&stream);

    RawEntry entry{name, {}, true, 0, std::uint64_t{mebibytes} << 20};
    entry.data.reserve(flushed.size() * mebibytes + last.size());
    const uLong mebibyteCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
    for (std::uint32_t i = 0; i < mebibytes; ++i) {
        entry.data += flushed;
        entry.crc = static_cast<std::uint32_t>(crc32_combine(entry.crc, mebibyteCrc, 1 << 20));
    }
    entry.data += last;
    return entry;
}

inline std::uintmax_t bytesUnder(const std::filesystem::path& root) {
    std::uintmax_t total = 0;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file()) total += it->file_size();
    }
    return total;
}

// An entry of `content` as raw deflate data, with its true checksum and size.
inline RawEntry deflatedEntry(const std::string& name, const std::string& content) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::string data(deflateBound(&stream, static_cast<uLong>(content.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = static_cast<uInt>(data.size());
    deflate(&stream, Z_FINISH);
    data.resize(data.size() - stream.avail_out);
    deflateEnd(&stream);
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
    return RawEntry{name, data, true, crc, content.size()};
}

}  // namespace platform::test
