/*
 * Checks typed settings by writing through one data source and reading back through it, through a
 * second one over the same folder and store name, or from the key-value store underneath. The
 * temporary directory is the state the fixture's stores share. Compile-time checks at the end fix
 * which argument types the setters accept.
 */
#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quorva::test {
namespace {

class UserDefaultsDataSourceTest : public ::testing::Test {
protected:
    std::shared_ptr<platform::KeyValueStore> makeStore() {
        return std::make_shared<platform::KeyValueStore>(m_directory.path(), "standard");
    }

    // Must stay declared before m_defaults: members initialise in declaration order and makeStore
    // reads this path. Destruction runs in reverse, so the directory outlives the data source.
    TemporaryDirectory m_directory;
    UserDefaultsDataSource m_defaults{makeStore()};
};

TEST_F(UserDefaultsDataSourceTest, NeverWritten_ReadsFalseZeroOrNone) {
    // The Boolean and integer getters have no empty result, so a missing key reads like a stored
    // false or 0; the other getters return an empty optional.
    EXPECT_FALSE(m_defaults.boolForKey("k"));
    EXPECT_EQ(m_defaults.integerForKey("k"), 0);
    EXPECT_FALSE(m_defaults.dateForKey("k"));
    EXPECT_FALSE(m_defaults.stringForKey("k"));
    EXPECT_FALSE(m_defaults.dataForKey("k"));
    EXPECT_FALSE(m_defaults.urlForKey("k"));
}

TEST_F(UserDefaultsDataSourceTest, Values_PersistAcrossInstances) {
    // The extra 250 milliseconds show whether the fraction of a second survives storage.
    const auto date = platform::Date{} + std::chrono::milliseconds(1'700'000'000'250LL);
    m_defaults.set(true, "bool");
    // A plain int converts equally well to bool and to std::int64_t, so the type is spelled out.
    m_defaults.set(std::int64_t(42), "int");
    m_defaults.set(std::optional<platform::Date>(date), "date");
    m_defaults.set(std::optional<std::string>("texte é"), "text");
    m_defaults.set(std::optional<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{0, 255}), "data");
    m_defaults.set(std::optional<platform::Url>(platform::Url("https://example.org/a?b=c")), "url");

    UserDefaultsDataSource reopened(makeStore());
    EXPECT_TRUE(reopened.boolForKey("bool"));
    EXPECT_EQ(reopened.integerForKey("int"), 42);
    ASSERT_TRUE(reopened.dateForKey("date"));
    // Dates are kept as a number of seconds; near 1.7e9 a double moves in steps of about 0.24
    // microseconds, so equality is only asked to within one.
    EXPECT_LT(std::chrono::abs(*reopened.dateForKey("date") - date), std::chrono::microseconds(1));
    EXPECT_EQ(reopened.stringForKey("text"), "texte é");
    EXPECT_EQ(reopened.dataForKey("data"), (std::vector<std::uint8_t>{0, 255}));
    EXPECT_EQ(reopened.urlForKey("url")->absoluteString(), "https://example.org/a?b=c");
}

TEST_F(UserDefaultsDataSourceTest, WrongKinds_ReadAsNone) {
    // The text looks like a date, yet the date getter must go by the stored kind and not parse it.
    m_defaults.set(std::optional<std::string>("2024-01-01"), "text");
    EXPECT_FALSE(m_defaults.dateForKey("text"));
    EXPECT_FALSE(m_defaults.urlForKey("text"));
    m_defaults.set(std::optional<platform::Date>(platform::Date{}), "date");
    EXPECT_FALSE(m_defaults.stringForKey("date"));
}

TEST_F(UserDefaultsDataSourceTest, StoredDatesPastTheClockRange_ReadAsNone) {
    const auto store = makeStore();
    const UserDefaultsDataSource defaults(store);
    // A signed 64-bit count of nanoseconds ends about 9'223'372'036 seconds from the epoch:
    // 9'223'372'000 fits with 36 to spare, 9'300'000'000 does not, on either side.
    const struct {
        nlohmann::json seconds;
        bool readable;
    } cases[] = {
        {1'700'000'000.5, true},
        {-1'000'000'000.0, true},
        {9'223'372'000.0, true},  // April 2262, near the last second a date holds
        {9'300'000'000.0, false},
        {-9'300'000'000.0, false},
        {1e300, false},
    };
    for (const auto& c : cases) {
        // Written straight to the store, since a Date could not carry the values out of range. The
        // data source holds this same store, so each overwrite is what it reads next.
        store->setObject("date", nlohmann::json{{"$date", c.seconds}});
        EXPECT_EQ(defaults.dateForKey("date").has_value(), c.readable) << c.seconds.dump();
    }
}

TEST_F(UserDefaultsDataSourceTest, WritingNone_RemovesTheKey) {
    const char* keys[] = {"date", "text", "data", "url"};
    m_defaults.set(std::optional<platform::Date>(platform::Date{}), "date");
    m_defaults.set(std::optional<std::string>("true"), "text");
    m_defaults.set(std::optional<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1}), "data");
    m_defaults.set(std::optional<platform::Url>(platform::Url("https://example.org")), "url");
    m_defaults.set(std::optional<platform::Date>(), "date");
    m_defaults.set(std::optional<std::string>(), "text");
    m_defaults.set(std::optional<std::vector<std::uint8_t>>(), "data");
    m_defaults.set(std::optional<platform::Url>(), "url");
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(m_defaults.boolForKey(key));
        // A false above could also come from a value still stored, so the key itself is looked up
        // through a new store.
        EXPECT_FALSE(makeStore()->object(key));
    }
}

// A string literal would otherwise pick the Boolean setter and store true.
TEST_F(UserDefaultsDataSourceTest, Set_TextLiteralStoresTheText) {
    m_defaults.set("texte", "literal");
    const char* pointer = "pointé";
    m_defaults.set(pointer, "pointer");
    // Overloads are chosen from the static type, so the call through the protocol is resolved
    // apart from those on the concrete class.
    UserDefaultsDataSourceProtocol& protocol = m_defaults;
    protocol.set("par le protocole", "protocol");

    UserDefaultsDataSource reopened(makeStore());
    EXPECT_EQ(reopened.stringForKey("literal"), "texte");
    EXPECT_EQ(reopened.stringForKey("pointer"), "pointé");
    EXPECT_EQ(reopened.stringForKey("protocol"), "par le protocole");
    EXPECT_EQ(makeStore()->object("literal"), platform::JsonValue("texte"));
}

// True when such a set call compiles. A deleted or ambiguous overload yields false instead of an
// error, which lets rejected types be asserted too.
template <class Value>
constexpr bool hasSetter = requires(UserDefaultsDataSource& defaults, Value value) { defaults.set(value, "k"); };

static_assert(hasSetter<const char*> && hasSetter<bool> && hasSetter<std::int64_t>);
static_assert(hasSetter<std::optional<std::string>> && hasSetter<std::optional<platform::Url>>);
// No other pointer, and no null pointer, silently becomes a Boolean.
static_assert(!hasSetter<std::nullptr_t> && !hasSetter<const int*> && !hasSetter<const void*>);

}  // namespace
}  // namespace quorva::test
