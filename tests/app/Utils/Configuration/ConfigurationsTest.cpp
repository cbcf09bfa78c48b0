/*
 * Checks how the project configuration is read from a bundle's Info.json and how copies kept in
 * the preferences take part in it. The fixture's load writes the file afresh and reads it with the
 * same preferences store, so repeated calls in one test act like successive launches of the app. A
 * setter changes the loaded object and writes a stored copy, which later loads prefer to the
 * bundle until the app version changes or the copy no longer decodes. Further tests cover reading
 * on one thread during changes on another, and the launcher link that switches the environment.
 */
#include "app/Utils/Configuration/Configurations.h"
#include "app/Utils/Configuration/EnvironmentUseCase.h"

#include "tests/Support/TemporaryDirectory.h"
#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

namespace quorva {
namespace {

using platform::JsonValue;

// Returns a new document on each call, so a test can erase or alter a section without affecting
// its later loads. Switches are texts, including an empty one, while the TagCommander siteId is a
// number and the ATInternet one a text.
JsonValue projectConfiguration() {
    return JsonValue::parse(R"({
        "ReleaseId": "R42",
        "Adjust": {"Token": "tok"},
        "ATInternet": {"siteId": "612834", "secure": "true"},
        "Batch": {"apiKey": "k", "isInternalLogsEnabled": "YES", "isDebuggerAllowed": "0"},
        "TagCommander": {"categoryIds": {"audienceMeasure": 1}, "consentDurationInMonths": 6,
                         "consentVersion": "1", "privacyId": "17", "siteId": 4242},
        "Environment": {"Default": "local"},
        "Debug": {"skipSplashScreen": "true", "clearImageCache": ""}})");
}

class ConfigurationsTest : public ::testing::Test {
protected:
    // A null configuration leaves the ProjectConfiguration key out altogether. The version is
    // taken from m_version at each call, so changing that member between loads plays an app
    // update.
    platform::Result<std::unique_ptr<Configurations>, ConfigurationError> load(const JsonValue& configuration) {
        JsonValue info{{"CFBundleShortVersionString", m_version}};
        if (!configuration.is_null()) info["ProjectConfiguration"] = configuration;
        test::writeTextFile(m_directory / "bundle" / "Info.json", info.dump());
        platform::Bundle bundle(m_directory / "bundle");
        return Configurations::load(bundle, m_defaults);
    }

    std::string m_version = "1.0";
    test::TemporaryDirectory m_directory;
    // Its initialiser uses m_directory, so it must stay declared after it. Tests read this store
    // directly to see what was kept.
    std::shared_ptr<platform::KeyValueStore> m_defaults =
        std::make_shared<platform::KeyValueStore>(m_directory / "prefs", "standard");
};

TEST_F(ConfigurationsTest, Load_ReadsEverySectionAndTheSwitches) {
    auto loaded = load(projectConfiguration());
    ASSERT_TRUE(loaded.isSuccess()) << loaded.error().textForm();
    const Configurations& c = *loaded.value();
    EXPECT_EQ(c.atInternet->siteId, "612834");
    EXPECT_TRUE(c.batch->isInternalLogsEnabled());
    // The switches cover different spellings: "YES" and "true" are on, "0" and the empty text are
    // off.
    EXPECT_FALSE(c.batch->isDebuggerAllowed());
    EXPECT_TRUE(c.debug->skipSplashScreen());
    EXPECT_FALSE(c.debug->clearImageCache());
    EXPECT_EQ(c.tagCommander().siteId, 4242);
    EXPECT_EQ(c.environment().current, "local");
}

TEST_F(ConfigurationsTest, Load_FailuresAndTheirTextForms) {
    EXPECT_EQ(load(JsonValue()).error().textForm(), "initializationFailed");
    auto wrongType = projectConfiguration();
    // A JSON true is refused where the section expects the text "true", and this one wrong field
    // fails the whole load.
    wrongType["ATInternet"]["secure"] = true;
    EXPECT_EQ(load(wrongType).error().textForm(), "initializationFailed");
}

TEST_F(ConfigurationsTest, StoredCopy_WinsOverTheBundleAndReplacesAMissingSection) {
    auto loaded = load(projectConfiguration());
    ASSERT_TRUE(loaded.isSuccess());
    loaded.value()->setEnvironmentCurrent("recette");
    // The stored copy is the section as compact JSON, with the same Default key as in the bundle.
    EXPECT_EQ(m_defaults->string(Configurations::kEnvironmentKeyPath), R"({"Default":"recette"})");
    EXPECT_EQ(load(projectConfiguration()).value()->environment().current, "recette");

    auto withoutEnvironment = projectConfiguration();
    withoutEnvironment.erase("Environment");
    // The stored copy is enough by itself: the load succeeds although the bundle has lost the
    // section.
    EXPECT_EQ(load(withoutEnvironment).value()->environment().current, "recette");

}

TEST_F(ConfigurationsTest, StoredCopyThatDoesNotDecode_IsRemovedAndTheBundlesSectionServes) {
    struct Row {
        const char* keyPath;
        const char* stored;
    };
    // The rows are a text that is not JSON, JSON with a number where a name belongs, and a
    // different section with a wrong type.
    for (const Row& row : {Row{Configurations::kEnvironmentKeyPath, "not json"},
                           Row{Configurations::kEnvironmentKeyPath, R"({"Default": 3})"},
                           Row{Configurations::kTagCommanderKeyPath, R"({"siteId": "x"})"}}) {
        SCOPED_TRACE(std::string(row.keyPath) + " " + row.stored);
        // This load comes before the bad text is planted, so the next one is a second launch of
        // the same version, and a version change cannot be what removes the copy.
        ASSERT_TRUE(load(projectConfiguration()).isSuccess());
        m_defaults->setString(row.keyPath, row.stored);
        auto loaded = load(projectConfiguration());
        ASSERT_TRUE(loaded.isSuccess()) << loaded.error().textForm();
        EXPECT_EQ(loaded.value()->environment().current, "local");
        EXPECT_EQ(loaded.value()->tagCommander().siteId, 4242);
        EXPECT_FALSE(m_defaults->string(row.keyPath).has_value());
    }
    // Without a bundle section to fall back on, a bad stored copy still fails the load.
    auto withoutEnvironment = projectConfiguration();
    withoutEnvironment.erase("Environment");
    m_defaults->setString(Configurations::kEnvironmentKeyPath, "not json");
    EXPECT_EQ(load(withoutEnvironment).error().textForm(), "initializationFailed");
}

TEST_F(ConfigurationsTest, StoredCopies_AreDroppedWhenTheAppVersionChanges) {
    ASSERT_TRUE(load(projectConfiguration()).isSuccess());
    // The loaded object is discarded at the end of the statement, so the stored copy is all that
    // carries the change to the next load.
    load(projectConfiguration()).value()->setEnvironmentCurrent("recette");
    // The nullopt leaves the consent duration as it was and changes the version alone.
    load(projectConfiguration()).value()->setTagCommander(std::string("9"), std::nullopt);
    // The same version keeps them.
    EXPECT_EQ(load(projectConfiguration()).value()->environment().current, "recette");
    EXPECT_EQ(load(projectConfiguration()).value()->tagCommander().consentVersion, "9");

    m_version = "2.0";
    auto updated = load(projectConfiguration());
    ASSERT_TRUE(updated.isSuccess());
    EXPECT_EQ(updated.value()->environment().current, "local");
    EXPECT_EQ(updated.value()->tagCommander().consentVersion, "1");
    // The copies are removed from the store itself, not just passed over for this load.
    EXPECT_FALSE(m_defaults->string(Configurations::kEnvironmentKeyPath).has_value());
    EXPECT_FALSE(m_defaults->string(Configurations::kTagCommanderKeyPath).has_value());
}

TEST_F(ConfigurationsTest, Environment_FailedStoredCopyIsLoggedUnderThePropertysName) {
    // A plain file stands where the store needs a folder, so nothing can be written beneath it and
    // saving the copy fails.
    test::writeTextFile(m_directory / "blocker", "a file where the preferences folder should be");
    m_defaults = std::make_shared<platform::KeyValueStore>(m_directory / "blocker" / "prefs", "standard");
    auto loaded = load(projectConfiguration());
    ASSERT_TRUE(loaded.isSuccess());
    // Clears what loading logged, so the single breadcrumb expected below is the setter's.
    platform::CrashReporter::shared().reset();
    loaded.value()->setEnvironmentCurrent("recette");
    // The change holds in memory even though it could not be stored.
    EXPECT_EQ(loaded.value()->environment().current, "recette");
    const auto crumbs = platform::CrashReporter::shared().breadcrumbs();
    ASSERT_EQ(crumbs.size(), 1u);
    // Searching from position 0 makes this a starts-with check. It stops at the colon after the
    // name, so whatever follows there may change freely.
    EXPECT_EQ(crumbs[0].rfind("WARN [Configurations.cpp:current:", 0), 0u) << crumbs[0];
    EXPECT_NE(crumbs[0].find("unable to change Environment configuration, error: "), std::string::npos);
}

TEST_F(ConfigurationsTest, TagCommander_SetWritesTheStoredCopyEvenWithNothingChanged) {
    auto loaded = load(projectConfiguration());
    ASSERT_TRUE(loaded.isSuccess());
    // Both arguments are empty, so no field changes, yet the whole section is written, including
    // the siteId that came from the bundle.
    loaded.value()->setTagCommander(std::nullopt, std::nullopt);
    const auto stored = JsonValue::parse(m_defaults->string(Configurations::kTagCommanderKeyPath).value_or("{}"));
    EXPECT_EQ(stored["consentVersion"], "1");
    EXPECT_EQ(stored["siteId"], 4242);
}

TEST_F(ConfigurationsTest, TagCommander_ReadersSeeEachChangeWhole) {
    auto loaded = load(projectConfiguration());
    ASSERT_TRUE(loaded.isSuccess());
    Configurations& configurations = *loaded.value();
    const TagCommanderConfigurationReader read = configurations.tagCommanderReader();
    configurations.setTagCommander(std::string("2"), 12.0f);
    // The reader was obtained before the change and still sees it: it reads the current section on
    // each call and is no snapshot.
    EXPECT_EQ(read().consentVersion, "2");
    EXPECT_EQ(read().consentDurationInMonths, 12.0f);

    // A launcher link changes the section on the main thread while tracking may read it on
    // another: each read is one whole state, never half of a change.
    const std::string longVersion(64, '7');
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int i = 0; i < 100; ++i) {
            // Odd turns write the long version with 24 months, even ones "3" with 3, so the two
            // fields identify each other.
            configurations.setTagCommander(i % 2 ? longVersion : std::string("3"), i % 2 ? 24.0f : 3.0f);
        }
        done = true;
    });
    int torn = 0;
    int reads = 0;
    // Also asks for one read, in case the writer finishes before the loop begins.
    while (!done || reads == 0) {
        const TagCommanderConfiguration now = read();
        const bool longOne = now.consentVersion == longVersion;
        // A read is torn when one field says the long version and the other does not. The state
        // before the writer's first change, "2" with 12 months, counts as whole.
        if (longOne != (now.consentDurationInMonths == 24.0f)) ++torn;
        ++reads;
    }
    // The thread refers to locals of this test, so it has to end before they go.
    writer.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
}

TEST_F(ConfigurationsTest, SetEnvironment_OnlyFromTheLauncherLinkWithOneName) {
    // Written out here because the fixture's load declares no URL scheme, and the use case
    // receives this bundle to recognise the app's own links.
    JsonValue info{{"CFBundleURLTypes", JsonValue::array({{{"CFBundleURLSchemes", {"quorvasport"}}}})},
                   {"ProjectConfiguration", projectConfiguration()}};
    test::writeTextFile(m_directory / "app" / "Info.json", info.dump());
    platform::Bundle bundle(m_directory / "app");
    auto configurations = Configurations::load(bundle, m_defaults);
    ASSERT_TRUE(configurations.isSuccess());
    std::vector<std::string> published;
    EnvironmentUseCase useCase(*configurations.value(),
                               [&](const std::string&, const std::string& value) { published.push_back(value); }, bundle);
    struct Case {
        std::optional<std::string> url;
        std::string expected;
    };
    // The rows share one use case, and the accepted link comes last because it changes the
    // environment the others expect to remain local. A link with no name or with two is refused,
    // as are another host, another scheme and no link.
    const Case cases[] = {
        {"quorvasport://launcher", "local"},         {"quorvasport://launcher/X/Y", "local"},
        {"quorvasport://other/X", "local"},          {"otherapp://launcher/X", "local"},
        {std::nullopt, "local"},                     {"quorvasport://launcher/X", "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.value_or("<none>"));
        useCase.setEnvironment(c.url ? std::optional<platform::Url>(platform::Url(*c.url)) : std::nullopt);
        EXPECT_EQ(configurations.value()->environment().current, c.expected);
        // The last published value must agree with the current environment after a refused link as
        // well.
        EXPECT_EQ(published.back(), c.expected);
    }
    EXPECT_EQ(m_defaults->string(Configurations::kEnvironmentKeyPath), R"({"Default":"X"})");
}

TEST(ConfigurationBooleanTest, TextsReadAsSwitches) {
    // An empty text counts as off, which is how the empty clearImageCache switch above is read.
    for (const char* text : {"YES", "true", "1"}) EXPECT_TRUE(configurationBoolean(text)) << text;
    for (const char* text : {"no", "false", "0", ""}) EXPECT_FALSE(configurationBoolean(text)) << text;
}

}  // namespace
}  // namespace quorva
