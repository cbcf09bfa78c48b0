// Extraction of a single-entry archive while its bytes arrive, in chunks of any size.
#include "platform/zip/SingleEntryZipStream.h"

#include "tests/platform/zip/ZipTestArchives.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace platform::test;
using quorva::test::readTextFile;
using quorva::test::TemporaryDirectory;

constexpr const char* kEntry = "offer.sqlite";

// Bytes that do not repeat, so that a misplaced or dropped chunk shows.
std::string content(std::size_t size) {
    // The seed is fixed, so two calls with the same size return the same text and a failing case
    // fails the same way on the next run.
    std::mt19937 random(7);
    std::string text(size, '\0');
    for (auto& c : text) c = static_cast<char>('a' + random() % 26);
    return text;
}

// A minizip archive as bytes.
std::string minizipArchive(const std::vector<ZipEntry>& entries, bool zip64 = false) {
    // minizip writes to a path, so the archive goes through a file of its own folder. Its bytes
    // are read into the returned string before that folder goes out of scope.
    TemporaryDirectory folder;
    writeZip(folder / "archive.zip", entries, zip64);
    return readTextFile(folder / "archive.zip");
}

class SingleEntryZipStreamTest : public ::testing::Test {
protected:
    std::filesystem::path destination() const { return m_dir / "out"; }

    // Writes `bytes` in chunks of `chunk` bytes; the number of bytes written when the stream
    // first refused, or nothing.
    static std::optional<std::size_t> feed(SingleEntryZipStream& stream, const std::string& bytes, std::size_t chunk) {
        // `chunk` must not be zero, or the loop never advances. `substr` shortens the last chunk,
        // and `min` keeps the count within the input: the 32 bytes of the HTML case, fed in chunks
        // of 16384, are reported as 32. Empty input makes no call to `write` at all and returns
        // nothing.
        for (std::size_t at = 0; at < bytes.size(); at += chunk) {
            if (stream.write(std::string_view(bytes).substr(at, chunk))) return std::min(at + chunk, bytes.size());
        }
        return std::nullopt;
    }

    // GoogleTest builds a new fixture for each test, so tests never see each other's files.
    TemporaryDirectory m_dir;
};

TEST_F(SingleEntryZipStreamTest, Write_ExtractsEveryLayoutWhateverTheChunks) {
    const std::string text = content(100000);
    // A zip checksum covers the uncompressed bytes, so the value computed for the deflated entry
    // also fits the stored one.
    RawEntry stored{kEntry, text, false, deflatedEntry(kEntry, text).crc, text.size()};
    RawEntry described = deflatedEntry(kEntry, text);
    // `rawZip` then leaves checksum and sizes at zero in the local header, so the stream can learn
    // them only after the data.
    described.descriptor = true;
    const struct {
        const char* name;
        std::string archive;
        std::string expected;
    } cases[] = {
        {"minizip", minizipArchive({{kEntry, text}}), text},
        {"minizip, zip64 fields", minizipArchive({{kEntry, text}}, true), text},
        {"deflated", rawZip({deflatedEntry(kEntry, text)}), text},
        {"stored", rawZip({stored}), text},
        {"sizes after the data", rawZip({described}), text},
        {"empty entry", rawZip({RawEntry{kEntry, {}, false, 0, 0}}), ""},
    };
    for (const auto& c : cases) {
        // Chunks of one byte split every header field across writes; the last size hands over the
        // whole archive in one.
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{16384}, c.archive.size()}) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk));
            // Without this, a file left by the previous chunk size could satisfy the checks below.
            std::filesystem::remove_all(destination());
            SingleEntryZipStream stream(destination(), kEntry, 1 << 20);
            ASSERT_EQ(feed(stream, c.archive, chunk), std::nullopt) << stream.refusal()->message;
            const auto written = stream.finish();
            ASSERT_TRUE(written.isSuccess()) << written.error().message;
            EXPECT_EQ(written.value(), destination() / kEntry);
            EXPECT_EQ(readTextFile(written.value()), c.expected);
            // Comparing the whole listing also shows that no working file stays beside the entry.
            EXPECT_EQ(allFilesUnder(destination()), std::vector<std::filesystem::path>{kEntry});
        }
    }
}

TEST_F(SingleEntryZipStreamTest, Write_RefusesAsSoonAsTheFaultArrivesAndLeavesNoFile) {
    // 65,536 bytes: the 40,000 of `text` fit, so cases built on it fail for their own fault and
    // not for size.
    constexpr std::uint64_t kLimit = 64 * 1024;
    const std::string text = content(40000);
    const std::string good = rawZip({deflatedEntry(kEntry, text)});
    // The first entry is sound and large; the second comes only after it.
    const std::string twoEntries = minizipArchive({{kEntry, text}, {"extra.txt", "x"}});
    // Sizes only after the data: the limit is what stops inflating.
    RawEntry pastLimit = deflatedEntry(kEntry, content(3 * kLimit));
    pastLimit.descriptor = true;
    RawEntry understated = deflatedEntry(kEntry, text);
    // The data still inflates to 40,000 bytes, well past the 1000 declared.
    understated.declaredSize = 1000;
    RawEntry badChecksum = deflatedEntry(kEntry, text);
    badChecksum.crc ^= 1;
    RawEntry tooLarge = zerosEntry(kEntry, 1);
    std::string otherDirectory = good;
    // The name stands once in the local header and again in the directory, so `rfind` picks the
    // directory's copy. Both names have 12 characters, which keeps every offset and length valid.
    otherDirectory.replace(otherDirectory.rfind(kEntry), 12, "other.sqlite");
    std::string damagedData = good;
    // The local header with its name takes 30 + 12 = 42 bytes, so this range lies inside the
    // compressed data.
    for (std::size_t i = 1000; i < 1400; ++i) damagedData[i] = '\xFF';

    struct Case {
        const char* name;
        std::string archive;
        ZipError::Kind kind;
        // Refused while writing, at or before this many bytes; nothing: only by `finish`.
        std::optional<std::size_t> refusedBy;
    };
    // `feed` counts whole chunks, so a bound needs room for the chunk that carries the fault: the
    // second entry gets 16384 bytes past its name. A bound of `good.size() - 100` rules out the
    // final chunk, whose count would be the full size, so that refusal must come before the last
    // bytes arrive.
    const std::vector<Case> cases = {
        {"truncated in the data", good.substr(0, good.size() / 2), ZipError::Kind::corruptArchive, std::nullopt},
        {"truncated in the directory", good.substr(0, good.size() - 10), ZipError::Kind::corruptArchive, std::nullopt},
        {"nothing at all", "", ZipError::Kind::corruptArchive, std::nullopt},
        {"a second entry after the first", twoEntries, ZipError::Kind::unexpectedContent,
         twoEntries.find("extra.txt") + 16384},
        {"past the limit while inflating", rawZip({pastLimit}), ZipError::Kind::tooLarge, 3 * kLimit},
        {"past the declared size", rawZip({understated}), ZipError::Kind::corruptArchive, good.size() - 100},
        {"declared past the limit", rawZip({tooLarge}), ZipError::Kind::tooLarge, 16384},
        {"bad checksum", rawZip({badChecksum}), ZipError::Kind::corruptArchive, good.size()},
        {"damaged deflate data", damagedData, ZipError::Kind::corruptArchive, good.size()},
        {"directory naming another entry", otherDirectory, ZipError::Kind::unexpectedContent, good.size()},
        {"bytes after the end", good + "PK", ZipError::Kind::corruptArchive, good.size() + 2},
        {"not a zip archive", "<html>Service unavailable</html>", ZipError::Kind::corruptArchive, 16384},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(destination());
        SingleEntryZipStream stream(destination(), kEntry, kLimit);
        const auto refusedAt = feed(stream, c.archive, 16384);
        if (c.refusedBy) {
            ASSERT_TRUE(refusedAt.has_value());
            EXPECT_LE(*refusedAt, *c.refusedBy);
            ASSERT_TRUE(stream.refusal().has_value());
            EXPECT_EQ(stream.refusal()->kind, c.kind) << stream.refusal()->message;
            // What was written so far is gone at once, and later bytes are refused too.
            EXPECT_TRUE(!std::filesystem::exists(destination()) || allFilesUnder(destination()).empty());
            EXPECT_TRUE(stream.write(good).has_value());
        } else {
            // A cut archive looks like one whose remaining bytes are still to come, so only
            // `finish` can tell.
            EXPECT_EQ(refusedAt, std::nullopt);
        }
        // After a refusal, `finish` must fail too, and with the same kind.
        const auto finished = stream.finish();
        ASSERT_TRUE(finished.isFailure());
        EXPECT_EQ(finished.error().kind, c.kind) << finished.error().message;
        // Measured over the whole temporary folder, so bytes left beside the destination count as
        // well.
        EXPECT_LE(bytesUnder(m_dir.path()), kLimit);
        // The existence check comes first because `allFilesUnder` throws on a missing folder.
        EXPECT_TRUE(!std::filesystem::exists(destination()) || allFilesUnder(destination()).empty());
    }
}

}  // namespace
}  // namespace platform
