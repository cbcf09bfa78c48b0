#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace quorva {

// A folder of the container that only one installation uses: the downloaded archive is
// extracted into it as it arrives, and the database checked there. It is removed with its content when
// the last holder lets it go. While it lives it holds a lock, so that sweeping the folders an
// ended process left behind never takes one still in use.
class FetchDBInstallFolder {
public:
    // A new folder for an installation of `sqliteFilename`; nullptr when it cannot be made.
    // Folders of earlier installations that no one holds any more are removed first.
    static std::shared_ptr<FetchDBInstallFolder> make(const std::filesystem::path& container,
                                                      const std::string& sqliteFilename);
    // The name of these folders, before their random suffix.
    static std::string prefix(const std::string& sqliteFilename);

    ~FetchDBInstallFolder();
    FetchDBInstallFolder(const FetchDBInstallFolder&) = delete;
    FetchDBInstallFolder& operator=(const FetchDBInstallFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    FetchDBInstallFolder(std::filesystem::path path, int lock) : m_path(std::move(path)), m_lock(lock) {}

    std::filesystem::path m_path;
    int m_lock = -1;
};

}  // namespace quorva
