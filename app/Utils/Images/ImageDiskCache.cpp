/*
 * Keeps an image and a small ".date" record side by side for a URL, the record holding the store
 * time in seconds and the URL itself. The record acts as the commit mark: storing removes it first
 * and writes it last, and reading returns bytes only after the record has matched the URL and
 * proved fresh. Failures show up as a missing entry, not as errors.
 */
#include "app/Utils/Images/ImageDiskCache.h"

#include "platform/storage/AtomicFile.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace quorva {
namespace {

// Mixes in the bytes one at a time with wrapping 64-bit arithmetic and prints 16 hex digits, which
// with the terminator fill the buffer. Changing it would make existing entries unreachable under
// their URLs.
std::string hashName(const std::string& url) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    return name;
}

}  // namespace

ImageDiskCache::ImageDiskCache(std::filesystem::path directory, std::shared_ptr<const platform::ClockProtocol> clock)
    : m_directory(std::move(directory)), m_clock(std::move(clock)) {
    // Clears temporary files that interrupted atomic writes may have left behind.
    platform::AtomicFile::removeLeftoversIn(m_directory);
}

std::filesystem::path ImageDiskCache::pathFor(const std::string& url) const { return m_directory / hashName(url); }

std::optional<std::string> ImageDiskCache::data(const std::string& url) const {
    const auto path = pathFor(url);
    const std::string metaPath = path.string() + ".date";
    std::error_code error;
    // Read back only what a store can have written.
    if (const auto metaSize = std::filesystem::file_size(metaPath, error); error || metaSize > kMaximumRecordBytes) {
        return std::nullopt;
    }
    std::ifstream meta(metaPath);
    long long storedAt = 0;
    std::string storedUrl;
    // Two URLs can share a hash, so the recorded one is compared and a collision reads as a miss.
    // std::ws skips the line break after the number.
    if (!(meta >> storedAt) || !std::getline(meta >> std::ws, storedUrl) || storedUrl != url) {
        return std::nullopt;
    }
    const auto stored = platform::Date{} + std::chrono::seconds(storedAt);
    // An age equal to the expiration already counts as expired.
    if (m_clock->date() - stored >= m_expiration) {
        return std::nullopt;
    }
    // The size is tested before the file is loaded into memory.
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaximumImageBytes) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void ImageDiskCache::store(const std::string& url, const std::string& bytes) {
    const auto path = pathFor(url);
    // The entry's record goes first and the image is replaced whole, so an interrupted store
    // leaves no entry rather than a record pointing at half an image.
    std::error_code error;
    std::filesystem::remove(path.string() + ".date", error);
    // With the record already gone, a failed write simply leaves the entry missing.
    if (platform::AtomicFile::write(path, bytes).isFailure()) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(m_clock->date().time_since_epoch());
    (void)platform::AtomicFile::write(path.string() + ".date", std::to_string(seconds.count()) + "\n" + url + "\n");
}

void ImageDiskCache::clear() {
    std::error_code error;
    // With the error code passed, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(m_directory, error)) {
        std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace quorva
