#include "platform/zip/ZipExtractor.h"

#include "tests/Support/TemporaryDirectory.h"

#include <minizip/zip.h>

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <random>

namespace platform {
namespace {

using quorva::test::readTextFile;
using quorva::test::TemporaryDirectory;
using quorva::test::writeTextFile;

struct ZipEntry {
    std::string name;
    std::string content;
};

// Writes a deflated archive with the given entries; names ending in "/" are folders.
void writeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& entry : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        if (!entry.content.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size())),
                      ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

std::vector<std::filesystem::path> allFilesUnder(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(root));
    }
    std::sort(files.begin(), files.end());
    return files;
}

// An entry written byte by byte, so that its declared sizes and checksum may lie.
struct RawEntry {
    std::string name;
    std::string data;  // as stored: raw deflate data when `deflated`
    bool deflated = false;
    std::uint32_t crc = 0;
    std::uint64_t declaredSize = 0;
};

void put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}
void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// A zip archive of the entries (no zip64: every size and offset must fit in 32 bits).
std::string rawZip(const std::vector<RawEntry>& entries) {
    std::string body;
    std::string directory;
    for (const auto& entry : entries) {
        const auto offset = static_cast<std::uint32_t>(body.size());
        const auto header = [&](std::string& out, bool central) {
            put32(out, central ? 0x02014b50 : 0x04034b50);
            if (central) put16(out, 20);  // made by
            put16(out, 20);               // needed
            put16(out, 0);                // flags
            put16(out, entry.deflated ? 8 : 0);
            put32(out, 0);  // time and date
            put32(out, entry.crc);
            put32(out, static_cast<std::uint32_t>(entry.data.size()));
            put32(out, static_cast<std::uint32_t>(entry.declaredSize));
            put16(out, static_cast<std::uint32_t>(entry.name.size()));
            put16(out, 0);  // extra
            if (central) {
                put16(out, 0);  // comment
                put16(out, 0);  // disk
                put16(out, 0);  // internal attributes
                put32(out, 0);  // external attributes
                put32(out, offset);
            }
            out += entry.name;
        };
        header(body, false);
        body += entry.data;
        header(directory, true);
    }
    std::string archive = body + directory;
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, static_cast<std::uint32_t>(entries.size()));
    put16(archive, static_cast<std::uint32_t>(entries.size()));
    put32(archive, static_cast<std::uint32_t>(directory.size()));
    put32(archive, static_cast<std::uint32_t>(body.size()));
    put16(archive, 0);
    return archive;
}

// `mebibytes` MiB of zeros as raw deflate data, made without deflating them all: one flushed
// block of a mebibyte stands alone, so it is repeated, then closed by an empty final block.
RawEntry zerosEntry(const std::string& name, std::uint32_t mebibytes) {
    const std::string zeros(1 << 20, '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string block(1 << 16, '\0');
    const auto run = [&](const std::string& input, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        stream.avail_in = static_cast<uInt>(input.size());
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = static_cast<uInt>(block.size());
        deflate(&stream, flush);
        return block.substr(0, block.size() - stream.avail_out);
    };
    const std::string flushed = run(zeros, Z_FULL_FLUSH);
    const std::string last = run({}, Z_FINISH);
    deflateEnd(&stream);

    RawEntry entry{name, {}, true, 0, std::uint64_t{mebibytes} << 20};
    entry.data.reserve(flushed.size() * mebibytes + last.size());
    const uLong mebibyteCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
    for (std::uint32_t i = 0; i < mebibytes; ++i) {
        entry.data += flushed;
        entry.crc = static_cast<std::uint32_t>(crc32_combine(entry.crc, mebibyteCrc, 1 << 20));
    }
    entry.data += last;
    return entry;
}

std::uintmax_t bytesUnder(const std::filesystem::path& root) {
    std::uintmax_t total = 0;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file()) total += it->file_size();
    }
    return total;
}

class ZipExtractorTest : public ::testing::Test {
protected:
    // The archive sits beside the destination, so anything escaping lands in m_dir.
    std::filesystem::path archive() const { return m_dir / "archive.zip"; }
    std::filesystem::path destination() const { return m_dir / "work" / "out"; }

    TemporaryDirectory m_dir;
    ZipExtractor m_extractor;
};

TEST_F(ZipExtractorTest, Extract_WritesFilesAndFoldersAndReturnsTheFiles) {
    writeZip(archive(), {{"mobile_offre.sqlite", "offer"},
                         {"empty/", ""},
                         {"nested/deeper/file.txt", "deep"},
                         {"./dot/file.txt", "dot"}});
    const auto result = m_extractor.extract(archive(), destination());
    ASSERT_TRUE(result.isSuccess()) << result.error().message;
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
    std::generate(large.begin(), large.end(), [&] { return static_cast<char>(random()); });
    writeTextFile(destination() / "big.bin", "old content");
    writeZip(archive(), {{"big.bin", large}});

    const auto result = ZipExtractor(1000).extract(archive(), destination());
    ASSERT_TRUE(result.isSuccess()) << result.error().message;
    EXPECT_EQ(readTextFile(destination() / "big.bin"), large);
    EXPECT_EQ(allFilesUnder(destination()), std::vector<std::filesystem::path>{"big.bin"});
}

TEST_F(ZipExtractorTest, Extract_UnsafeNameRefusesTheWholeArchiveAndWritesNothing) {
    const char* unsafeNames[] = {"../evil", "/abs", "ok/../../evil", "..\\evil", "dir\\..\\..\\evil",
                                 "C:/evil", "c:evil",   "..",          "../"};
    for (const char* name : unsafeNames) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(m_dir / "work");
        writeZip(archive(), {{"good.txt", "fine"}, {name, "evil"}, {"after.txt", "fine"}});

        const auto result = m_extractor.extract(archive(), destination());
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().kind, ZipError::Kind::unsafeEntryName);
        EXPECT_EQ(result.error().entryName, name);
        EXPECT_NE(result.error().message.find(name), std::string::npos);

        // Neither the good entries nor the bad one: nothing anywhere but the archive.
        EXPECT_EQ(allFilesUnder(m_dir.path()), std::vector<std::filesystem::path>{"archive.zip"});
        EXPECT_FALSE(std::filesystem::exists("/abs"));
    }
}

TEST_F(ZipExtractorTest, Extract_SymbolicLinkInDestinationCannotCarryEntriesOutside) {
    for (const char* name : {"link/evil.txt", "link/sub/evil.txt", "link/sub/"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(m_dir / "work");
        std::filesystem::remove_all(m_dir / "outside");
        std::filesystem::create_directories(destination());
        std::filesystem::create_directories(m_dir / "outside");
        std::filesystem::create_directory_symlink(m_dir / "outside", destination() / "link");
        writeZip(archive(), {{"good.txt", "fine"}, {name, "evil"}});

        const auto result = m_extractor.extract(archive(), destination());
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().entryName, name);
        EXPECT_TRUE(std::filesystem::is_empty(m_dir / "outside"));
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
        writeTextFile(destination() / "db.sqlite", "previous database");
        writeTextFile(archive(), c.bytes);

        const auto result = m_extractor.extract(archive(), destination());
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().kind, c.kind);
        EXPECT_FALSE(result.error().message.empty());
        EXPECT_EQ(readTextFile(destination() / "db.sqlite"), "previous database");
        EXPECT_EQ(allFilesUnder(destination()), std::vector<std::filesystem::path>{"db.sqlite"});
    }
}

TEST_F(ZipExtractorTest, Extract_MissingArchiveOrUnusableDestinationIsReported) {
    auto missing = m_extractor.extract(m_dir / "missing.zip", destination());
    ASSERT_TRUE(missing.isFailure());
    EXPECT_EQ(missing.error().kind, ZipError::Kind::cannotOpenArchive);

    writeZip(archive(), {{"a.txt", "a"}});
    writeTextFile(m_dir / "work", "a file where the folder should be");
    auto blocked = m_extractor.extract(archive(), destination());
    ASSERT_TRUE(blocked.isFailure());
    EXPECT_EQ(blocked.error().kind, ZipError::Kind::destinationUnavailable);
}

TEST_F(ZipExtractorTest, ExtractSingleEntry_WritesOnlyTheExpectedEntryWithinTheLimit) {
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
    for (int i = 0; i < 60000; ++i) manyEntries.push_back({"e" + std::to_string(i), {}, false, 0, 0});
    // A 3 MiB archive declaring its 3 GiB of zeros truly.
    RawEntry bomb = zerosEntry("offer.sqlite", 3072);
    // The same data declared as one mebibyte: inflating stops there.
    RawEntry understated = bomb;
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
        if (c.bytes.empty()) {
            writeZip(archive(), c.entries);
        } else {
            writeTextFile(archive(), c.bytes);
        }
        const auto written = m_extractor.extractSingleEntry(archive(), destination(), "offer.sqlite", kLimit);
        ASSERT_TRUE(written.isFailure());
        EXPECT_EQ(written.error().kind, c.kind) << written.error().message;
        EXPECT_LE(bytesUnder(m_dir.path()) - std::filesystem::file_size(archive()), 2u << 20);
        EXPECT_TRUE(!std::filesystem::exists(destination()) || allFilesUnder(destination()).empty());
    }
}

}  // namespace
}  // namespace platform
