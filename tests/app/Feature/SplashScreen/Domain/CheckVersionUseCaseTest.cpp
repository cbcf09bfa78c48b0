/*
 * Checks the version decisions made at launch: which remotely configured rule is shown for a
 * system and app version, how versions compare, how the full version text is built, and whether
 * the app was updated. The rule tests put JSON into an in-memory configuration and read the result
 * from the returned rule, the rating session and the recorded errors. The settings and update
 * tests use a real key-value store in a temporary directory, and read or write its keys directly
 * to set up and check state.
 */
#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/SplashScreen/Domain/AppUpdateUseCase.h"
#include "app/Feature/SplashScreen/Domain/CheckVersionUseCase.h"
#include "app/Utils/Helpers/IOSVersion.h"

#include "tests/Support/Fakes/FakeAppRatingRepository.h"
#include "tests/Support/Fakes/FakeAppRatingUseCase.h"
#include "tests/Support/Fakes/FakeVersionRepository.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Builds a complete rule whose title comes from its minOs. The appVersion key is left out, not set
// to null, when none is given.
platform::JsonValue rule(const char* action, const char* minOs, std::optional<std::string> appVersion = std::nullopt) {
    platform::JsonValue json{{"action", action}, {"minOs", minOs},     {"title", std::string("T ") + minOs},
                             {"message", "M"},   {"buttonLabel", "OK"}, {"url", "https://apps.example/quorva"}};
    if (appVersion) json["appVersion"] = *appVersion;
    return json;
}

struct Case {
    const char* name;
    std::string system;
    std::string installed;
    platform::JsonValue rules;
    // The minOs is enough to identify the rule shown, since no two rules of a case share one.
    std::optional<std::string> expectedMinOs;  // the rule shown, if any
    bool sessionReset;
};

TEST(CheckVersionUseCaseTest, CheckVersion_RulesFromTheRemoteConfiguration) {
    const platform::JsonValue blockAndForce =
        platform::JsonValue::array({rule("block", "12.0"), rule("force", "14.0", "5.2.0")});
    // The rules that the system version reaches are ranked by minOs, highest first, and only the
    // first is judged. On 15.4 that is the force rule of 14.0: it shows for app 5.1.9, below
    // 5.2.0, but not for 5.2.0, and the block rule of 12.0 is not tried instead. The ranking
    // compares text, so "9.0" comes before "13.0", while app versions compare by number.
    const Case cases[] = {
        {"force applies", "15.4", "5.1.9", blockAndForce, "14.0", true},
        {"first rule does not apply: nothing", "15.4", "5.2.0", blockAndForce, std::nullopt, false},
        {"device below every minOs", "11.4", "5.1.9", blockAndForce, std::nullopt, false},
        {"text order puts 9.0 first", "15.0", "1.0",
         platform::JsonValue::array({rule("block", "13.0"), rule("force", "9.0", "2.0")}), "9.0", true},
        {"force without appVersion never applies", "15.0", "1.0", platform::JsonValue::array({rule("force", "9.0")}),
         std::nullopt, false},
        {"Block in capitals is force", "15.0", "1.0", platform::JsonValue::array({rule("Block", "9.0")}), std::nullopt,
         false},
        {"equal versions 5.2 and 5.2.0", "15.0", "5.2.0", platform::JsonValue::array({rule("force", "9.0", "5.2")}),
         std::nullopt, false},
        {"one record without url rejects all", "15.0", "1.0",
         [] {
             // The second rule is complete and would apply to 15.0, so showing nothing proves that
             // one bad record discards the whole list.
             auto r = rule("block", "9.0");
             r.erase("url");
             return platform::JsonValue::array({r, rule("block", "10.0")});
         }(),
         std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::CrashReporter::shared().reset();
        test::InMemoryConfiguration stack;
        stack.setValue("splash_checkversion", c.rules.dump());
        auto rating = std::make_shared<test::FakeAppRatingRepository>();
        // Starts from a value other than zero, so that a reset to 0 can be told from a session
        // left alone. The session is reset just in the cases that show a rule.
        rating->session = 9;
        CheckVersionUseCase useCase(std::make_shared<test::FakeAppRatingUseCase>(rating), std::make_shared<test::FakeVersionRepository>(c.installed), stack.configuration, c.system);
        const auto shown = useCase.checkVersion();
        EXPECT_EQ(shown.has_value(), c.expectedMinOs.has_value());
        if (shown && c.expectedMinOs) {
            EXPECT_EQ(shown->minOs, *c.expectedMinOs);
        }
        EXPECT_EQ(rating->session, c.sessionReset ? 0 : 9);
    }
}

TEST(CheckVersionUseCaseTest, MalformedRulesAreLoggedOnce) {
    platform::CrashReporter::shared().reset();
    test::InMemoryConfiguration stack;
    // Valid JSON, but the record has only its action, so the failure lies in decoding the rule and
    // not in parsing the text.
    stack.setValue("splash_checkversion", R"([{"action":"block"}])");
    CheckVersionUseCase useCase(std::make_shared<test::FakeAppRatingUseCase>(std::make_shared<test::FakeAppRatingRepository>()), std::make_shared<test::FakeVersionRepository>("1.0"),
                                stack.configuration, "15.0");
    EXPECT_FALSE(useCase.checkVersion().has_value());
    const auto errors = platform::CrashReporter::shared().recordedErrors();
    // Stops the test before errors[0] is read from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].domain, "Znt.Technical.Firebase.CheckVersion.Deserialization");
}

// Parts compare as numbers, so 1.10 is above 1.9 because 10 is more than 9, where text order would
// say the opposite. The part "a" adds nothing, which makes 13.a equal to 13.
TEST(IOSVersionTest, Compare_PartByPartWithMissingPartsAsZero) {
    EXPECT_EQ(IOSVersion::compare("2", "2.0.0"), 0);
    EXPECT_EQ(IOSVersion::compare("1.10", "1.9"), 1);
    EXPECT_EQ(IOSVersion::compare("13.a", "13"), 0);
    EXPECT_EQ(IOSVersion::compare("11.4", "12.0"), -1);
    EXPECT_EQ(IOSVersion::compare("5.2", "5.2.0"), 0);
}

TEST(VersionRepositoryTest, FullVersion_FromTheBundleIntoTheSettings) {
    test::TemporaryDirectory directory;
    test::writeTextFile(directory / "b" / "Info.json",
                        R"({"CFBundleShortVersionString":"5.3.1","CFBundleVersion":"1207","ProjectConfiguration":{"ReleaseId":"R42"}})");
    platform::Bundle bundle(directory / "b");
    auto store = std::make_shared<platform::KeyValueStore>(directory / "p", "standard");
    VersionCopyToSettingsUseCase(std::make_shared<SettingsRepository>(store), std::make_shared<VersionRepository>(bundle))
        .copyVersionToSettings();
    // The parts join as short version, hyphen, release id, plus sign and bundle version.
    EXPECT_EQ(store->string(SettingsRepository::kKey), "5.3.1-R42+1207");

    test::writeTextFile(directory / "c" / "Info.json", R"({"CFBundleShortVersionString":"5.3.1","CFBundleVersion":"1207"})");
    platform::Bundle withoutRelease(directory / "c");
    // Without a release id both separators stay, with nothing between them, so the text keeps its
    // shape.
    EXPECT_EQ(VersionRepository(withoutRelease).fullVersion(), "5.3.1-+1207");
}

// The answer has three states: false when no version is stored, true when the stored one differs,
// and empty when it is the same.
TEST(AppUpdateUseCaseTest, CheckAppUpdate_FirstLaunchUpdateAndSameVersion) {
    test::TemporaryDirectory directory;
    auto store = std::make_shared<platform::KeyValueStore>(directory / "p", "standard");
    AppUpdateUseCase useCase(std::make_shared<AppUpdateRepository>(std::make_shared<UserDefaultsDataSource>(store)), std::make_shared<test::FakeVersionRepository>("5.3.1"));
    EXPECT_EQ(useCase.checkAppUpdate(), std::optional<bool>(false));
    store->setString(AppUpdateRepository::kKey, std::string("5.3.0"));
    EXPECT_EQ(useCase.checkAppUpdate(), std::optional<bool>(true));
    // A stored version above the installed 5.3.1 also counts as an update: the check asks whether
    // the two differ, not which is newer.
    store->setString(AppUpdateRepository::kKey, std::string("5.4.0"));
    EXPECT_EQ(useCase.checkAppUpdate(), std::optional<bool>(true));
    // Stores 5.3.1, after which the stored and installed versions match and the check has nothing
    // to report.
    useCase.saveCurrentVersion();
    EXPECT_EQ(useCase.checkAppUpdate(), std::nullopt);
}

}  // namespace
}  // namespace quorva
