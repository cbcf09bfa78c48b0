#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace platform {

// The bytes of a file no larger than `limit`, read whole; none when it is missing, larger, or
// changed size while read.
inline std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t limit) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > limit) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.gcount() != static_cast<std::streamsize>(text.size())) return std::nullopt;
    if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return text;
}

}  // namespace platform
