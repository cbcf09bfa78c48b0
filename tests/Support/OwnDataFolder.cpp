// Each Qt test program keeps what it stores under a folder of its own (the web engine's profile
// and caches among it), made before `main` and removed with everything in it at exit. Programs
// run side by side would otherwise share one profile folder, which one engine's writes corrupt
// under another's.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr const char* kPrefix = "quorva-test-home-";

// Never destroyed: the removal at exit still reads it.
const std::filesystem::path* folder = nullptr;
pid_t owner = 0;

void removeFolder() {
    // A forked child that exits leaves the folder to its parent.
    if (!folder || ::getpid() != owner) return;
    std::error_code ignored;
    std::filesystem::remove_all(*folder, ignored);
}

// A program that crashed or was killed never removed its folder: the folder of a process that is
// gone goes now.
void removeFoldersOfGoneProcesses(const std::filesystem::path& temporary) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(temporary, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kPrefix, 0) != 0) continue;
        const pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + std::char_traits<char>::length(kPrefix)));
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

[[maybe_unused]] const bool made = [] {
    std::error_code error;
    const auto temporary = std::filesystem::temp_directory_path(error);
    if (error) return false;
    removeFoldersOfGoneProcesses(temporary);
    owner = ::getpid();
    auto pattern = (temporary / (kPrefix + std::to_string(owner) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return false;
    folder = new std::filesystem::path(pattern);
    std::atexit(removeFolder);
    ::setenv("XDG_DATA_HOME", (*folder / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (*folder / "cache").c_str(), 1);
    return true;
}();

}  // namespace
