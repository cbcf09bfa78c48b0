// Zip archives as they arrive over the network, in pieces, extracted while they come (offer and
// results databases).
#include "FuzzDriver.h"
#include "Scratch.h"

#include "platform/zip/SingleEntryZipStream.h"

#include <algorithm>
#include <system_error>

namespace {

// Given to the stream as its limit and compared again with the size of the finished file.
constexpr std::uint64_t kMaxSize = 64 * 1024;
constexpr const char* kEntryName = "sznt_mobile_offre.sqlite";

// Counts everything that is not a folder, at any depth. A folder that cannot be opened counts as
// empty, because the error leaves the iterator at its end.
std::size_t filesIn(const std::filesystem::path& folder) {
    std::error_code error;
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_symlink()) fuzz::fail("a symbolic link was written");
        if (!entry.is_directory()) ++count;
    }
    return count;
}

void run(const std::string& input) {
    const auto work = fuzz::Scratch::freshFolder("zipstream");
    if (input.empty()) return;
    // The first byte chooses how the archive is cut into pieces, as a network would.
    const std::size_t piece = 1 + static_cast<unsigned char>(input[0]) % 97;
    const std::string_view archive = std::string_view(input).substr(1);

    bool refused = false;
    {
        // The stream has a block of its own so that its destructor has run before the last check
        // looks at the folder.
        platform::SingleEntryZipStream stream(work, kEntryName, kMaxSize);
        // Stops at the first piece refused; the last piece may be shorter. An input of one byte
        // leaves no archive, so finish is called without any write.
        for (std::size_t at = 0; at < archive.size() && !refused; at += piece) {
            refused = stream.write(archive.substr(at, std::min(piece, archive.size() - at))).has_value();
        }
        if (refused) {
            if (!stream.refusal()) fuzz::fail("a refused write left no refusal");
            if (filesIn(work) != 0) fuzz::fail("a refused archive left a file behind");
        } else {
            const auto result = stream.finish();
            if (result.isSuccess()) {
                const auto& file = result.value();
                // The entry must lie directly in the work folder; a subfolder counts as outside.
                if (file.parent_path().lexically_normal() != work.lexically_normal()) {
                    fuzz::fail("the entry was written outside the destination");
                }
                std::error_code error;
                // When the size cannot be read, file_size returns the largest value, so a reported
                // file that does not exist fails here too.
                if (std::filesystem::file_size(file, error) > kMaxSize) fuzz::fail("the entry passed the size limit");
                if (filesIn(work) != 1) fuzz::fail("more than the one entry was written");
            } else if (filesIn(work) != 0) {
                fuzz::fail("a refused archive left a file behind");
            }
        }
    }
    // Dropping an unfinished stream removes what it wrote.
    if (refused && filesIn(work) != 0) fuzz::fail("a dropped stream left a file behind");
}

}  // namespace

QUORVA_FUZZ_TARGET("zipstream", fuzz::InputKind::binary, 16 * 1024, run)
