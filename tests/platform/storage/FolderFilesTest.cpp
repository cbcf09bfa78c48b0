/*
 * Checks how a request path is turned into a file of one served folder, and how that file is then
 * read. Resolving decodes the path and answers only for plain files inside the folder; reading is
 * a second step with its own size limit. The fixture plants links, a pipe and neighbouring files,
 * so that each refusal concerns something that is really there. The limits are taken from the
 * class, so the tests follow them when they change.
 */
#include "platform/storage/FolderFiles.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace platform {
namespace {

using quorva::test::TemporaryDirectory;
using quorva::test::writeTextFile;

// A served folder "site" with a page, a style sheet one folder down and links planted in it,
// beside a secrets file and a sibling folder whose name starts like the served one's.
class FolderFilesTest : public ::testing::Test {
protected:
    // The folder named folder.css and the pipe named pipe.js have the names of servable files, so
    // only a look at the file type can refuse them. Opening a pipe to read would wait until
    // something writes to it.
    FolderFilesTest() {
        std::filesystem::create_directories(m_root / "site" / "style");
        std::filesystem::create_directories(m_root / "site-private");
        std::filesystem::create_directories(m_root / "site" / "folder.css");
        writeTextFile(m_root / "site" / "index.html", "<p>page</p>");
        writeTextFile(m_root / "site" / "style" / "page.css", "p {}");
        writeTextFile(m_root / "site" / "a b%.css", "p {}");
        writeTextFile(m_root / "secrets.json", "{}");
        writeTextFile(m_root / "site-private" / "key.txt", "key");
        std::filesystem::create_symlink(m_root / "secrets.json", m_root / "site" / "secrets.json");
        std::filesystem::create_symlink(m_root / "site-private", m_root / "site" / "private");
        // The target is relative to the link and lies inside the served folder, yet the link is
        // still refused.
        std::filesystem::create_symlink("style/page.css", m_root / "site" / "alias.css");
        ::mkfifo((m_root / "site" / "pipe.js").c_str(), 0600);
    }

    TemporaryDirectory m_root;
};

TEST_F(FolderFilesTest, Resolve_OnlyPlainFilesInsideTheFolder) {
    const FolderFiles files(m_root / "site");
    // Escapes are decoded before the path is judged: %79 is y, so st%79le finds style, while
    // %2e%2e is a step up and %2f a separator. A decoded zero byte is refused because a system
    // call would stop reading the path there, and a lone % is refused as an unfinished escape. A
    // path to site-private must fail although its name begins with site.
    const struct {
        const char* path;
        const char* found;  // relative to the served folder; nullptr: none
    } cases[] = {
        {"/index.html", "index.html"},
        {"index.html", "index.html"},
        {"/style/page.css", "style/page.css"},
        {"/a%20b%25.css", "a b%.css"},
        {"/st%79le/page.css", "style/page.css"},
        {"/", nullptr},
        {"", nullptr},
        {"/style/", nullptr},
        {"/style", nullptr},
        {"/missing.html", nullptr},
        {"/../secrets.json", nullptr},
        {"/style/../../secrets.json", nullptr},
        {"/%2e%2e/secrets.json", nullptr},
        {"/..%2fsecrets.json", nullptr},
        {"/..%2Fsite-private%2Fkey.txt", nullptr},
        {"/..%5csecrets.json", nullptr},
        {"/./index.html", nullptr},
        {"//index.html", nullptr},
        {"/index.html%00.css", nullptr},
        {"/index.html%", nullptr},
        {"/secrets.json", nullptr},
        {"/private/key.txt", nullptr},
        {"/alias.css", nullptr},
        {"/pipe.js", nullptr},
        {"/folder.css", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto found = files.resolve(c.path);
        if (c.found) {
            ASSERT_TRUE(found.has_value());
            // The answer is the canonical path, so the expected one is resolved too; the temporary
            // folder may itself lie behind a link.
            EXPECT_EQ(*found, std::filesystem::canonical(m_root / "site" / c.found));
        } else {
            EXPECT_EQ(found, std::nullopt);
        }
    }
}

TEST_F(FolderFilesTest, Limits_LongPathsDeepPathsAndLargeFilesRefused) {
    // Folders "d" nested as deep as a path may go, a script at the last two levels.
    std::filesystem::path deep = m_root / "site";
    std::string deepPath;
    for (std::size_t i = 0; i < FolderFiles::kMaximumSegments; ++i) {
        // On the last round, before the final folder is added, this puts a script one level above
        // the deepest.
        if (i + 1 == FolderFiles::kMaximumSegments) writeTextFile(deep / "f.js", "x");
        deep /= "d";
        deepPath += "/d";
    }
    writeTextFile(deep / "f.js", "x");
    writeTextFile(m_root / "site" / "large.js", std::string(FolderFiles::kMaximumFileBytes + 1, 'x'));
    writeTextFile(m_root / "site" / "largest.js", std::string(FolderFiles::kMaximumFileBytes, 'x'));
    const FolderFiles files(m_root / "site");

    // The folders alone use up the allowed segments, and the file name adds one more. The file
    // exists, so only the limit can refuse it.
    EXPECT_EQ(files.resolve(deepPath + "/f.js"), std::nullopt) << "one segment too many";
    // Dropping the first two characters removes one \"/d\", which leaves exactly the allowed
    // number of segments.
    EXPECT_NE(files.resolve(deepPath.substr(2) + "/f.js"), std::nullopt);
    // The slash makes this one byte longer than a path may be.
    EXPECT_EQ(files.resolve("/" + std::string(FolderFiles::kMaximumPathBytes, 'a')), std::nullopt);
    const auto large = files.resolve("/large.js");
    ASSERT_TRUE(large.has_value());
    // Resolving does not look at the size; the read refuses a file one byte over the limit, and
    // the next check reads one of exactly that size whole.
    EXPECT_EQ(FolderFiles::read(*large), std::nullopt);
    EXPECT_EQ(FolderFiles::read(*files.resolve("/largest.js"))->size(), FolderFiles::kMaximumFileBytes);
    EXPECT_EQ(FolderFiles::read(*files.resolve("/index.html")), std::optional<std::string>("<p>page</p>"));
}

TEST_F(FolderFilesTest, MissingFolder_AnswersNothing) {
    // A folder that is missing, or is really a file, can still be given to the constructor;
    // lookups in it just find nothing.
    EXPECT_EQ(FolderFiles(m_root / "none").resolve("/index.html"), std::nullopt);
    EXPECT_EQ(FolderFiles(m_root / "secrets.json").resolve("/index.html"), std::nullopt);
}

}  // namespace
}  // namespace platform
