/*
 * Checks a lock that gives one holder at a time the use of a data folder. Acquiring creates the
 * folder if needed and opens a .lock file in it, and the lock lasts as long as the object that
 * holds it. Errors come in two kinds, so a caller can tell a folder in use from one that cannot be
 * used at all.
 */
#include "platform/storage/DataFolderLock.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform {
namespace {

using quorva::test::TemporaryDirectory;
using quorva::test::writeTextFile;
using Kind = DataFolderLockError::Kind;

TEST(DataFolderLock, OneHolderAtATimeUntilItGoes) {
    TemporaryDirectory home;
    const auto folder = home.path() / "nested" / "quorva-sport";
    auto first = DataFolderLock::acquire(folder);
    ASSERT_TRUE(first.isSuccess()) << first.error().message;
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // Each acquisition opens the lock file anew, as another process would.
    auto second = DataFolderLock::acquire(folder);
    ASSERT_TRUE(second.isFailure());
    EXPECT_EQ(second.error().kind, Kind::heldByAnother);
    EXPECT_NE(second.error().message.find((folder / ".lock").string()), std::string::npos) << second.error().message;

    // A moved lock is still held; only its end frees the folder.
    std::optional<DataFolderLock> moved(std::move(first).value());
    EXPECT_TRUE(DataFolderLock::acquire(folder).isFailure());
    moved.reset();
    EXPECT_TRUE(DataFolderLock::acquire(folder).isSuccess());
}

TEST(DataFolderLock, AFolderThatCannotBeMadeOrALockFileThatCannotBeOpenedFails) {
    TemporaryDirectory home;
    writeTextFile(home.path() / "file", "");
    std::filesystem::create_directories(home.path() / "linked");
    // The link points to a file that does not exist. An open that followed it would create that
    // file, which the last check rules out.
    std::filesystem::create_symlink(home.path() / "elsewhere", home.path() / "linked" / ".lock");
    // The first folder would have to lie beneath a plain file, so it cannot be made; the second
    // exists, but its lock file is a link.
    for (const auto& folder : {home.path() / "file" / "quorva-sport", home.path() / "linked"}) {
        SCOPED_TRACE(folder.string());
        auto lock = DataFolderLock::acquire(folder);
        ASSERT_TRUE(lock.isFailure());
        EXPECT_EQ(lock.error().kind, Kind::failed);
        EXPECT_FALSE(lock.error().message.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(home.path() / "elsewhere"));
}

}  // namespace
}  // namespace platform
