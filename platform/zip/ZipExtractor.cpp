/*
 * Unpacks zip files from disk, either whole through minizip or a single expected entry through
 * SingleEntryZipStream. The whole extraction walks the archive twice: the first pass reads and
 * checks the entry headers, the second writes each file under a temporary name. When all are
 * written, they are renamed to their targets. minizip keeps one current entry per archive handle,
 * so the helpers depend on the caller having moved to the right one. Errors travel back as
 * ZipError values, and the temporary files of a failed run are removed.
 */
#include "platform/zip/ZipExtractor.h"

#include "platform/core/FileWriting.h"
#include "platform/zip/SingleEntryZipStream.h"
#include "platform/zip/ZipPaths.h"

#include <minizip/unzip.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr unsigned long kUnixHost = 3;
constexpr unsigned long kEncryptedFlag = 0x1;

// What the first pass keeps of an entry for the second one. relativePath has empty and "." pieces
// taken out; name stays as stored, for messages.
struct Entry {
    std::string name;
    std::filesystem::path relativePath;
    bool isDirectory = false;
    std::uint64_t uncompressedSize = 0;
};

// A file fully written under its temporary name and waiting for the final renames.
struct PendingFile {
    std::filesystem::path temporary;
    std::filesystem::path target;
    // The target as the caller named the destination.
    std::filesystem::path reported;
};

// Closes the archive when it goes out of scope, on every return path. get() is null if minizip
// could not open the file.
class ArchiveHandle {
public:
    explicit ArchiveHandle(const std::filesystem::path& path) : m_file(unzOpen64(path.c_str())) {}
    ~ArchiveHandle() {
        if (m_file != nullptr) unzClose(m_file);
    }
    ArchiveHandle(const ArchiveHandle&) = delete;
    ArchiveHandle& operator=(const ArchiveHandle&) = delete;
    unzFile get() const { return m_file; }

private:
    unzFile m_file;
};

ZipError makeError(ZipError::Kind kind, std::string message, std::string entryName = {}) {
    return ZipError{kind, std::move(message), std::move(entryName)};
}

// Drops empty and "." pieces: "a//./b.txt" becomes a/b.txt, "dir/" becomes dir, and "." becomes
// empty. A ".." piece would be kept, so the name must pass ZipPaths::unsafeNameReason first.
std::filesystem::path relativePathOf(std::string_view name) {
    std::filesystem::path path;
    std::string_view rest = name;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const auto piece = rest.substr(0, slash);
        if (!piece.empty() && piece != ".") path /= std::string(piece);
        // Needed for the last piece: npos + 1 wraps to 0, and the loop would go over the same text
        // forever.
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return path;
}

bool isInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    // Compares whole path pieces, not text: against /d, /d/a gives "a" and is inside, while /dx
    // gives "../dx" and is not. Links aren't resolved here, so the caller passes a canonical path.
    const auto relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

// Creates the folder level by level, following only links that stay inside `root`, so an
// existing link in the destination cannot make us create or write anything elsewhere.
std::optional<std::filesystem::path> makeFolderInside(const std::filesystem::path& root,
                                                      const std::filesystem::path& relative) {
    std::filesystem::path current = root;
    for (const auto& part : relative) {
        const auto next = current / part;
        std::error_code error;
        // symlink_status looks at the link itself. A link to nowhere thus counts as existing and
        // fails in canonical, instead of being taken for a free name.
        if (std::filesystem::exists(std::filesystem::symlink_status(next, error))) {
            auto real = std::filesystem::canonical(next, error);
            if (error || !std::filesystem::is_directory(real, error) || !(real == root || isInside(real, root))) {
                return std::nullopt;
            }
            // Goes on from the resolved folder, so the next level is checked against the real
            // place.
            current = std::move(real);
        } else {
            // Makes one level; the parent was checked or created in the previous turn.
            std::filesystem::create_directory(next, error);
            if (error) return std::nullopt;
            current = next;
        }
    }
    // An empty relative path ends up here at once and gives the root itself.
    return current;
}

void removeAll(const std::vector<PendingFile>& pending) {
    std::error_code error;
    for (const auto& file : pending) std::filesystem::remove(file.temporary, error);
}

// Reads the name and checks of the current entry.
Result<Entry, ZipError> readCurrentEntry(unzFile archive) {
    unz_file_info64 info{};
    // The first call passes no buffer and just learns the length of the name; the second one reads
    // it.
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return err(makeError(ZipError::Kind::corruptArchive, "unreadable entry header"));
    }
    std::string name(info.size_filename, '\0');
    // The extra byte makes room for the terminating zero minizip adds, which falls on the string's
    // own terminator.
    if (unzGetCurrentFileInfo64(archive, &info, name.data(), name.size() + 1, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return err(makeError(ZipError::Kind::corruptArchive, "unreadable entry header"));
    }
    if (const auto reason = ZipPaths::unsafeNameReason(name); !reason.empty()) {
        return err(makeError(ZipError::Kind::unsafeEntryName,
                             "refused entry \"" + name + "\": " + reason, name));
    }
    if (info.flag & kEncryptedFlag) {
        return err(makeError(ZipError::Kind::unsupportedEntry, "encrypted entry \"" + name + "\"", name));
    }
    // The high 16 bits of the external attributes are a Unix mode, but only if the high byte of
    // the version field names a Unix host.
    const auto mode = static_cast<mode_t>(info.external_fa >> 16);
    if ((info.version >> 8) == kUnixHost && S_ISLNK(mode)) {
        return err(makeError(ZipError::Kind::unsupportedEntry, "symbolic link entry \"" + name + "\"", name));
    }
    Entry entry;
    // A final slash is what marks a folder entry.
    entry.isDirectory = name.back() == '/';
    entry.relativePath = relativePathOf(name);
    // A folder may come down to an empty path, meaning the destination itself, but a file needs a
    // name.
    if (entry.relativePath.empty() && !entry.isDirectory) {
        return err(makeError(ZipError::Kind::unsafeEntryName, "refused entry \"" + name + "\": no file name", name));
    }
    entry.uncompressedSize = info.uncompressed_size;
    entry.name = std::move(name);
    return ok(std::move(entry));
}

// Leaves the archive's cursor behind the last entry, so the caller must go back to the first one.
// A single refused entry refuses the whole archive.
Result<std::vector<Entry>, ZipError> listEntries(unzFile archive) {
    std::vector<Entry> entries;
    int status = unzGoToFirstFile(archive);
    while (status == UNZ_OK) {
        auto entry = readCurrentEntry(archive);
        if (!entry) return err(entry.error());
        entries.push_back(std::move(entry).value());
        status = unzGoToNextFile(archive);
    }
    // Running off the end of the list is the normal way out; any other status means the directory
    // could not be read through.
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        return err(makeError(ZipError::Kind::corruptArchive, "damaged central directory"));
    }
    return ok(std::move(entries));
}

// Streams the current entry into a new temporary file beside `target`.
Result<std::filesystem::path, ZipError> extractCurrentEntry(unzFile archive, const Entry& entry,
                                                            const std::filesystem::path& target,
                                                            std::vector<char>& buffer) {
    // Hidden, and in the target's folder, so that the later rename stays within one folder.
    // mkstemp replaces the X's in place.
    auto pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return err(makeError(ZipError::Kind::writeFailed, "cannot create a file for \"" + entry.name + "\"", entry.name));
    }
    const std::filesystem::path temporary = pattern;
    // Closes the descriptor and removes the temporary file, so it may be used once and only while
    // fd is open.
    auto fail = [&](ZipError::Kind kind, const std::string& what) -> Result<std::filesystem::path, ZipError> {
        ::close(fd);
        std::error_code error;
        std::filesystem::remove(temporary, error);
        return err(makeError(kind, what + " \"" + entry.name + "\"", entry.name));
    };
    if (unzOpenCurrentFile(archive) != UNZ_OK) return fail(ZipError::Kind::corruptArchive, "cannot read entry");
    std::uint64_t total = 0;
    while (true) {
        const int n = unzReadCurrentFile(archive, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (n < 0) {
            unzCloseCurrentFile(archive);
            return fail(ZipError::Kind::corruptArchive, "damaged data in entry");
        }
        if (n == 0) break;
        total += static_cast<std::uint64_t>(n);

        if (!writeAll(fd, buffer.data(), static_cast<std::size_t>(n))) {
            unzCloseCurrentFile(archive);
            return fail(ZipError::Kind::writeFailed, "cannot write entry");
        }
    }
    // minizip compares the checksum on closing an entry that was read to its end, so a bad one
    // shows up here and not in the read loop.
    if (unzCloseCurrentFile(archive) != UNZ_OK) return fail(ZipError::Kind::corruptArchive, "bad checksum of entry");
    // minizip skips the checksum when the data ends early, so the length is checked too.
    if (total != entry.uncompressedSize) return fail(ZipError::Kind::corruptArchive, "truncated data in entry");
    ::fchmod(fd, 0644);
    // fail is not used here: it would close the descriptor a second time.
    if (::close(fd) != 0) {
        std::error_code error;
        std::filesystem::remove(temporary, error);
        return err(makeError(ZipError::Kind::writeFailed, "cannot write entry \"" + entry.name + "\"", entry.name));
    }
    return ok(temporary);
}

// The archive opened after checking that it is a file.
Result<std::unique_ptr<ArchiveHandle>, ZipError> openArchive(const std::filesystem::path& zipPath) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(zipPath, error)) {
        return err(makeError(ZipError::Kind::cannotOpenArchive, "no archive at " + zipPath.string()));
    }
    // On the heap because the handle can be neither copied nor moved, while the Result has to
    // carry it out.
    auto archive = std::make_unique<ArchiveHandle>(zipPath);
    if (archive->get() == nullptr) {
        return err(makeError(ZipError::Kind::corruptArchive, "not a readable zip archive: " + zipPath.string()));
    }
    return ok(std::move(archive));
}

}  // namespace

// A chunk of 0 would make an empty buffer, and a read of 0 bytes looks like the end of the data.
ZipExtractor::ZipExtractor(std::size_t chunkSize) : m_chunkSize(chunkSize == 0 ? 64 * 1024 : chunkSize) {}

Result<std::vector<std::filesystem::path>, ZipError> ZipExtractor::extract(
    const std::filesystem::path& zipPath, const std::filesystem::path& destinationDirectory) const {
    auto opened = openArchive(zipPath);
    if (!opened) return err(opened.error());
    const ArchiveHandle& archive = *opened.value();

    // Every name is checked before the first byte is written.
    auto listed = listEntries(archive.get());
    if (!listed) return err(listed.error());
    const auto& entries = listed.value();

    // The destination is first touched here, after the whole listing has passed.
    auto rootResult = ZipPaths::destinationRoot(destinationDirectory);
    if (!rootResult) return err(rootResult.error());
    const auto& root = rootResult.value();
    std::error_code error;

    std::vector<PendingFile> pending;
    std::vector<char> buffer(m_chunkSize);
    // The listing left the cursor at the end. From here it moves in step with entries, one forward
    // per turn, folders included.
    int status = unzGoToFirstFile(archive.get());
    for (const auto& entry : entries) {
        if (status != UNZ_OK) {
            removeAll(pending);
            return err(makeError(ZipError::Kind::corruptArchive, "damaged central directory"));
        }
        // A folder entry creates its full path, a file the folders above it: "a/b.txt" needs a.
        const auto folder = makeFolderInside(root, entry.isDirectory ? entry.relativePath
                                                                    : entry.relativePath.parent_path());
        if (!folder) {
            removeAll(pending);
            return err(makeError(ZipError::Kind::writeFailed,
                                 "cannot create the folder of entry \"" + entry.name + "\" inside the destination",
                                 entry.name));
        }
        if (!entry.isDirectory) {
            const auto target = *folder / entry.relativePath.filename();
            auto written = extractCurrentEntry(archive.get(), entry, target, buffer);
            if (!written) {
                removeAll(pending);
                return err(written.error());
            }
            // The target lies under the resolved folder, while the reported path keeps the
            // caller's spelling of the destination.
            pending.push_back({written.value(), target, destinationDirectory / entry.relativePath});
        }
        status = unzGoToNextFile(archive.get());
    }

    std::vector<std::filesystem::path> extracted;
    extracted.reserve(pending.size());
    // Renames run in archive order. If two entries have the same target, the later one replaces
    // the earlier and the path is returned twice.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        std::filesystem::rename(pending[i].temporary, pending[i].target, error);
        if (error) {
            // Covers this file and those after it. Files renamed in earlier turns keep their
            // places.
            removeAll(std::vector<PendingFile>(pending.begin() + static_cast<std::ptrdiff_t>(i), pending.end()));
            return err(makeError(ZipError::Kind::writeFailed, "cannot place extracted file " + pending[i].target.string()));
        }
        extracted.push_back(pending[i].reported);
    }
    return ok(std::move(extracted));
}

}  // namespace platform

namespace platform {

// Feeds the file to the stream in chunks of m_chunkSize, so neither the archive nor the entry is
// held in memory as a whole.
Result<std::filesystem::path, ZipError> ZipExtractor::extractSingleEntry(const std::filesystem::path& zipPath,
                                                                         const std::filesystem::path& destinationDirectory,
                                                                         std::string_view entryName,
                                                                         std::uint64_t maxSize) const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(zipPath, error)) {
        return err(makeError(ZipError::Kind::cannotOpenArchive, "no archive at " + zipPath.string()));
    }
    const int fd = ::open(zipPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return err(makeError(ZipError::Kind::cannotOpenArchive, "cannot read " + zipPath.string()));
    // Read as a download is: the same checks, in the order the bytes come.
    SingleEntryZipStream stream(destinationDirectory, std::string(entryName), maxSize);
    std::vector<char> buffer(m_chunkSize);
    while (true) {
        const auto n = ::read(fd, buffer.data(), buffer.size());
        // A signal interrupted the read before any byte came; nothing is lost by trying again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            // Returning without finish is enough: the stream's destructor removes what it had
            // written.
            return err(makeError(ZipError::Kind::cannotOpenArchive, "cannot read " + zipPath.string()));
        }
        // Stops at the end of the file or at the first refusal. Both lead to finish, which returns
        // the refusal or checks that the archive was complete.
        if (n == 0 || stream.write(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) break;
    }
    ::close(fd);
    return stream.finish();
}

}  // namespace platform
