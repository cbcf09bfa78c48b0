#pragma once

#include <filesystem>
#include <string_view>

namespace fuzz {

// A folder of this process for the targets that read files, on tmpfs where there is one;
// removed when the process exits normally.
class Scratch {
public:
    Scratch() = delete;

    static const std::filesystem::path& directory();
    // An empty sub-folder `name`, created again for each input.
    static std::filesystem::path freshFolder(std::string_view name);
    static void writeFile(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace fuzz
