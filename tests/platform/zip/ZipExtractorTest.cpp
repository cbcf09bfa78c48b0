/*
 * Builds archives on disk, extracts them with `ZipExtractor` and compares both the result and the
 * files left behind. Sound archives come from `writeZip`; those with false sizes or very many
 * entries come from `rawZip`, and damaged ones are edited copies of sound bytes. Failure cases
 * check the kind of error or the entry it names, and most also check that no partial output
 * remains. Loops over cases share one temporary folder, so each round first clears what the
 * previous one left.
 */
#include "platform/zip/ZipExtractor.h"

#include "tests/platform/zip/ZipTestArchives.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

namespace platform {
namespace {

using quorva::test::readTextFile;
using quorva::test::TemporaryDirectory;
using quorva::test::writeTextFile;
using namespace platform::test;

class ZipExtractorTest : public ::testing::Test {
protected:
    // The archive sits beside the destination, so anything escaping lands in m_dir.
    std::filesystem::path archive() const { return m_dir / "archive.zip"; }
    // Two levels below `m_dir`, so a name that climbs one or two folders still lands where the
    // tests can see it: `../evil` would become `work/evil`.
    std::filesystem::path destination() const { return m_dir / "work" / "out"; }

    TemporaryDirectory m_dir;
    ZipExtractor m_extractor;
};

TEST_F(ZipExtractorTest, Extract_WritesFilesAndFoldersAndReturnsTheFiles) {
    // The four entries cover a plain file, a folder without files, a file whose parent folders
    // have no entries of their own, and a name with a leading `./`.
    writeZip(archive(), {{"mobile_offre.sqlite", "offer"},
                         {"empty/", ""},
                         {"nested/deeper/file.txt", "deep"},
                         {"./dot/file.txt", "dot"}});
    const auto result = m_extractor.extract(archive(), destination());
    ASSERT_TRUE(result.isSuccess()) << result.error().message;
    // Files are listed in archive order, not sorted: `nested` comes before `dot`. The folder entry
    // is created but not returned, and the `./` is gone from the path.
    EXPECT_EQ(result.value(), (std::vector<std::filesystem::path>{destination() / "mobile_offre.sqlite",
                                                                   destination() / "nested/deeper/file.txt",
                                                                   destination() / "dot/file.txt"}));
    EXPECT_EQ(readTextFile(destination() / "mobile_offre.sqlite"), "offer");
    EXPECT_EQ(readTextFile(destination() / "nested/deeper/file.txt"), "deep");
    EXPECT_EQ(readTextFile(destination() / "dot/file.txt"), "dot");
    EXPECT_TRUE(std::filesystem::is_directory(destination() / "empty"));
    EXPECT_EQ(allFilesUnder(destination()).size(), 3u);
}

TEST_F(ZipExtractorTest, Extract_StreamsLargeEntriesInSmallChunksAndReplacesExistingFiles) {
    std::string large(300 * 1024, '\0');
    std::mt19937 random(7);
    // Random bytes hardly compress, so the entry is large inside the archive as well as after
    // inflating.
    std::generate(large.begin(), large.end(), [&] { return static_cast<char>(random()); });
    writeTextFile(destination() / "big.bin", "old content");
    writeZip(archive(), {{"big.bin", large}});

    // With chunks of 1000 bytes, as the test's name has it, the 307,200 bytes take 307 full chunks
    // and one of 200.
    const auto result = ZipExtractor(1000).extract(archive(), destination());
    ASSERT_TRUE(result.isSuccess()) << result.error().message;
    EXPECT_EQ(readTextFile(destination() / "big.bin"), large);
    EXPECT_EQ(allFilesUnder(destination()), std::vector<std::filesystem::path>{"big.bin"});
}

TEST_F(ZipExtractorTest, Extract_UnsafeNameRefusesTheWholeArchiveAndWritesNothing) {
    // Backslashes and drive letters are refused on every platform, even where a file system would
    // take them as ordinary characters.
    const char* unsafeNames[] = {"../evil", "/abs", "ok/../../evil", "..\\evil", "dir\\..\\..\\evil",
                                 "C:/evil", "c:evil",   "..",          "../"};
    for (const char* name : unsafeNames) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(m_dir / "work");
        // The unsafe name sits between two good ones. An extractor that checked each name just
        // before writing it would already have left `good.txt` behind.
        writeZip(archive(), {{"good.txt", "fine"}, {name, "evil"}, {"after.txt", "fine"}});

        const auto result = m_extractor.extract(archive(), destination());
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().kind, ZipError::Kind::unsafeEntryName);
        // The name is reported exactly as the archive spells it, not in a cleaned-up form.
        EXPECT_EQ(result.error().entryName, name);
        EXPECT_NE(result.error().message.find(name), std::string::npos);

        // Neither the good entries nor the bad one: nothing anywhere but the archive.
        EXPECT_EQ(allFilesUnder(m_dir.path()), std::vector<std::filesystem::path>{"archive.zip"});
        // An absolute name would escape `m_dir` too, where the listing above cannot see it.
        EXPECT_FALSE(std::filesystem::exists("/abs"));
    }
}

TEST_F(ZipExtractorTest, Extract_SymbolicLinkInDestinationCannotCarryEntriesOutside) {
    // Three ways through the link: a file directly behind it, a file that first needs a folder
    // made there, and a folder entry alone.
    for (const char* name : {"link/evil.txt", "link/sub/evil.txt", "link/sub/"}) {
        SCOPED_TRACE(name);
        // `remove_all` deletes the link itself and does not follow it, so `outside` has to be
        // cleared separately.
        std::filesystem::remove_all(m_dir / "work");
        std::filesystem::remove_all(m_dir / "outside");
        std::filesystem::create_directories(destination());
        std::filesystem::create_directories(m_dir / "outside");
        std::filesystem::create_directory_symlink(m_dir / "outside", destination() / "link");
        writeZip(archive(), {{"good.txt", "fine"}, {name, "evil"}});

        const auto result = m_extractor.extract(archive(), destination());
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().entryName, name);
        // An empty folder made behind the link would fail this check too, not only a file.
        EXPECT_TRUE(std::filesystem::is_empty(m_dir / "outside"));
        // This entry comes first and is harmless, yet it must not remain when a later one is
        // refused.
        EXPECT_FALSE(std::filesystem::exists(destination() / "good.txt"));
    }
}

TEST_F(ZipExtractorTest, Extract_DamagedArchivesFailAndKeepExistingFiles) {
    std::string content(50 * 1024, 'x');
    for (std::size_t i = 0; i < content.size(); i += 7) content[i] = static_cast<char>('a' + i % 26);
    writeZip(m_dir / "good.zip", {{"first.txt", "first"}, {"db.sqlite", content}});
    const auto good = readTextFile(m_dir / "good.zip");

    const struct {
        const char* name;
        std::string bytes;
        ZipError::Kind kind;
    } cases[] = {
        {"not a zip", "plain text, no archive", ZipError::Kind::corruptArchive},
        {"empty file", "", ZipError::Kind::corruptArchive},
        {"truncated", good.substr(0, good.size() / 2), ZipError::Kind::corruptArchive},
        {"damaged data",
         [&] {
             auto bytes = good;
             // Inside the compressed data of the second entry.
             const auto offset = bytes.find("db.sqlite") + 40;
             for (std::size_t i = offset; i < offset + 64; ++i) bytes[i] = static_cast<char>(~bytes[i]);
             return bytes;
         }(),
         ZipError::Kind::corruptArchive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_dir / "work");
        // The existing file has the name of the damaged entry, so an extractor that opened its
        // target for writing before the data proved sound would lose the old content.
        writeTextFile(destination() / "db.sqlite", "previous database");
        writeTextFile(archive(), c.bytes);

        const auto result = m_extractor.extract(archive(), destination());
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().kind, c.kind);
        EXPECT_FALSE(result.error().message.empty());
        EXPECT_EQ(readTextFile(destination() / "db.sqlite"), "previous database");
        // `first.txt` is intact in the damaged archive and precedes the fault, but must not be
        // left behind either.
        EXPECT_EQ(allFilesUnder(destination()), std::vector<std::filesystem::path>{"db.sqlite"});
    }
}

TEST_F(ZipExtractorTest, Extract_MissingArchiveOrUnusableDestinationIsReported) {
    auto missing = m_extractor.extract(m_dir / "missing.zip", destination());
    ASSERT_TRUE(missing.isFailure());
    EXPECT_EQ(missing.error().kind, ZipError::Kind::cannotOpenArchive);

    writeZip(archive(), {{"a.txt", "a"}});
    // A plain file takes the place of the destination's parent, so the folder cannot be created.
    // The archive itself is sound, which leaves the destination as the only cause.
    writeTextFile(m_dir / "work", "a file where the folder should be");
    auto blocked = m_extractor.extract(archive(), destination());
    ASSERT_TRUE(blocked.isFailure());
    EXPECT_EQ(blocked.error().kind, ZipError::Kind::destinationUnavailable);
}

TEST_F(ZipExtractorTest, ExtractSingleEntry_WritesOnlyTheExpectedEntryWithinTheLimit) {
    // The content is exactly as long as the limit passed below, which shows that the limit is
    // inclusive.
    writeZip(archive(), {{"offer.sqlite", std::string(5000, 'd')}});
    const auto written = m_extractor.extractSingleEntry(archive(), destination(), "offer.sqlite", 5000);
    ASSERT_TRUE(written.isSuccess()) << written.error().message;
    EXPECT_EQ(written.value(), destination() / "offer.sqlite");
    EXPECT_EQ(readTextFile(written.value()), std::string(5000, 'd'));
    EXPECT_EQ(allFilesUnder(destination()), std::vector<std::filesystem::path>{"offer.sqlite"});
}

TEST_F(ZipExtractorTest, ExtractSingleEntry_RefusesAnythingElseBeforeWriting) {
    constexpr std::uint64_t kLimit = 64ull << 20;
    std::vector<RawEntry> manyEntries;
    // 60,000 stays below 65,535, the most that the 16-bit entry count written by `rawZip` can
    // hold.
    for (int i = 0; i < 60000; ++i) manyEntries.push_back({"e" + std::to_string(i), {}, false, 0, 0});
    // A 3 MiB archive declaring its 3 GiB of zeros truly.
    RawEntry bomb = zerosEntry("offer.sqlite", 3072);
    // The same data declared as one mebibyte: inflating stops there.
    RawEntry understated = bomb;
    // One mebibyte is below `kLimit`, so the declared size passes and the fault shows only in the
    // data. Hence this case expects `corruptArchive` where the true declaration gives `tooLarge`.
    understated.declaredSize = 1 << 20;

    struct Case {
        const char* name;
        std::string bytes;  // empty: a minizip archive of `entries`
        std::vector<ZipEntry> entries;
        ZipError::Kind kind;
    };
    const std::vector<Case> cases = {
        {"a second entry", {}, {{"offer.sqlite", "db"}, {"extra.txt", "x"}}, ZipError::Kind::unexpectedContent},
        {"another name", {}, {{"other.sqlite", "db"}}, ZipError::Kind::unexpectedContent},
        {"the entry in a folder", {}, {{"sub/offer.sqlite", "db"}}, ZipError::Kind::unexpectedContent},
        {"a folder of that name", {}, {{"offer.sqlite/", ""}}, ZipError::Kind::unexpectedContent},
        {"an escaping name", {}, {{"../offer.sqlite", "db"}}, ZipError::Kind::unsafeEntryName},
        {"no entry at all", rawZip({}), {}, ZipError::Kind::corruptArchive},
        {"60,000 entries", rawZip(manyEntries), {}, ZipError::Kind::unexpectedContent},
        {"3 GiB declared", rawZip({bomb}), {}, ZipError::Kind::tooLarge},
        {"3 GiB declared as 1 MiB", rawZip({understated}), {}, ZipError::Kind::corruptArchive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(destination());
        std::filesystem::remove(archive());
        // `rawZip` without entries still returns the 22 bytes of its end record, so that case
        // takes the other branch.
        if (c.bytes.empty()) {
            writeZip(archive(), c.entries);
        } else {
            writeTextFile(archive(), c.bytes);
        }
        const auto written = m_extractor.extractSingleEntry(archive(), destination(), "offer.sqlite", kLimit);
        ASSERT_TRUE(written.isFailure());
        EXPECT_EQ(written.error().kind, c.kind) << written.error().message;
        // The archive lies under `m_dir` too, so its size is taken off. The 2 MiB that remain
        // allow for the mebibyte an understated entry may inflate before it is stopped.
        EXPECT_LE(bytesUnder(m_dir.path()) - std::filesystem::file_size(archive()), 2u << 20);
        EXPECT_TRUE(!std::filesystem::exists(destination()) || allFilesUnder(destination()).empty());
    }
}

}  // namespace
}  // namespace platform
