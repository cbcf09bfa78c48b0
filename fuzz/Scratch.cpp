/*
 * Gives the process one private folder and lets each fuzz input start from an empty sub-folder of
 * it. The first call to directory() creates the folder and later calls return the same path, so
 * targets share the root and must keep their names apart. A target calls freshFolder() first and
 * then writeFile(), which creates no parent folders itself.
 */
#include "Scratch.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzz {

namespace {

std::filesystem::path makeDirectory() {
    std::error_code error;
    const char* tmp = std::getenv("TMPDIR");
    // With the error code, a missing /dev/shm reads as false instead of throwing, and the choice
    // moves on to TMPDIR, then /tmp.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm"
                                       : tmp != nullptr                                 ? tmp
                                                                                        : "/tmp";
    // mkdtemp writes the unique name over the six X characters in place, so the pattern has to be
    // a modifiable string ending in them.
    std::string pattern = (base / "quorva-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a scratch folder in " + base.string());
    return pattern;
}

}  // namespace

const std::filesystem::path& Scratch::directory() {
    static const std::filesystem::path path = [] {
        auto created = makeDirectory();
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(directory(), error);
        });
        return created;
    }();
    return path;
}

std::filesystem::path Scratch::freshFolder(std::string_view name) {
    const auto folder = directory() / name;
    std::error_code error;
    // A failed removal is ignored here, whereas create_directories throws if the folder cannot be
    // made.
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder);
    return folder;
}

void Scratch::writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test brings a late write error out here, since the stream's destructor
    // would swallow it. A failed open is caught by the same test.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace fuzz
