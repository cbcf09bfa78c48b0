/*
 * Drives a JSON-backed key-value store against real files in a temporary folder and checks both
 * what callers read back and what is left on disk. Most tests set values through one store, then
 * open another on the same folder and suite to see what a later run would find. Each suite maps to
 * one "<suite>.json" file. A setter's result says whether the value was accepted, while flush()
 * reports whether the disk write worked, so tests that inspect the file either flush, close the
 * store or run the writer's queue first. The last tests cover the registry that shares one store
 * per suite name.
 */
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/KeyValueStoreRegistry.h"
#include "platform/storage/KeyValueStoreWriter.h"

#include "platform/concurrency/ManualQueue.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

namespace platform {
namespace {

using quorva::test::readTextFile;
using quorva::test::TemporaryDirectory;
using quorva::test::writeTextFile;

class KeyValueStoreTest : public ::testing::Test {
protected:
    // Each call builds a separate store over the same folder. A value found through a second
    // open() therefore did not come from the first store's own memory, which is how the tests
    // check that it really left the store.
    KeyValueStore open(const std::string& suite = "standard") const { return KeyValueStore(m_dir.path(), suite); }
    std::filesystem::path file(const std::string& suite = "standard") const { return m_dir / (suite + ".json"); }
    std::vector<std::string> filesInDirectory() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.path()))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives entries in an unspecified order, so the names are sorted to
        // compare with a fixed list. In this order a leading dot comes before letters:
        // ".other.json.a1B2c3" precedes "standard.json".
        std::sort(names.begin(), names.end());
        return names;
    }

    // GoogleTest builds a new fixture object for each test, so each test starts with its own
    // folder and cannot see files written by another.
    TemporaryDirectory m_dir;
};

// The scalar getters have no way to say "absent" and fall back to false, 0 and 0.0. The others
// return an empty optional, so a caller can tell a missing string from an empty one.
TEST_F(KeyValueStoreTest, Read_MissingKeyGivesFalseZeroOrAbsent) {
    auto store = open();
    EXPECT_FALSE(store.boolValue("k"));
    EXPECT_EQ(store.integer("k"), 0);
    EXPECT_EQ(store.doubleValue("k"), 0.0);
    EXPECT_EQ(store.string("k"), std::nullopt);
    EXPECT_EQ(store.data("k"), std::nullopt);
    EXPECT_EQ(store.stringArray("k"), std::nullopt);
    EXPECT_EQ(store.dictionary("k"), std::nullopt);
    EXPECT_EQ(store.object("k"), std::nullopt);
    // Reading creates nothing on disk.
    EXPECT_TRUE(filesInDirectory().empty());
}

TEST_F(KeyValueStoreTest, Write_EveryKindSurvivesReopening) {
    // Holds every byte value from 0 to 255 once, so binary data is tested with zero bytes, control
    // characters and bytes that are not valid UTF-8 on their own.
    std::vector<std::uint8_t> allBytes(256);
    for (int i = 0; i < 256; ++i) allBytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    {
        // The inner scope closes the writing store before the next one opens, so the second store
        // has to rebuild each value and its kind from what was saved.
        auto store = open();
        EXPECT_TRUE(store.setBool("bool", true));
        // The magnitude is 2^53 + 1, the first positive integer a double cannot hold. If the store
        // passed integers through a double, this would come back as -9007199254740992 and the
        // check after reopening would fail.
        EXPECT_TRUE(store.setInteger("int", -9007199254740993));
        EXPECT_TRUE(store.setDouble("double", 2.5));
        EXPECT_TRUE(store.setString("string", "\xC3\xA9t\xC3\xA9 \"quoted\""));
        EXPECT_TRUE(store.setData("data", allBytes));
        // Empty data is a stored value, not a removal: it must read back as an empty vector,
        // whereas an absent key reads as nullopt. The empty string inside the array below must
        // likewise keep its place.
        EXPECT_TRUE(store.setData("empty", std::vector<std::uint8_t>{}));
        EXPECT_TRUE(store.setStringArray("array", std::vector<std::string>{"a", "", "c"}));
        EXPECT_TRUE(store.setDictionary("dict", JsonValue{{"x", 1}, {"y", {1, 2}}}));
    }
    const auto store = open();
    EXPECT_TRUE(store.boolValue("bool"));
    EXPECT_EQ(store.integer("int"), -9007199254740993);
    EXPECT_EQ(store.doubleValue("double"), 2.5);
    EXPECT_EQ(store.string("string"), "\xC3\xA9t\xC3\xA9 \"quoted\"");
    EXPECT_EQ(store.data("data"), allBytes);
    EXPECT_EQ(store.data("empty"), std::vector<std::uint8_t>{});
    EXPECT_EQ(store.stringArray("array"), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(store.dictionary("dict"), (JsonValue{{"x", 1}, {"y", {1, 2}}}));
}

TEST_F(KeyValueStoreTest, Data_RoundTripsEveryPaddingLength) {
    auto store = open();
    // Base64 works in groups of three bytes: one leftover byte ends in "==", two in "=", none
    // without padding. Sizes 0 to 5 meet each case twice, including empty input.
    for (std::size_t size = 0; size <= 5; ++size) {
        SCOPED_TRACE(size);
        // Repeated 0xFB bytes encode to "+/v7", so the two non-alphanumeric characters of the
        // standard Base64 alphabet are exercised along with the padding.
        std::vector<std::uint8_t> bytes(size, 0xFB);
        store.setData("d", bytes);
        EXPECT_EQ(open().data("d"), bytes);
    }
    // Data and text share the same key space, so data() can meet ordinary text. The space and "!"
    // are outside the Base64 alphabet, and the reader must answer nullopt, not a partly decoded
    // buffer.
    store.setString("d", "not base64!");
    EXPECT_EQ(store.data("d"), std::nullopt);
}

TEST_F(KeyValueStoreTest, Remove_EveryAbsentWriteDeletesTheKey) {
    // The setters treat an empty optional as a deletion, and setObject treats a JSON null the same
    // way, so a null is not kept as a value. Each row must end in the same state as remove().
    const std::vector<std::pair<const char*, std::function<bool(KeyValueStore&)>>> removals = {
        {"set(nullopt)", [](KeyValueStore& s) { return s.set("k", std::nullopt); }},
        {"remove", [](KeyValueStore& s) { return s.remove("k"); }},
        {"setString(nullopt)", [](KeyValueStore& s) { return s.setString("k", std::nullopt); }},
        {"setData(nullopt)", [](KeyValueStore& s) { return s.setData("k", std::nullopt); }},
        {"setStringArray(nullopt)", [](KeyValueStore& s) { return s.setStringArray("k", std::nullopt); }},
        {"setDictionary(nullopt)", [](KeyValueStore& s) { return s.setDictionary("k", std::nullopt); }},
        {"setObject(nullopt)", [](KeyValueStore& s) { return s.setObject("k", std::nullopt); }},
        {"setObject(null)", [](KeyValueStore& s) { return s.setObject("k", JsonValue(nullptr)); }},
    };
    for (const auto& [name, removal] : removals) {
        SCOPED_TRACE(name);
        auto store = open();
        store.setString("k", "v");
        // The second key shows that a removal takes out one entry and does not drop the rest of
        // the suite, both in memory and after reopening.
        store.setString("other", "kept");
        EXPECT_TRUE(removal(store));
        EXPECT_EQ(store.object("k"), std::nullopt);
        const auto reopened = open();
        EXPECT_EQ(reopened.object("k"), std::nullopt);
        EXPECT_EQ(reopened.string("other"), "kept");
    }
}

// Getters convert between kinds when they can: "42abc" gives 42 from its leading digits, 3.9 is
// cut to 3 and not rounded to 4, the integer 7 reads as 7.0, "7" and true, and "YES" reads as true
// whatever its case against "no".
TEST_F(KeyValueStoreTest, Conversions_NumbersAndTextsReadAcrossKinds) {
    auto store = open();
    store.setString("text", "42abc");
    store.setString("yes", "YES");
    store.setString("no", "no");
    store.setDouble("float", 3.9);
    store.setInteger("int", 7);
    EXPECT_EQ(store.integer("text"), 42);
    EXPECT_TRUE(store.boolValue("yes"));
    EXPECT_FALSE(store.boolValue("no"));
    EXPECT_EQ(store.integer("float"), 3);
    EXPECT_EQ(store.doubleValue("int"), 7.0);
    EXPECT_EQ(store.string("int"), "7");
    EXPECT_TRUE(store.boolValue("int"));
    // One element that is not a string makes the whole array unreadable as a string array; it is
    // neither converted to "1" nor skipped.
    store.setObject("mixed", JsonValue::array({"a", 1}));
    EXPECT_EQ(store.stringArray("mixed"), std::nullopt);
    // A dictionary setter given an array refuses it and returns false, and the key stays absent.
    // This differs from nullopt, which is accepted as a removal.
    EXPECT_FALSE(store.setDictionary("notDict", JsonValue::array()));
    EXPECT_EQ(store.object("notDict"), std::nullopt);
}

TEST_F(KeyValueStoreTest, RegisteredDefaults_ReadUntilAValueIsStoredAndAreNeverPersisted) {
    auto store = open();
    // Defaults sit behind the stored values and belong to this store object. "count" reads 3 from
    // the default, 5 once stored, then 3 again after removal, because removing deletes the stored
    // value and not the default.
    store.registerDefaults({{"flag", true}, {"count", 3}});
    EXPECT_TRUE(store.boolValue("flag"));
    EXPECT_EQ(store.integer("count"), 3);
    store.setInteger("count", 5);
    EXPECT_EQ(store.integer("count"), 5);
    store.remove("count");
    EXPECT_EQ(store.integer("count"), 3);
    // A second store on the same suite has no defaults registered, so "flag" reads false there.
    // The dictionary representation leaves it out as well, which keeps defaults from being
    // mistaken for saved values.
    EXPECT_FALSE(open().boolValue("flag"));
    EXPECT_FALSE(store.dictionaryRepresentation().contains("flag"));
}

TEST_F(KeyValueStoreTest, Write_LeavesOneValidJsonFileAndNoTemporaryFile) {
    auto store = open("group.test");
    for (int i = 0; i < 20; ++i) store.setInteger("k" + std::to_string(i), i);
    // The file may lag behind the setters, so the flush has to come before the folder is listed
    // and the file parsed. Without it, a temporary file or an older content could still be seen.
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"group.test.json"});
    // The last argument turns off parse exceptions: invalid text gives a discarded value, and the
    // is_object() assertion reports it as an ordinary test failure.
    const auto parsed = JsonValue::parse(readTextFile(file("group.test")), nullptr, false);
    ASSERT_TRUE(parsed.is_object());
    EXPECT_EQ(parsed.size(), 20u);
    EXPECT_EQ(parsed["k19"], 19);
}

// Four threads use one store object at once, each writing twelve keys of its own plus one common
// key. Losing an update would show as a missing key among the 48 private ones.
TEST_F(KeyValueStoreTest, ConcurrentWriters_AllValuesLandInAValidFile) {
    auto store = open();
    constexpr int kThreads = 4;
    constexpr int kWritesPerThread = 12;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&store, t] {
            for (int i = 0; i < kWritesPerThread; ++i) {
                const auto key = "t" + std::to_string(t) + "-" + std::to_string(i);
                // The value encodes its writer and step, so a value landing under the wrong key is
                // detected: thread 3 at step 11 writes 3011 under "t3-11".
                store.setInteger(key, t * 1000 + i);
                store.setString("shared", key);
                (void)store.integer(key);
            }
        });
    }
    for (auto& thread : threads) thread.join();

    const auto reopened = open();
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kWritesPerThread; ++i) {
            ASSERT_EQ(reopened.integer("t" + std::to_string(t) + "-" + std::to_string(i)), t * 1000 + i);
        }
    }
    // The threads race on this key and the winner is not predictable, so only its presence can be
    // checked.
    EXPECT_TRUE(reopened.string("shared").has_value());
    EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"standard.json"});
}

TEST_F(KeyValueStoreTest, CorruptFile_IsSetAsideAndTheSuiteStartsEmpty) {
    // Well-formed JSON, but nested 300 arrays deep. The store must refuse such depth just as it
    // refuses broken text.
    const std::string tooDeep = "{\"k\": " + std::string(300, '[') + std::string(300, ']') + "}";
    // The rows cover truncated JSON, valid JSON whose root is an array or a string, an empty file,
    // and excessive nesting. A suite needs an object at its root, so parsing successfully is not
    // enough.
    for (const std::string& content : {std::string("{\"k\": tru"), std::string("[1, 2]"), std::string(), std::string("\"text\""), tooDeep}) {
        SCOPED_TRACE(content);
        // Clears the copy left by the previous row, so the content compared below can only come
        // from this one. remove_all also accepts a path that does not exist, which is the case on
        // the first pass.
        std::filesystem::remove_all(m_dir / "standard.json.corrupt");
        writeTextFile(file(), content);
        auto store = open();
        EXPECT_EQ(store.object("k"), std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(file()));
        EXPECT_EQ(readTextFile(m_dir / "standard.json.corrupt"), content);

        // The suite must be usable straight after the bad content was moved away, and the new
        // write must go to the normal file without touching the saved copy.
        EXPECT_TRUE(store.setBool("k", true));
        EXPECT_TRUE(open().boolValue("k"));
        EXPECT_EQ(readTextFile(m_dir / "standard.json.corrupt"), content);
        std::filesystem::remove(file());
    }
}

// An ETag header may carry bytes 0x80 to 0xFF that are not UTF-8.
TEST_F(KeyValueStoreTest, Write_TextThatIsNotUtf8IsRefusedAndTheSuiteStaysWritable) {
    // Counts the process's open descriptors on Linux. Listing the folder itself opens one, but it
    // is included in both counts, so comparing them still reveals a descriptor left open by a
    // refused write.
    const auto openDescriptors = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
    };
    auto store = open();
    ASSERT_TRUE(store.setString("kept", "before"));
    // Finishes the first write before the descriptors are counted; a file open for that write
    // would otherwise raise the starting number.
    ASSERT_TRUE(store.flush());
    const auto descriptorsBefore = openDescriptors();
    // 0x80 is a continuation byte with no lead byte before it, and 0xFF never occurs in UTF-8, so
    // this text cannot be put into valid JSON as it is.
    const std::string etag = "\"\x80\xff-1\"";
    const struct {
        const char* name;
        std::function<bool()> write;
    } writes[] = {
        {"text", [&] { return store.setString("etag", etag); }},
        {"list", [&] { return store.setStringArray("etag", std::vector<std::string>{"ok", etag}); }},
        {"key of a dictionary", [&] { return store.setDictionary("etag", JsonValue{{etag, 1}}); }},
        {"key", [&] { return store.setBool(etag, true); }},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        // Starts as true so that a setter that throws, and therefore never assigns a result, also
        // fails the check that nothing was written.
        bool written = true;
        EXPECT_NO_THROW(written = write.write());
        EXPECT_FALSE(written);
        EXPECT_EQ(store.object("etag"), std::nullopt);
    }
    EXPECT_EQ(openDescriptors(), descriptorsBefore);
    // A refused value must not stay in memory, since each save holds the whole suite and one bad
    // text would then make later saves fail too. Writing and reopening shows the suite still
    // saves.
    EXPECT_TRUE(store.setString("after", "written"));
    EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"standard.json"});
    const auto reopened = open();
    EXPECT_EQ(reopened.string("kept"), "before");
    EXPECT_EQ(reopened.string("after"), "written");
}

TEST_F(KeyValueStoreTest, Open_RemovesTheTemporariesOfKilledWritesOfItsSuite) {
    writeTextFile(file(), "{\"k\": 1}");
    // The first two names carry this suite's temporary pattern: a leading dot, the file name and a
    // six-character ending. The third belongs to another suite and the fourth lacks the leading
    // dot, so opening "standard" must leave both alone.
    for (const char* name : {".standard.json.a1B2c3", ".standard.json.zzzzzz", ".other.json.a1B2c3", "standard.json.keep"}) {
        writeTextFile(m_dir / name, "{\"half");
    }
    auto store = open();
    EXPECT_EQ(store.integer("k"), 1);
    EXPECT_EQ(filesInDirectory(), (std::vector<std::string>{".other.json.a1B2c3", "standard.json", "standard.json.keep"}));
}

TEST_F(KeyValueStoreTest, Write_FailsWhenTheFolderCannotBeCreatedButKeepsTheValue) {
    writeTextFile(m_dir / "blocker", "a file where the folder should be");
    // "blocker" is a regular file, so no folder can be created beneath it. The setter still
    // returns true because the value is accepted in memory; only flush() reports the disk failure.
    KeyValueStore store(m_dir / "blocker" / "Preferences", "standard");
    EXPECT_TRUE(store.setString("k", "v"));
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.string("k"), "v");
}

// Every write replaces the file (a new inode); a write that changes nothing leaves it alone.
TEST_F(KeyValueStoreTest, Write_OfTheValueAlreadyStoredLeavesTheFileUntouched) {
    // Returns 0 when the file is absent, so its appearance or disappearance also counts as a
    // change.
    const auto inode = [this] {
        struct stat info {};
        return ::stat(file().c_str(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    {
        auto first = open();
        ASSERT_TRUE(first.setString("tag", "\"abc\""));
        ASSERT_TRUE(first.setInteger("count", 1));
    }
    auto store = open();  // reopened: the file read back is the current one
    // The rows run in order on one store and depend on each other: "tag" is rewritten before it is
    // removed. Storing 1.0 over 1 must rewrite even though the numbers are equal, because the kind
    // has changed.
    const struct {
        const char* name;
        std::function<bool()> write;
        bool rewrites;
    } writes[] = {
        {"same text", [&] { return store.setString("tag", "\"abc\""); }, false},
        {"same integer", [&] { return store.setInteger("count", 1); }, false},
        {"absent key removed", [&] { return store.remove("never"); }, false},
        {"integer stored as a double", [&] { return store.setDouble("count", 1.0); }, true},
        {"other text", [&] { return store.setString("tag", "\"def\""); }, true},
        {"key removed", [&] { return store.remove("tag"); }, true},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        const auto before = inode();
        EXPECT_TRUE(write.write());
        // Waits for a pending write before the inode is read again; otherwise a rewrite still on
        // its way would look like an untouched file.
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(inode() != before, write.rewrites);
    }
    const auto reopened = open();
    EXPECT_EQ(reopened.object("count"), JsonValue(1.0));
    EXPECT_EQ(reopened.string("tag"), std::nullopt);
}

// A failed write leaves the file behind the values: the same value written again is retried.
TEST_F(KeyValueStoreTest, Write_AfterAFailedWriteTheSameValueIsWrittenAgain) {
    const auto folder = m_dir / "Preferences";
    writeTextFile(folder, "a file where the folder should be");
    KeyValueStore store(folder, "standard");
    EXPECT_TRUE(store.setString("k", "v"));
    EXPECT_FALSE(store.flush());
    // Removing the blocking file lets the folder be created. The second setString brings the value
    // already in memory, so skipping it as unchanged would leave nothing on disk; the failed write
    // has to be remembered.
    std::filesystem::remove(folder);
    EXPECT_TRUE(store.setString("k", "v"));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(folder, "standard").string("k"), "v");
}

// The disk is written behind the caller: a writer whose queue has not run yet stands for a slow
// disk. The caller reads its values at once; the file ends with the last content, in order.
TEST_F(KeyValueStoreTest, Write_ReturnsBeforeTheDiskAndTheFileEndsWithTheLastContent) {
    auto queue = std::make_shared<ManualQueue>();
    // The stores below share one writer, and its queue moves only when the test runs it. Nothing
    // depends on timing, and the test can look between a setter's return and the disk write.
    const auto writer = std::make_shared<KeyValueStoreWriter>(queue);
    {
        KeyValueStore store(m_dir.path(), "standard", writer);
        EXPECT_TRUE(store.setInteger("count", 1));
        EXPECT_TRUE(store.setInteger("count", 2));
        EXPECT_TRUE(store.setString("tag", "last"));
        EXPECT_EQ(store.integer("count"), 2);
        EXPECT_FALSE(std::filesystem::exists(file()));
        // One write for the three: the waiting content is replaced, not queued again.
        EXPECT_EQ(queue->runUntilIdle(), 1u);
        EXPECT_EQ(JsonValue::parse(readTextFile(file())), (JsonValue{{"count", 2}, {"tag", "last"}}));

        EXPECT_TRUE(store.setInteger("count", 3));
        // The waiting content is looked up per file: the "other" suite must not receive the count
        // of 3 queued for "standard".
        EXPECT_EQ(KeyValueStore(m_dir.path(), "other", writer).integer("count"), 0);
        // A store opened on the file finds what is still queued for it.
        EXPECT_EQ(KeyValueStore(m_dir.path(), "standard", writer).integer("count"), 3);
        EXPECT_TRUE(store.setInteger("count", 4));
    }
    // A closed store has put its values on disk; the queue's late item finds nothing to write.
    EXPECT_EQ(JsonValue::parse(readTextFile(file())), (JsonValue{{"count", 4}, {"tag", "last"}}));
    // Runs the item queued before the store closed. If it still carried the older content, the
    // count of 4 saved at closing would be overwritten.
    queue->runUntilIdle();
    EXPECT_EQ(open().integer("count"), 4);
}

// The registry hands out one shared store per name, so two users of a suite work on the same
// values in memory. Pointer equality checks the sharing, and different values under the same key
// "k" check that suites stay apart.
TEST(KeyValueStoreRegistry, Suite_SameNameSharesOneStoreAndUnsafeNamesAreRefused) {
    TemporaryDirectory dir;
    KeyValueStoreRegistry registry(dir.path());
    const auto standard = registry.standard();
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard, registry.suite("standard"));
    const auto group = registry.suite("group.com.example");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group, registry.suite("group.com.example"));
    EXPECT_NE(group, standard);

    group->setString("k", "group");
    standard->setString("k", "standard");
    EXPECT_EQ(KeyValueStore(dir.path(), "group.com.example").string("k"), "group");
    EXPECT_EQ(group->filePath(), dir / "group.com.example.json");

    // A suite name becomes part of a file name, so empty names, dot names and names with a slash
    // give a null pointer. Callers have to check for null before using the result.
    for (const char* name : {"", ".", "..", "a/b", "../x"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(registry.suite(name), nullptr);
    }
}

TEST(KeyValueStoreRegistry, Shared_CanBeReplacedAndServesTheStaticAccessors) {
    TemporaryDirectory dir;
    // The shared registry is process-wide state. The earlier one is kept and put back before the
    // checks, so tests that run later do not use a registry pointing at this test's deleted
    // folder.
    const auto previous = KeyValueStoreRegistry::shared();
    KeyValueStoreRegistry::setShared(std::make_shared<KeyValueStoreRegistry>(dir.path()));
    KeyValueStore::standard()->setInteger("n", 1);
    KeyValueStore::suite("group.x")->setInteger("n", 2);
    KeyValueStoreRegistry::setShared(previous);

    // Reading through stores opened directly on the folder shows that the static accessors went to
    // the replacement registry and not to the earlier one.
    EXPECT_EQ(KeyValueStore(dir.path(), "standard").integer("n"), 1);
    EXPECT_EQ(KeyValueStore(dir.path(), "group.x").integer("n"), 2);
}

}  // namespace
}  // namespace platform
