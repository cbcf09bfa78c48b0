/*
 * Feeds JSON text to the livescore parser and to the two subscriptions built on it, then checks
 * the maps, warning lines and errors that come out. The parsing cases call the static functions
 * directly. The stream cases put a fake database under the data source, push values through it by
 * hand and collect what the sink receives. Log checks read the process-wide CrashReporter, so a
 * test that reads it resets it first. The last test uses the same fake to check when the lazy
 * client opens its database.
 */
#include "app/Data/Source/Livescore/LivescoreFirebaseDataSource.h"

#include "app/Data/Source/Livescore/LivescoreDatabaseClient.h"
#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace quorva {
namespace {

// A database whose observation the test drives: values and the failure come when it says.
class FakeRealtimeDatabase final : public platform::RealtimeDatabaseClientProtocol {
public:
    // One pair of callbacks is kept, so a later observation replaces the earlier one and deliver
    // and fail reach the latest observer. The paths, however, are all recorded, in order of
    // arrival.
    platform::Cancellable observe(const std::string& path, OnValue onValue, OnCancel onCancel) override {
        observedPaths.push_back(path);
        m_onValue = std::move(onValue);
        m_onCancel = std::move(onCancel);
        // The closure holds a plain pointer to this fake, so the fake must outlive the token.
        // Tests therefore declare the database before the token, which is then destroyed first.
        return platform::Cancellable([this] { ++cancellations; });
    }
    // Calls the stored callback directly, so the parsed value has gone through the data source by
    // the time this returns and a test can check at once. An observation must come first, as no
    // callback is stored before it.
    void deliver(const char* json) { m_onValue(platform::JsonValue::parse(json)); }
    void fail(const std::string& error) { m_onCancel(error); }

    std::vector<std::string> observedPaths;
    int cancellations = 0;

private:
    OnValue m_onValue;
    OnCancel m_onCancel;
};

TEST(LivescoreFirebaseDataSource, ReadableEntriesOnly) {
    struct Case {
        const char* name;
        const char* value;
        // No value means the node could not be read as a set of events at all; an empty map means
        // it was read and held no usable entry.
        std::optional<LivescoreEventMap> expected;
    };
    using S = LivescoreEventStatus;
    // Statuses 1, 2 and 3 read as ongoing, live and finished; 0, 4 and the text "2" refuse the
    // whole entry. A wrong type in a score is milder: with "sc":3 the entry stays and just lacks
    // that score. Unknown members such as "x" are ignored. For the colliding keys "7" and "007",
    // both id 7, the map must keep status 1 from "7".
    const Case cases[] = {
        {"a live event", R"({"1234":{"st":2,"c":"52'","sc":"1-0","x":1}})",
         LivescoreEventMap{{1234, {S::live, "52'", std::nullopt, "1-0", std::nullopt}}}},
        {"every field", R"({"9":{"st":3,"c":"FT","sr":"2-1","sc":"2-1","w":"Lens"}})",
         LivescoreEventMap{{9, {S::finished, "FT", "2-1", "2-1", "Lens"}}}},
        {"a score that is no text is absent", R"({"5":{"st":1,"sc":3}})", LivescoreEventMap{{5, {S::ongoing}}}},
        {"bad statuses and keys are skipped",
         R"({"1":{"st":0},"2":{"st":4},"3":{"st":"2"},"abc":{"st":1},"":{"st":1},"12a":{"st":1},"4":7,"6":{"st":2}})",
         LivescoreEventMap{{6, {S::live}}}},
        {"keys that read the same collide", R"({"7":{"st":1},"007":{"st":3}})", LivescoreEventMap{{7, {S::ongoing}}}},
        {"the example event", R"({"1234":{"st":2,"c":"12a","sc":"1-1"}})",
         LivescoreEventMap{{1234, {S::live, "12a", std::nullopt, "1-1", std::nullopt}}}},
        {"refused statuses and scores", R"({"8":{"st":4},"9":{"st":3,"sc":3}})", LivescoreEventMap{{9, {S::finished}}}},
        {"an empty node", "{}", LivescoreEventMap{}},
        {"no data", "null", std::nullopt},
        {"a list", "[1,2]", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LivescoreFirebaseDataSource::livescores(platform::JsonValue::parse(c.value)), c.expected);
    }
}

// A key is one optional sign followed by digits alone, within the signed 64-bit range. Leading
// zeros are allowed, which is why two different keys can give the same id.
TEST(LivescoreFirebaseDataSource, EventIdKeys_StrictDecimal) {
    struct Case {
        const char* key;
        std::optional<std::int64_t> id;
    };
    // 9223372036854775807 is the largest id; one more gives no id rather than a wrapped number.
    // "+-5" guards against dropping the plus and then reading the rest as -5.
    const Case cases[] = {
        {"1234", 1234}, {"+7", 7}, {"-7", -7}, {"007", 7}, {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN}, {"9223372036854775808", std::nullopt}, {"+-5", std::nullopt},
        {"--5", std::nullopt}, {"12a", std::nullopt}, {" 12", std::nullopt}, {"", std::nullopt}, {"+", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(LivescoreFirebaseDataSource::eventId(c.key), c.id);
    }
}

TEST(LivescoreFirebaseDataSource, RefusedEntry_LogNamesTheKindNotTheValue) {
    platform::CrashReporter::shared().reset();
    // The entry is an object with a text status, so it is refused. The returned map is not needed
    // here, since the test looks at the log alone.
    LivescoreFirebaseDataSource::livescores(platform::JsonValue::parse(R"({"5":{"st":"secret-text"}})"));
    // The checks in the loop would pass if no line matched, so this flag proves that a warning was
    // really written.
    bool logged = false;
    for (const auto& line : platform::CrashReporter::shared().breadcrumbs()) {
        if (line.find("Unable to parse livescore") == std::string::npos) continue;
        logged = true;
        EXPECT_EQ(line.find("secret-text"), std::string::npos) << line;
        EXPECT_NE(line.find("object"), std::string::npos) << line;
    }
    EXPECT_TRUE(logged);
}

// A node of `junk` refused entries then `good` readable ones (ids after the junk keys).
platform::JsonValue nodeOf(std::size_t junk, std::size_t good) {
    auto node = platform::JsonValue::object();
    // Keys starting with "a" can never read as ids. Odd positions hold the number 7 and even ones
    // an empty object, so 20 junk entries give ten refusals of each kind.
    for (std::size_t i = 0; i < junk; ++i) node["a" + std::to_string(i)] = i % 2 ? platform::JsonValue(7) : platform::JsonValue::object();
    for (std::size_t i = 0; i < good; ++i) node[std::to_string(100000 + i)] = {{"st", 2}};
    return node;
}

// Breadcrumbs are shared by the whole process, so other lines are filtered out by the warning's
// fixed text before anything is counted.
std::vector<std::string> parseWarnings() {
    std::vector<std::string> lines;
    for (const auto& line : platform::CrashReporter::shared().breadcrumbs()) {
        if (line.find("Unable to parse livescore") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

// However many entries are refused, one value read makes at most one warning line, with the
// counts; past the bound the rest of the node is not walked at all.
TEST(LivescoreFirebaseDataSource, RefusedAndUnreadEntries_OneCountedLinePerValue) {
    struct Case {
        const char* name;
        std::size_t junk;
        std::size_t good;
        // Counts the entries walked, refused ones included, and not just the readable ones.
        std::size_t maxEntries;
        std::size_t read;
        std::vector<std::string> counts;  // in the one line; none: no line
    };
    // With 20000 junk entries and the default bound, 5000 are walked and the other 15000 are only
    // counted. In the last case nothing is refused, yet a line is still due because 30 of the 50
    // entries were left unread. The space in " 0 past" stops a number such as 10 from matching.
    const Case cases[] = {
        {"readable entries only", 0, 30, 100, 30, {}},
        {"twenty refused beside one", 20, 1, 100, 1, {"20 of 21 entries refused", "number 10", "object 10", " 0 past"}},
        {"twenty thousand refused", 20000, 0, LivescoreFirebaseDataSource::maxEntriesRead, 0,
         {"5000 of 5000 entries refused", "15000 past the first 5000 not read"}},
        {"readable entries past the bound", 0, 50, 20, 20, {"0 of 20 entries refused", "30 past the first 20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Breadcrumbs pile up from one case to the next, so without this reset a later case would
        // count earlier lines.
        platform::CrashReporter::shared().reset();
        const auto events = LivescoreFirebaseDataSource::livescores(nodeOf(c.junk, c.good), c.maxEntries);
        ASSERT_TRUE(events.has_value());
        EXPECT_EQ(events->size(), c.read);
        const auto lines = parseWarnings();
        if (c.counts.empty()) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        // This must stop the test on failure, because the next line indexes the first element.
        ASSERT_EQ(lines.size(), 1u);
        for (const auto& count : c.counts) EXPECT_NE(lines[0].find(count), std::string::npos) << lines[0];
    }
}

// A stream that keeps changing a node full of junk logs the junk once, and again only when
// the counts change; every value is still delivered.
TEST(LivescoreFirebaseDataSource, Subscription_RepeatsAWarningOnlyWhenItsCountsChange) {
    auto database = std::make_shared<FakeRealtimeDatabase>();
    LivescoreFirebaseDataSource dataSource(database);
    platform::CrashReporter::shared().reset();
    std::vector<LivescoreEventMap> maps;
    auto token = dataSource.getOddsBettingLivescores().sink([&](const LivescoreEventMap& map) { maps.push_back(map); });
    struct Step {
        const char* name;
        const char* value;
        std::size_t lines;  // warning lines so far
    };
    // The comparison is by kind and number of refusals. In the third step one number and one
    // object are still refused, so no line is added although their contents differ. The fourth
    // adds a list and so a second line. The value without junk writes nothing but still counts as
    // a change, so the same junk afterwards is logged again as the third line.
    const Step steps[] = {
        {"junk beside a score", R"({"a":1,"b":{},"7":{"st":1}})", 1},
        {"the score changes, the junk stays", R"({"a":1,"b":{},"7":{"st":2}})", 1},
        {"the junk changes its values only", R"({"a":2,"b":{"x":1},"7":{"st":3}})", 1},
        {"one more junk entry", R"({"a":2,"b":{},"c":[],"7":{"st":3}})", 2},
        {"no junk", R"({"7":{"st":3}})", 2},
        {"the same junk again", R"({"a":2,"b":{},"c":[],"7":{"st":3}})", 3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        database->deliver(step.value);
        EXPECT_EQ(parseWarnings().size(), step.lines);
    }
    // Holding back a repeated warning must not hold back the value: six deliveries give six maps.
    EXPECT_EQ(maps.size(), std::size(steps));
}

TEST(LivescoreFirebaseDataSource, DrawNode_ItsOwnPathAndErrorIdAndOneCancel) {
    auto database = std::make_shared<FakeRealtimeDatabase>();
    LivescoreFirebaseDataSource dataSource(database);
    platform::CrashReporter::shared().reset();
    std::vector<LivescoreEventMap> maps;
    auto token = dataSource.getTombraSportsLivescores(4107).sink([&](const LivescoreEventMap& map) { maps.push_back(map); });
    // The number passed in becomes the last part of the path, so 4107 is observed at "ls/4107".
    EXPECT_EQ(database->observedPaths, std::vector<std::string>{"ls/4107"});
    database->deliver(R"({"31":{"st":1},"32":{"st":2}})");
    database->deliver(R"({"31":{"st":3},"32":{"st":2}})");
    ASSERT_EQ(maps.size(), 2u) << "each change gives the whole node again";
    EXPECT_EQ(maps[1].size(), 2u);
    database->fail("permission denied");
    // The previous map had two entries, so an empty last map shows that the failure sent a value
    // of its own, which clears the scores held by a listener.
    EXPECT_TRUE(maps.back().empty());
    EXPECT_EQ(platform::CrashReporter::shared().recordedErrors().back().domain,
              "Znt.Technical.Firebase.Livescore.TombraSports");
    token.cancel();
    token.cancel();
    // One cancellation in total, after a failure and two calls to cancel: the second call must do
    // nothing.
    EXPECT_EQ(database->cancellations, 1);
}

TEST(LivescoreFirebaseDataSource, OddsBettingNode_FailureGivesOneEmptyMapAndALoggedError) {
    auto database = std::make_shared<FakeRealtimeDatabase>();
    LivescoreFirebaseDataSource dataSource(database);
    platform::CrashReporter::shared().reset();

    std::vector<LivescoreEventMap> maps;
    auto token = dataSource.getOddsBettingLivescores().sink([&](const LivescoreEventMap& map) { maps.push_back(map); });
    EXPECT_EQ(database->observedPaths, std::vector<std::string>{"pac"});
    database->deliver("null");
    // A null node gives no map at all, so listeners keep what they had. Only the failure below
    // sends an empty one.
    EXPECT_TRUE(maps.empty());
    database->deliver(R"({"31":{"st":2}})");
    database->fail("permission denied");
    // One map from the readable value and one from the failure; the null before them added none.
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].at(31).status, LivescoreEventStatus::live);
    EXPECT_TRUE(maps[1].empty());

    const auto errors = platform::CrashReporter::shared().recordedErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().domain, "Znt.Technical.Firebase.Livescore.OddsBetting");
    token.cancel();
    EXPECT_EQ(database->cancellations, 1);
}

// The tree is opened at the first observation, with the address known then, and only once;
// without a tree the observation ends at once as a failure.
TEST(LivescoreDatabaseClient, OpensAtTheFirstObservationOnly) {
    auto database = std::make_shared<FakeRealtimeDatabase>();
    int opened = 0;
    // The closure stands for the step that opens the database, and the counter shows when and how
    // often it runs.
    LivescoreDatabaseClient client([&] {
        ++opened;
        return database;
    });
    EXPECT_EQ(opened, 0) << "nothing opened while the configuration may still change";
    auto first = client.observe("pac", [](const platform::JsonValue&) {}, [](const std::string&) {});
    auto second = client.observe("ls/7", [](const platform::JsonValue&) {}, [](const std::string&) {});
    EXPECT_EQ(opened, 1);
    // Both observations go through to the one opened database with their paths unchanged.
    EXPECT_EQ(database->observedPaths, (std::vector<std::string>{"pac", "ls/7"}));

    // The opener may return no database. The error must then arrive during the call to observe
    // itself, as there is nothing left that could deliver it later.
    LivescoreDatabaseClient none([] { return std::shared_ptr<platform::RealtimeDatabaseClientProtocol>(); });
    std::vector<std::string> errors;
    auto failed = none.observe("pac", [](const platform::JsonValue&) {}, [&](const std::string& error) { errors.push_back(error); });
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace quorva
