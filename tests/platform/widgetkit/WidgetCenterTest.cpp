/*
 * Checks the files through which widget reload requests and the list of shown widgets are
 * exchanged. Reload requests are counters, one file per kind, and the shown widgets are a JSON
 * array in "shown.json", both under a "Widgets" folder in a container supplied by a callback.
 * Kinds become part of file names, so their form is checked on writing as well as on reading. The
 * static decoders are tested on plain text, and the shown list is also read through a real file.
 */
#include "platform/widgetkit/WidgetCenter.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr const char* kSmall = "fr.krx.quorvasport.ZNTWidget.smallQrCodes";
constexpr const char* kLarge = "fr.krx.quorvasport.ZNTWidget.largeTopEvents";

// Pairs a widget center with a folder of its own. The callback reads root through this object, so
// root is declared first: it is built before the center and destroyed after it.
struct Center {
    quorva::test::TemporaryDirectory root;
    WidgetCenter center{[this]() -> std::optional<std::filesystem::path> { return root.path(); }};

    // Writes the file directly, so a test can place content that the setter would refuse. The
    // folder is created first because ofstream does not make directories, and the temporary stream
    // is closed at the end of the statement, before anything reads the file.
    void writeShown(const std::string& text) {
        std::filesystem::create_directories(root.path() / "Widgets");
        std::ofstream(root.path() / "Widgets" / "shown.json") << text;
    }
};

TEST(WidgetCenter, ReloadRequests_CountUpPerKindInTheirOwnFiles) {
    Center fixture;
    // A kind that was never requested reads as 0, not as an error. After two requests for one kind
    // and one for the other the counts are 2 and 1, so the counters do not affect each other.
    EXPECT_EQ(fixture.center.reloadCount(kSmall), 0u);
    fixture.center.reloadTimelines(kSmall);
    fixture.center.reloadTimelines(kSmall);
    fixture.center.reloadTimelines(kLarge);
    EXPECT_EQ(fixture.center.reloadCount(kSmall), 2u);
    EXPECT_EQ(fixture.center.reloadCount(kLarge), 1u);
    EXPECT_TRUE(std::filesystem::exists(fixture.root.path() / "Widgets" / (std::string("reload.") + kSmall)));
}

TEST(WidgetCenter, AKindThatCouldNameAnotherFile_WritesNothing) {
    Center fixture;
    // The rows cover path separators, a leading dot, an empty name, a space and a length of 201
    // characters. A refused kind is ignored silently: the request returns nothing and its count
    // stays 0.
    for (const std::string& kind : std::vector<std::string>{"../escape", "a/b", ".hidden", "", "with space", std::string(201, 'k')}) {
        SCOPED_TRACE(kind);
        fixture.center.reloadTimelines(kind);
        EXPECT_EQ(fixture.center.reloadCount(kind), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(fixture.root.path() / "escape"));
    // With "a/b" put straight into the file name, "reload.a" would become a folder, so its absence
    // shows that the kind was refused before any path was created.
    EXPECT_FALSE(std::filesystem::exists(fixture.root.path() / "Widgets" / "reload.a"));
}

TEST(WidgetCenter, ShownKinds_ReadBackAsWrittenAndEmptyWithoutFileOrContainer) {
    Center fixture;
    ASSERT_TRUE(fixture.center.currentConfigurations().isSuccess());
    EXPECT_TRUE(fixture.center.currentConfigurations().value().empty());
    // The list keeps its order and its repeats, since the same kind of widget can be shown more
    // than once; it must not be turned into a set.
    ASSERT_TRUE(fixture.center.setCurrentConfigurations({kLarge, kSmall, kLarge}).isSuccess());
    EXPECT_EQ(fixture.center.currentConfigurations().value(), (std::vector<std::string>{kLarge, kSmall, kLarge}));
    EXPECT_TRUE(fixture.center.setCurrentConfigurations({"../x"}).isFailure());

    // Without a container, reading still succeeds with an empty list and reload requests do
    // nothing, but storing the list fails because the caller would otherwise believe it was saved.
    WidgetCenter without([] { return std::optional<std::filesystem::path>(); });
    without.reloadTimelines(kSmall);
    EXPECT_EQ(without.reloadCount(kSmall), 0u);
    EXPECT_TRUE(without.currentConfigurations().value().empty());
    EXPECT_TRUE(without.setCurrentConfigurations({kSmall}).isFailure());
}

TEST(WidgetCenter, ShownFile_OnlyAnArrayOfKindsIsAccepted) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::vector<std::string>> kinds;  // none: refused
    };
    // An empty list and a refusal are different answers: "[]" is accepted, while empty text is not
    // valid JSON and is refused. One bad entry refuses the whole array. The last row is four
    // characters over the size limit, from its brackets and quotes.
    const std::vector<Case> cases{
        {"empty array", "[]", std::vector<std::string>{}},
        {"two kinds", R"(["a.b", "c-d_e"])", std::vector<std::string>{"a.b", "c-d_e"}},
        {"not JSON", "[", std::nullopt},
        {"an object", R"({"kinds": []})", std::nullopt},
        {"a number among the kinds", R"(["a", 1])", std::nullopt},
        {"a nested array", R"([["a"]])", std::nullopt},
        {"a kind naming another folder", R"(["../a"])", std::nullopt},
        {"empty text", "", std::nullopt},
        {"too many widgets", "[" + [] {
             std::string many;
             // Counting from 0 to 64 inclusive makes 65 entries, with a comma before each one
             // except the first.
             for (int i = 0; i <= 64; ++i) many += std::string(i ? "," : "") + "\"k\"";
             return many;
         }() + "]",
         std::nullopt},
        {"too large", "[\"" + std::string(WidgetCenter::kMaxFileBytes, 'k') + "\"]", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = WidgetCenter::decodeConfigurations(c.text);
        // The error is read only when there is one: this message is also built when text that
        // should be refused was accepted, and then the result holds no error.
        ASSERT_EQ(decoded.isSuccess(), c.kinds.has_value()) << (decoded.isFailure() ? decoded.error() : "");
        if (c.kinds) {
            EXPECT_EQ(decoded.value(), *c.kinds);
        }
        // Read from the file, the same answer.
        Center fixture;
        fixture.writeShown(c.text);
        EXPECT_EQ(fixture.center.currentConfigurations().isSuccess(), c.kinds.has_value());
    }
}

TEST(WidgetCenter, ReloadFile_OnlyDecimalDigitsCount) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> count;
    };
    // One final newline is allowed, but a newline alone has no digits and gives nothing. Signs,
    // spaces and hexadecimal are refused, not read up to the first bad character. The last value
    // exceeds 18446744073709551615, the largest 64-bit unsigned number, and must give nullopt
    // instead of wrapping to a wrong count.
    for (const auto& c : std::vector<Case>{{"3\n", 3},
                                           {"12", 12},
                                           {"", std::nullopt},
                                           {"\n", std::nullopt},
                                           {"-1", std::nullopt},
                                           {"1 ", std::nullopt},
                                           {"0x10", std::nullopt},
                                           {"99999999999999999999", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WidgetCenter::decodeReloadCount(c.text), c.count);
    }
}

}  // namespace
}  // namespace platform
