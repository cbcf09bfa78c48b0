/*
 * Checks how the app group's identifier is read from a bundle and how it becomes a folder, given
 * either as a file URL or as a path. The identifier feeds both container calls, and an absent one
 * makes both results absent. Container calls do their work afresh each time, whereas the
 * identifier of the main bundle is read once and kept. Temporary folders stand in for the bundle
 * and the data root.
 */
#include "app/Utils/AppGroup.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using quorva::test::TemporaryDirectory;
using quorva::test::writeTextFile;

// Answers the lookup of QUORVA_HOME alone and reports other names as unset, so the environment of
// the machine has no influence. The root is captured by value and may go out of scope at the
// caller.
platform::PlatformPaths pathsWithRoot(const std::filesystem::path& root) {
    return platform::PlatformPaths([root](const std::string& name) -> std::optional<std::string> {
        if (name == "QUORVA_HOME") return root.string();
        return std::nullopt;
    });
}

TEST(AppGroup, Identifier_OnlyATextUnderTheKeyCounts) {
    const struct {
        const char* name;
        std::optional<std::string> info;
        std::optional<std::string> expected;
    } cases[] = {
        {"no information dictionary", std::nullopt, std::nullopt},
        {"key missing", R"({"CFBundleVersion": "1"})", std::nullopt},
        {"number under the key", R"({"ZNTAppGroupIdentifier": 42})", std::nullopt},
        {"null under the key", R"({"ZNTAppGroupIdentifier": null})", std::nullopt},
        {"text under the key", R"({"ZNTAppGroupIdentifier": "group.com.example"})", "group.com.example"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDirectory bundleDir;
        TemporaryDirectory root;
        // In the first case no file is written, so the bundle has no information to read at all;
        // the other cases differ in what the file says.
        if (c.info) writeTextFile(bundleDir / "Info.json", *c.info);
        const auto identifier = AppGroup::identifier(platform::Bundle(bundleDir.path()));
        EXPECT_EQ(identifier, c.expected);

        // Without identifier, URL and path are absent on every call.
        for (int call = 0; call < 2; ++call) {
            const auto url = AppGroup::containerURL(identifier, pathsWithRoot(root.path()));
            const auto path = AppGroup::containerPath(identifier, pathsWithRoot(root.path()));
            EXPECT_EQ(url.has_value(), c.expected.has_value());
            EXPECT_EQ(path.has_value(), c.expected.has_value());
        }
    }
}

TEST(AppGroup, Container_IsAskedForOnEveryCall) {
    TemporaryDirectory root;
    const auto paths = pathsWithRoot(root.path());
    const std::optional<std::string> identifier = "group.com.example";
    // The folder is named after the identifier and lies under AppGroup in the data root.
    const auto expected = root / "AppGroup" / "group.com.example";

    const auto path = AppGroup::containerPath(identifier, paths);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, expected.string());
    const auto url = AppGroup::containerURL(identifier, paths);
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->scheme(), "file");
    EXPECT_EQ(url->filePath(), expected);

    // Nothing is cached: a removed folder is made again on the next call.
    std::filesystem::remove_all(expected);
    // The call must both give the same path and put the folder back; the next line checks the
    // second part.
    EXPECT_EQ(AppGroup::containerPath(identifier, paths), path);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
}

TEST(AppGroup, Container_AbsentWhenTheFolderIsRefused) {
    TemporaryDirectory root;
    writeTextFile(root / "file", "in the way");
    // The root is a plain file, so no folder can be made beneath it, and even a well-formed
    // identifier yields nothing.
    const auto paths = pathsWithRoot(root / "file");
    for (const char* identifier : {"group.com.example", "../escape", ""}) {
        SCOPED_TRACE(identifier);
        EXPECT_EQ(AppGroup::containerURL(std::string(identifier), paths), std::nullopt);
        EXPECT_EQ(AppGroup::containerPath(std::string(identifier), paths), std::nullopt);
    }
    // This root can be created, so the refusal comes from the identifier itself, which tries to
    // step out of its parent folder.
    EXPECT_EQ(AppGroup::containerPath(std::string("../escape"), pathsWithRoot(root / "data")), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(root / "escape"));
}

TEST(AppGroup, Identifier_IsReadOnceFromTheMainBundle) {
    // Taken before the main bundle is exchanged, so the answer is settled by now, here or by an
    // earlier call in the process.
    const auto first = AppGroup::identifier();
    TemporaryDirectory bundleDir;
    writeTextFile(bundleDir / "Info.json", R"({"ZNTAppGroupIdentifier": "group.changed.later"})");
    // Kept so that the main bundle, which the whole process shares, can be put back for later
    // tests before the temporary folder goes.
    const auto previous = platform::Bundle::main().resourceDirectory();
    platform::Bundle::setMain(std::make_shared<const platform::Bundle>(bundleDir.path()));

    // The new main bundle names another group, so an equal answer shows that it was not read
    // again.
    EXPECT_EQ(AppGroup::identifier(), first);

    platform::Bundle::setMain(std::make_shared<const platform::Bundle>(previous));
}

}  // namespace
}  // namespace quorva
