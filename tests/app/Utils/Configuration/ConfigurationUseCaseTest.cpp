/*
 * Checks how configured values become typed settings, first from in-app defaults and then from a
 * backend process. The first fixture changes values through setValue and reads them back through
 * the use case, so those tests need no server. The second starts a backend, fetches through a full
 * stack and pumps its queue until the completion has run. Both look at the breadcrumbs and errors
 * of the shared crash reporter, which outlives a single test and is therefore reset before each
 * one.
 */
#include "app/Utils/Configuration/ConfigurationUseCase.h"

#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/ConfigurationTestStack.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "platform/logging/Logger.h"
#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>

namespace quorva {
namespace {

using platform::CrashReporter;
using test::ConfigurationTestStack;

// The closing slash matters: expected addresses are built by appending a path such as
// mapi/utils/date directly to this text.
constexpr const char* kNoBackend = "http://127.0.0.1:9/";

// Looks for a fragment inside each breadcrumb, so a caller can pass just a level such as WARN or a
// name with its value.
bool hasBreadcrumb(const std::string& text) {
    const auto crumbs = CrashReporter::shared().breadcrumbs();
    return std::any_of(crumbs.begin(), crumbs.end(), [&](const auto& c) { return c.find(text) != std::string::npos; });
}

class ConfigurationUseCaseTest : public ::testing::Test {
protected:
    // The stack member is built before SetUp runs, so this also clears breadcrumbs left by its
    // construction. What a test finds afterwards comes from its own calls.
    void SetUp() override { CrashReporter::shared().reset(); }
    test::InMemoryConfiguration m_stack{kNoBackend};
};

TEST_F(ConfigurationUseCaseTest, DefaultsBeforeAnyFetch) {
    const ConfigurationUseCase& c = *m_stack.configuration;
    EXPECT_EQ(c.sqliteOfferRefreshMinutes(), 5);
    EXPECT_EQ(c.splashRefreshSessionMinutes(), 20);
    EXPECT_EQ(c.dematMaxLimitBetsMultiple(), 6);
    EXPECT_EQ(c.configMinFetchInterval(), 1200);
    EXPECT_FALSE(c.isDebugMenuEnabled());
    EXPECT_FALSE(c.isGeorestrictionEnabled());
    EXPECT_TRUE(c.isAdvertsEnabled());
    EXPECT_EQ(c.minOsVersion(), "12.0.0");
    EXPECT_TRUE(c.splashCheckVersion().empty());
    EXPECT_TRUE(c.splashPartnerLogos().empty());
    EXPECT_EQ(c.webviewAllowlist().size(), 4u);
    // The maintenance address has no fixed default: it is built from the backend address of the
    // deployment.
    EXPECT_EQ(c.splashMaintenanceUrl().absoluteString(),
              std::string(kNoBackend) + "mapi/version/check/app/quorva-sport/os/ios/type/mobile");
    EXPECT_EQ(c.legalOddsBettingRulesUrl().scheme(), "https");
    EXPECT_FALSE(m_stack.repository->widgetsTopEventsUrl().has_value());
    // Defaults are not listed here; the list holds what the service sent, and nothing has been
    // fetched.
    EXPECT_TRUE(c.allRemoteConfigs().empty());
    // Reading a setting leaves a breadcrumb with its name and value, so these checks must follow
    // the reads above.
    EXPECT_TRUE(hasBreadcrumb("Config sqliteOfferRefreshMinutes: 5"));
    EXPECT_TRUE(hasBreadcrumb("Config isDebugMenuEnabled: false"));
}

TEST_F(ConfigurationUseCaseTest, EveryKeyHasItsDefaultRegistered) {
    // The fixed count makes adding or removing a key a deliberate change here as well.
    EXPECT_EQ(RemoteConfigDefaults::keys().size(), 76u);
    for (const auto& key : RemoteConfigDefaults::keys()) {
        SCOPED_TRACE(key);
        // A static value is what the client answers for a key that has neither a fetched value nor
        // a default, so a key missing from the defaults shows up here.
        EXPECT_NE(m_stack.client->configValue(key).source(), platform::RemoteConfigSource::staticValue);
    }
}

TEST_F(ConfigurationUseCaseTest, Url_OnlyHttpsOrLoopbackHttpIsTaken) {
    struct Case {
        const char* configured;
        bool taken;
        bool warned;
    };
    const Case cases[] = {
        {"https://cdn.quorva.example/date", true, false},
        {"http://127.0.0.1:4000/date", true, false},
        {"http://localhost/date", true, false},
        {"http://127.254.0.9/date", true, false},
        {"http://[::1]:4000/date", true, false},
        {"http://evil.example/date", false, true},
        {"http://127.evil.example/date", false, true},
        {"http://127.0.0.1.nip.example/date", false, true},
        {"http://localhost.evil.example/date", false, true},
        {"http://128.0.0.1/date", false, true},
        {"ftp://files.example/date", false, true},
        {"", false, false},
        {"not a url", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configured);
        // Clears the warning of the previous row, which would otherwise satisfy the check of this
        // one.
        CrashReporter::shared().reset();
        m_stack.setValue("splash_dateUrl", c.configured);
        const auto url = m_stack.configuration->splashDateUrl().absoluteString();
        EXPECT_EQ(url, c.taken ? std::string(c.configured) : std::string(kNoBackend) + "mapi/utils/date");
        EXPECT_EQ(hasBreadcrumb("WARN"), c.warned);
    }
}

// The player-help link leaves the app: only an https address is taken, not even this machine's.
TEST_F(ConfigurationUseCaseTest, LegalGameAddictionUrl_OnlyHttps) {
    const struct {
        const char* configured;
        bool taken;
    } cases[] = {
        {"https://aide.quorva.example/jeu", true},
        {"http://127.0.0.1:4000/jeu", false},
        {"http://localhost/jeu", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configured);
        m_stack.setValue("legal_gameAddictionUrl", c.configured);
        // The fallback is a fixed address here, not one derived from the backend as for the date.
        EXPECT_EQ(m_stack.configuration->legalGameAddictionUrl().absoluteString(),
                  c.taken ? std::string(c.configured) : std::string("https://www.joueurs-info-service.fr/"));
    }
}

// The built-in default is read only when the configured URL cannot be used.
TEST(ConfigurationUseCaseUrl, UsableConfiguredUrlIsTakenWhateverTheDefault) {
    // Calls the static rule directly, so no stack is needed. A tel: link is taken when the default
    // is a tel: link too, as in the fifth row; with an https default, as in the last row, the
    // default is used. An https address is taken even over a tel: default.
    const struct {
        const char* configured;
        const char* defaultUrl;
        const char* expected;
    } cases[] = {
        {"https://cdn.quorva.example/date", "not a url", "https://cdn.quorva.example/date"},
        {"https://cdn.quorva.example/date", "", "https://cdn.quorva.example/date"},
        {"http://127.0.0.1:4000/date", "relative/path", "http://127.0.0.1:4000/date"},
        {"https://help.quorva.example/call", "tel:0800000000", "https://help.quorva.example/call"},
        {"tel:0811111111", "tel:0800000000", "tel:0811111111"},
        {"tel:0811111111", "https://quorva.example/contact", "https://quorva.example/contact"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.configured) + " over " + c.defaultUrl);
        EXPECT_EQ(ConfigurationUseCase::url(std::string(c.configured), c.defaultUrl).absoluteString(), c.expected);
    }
}

TEST_F(ConfigurationUseCaseTest, OwnRules_ListsIdsAndVersionRules) {
    m_stack.setValue("topFootCompIds", "1, 2,,3,a");
    // The list is cut at commas and pieces are not trimmed: " 2" with its space, the empty piece
    // and "a" are dropped, which leaves 1 and 3.
    EXPECT_EQ(m_stack.configuration->topFootCompIds(), (std::set<std::int64_t>{1, 3}));
    m_stack.setValue("splash_partnerLogos", R"({"a":"https://x.example/a.png"})");
    // A JSON object where a list is expected yields an empty list, whereas a bad entry inside a
    // proper list is dropped alone, so the next check finds one logo.
    EXPECT_TRUE(m_stack.configuration->splashPartnerLogos().empty());
    m_stack.setValue("splash_partnerLogos", R"(["https://x.example/a.png","bad url"])");
    EXPECT_EQ(m_stack.configuration->splashPartnerLogos().size(), 1u);
    m_stack.setValue("splash_checkversion",
                     R"([{"action":"BLOCK","minOs":"12","title":"t","message":"m","buttonLabel":"b","url":"u"}])");
    // The text BLOCK in the rule is read as the force action.
    EXPECT_EQ(m_stack.configuration->splashCheckVersion().at(0).action, CheckVersionAction::force);
    m_stack.setValue("sqlite_offerRefreshMinutes", "soon");
    // A text that is no number reads as 0, not as the default of 5. The default serves when the
    // key has no configured value.
    EXPECT_EQ(m_stack.configuration->sqliteOfferRefreshMinutes(), 0);
}

TEST_F(ConfigurationUseCaseTest, TopFootCompIds_PiecesThatAreNoIntegersAreLogged) {
    std::ostringstream console;
    // The logger is shared by the whole process, so other sinks are removed and one that writes
    // warnings to a local stream takes their place.
    platform::Logger::shared().removeAllSinks();
    platform::Logger::shared().addSink(platform::LogSink::stream(console), platform::LogLevel::warning);
    m_stack.setValue("topFootCompIds", "241,012, 243,99999999999999999999");
    // Leading zeros are accepted, so "012" becomes 12. The twenty-digit piece does not fit in 64
    // bits and is dropped, not saturated as a single integer setting would be.
    EXPECT_EQ(m_stack.configuration->topFootCompIds(), (std::set<std::int64_t>{12, 241}));
    // Flushing brings the logged lines into the stream before it is searched.
    platform::Logger::shared().flush();
    EXPECT_NE(console.str().find("Ignoring topFootCompIds entry \" 243\""), std::string::npos) << console.str();
    EXPECT_NE(console.str().find("Ignoring topFootCompIds entry \"99999999999999999999\""), std::string::npos);
    // The stream is local to this test, so its sink must be gone before the test returns. The
    // checks above are EXPECT and not ASSERT, since an early return would skip this line.
    platform::Logger::shared().removeAllSinks();
}

TEST_F(ConfigurationUseCaseTest, Integer_NumbersOutOfRangeSaturate) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* configured;
        std::int64_t read;
    };
    // Found by fuzzing the remote configuration: a plain conversion of these is undefined.
    const Case cases[] = {
        {"1e300", kMax}, {"-1e300", kMin}, {"inf", kMax}, {"-inf", kMin}, {"nan", 0},
        {"9223372036854775808", kMax}, {"-9223372036854775808", kMin}, {"12.9", 12}, {"-3.7", -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configured);
        m_stack.setValue("demat_maxLimitBetsSingle", c.configured);
        EXPECT_EQ(m_stack.configuration->dematMaxLimitBetsSingle(), c.read);
    }
}

TEST_F(ConfigurationUseCaseTest, InfoValues_FallBackWithoutTheOfferDatabase) {
    // With no record the use case answers from its own fallbacks, here enabled with a limit of
    // 25000.
    EXPECT_TRUE(m_stack.configuration->isBoostEnabled());
    EXPECT_EQ(m_stack.configuration->boostAdditionalWinningLimit(), 25000.0);
    EXPECT_TRUE(hasBreadcrumb("Config boostAdditionalWinningLimit: 25000.0"));
    // The record is assigned after the first reads, so the checks below also show that the use
    // case looks it up again on each call and keeps no earlier answer. The fields are positional:
    // the first is the minimum price, the third the boost switch.
    m_stack.info->record = InfoDataModel{1.2, 100, false, 1.1, 100000, 200000};
    EXPECT_FALSE(m_stack.configuration->isBoostEnabled());
    EXPECT_EQ(m_stack.configuration->boostMinimumPrice(), 1.2);
}

// ---- Fetch and activate against the backend ---------------------------------------------

class RemoteConfigFetchTest : public ::testing::Test {
protected:
    void SetUp() override { CrashReporter::shared().reset(); }

    // Runs one fetch to its end on the calling thread. The completion stores its result while the
    // queue is pumped; if it does not arrive, the EXPECT fails and the caller gets an unknown
    // error instead of reading an empty optional.
    static ConfigurationUseCaseProtocol::FetchResult fetch(ConfigurationTestStack& stack) {
        std::optional<ConfigurationUseCaseProtocol::FetchResult> result;
        stack.configuration->fetchAndActivate([&](ConfigurationUseCaseProtocol::FetchResult r) { result = r; });
        EXPECT_TRUE(stack.queue->runUntil([&] { return result.has_value(); }));
        return result.value_or(platform::err(FirebaseRemoteConfigDataError::unknown()));
    }

    test::TemporaryDirectory m_directory;
};

TEST_F(RemoteConfigFetchTest, FetchActivatePersistAndReadBackTyped) {
    const auto document = m_directory / "remote.json";
    // Most entries are texts, as the numbers and the list show, but adverts_isEnabled is a JSON
    // boolean, so both forms of a switch are covered.
    test::writeTextFile(document, R"({"entries":{
        "sqlite_offerRefreshMinutes":"7", "menu_isDebugEnabled":"true", "adverts_url":"https://ads.example/v1",
        "demat_maxLimitBetsSingle":"lots", "widgets_topEventsUrl":"http://127.0.0.1:1/top",
        "webviewAllowlist":"[\"a.example\"]", "adverts_isEnabled":false}})");
    testsupport::BackendProcess backend({"--remote-config-file", document.string()});
    const auto storage = m_directory / "AppGroup" / "RemoteConfig.json";
    {
        // The inner block ends the first run, so this stack is gone before the next one reads the
        // same storage file.
        ConfigurationTestStack stack(backend.url(), storage);
        const auto result = fetch(stack);
        ASSERT_TRUE(result.isSuccess());
        EXPECT_TRUE(hasBreadcrumb("Success, status: successFetchedFromRemote"));
        EXPECT_EQ(stack.configuration->sqliteOfferRefreshMinutes(), 7);
        EXPECT_TRUE(stack.configuration->isDebugMenuEnabled());
        EXPECT_FALSE(stack.configuration->isAdvertsEnabled());
        EXPECT_EQ(stack.configuration->advertsUrl().absoluteString(), "https://ads.example/v1");
        EXPECT_EQ(stack.configuration->dematMaxLimitBetsSingle(), 0);  // a text where a number is expected
        EXPECT_EQ(stack.configuration->dematMaxLimitBetsCombined(), 20);  // not sent: default
        EXPECT_EQ(stack.configuration->webviewAllowlist(), std::vector<std::string>{"a.example"});
        EXPECT_EQ(stack.widgets->topEventsUrlString(), "http://127.0.0.1:1/top");
        const auto all = stack.configuration->allRemoteConfigs();
        // The seven entries sent come back ordered by key: adverts_isEnabled is last in the
        // document and first here.
        ASSERT_EQ(all.size(), 7u);
        EXPECT_EQ(all[0].key, "adverts_isEnabled");
        EXPECT_EQ(all[1].key, "adverts_url");
    }
    // A new run starts from what was activated, before fetching anything.
    ConfigurationTestStack nextRun(backend.url(), storage);
    // The new stack has registered its defaults too, yet reads 7 and not 5: a stored activated
    // value wins over a default.
    EXPECT_EQ(nextRun.configuration->sqliteOfferRefreshMinutes(), 7);
    EXPECT_TRUE(nextRun.client->lastFetchTime().has_value());
}

TEST_F(RemoteConfigFetchTest, MinimumFetchIntervalAnswersFromTheLastFetch) {
    testsupport::BackendProcess backend;
    ConfigurationTestStack stack(backend.url());
    // The first setting is the minimum interval between requests, the second the time-out of a
    // fetch.
    stack.client->setConfigSettings({std::chrono::seconds(1200), std::chrono::seconds(10)});
    ASSERT_TRUE(fetch(stack).isSuccess());
    // The manual clock moves without waiting. At 600 seconds the interval of 1200 has not passed,
    // so the fetch succeeds with no new request; another 601 make 1201 and a second request goes
    // out.
    stack.clock->advance(std::chrono::seconds(600));
    ASSERT_TRUE(fetch(stack).isSuccess());
    EXPECT_EQ(stack.client->fetchRequestCount(), 1u);
    EXPECT_TRUE(hasBreadcrumb("Success, status: successUsingPreFetchedData"));
    stack.clock->advance(std::chrono::seconds(601));
    ASSERT_TRUE(fetch(stack).isSuccess());
    EXPECT_EQ(stack.client->fetchRequestCount(), 2u);
}

TEST_F(RemoteConfigFetchTest, FailuresKeepTheActiveValuesAndReachTheCompletion) {
    struct Case {
        const char* flag;
        bool reported;  // to the crash reporter
    };
    // Each failure reaches the completion as a framework error, but the slow answer, a network
    // failure, is not reported to the crash reporter.
    const Case cases[] = {{"500", true}, {"malformed", true}, {"slow", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        CrashReporter::shared().reset();
        testsupport::BackendProcess backend({"--remote-config", c.flag, "--slow-ms", "2000"});
        ConfigurationTestStack stack(backend.url());
        // The fetch gives up after 400 ms, well before the 2000 ms the slow backend takes to
        // answer.
        stack.client->setConfigSettings({std::chrono::seconds(0), std::chrono::milliseconds(400)});
        stack.setValue("widgets_topEventsUrl", "https://top.example/events");
        const auto result = fetch(stack);
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().kind, FirebaseRemoteConfigDataError::Kind::framework);
        EXPECT_EQ(CrashReporter::shared().recordedErrors().size(), c.reported ? 1u : 0u);
        // Nothing was activated, so the in-app default of 5 is still in force.
        EXPECT_EQ(stack.configuration->sqliteOfferRefreshMinutes(), 5);
        // The widgets' address is handed on after a failed fetch too.
        EXPECT_EQ(stack.widgets->topEventsUrlString(), "https://top.example/events");
    }
}

TEST_F(RemoteConfigFetchTest, TopEvents_OnlyAnAddressPassingTheConfiguredUrlRuleReachesTheWidgets) {
    struct Case {
        const char* address;
        bool handedOn;
    };
    const Case cases[] = {{"https://top.example/events", true},  {"http://127.0.0.1:1/top", true},
                          {"http://top.example/events", false},  {"ftp://top.example/events", false},
                          {"javascript:alert(1)", false},        {"file:///etc/passwd", false},
                          {"not an address", false}};
    // The fetch fails, and the address is handed on all the same: the rule alone decides.
    testsupport::BackendProcess backend({"--remote-config", "500"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // A new stack for each address starts the write count at 0; the backend can be shared
        // because it answers each request with the same failure.
        ConfigurationTestStack stack(backend.url());
        stack.client->setConfigSettings({std::chrono::seconds(0), std::chrono::milliseconds(400)});
        stack.setValue("widgets_topEventsUrl", c.address);
        (void)fetch(stack);
        // The count is checked instead of the address, so a refused address has to cause no write
        // at all.
        EXPECT_EQ(stack.widgets->writes, c.handedOn ? 1 : 0);
    }
}

TEST(FirebaseRemoteConfigDataSourceTest, IsReportable_NotForNetworkFailuresNorOffline) {
    EXPECT_FALSE(FirebaseRemoteConfigDataSource::isReportable({-1001, "La requête a expiré."}, true));
    // The same error is reportable when the second argument is true and not when it is false, so
    // the error alone does not decide.
    EXPECT_TRUE(FirebaseRemoteConfigDataSource::isReportable({8003, "boom"}, true));
    EXPECT_FALSE(FirebaseRemoteConfigDataSource::isReportable({8003, "boom"}, false));
}

}  // namespace
}  // namespace quorva
