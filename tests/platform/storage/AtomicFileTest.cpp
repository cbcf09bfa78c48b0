/*
 * Checks that a file is written through a temporary beside it which then takes its name, so a
 * reader finds the old content or the new. The tests look at the folder's listing as well as the
 * content, because a temporary left behind would show only there. Temporaries from an interrupted
 * run are cleared by separate calls, for one file or for a whole folder.
 */
#include "platform/storage/AtomicFile.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <vector>

namespace platform {
namespace {

using quorva::test::readTextFile;
using quorva::test::TemporaryDirectory;
using quorva::test::writeTextFile;

// Lists one level only, dot names included, sorted because a directory is read in no fixed order.
std::vector<std::string> namesIn(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, Write_ReplacesTheWholeFileOwnerOnlyAndLeavesNoTemporary) {
    TemporaryDirectory directory;
    const auto path = directory / "nested" / "profile.json";
    // With an empty mask the system takes no permission bits away, so the 0600 found below must
    // come from the writer itself. The mask belongs to the whole process and is put back right
    // after the writes.
    const mode_t previous = ::umask(0);
    ASSERT_TRUE(AtomicFile::write(path, "first").isSuccess());
    ASSERT_TRUE(AtomicFile::write(path, "second").isSuccess());
    ::umask(previous);
    EXPECT_EQ(readTextFile(path), "second");
    EXPECT_EQ(namesIn(path.parent_path()), std::vector<std::string>{"profile.json"});
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(AtomicFile, Write_FailureIsReportedAndKeepsTheOldFile) {
    TemporaryDirectory directory;
    writeTextFile(directory / "blocker", "a file where the folder should be");
    const auto refused = AtomicFile::write(directory / "blocker" / "file.json", "x");
    ASSERT_TRUE(refused.isFailure());
    EXPECT_NE(refused.error().find("blocker"), std::string::npos);

    // A folder standing where the file should go: the rename fails, the temporary goes.
    std::filesystem::create_directories(directory / "taken" / "inside");
    EXPECT_TRUE(AtomicFile::write(directory / "taken", "x").isFailure());
    EXPECT_EQ(namesIn(directory.path()), (std::vector<std::string>{"blocker", "taken"}));
}

TEST(AtomicFile, RemoveLeftovers_DeletesOnlyTheTemporariesOfTheFile) {
    TemporaryDirectory directory;
    // Only a leading dot, the file's name, a dot and exactly six characters make a temporary:
    // Ab12Cd fits and Ab12C, with five, does not.
    for (const char* name : {"cache.json", ".cache.json.Ab12Cd", ".cache.json.Ab12C", ".other.json.Ab12Cd", "cache.json.tmp",
                             "abc", ".abc.XyZ123"}) {
        writeTextFile(directory / name, "x");
    }
    AtomicFile::removeLeftovers(directory / "cache.json");
    EXPECT_EQ(namesIn(directory.path()), (std::vector<std::string>{".abc.XyZ123", ".cache.json.Ab12C", ".other.json.Ab12Cd",
                                                                    "abc", "cache.json", "cache.json.tmp"}));
    AtomicFile::removeLeftoversIn(directory.path());
    // The folder-wide call also takes the temporaries of other files, here those of abc and
    // other.json, but leaves the five-character name alone.
    EXPECT_EQ(namesIn(directory.path()), (std::vector<std::string>{".cache.json.Ab12C", "abc", "cache.json", "cache.json.tmp"}));
}

}  // namespace
}  // namespace platform
