#pragma once

#include "platform/core/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

// Whole-file replacement that a crash or a kill cannot leave half done: the content goes to a
// temporary file beside the target, is synced, and is renamed over the target, so a reader
// sees the old file or the new one. The temporary is named `.<file name>.XXXXXX`.
class AtomicFile {
public:
    // Owner-only unless told otherwise. The folder is created when missing.
    static Result<Unit, std::string> write(const std::filesystem::path& path, std::string_view content,
                                           mode_t mode = 0600);
    // Deletes the temporaries that writes to `path` left when they were killed before their
    // rename; called when the owner of the file opens it.
    static void removeLeftovers(const std::filesystem::path& path);
    // The same for every file of a folder whose files are all written through here.
    static void removeLeftoversIn(const std::filesystem::path& directory);
    // Whether `name` has the form of a temporary of `fileName` (of any file when empty).
    static bool isTemporaryName(std::string_view name, std::string_view fileName = {});
};

}  // namespace platform
