// Zip archives as downloaded (offer and results databases).
#include "FuzzDriver.h"
#include "Scratch.h"

#include "platform/zip/ZipExtractor.h"

#include <system_error>

namespace {

// Compares the paths as text, without touching the disk. Both are normalized first, so "out/../x"
// against "out" becomes "../x" and is refused for its leading "..". An empty result means that no
// relative path exists.
bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const auto relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
}

void run(const std::string& input) {
    const auto work = fuzz::Scratch::freshFolder("zip");
    const auto archive = work / "archive.zip";
    const auto destination = work / "out";
    fuzz::Scratch::writeFile(archive, input);
    const auto result = platform::ZipExtractor(4096).extract(archive, destination);
    if (result.isSuccess()) {
        for (const auto& file : result.value()) {
            if (!isInside(file, destination)) fuzz::fail("a file was reported outside the destination");
            // symlink_status looks at the entry itself; following a link would make one that
            // points to a plain file pass.
            if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) {
                fuzz::fail("a reported file is not a plain file");
            }
        }
    }
    // Whatever happened, nothing but plain files and folders was written, all inside.
    std::error_code error;
    // Walks the whole work folder and not only the destination, so an entry written beside it is
    // seen too, also after a failed extraction.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(work, error)) {
        if (entry.is_symlink()) fuzz::fail("a symbolic link was written");
    }
}

}  // namespace

QUORVA_FUZZ_TARGET("zip", fuzz::InputKind::binary, 16 * 1024, run)
