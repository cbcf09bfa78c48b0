#pragma once

#include <filesystem>
#include <string>

namespace backend {

// Writes a zip archive holding one file, deflated, with a fixed date so the same input
// always gives the same bytes (and so the same entity tag). Throws std::runtime_error.
class ZipArchiveWriter {
public:
    static void writeSingleEntry(const std::filesystem::path& archive, const std::string& entryName,
                                 const std::filesystem::path& source);
};

}  // namespace backend
