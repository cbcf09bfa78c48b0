/*
 * Checks how storage folders are chosen from environment values and how they are created on disk.
 * The environment is a lookup function built over a map, so path rules run without changing the
 * real process environment. The first test compares pure path results, while the others work in
 * temporary folders and inspect what was created. Invalid group names and folders that cannot be
 * made give nullopt, so callers must test the result.
 */
#include "platform/storage/PlatformPaths.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using quorva::test::TemporaryDirectory;
using quorva::test::writeTextFile;
using Environment = std::map<std::string, std::string>;

// The map is moved into the lambda, so the lookup stays valid after this function returns. A
// missing name gives nullopt but a present, empty one gives "", which lets the tests tell unset
// variables from empty ones.
PlatformPaths pathsWith(Environment environment) {
    return PlatformPaths([environment = std::move(environment)](const std::string& name) -> std::optional<std::string> {
        const auto it = environment.find(name);
        if (it == environment.end()) return std::nullopt;
        return it->second;
    });
}

// The override is taken as the root itself, while the other two sources get a folder of the
// application's own: "/x" becomes "/x/quorva-sport". An empty or relative value falls through to
// the next source, so the result does not depend on the working directory.
TEST(PlatformPaths, DataRoot_FollowsTheEnvironmentInOrder) {
    const struct {
        const char* name;
        Environment environment;
        std::filesystem::path expected;
    } cases[] = {
        {"override wins", {{"QUORVA_HOME", "/q"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/q"},
        {"xdg data home", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/quorva-sport"},
        {"home", {{"HOME", "/h"}}, "/h/.local/share/quorva-sport"},
        {"empty values count as unset", {{"QUORVA_HOME", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
         "/h/.local/share/quorva-sport"},
        {"relative xdg is ignored", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}}, "/h/.local/share/quorva-sport"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto paths = pathsWith(c.environment);
        EXPECT_EQ(paths.dataRoot(), c.expected);
        EXPECT_EQ(paths.preferencesDirectory(), c.expected / "Preferences");
    }
}

// In a folder shared between users, someone else may have created the expected name first. The
// usual name, which includes the user id, is kept only if it is a real directory closed to others;
// otherwise a different folder beginning with the same name is made.
TEST(PlatformPaths, PrivateFolderIn_SharedFolderIsOwnerOnlyAndNeverOneLaidOutByOthers) {
    const std::string own = "quorva-sport-" + std::to_string(::getuid());
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> prepare;
        bool ownNameUsed;
    } cases[] = {
        {"fresh", [](const auto&) {}, true},
        {"already ours", [&](const auto& shared) { ::mkdir((shared / own).c_str(), 0700); }, true},
        {"open to others", [&](const auto& shared) {
             std::filesystem::create_directory(shared / own);
             // Permissions are set explicitly because the process umask would normally strip some
             // of them from a newly created directory, and the row needs it open to everyone.
             std::filesystem::permissions(shared / own, std::filesystem::perms::all);
         }, false},
        {"a link", [&](const auto& shared) {
             std::filesystem::create_directory(shared / "elsewhere");
             std::filesystem::create_directory_symlink(shared / "elsewhere", shared / own);
         }, false},
        {"a file", [&](const auto& shared) { writeTextFile(shared / own, "x"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDirectory shared;
        c.prepare(shared.path());
        const auto folder = PlatformPaths::privateFolderIn(shared.path());
        EXPECT_EQ(folder.parent_path(), shared.path());
        EXPECT_EQ(folder.filename() == own, c.ownNameUsed) << folder;
        // Finding the prefix at position 0 means the name starts with it, so a replacement folder
        // is still recognisable as this user's.
        EXPECT_EQ(folder.filename().string().rfind(own, 0), 0u) << folder;
        struct stat status {};
        // lstat does not follow links, so a symbolic link to a good directory would fail the
        // directory check below, where stat would accept it.
        ASSERT_EQ(::lstat(folder.c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_uid, ::getuid());
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
}

TEST(PlatformPaths, AppGroupContainer_IsCreatedUnderTheRootOnDemand) {
    TemporaryDirectory root;
    const auto paths = pathsWith({{"QUORVA_HOME", root.path().string()}});
    const auto container = paths.appGroupContainer("group.com.example");
    ASSERT_TRUE(container.has_value());
    EXPECT_EQ(*container, root / "AppGroup" / "group.com.example");
    EXPECT_TRUE(std::filesystem::is_directory(*container));

    // The folder can disappear between calls. Asking again must recreate it, not return a
    // remembered path that no longer exists.
    std::filesystem::remove_all(*container);
    EXPECT_EQ(paths.appGroupContainer("group.com.example"), container);
    EXPECT_TRUE(std::filesystem::is_directory(*container));
}

TEST(PlatformPaths, AppGroupContainer_OverrideFolderIsUsedAsIs) {
    TemporaryDirectory root;
    const auto paths = pathsWith({{"QUORVA_HOME", root.path().string()},
                                  {"QUORVA_APP_GROUP_DIR", (root / "shared").string()}});
    // The override names the container itself: neither "AppGroup" nor the group identifier is
    // added, and the folder is created although it did not exist before.
    EXPECT_EQ(paths.appGroupContainer("group.com.example"), root / "shared");
    EXPECT_TRUE(std::filesystem::is_directory(root / "shared"));
}

TEST(PlatformPaths, AppGroupContainer_RefusesNamesThatCouldLeaveTheRoot) {
    TemporaryDirectory root;
    const auto paths = pathsWith({{"QUORVA_HOME", (root / "data").string()}});
    // Both slash kinds are refused, and so is ".." inside a name, even in "group..x", which has no
    // separator and could not climb by itself.
    for (const char* identifier : {"", ".", "..", "../escape", "a/b", "/abs", "a\\..\\b", "group..x"}) {
        SCOPED_TRACE(identifier);
        EXPECT_EQ(paths.appGroupContainer(identifier), std::nullopt);
    }
    EXPECT_FALSE(std::filesystem::exists(root / "escape"));
    // The refusal comes before anything is created, so even the parent "AppGroup" folder must be
    // absent.
    EXPECT_FALSE(std::filesystem::exists(root / "data" / "AppGroup"));
}

TEST(PlatformPaths, AppGroupContainer_AbsentWhenTheFolderCannotBeCreated) {
    TemporaryDirectory root;
    writeTextFile(root / "file", "in the way");
    // A regular file stands where a directory is needed, first as the data root and then as the
    // override. Both must give nullopt, without an exception and without a path that cannot be
    // used.
    EXPECT_EQ(pathsWith({{"QUORVA_HOME", (root / "file").string()}}).appGroupContainer("group.x"), std::nullopt);
    EXPECT_EQ(pathsWith({{"QUORVA_APP_GROUP_DIR", (root / "file").string()}}).appGroupContainer("group.x"),
              std::nullopt);
}

}  // namespace
}  // namespace platform
