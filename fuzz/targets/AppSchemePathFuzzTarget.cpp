// The path of an address on the app's scheme, as a page asks for a file of its folder: whatever
// it says, the answer is a plain file inside that folder, or none.
#include "FuzzDriver.h"
#include "Scratch.h"

#include "platform/storage/FolderFiles.h"

#include <filesystem>

namespace {

void run(const std::string& input) {
    // The tree is built once and reused for every input, which works because the checks below only
    // read it.
    static const std::filesystem::path root = [] {
        const auto folder = fuzz::Scratch::freshFolder("appschemepath");
        std::filesystem::create_directories(folder / "site" / "style");
        // This sibling's name begins with "site", so a check that merely compares the text of the
        // two paths would wrongly take it as inside the folder.
        std::filesystem::create_directories(folder / "site-private");
        fuzz::Scratch::writeFile(folder / "site" / "index.html", "<p>page</p>");
        fuzz::Scratch::writeFile(folder / "site" / "style" / "page.css", "p {}");
        fuzz::Scratch::writeFile(folder / "secrets.json", "{}");
        fuzz::Scratch::writeFile(folder / "site-private" / "key.txt", "key");
        // Both links sit inside the served folder but lead out of it, one to a file and one to a
        // folder, so a path without any ".." can still try to leave.
        std::filesystem::create_symlink(folder / "secrets.json", folder / "site" / "secrets.json");
        std::filesystem::create_symlink(folder / "site-private", folder / "site" / "private");
        // The root is made canonical so that the comparison with canonical answers below is not
        // upset by a link higher up in the scratch path.
        return std::filesystem::canonical(folder);
    }();
    static const platform::FolderFiles files(root / "site");

    const auto found = files.resolve(input);
    if (!found) return;
    if (input.size() > platform::FolderFiles::kMaximumPathBytes) fuzz::fail("a path over the limit answered");
    std::error_code error;
    // symlink_status does not follow a final link, so a link to a regular file still fails here.
    if (std::filesystem::symlink_status(*found, error).type() != std::filesystem::file_type::regular) {
        fuzz::fail("something other than a plain file answered");
    }
    const auto canonical = std::filesystem::canonical(*found, error);
    if (error || canonical != *found) fuzz::fail("an answer through a link or a climb");
    // The comparison goes by path components: site-private/key.txt relative to site gives
    // ../site-private/key.txt, whose first component is "..".
    const auto inside = canonical.lexically_relative(root / "site");
    if (inside.empty() || *inside.begin() == "..") fuzz::fail("a file outside the folder answered");
    if (!platform::FolderFiles::read(*found)) fuzz::fail("an answered file could not be read");
}

}  // namespace

QUORVA_FUZZ_TARGET("appschemepath", fuzz::InputKind::text, 2048, run)
