// The start-up checks against the local backend, each through the answers it can get.
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Feature/SplashScreen/Domain/CheckMaintenanceUseCase.h"
#include "app/Feature/SplashScreen/Domain/GeoRestrictionUseCase.h"
#include "app/Feature/Tracking/Service/TechnicalHitRecorder.h"

#include "tests/Support/BackendProcess.h"
#include "tests/Support/ConfigurationTestStack.h"
#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quorva {
namespace {

using platform::CrashReporter;
using test::ConfigurationTestStack;
using testsupport::BackendProcess;

// Runs the maintenance, geo-restriction and server-date checks against a backend process and
// compares what each one reports: its model or result, its technical hits and its log entries. A
// Checks object starts the backend with the flags of one case and builds the configuration stack
// on its address. Its methods wire data source, repository and use case, start the check, then run
// the stack's queue until the callback has filled an optional. The crash reporter is one shared
// instance, so it has to be emptied before a case that reads it. The constant is the time the
// backend is told to report, in seconds.
constexpr std::int64_t kFixedTime = 1700000000;

// Compares the whole domain, over all errors recorded since the last reset; an error left by an
// earlier case would satisfy it too.
bool loggedError(const std::string& domain) {
    // Kept in a local so that begin and end belong to the same list.
    const auto errors = CrashReporter::shared().recordedErrors();
    return std::any_of(errors.begin(), errors.end(), [&](const auto& e) { return e.domain == domain; });
}

// Looks for the text anywhere inside a breadcrumb, so what the logger writes around the message
// does not matter.
bool breadcrumbContains(const std::string& text) {
    const auto crumbs = CrashReporter::shared().breadcrumbs();
    return std::any_of(crumbs.begin(), crumbs.end(), [&](const auto& c) { return c.find(text) != std::string::npos; });
}

// The members are built in declaration order, which this constructor relies on: the backend must
// exist before the stack takes its address, and the recorder before the tracking that wraps it.
// Destruction runs the other way round, so the backend goes last.
struct Checks {
    explicit Checks(const std::vector<std::string>& flags)
        : backend([&] {
              // The fixed time lets the server-date test expect exact numbers. The short time-out
              // must run out before the delay given here, or the "slow" cases would get an answer
              // instead of an expiry.
              std::vector<std::string> arguments{"--fixed-time", std::to_string(kFixedTime), "--slow-ms", "2000"};
              arguments.insert(arguments.end(), flags.begin(), flags.end());
              return arguments;
          }()),
          stack(backend.url()),
          // Only the slow answer needs the short time-out; on a loaded machine a fresh backend
          // can take longer than that to give the other answers.
          shortTimeout(std::find(flags.begin(), flags.end(), "slow") != flags.end()),
          recorder(std::make_shared<TechnicalHitRecorder>("0D7E2F0A-5A4B-4C1D-9E8F-0123456789AB")),
          tracking(std::make_shared<TechnicalHitTracking>(recorder)) {}

    // Returns the model handed to the callback. An empty result means that the use case reported
    // none or that the queue stopped waiting; in the second case the expectation on runUntil has
    // already failed the test.
    std::optional<CheckMaintenanceDataModel> maintenance() {
        auto useCase = std::make_shared<CheckMaintenanceUseCase>(
            std::make_shared<CheckMaintenanceRepository>(
                std::make_shared<CheckMaintenanceDataSource>(stack.provider(shortTimeout), stack.configuration)),
            tracking);
        // The outer optional says whether the callback has run, the inner one is its answer. With
        // a single optional, "no maintenance" would look like "no answer yet" and the wait would
        // go on.
        std::optional<std::optional<CheckMaintenanceDataModel>> outcome;
        useCase->checkMaintenance([&](std::optional<CheckMaintenanceDataModel> model) { outcome = model; });
        EXPECT_TRUE(stack.queue->runUntil([&] { return outcome.has_value(); }));
        // Drops the outer level: an outcome holding an empty model and an outcome never filled
        // both come back as nullopt.
        return outcome.value_or(std::nullopt);
    }

    // Here one optional is enough, because the callback delivers a model for a refusal and for an
    // acceptance alike. The switch and the address come from the stack's configuration, so a test
    // sets them before this call.
    GeoRestrictionDomainModel geoRestriction() {
        GeoRestrictionUseCase useCase(
            std::make_shared<GeoRestrictionRepository>(
                std::make_shared<GeoRestrictionDataSource>(stack.provider(shortTimeout), stack.configuration, tracking)),
            stack.configuration, tracking);
        std::optional<GeoRestrictionDomainModel> outcome;
        useCase.checkGeoRestriction([&](GeoRestrictionDomainModel model) { outcome = model; });
        EXPECT_TRUE(stack.queue->runUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(GeoRestrictionDomainModel{});
    }

    BackendProcess backend;
    ConfigurationTestStack stack;
    // True if one of the flags is exactly "slow". fetchServerDate passes it on as well, so the
    // date check follows the same rule.
    bool shortTimeout;
    // The use cases send hits through the tracking, and the tests read them back from this same
    // recorder.
    std::shared_ptr<TechnicalHitRecorder> recorder;
    std::shared_ptr<TechnicalHitTracking> tracking;
};

class StartupChecksTest : public ::testing::Test {
protected:
    // Without this, errors and breadcrumbs of an earlier test in the same process would still be
    // there.
    void SetUp() override { CrashReporter::shared().reset(); }
};

// ---- Maintenance ----------------------------------------------------------------------

TEST_F(StartupChecksTest, Maintenance_DeclaredModeBlocksWithTheBackendsMessage) {
    Checks checks({"--maintenance", "maintenance"});
    const auto model = checks.maintenance();
    ASSERT_TRUE(model.has_value());
    EXPECT_EQ(model->mode, "maintenance");
    EXPECT_EQ(model->message, "Quorva Sport est en maintenance, revenez vite !");
    // A declared maintenance is a valid answer, not a failure, so it sends no hit.
    EXPECT_TRUE(checks.recorder->sentHits().empty());
}

// In all three failures the check returns no model, so the start-up is not blocked, and it sends
// the same single hit, 1203. The log tells them apart: an HTTP 500 and a body that cannot be
// decoded are recorded as errors under their own domains, an expired request leaves a breadcrumb.
TEST_F(StartupChecksTest, Maintenance_FailuresFailOpenWithTechnicalHit) {
    struct Case {
        const char* flag;
        const char* loggedDomain;  // nullptr: a network failure, logged at INFO
    };
    const Case cases[] = {
        {"500", "Znt.Maintenance.Api.Status"},
        {"malformed", "Znt.Maintenance.Api.Deserialization"},
        {"slow", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        // SetUp runs once for the whole test, so each turn of the loop has to clear the log
        // itself.
        CrashReporter::shared().reset();
        // A new backend and a new recorder for each case; the expected list of exactly one hit
        // depends on starting from none.
        Checks checks({"--maintenance", c.flag});
        EXPECT_FALSE(checks.maintenance().has_value());
        EXPECT_EQ(checks.recorder->sentHits(),
                  (std::vector<TechnicalHit>{{"service_krx::checkversion::erreur_technique", 1203}}));
        if (c.loggedDomain) {
            EXPECT_TRUE(loggedError(c.loggedDomain));
        } else {
            EXPECT_TRUE(breadcrumbContains("Network error: La requête a expiré."));
        }
    }
}

TEST_F(StartupChecksTest, Maintenance_NormalAnswerLetsTheStartUpGoOnSilently) {
    Checks checks({});
    // The failures above return the same empty value. The empty hit list and the empty error list
    // are what show that this was a normal answer.
    EXPECT_FALSE(checks.maintenance().has_value());
    EXPECT_TRUE(checks.recorder->sentHits().empty());
    EXPECT_TRUE(CrashReporter::shared().recordedErrors().empty());
}

// Both keys may be missing, and null counts as missing. The unknown key "x" is ignored, while a
// number where text is expected, or a body that is empty, fails the decoding.
TEST(CheckMaintenanceDataModelTest, Decode_OptionalKeysNullAndWrongTypes) {
    EXPECT_EQ(CheckMaintenanceDataModel::decode(R"({"mode":"maintenance"})").value(),
              (CheckMaintenanceDataModel{std::nullopt, "maintenance"}));
    EXPECT_EQ(CheckMaintenanceDataModel::decode(R"({"mode":null,"message":"m","x":1})").value(),
              (CheckMaintenanceDataModel{"m", std::nullopt}));
    EXPECT_TRUE(CheckMaintenanceDataModel::decode(R"({"mode":3})").isFailure());
    EXPECT_TRUE(CheckMaintenanceDataModel::decode("").isFailure());
}

// ---- Geo-restriction ------------------------------------------------------------------

TEST_F(StartupChecksTest, GeoRestriction_SwitchedOffAllowsWithoutAsking) {
    // The backend would refuse: the default switch (off) must not even ask.
    Checks checks({"--georestriction", "blocked"});
    const auto model = checks.geoRestriction();
    EXPECT_TRUE(model.isAllowed);
    // A refusal would have sent hit 1310, as the next test shows, so the empty list supports that
    // the backend was not asked.
    EXPECT_TRUE(checks.recorder->sentHits().empty());
}

// The two "blocked" answers refuse and send hit 1310, with or without a message. The other answers
// allow: a bad status or body is logged without a hit, and an expired request sends hit 1301.
TEST_F(StartupChecksTest, GeoRestriction_AnswersWhenSwitchedOn) {
    struct Case {
        const char* flag;
        bool allowed;
        std::optional<std::string> message;
        std::vector<TechnicalHit> hits;
        // A null here means that the log is not checked for this case, not that it must be empty.
        const char* loggedDomain;
    };
    const std::vector<TechnicalHit> refusal{{"service_tiers::georestriction::hores_france", 1310}};
    const Case cases[] = {
        {"ok", true, std::nullopt, {}, nullptr},
        {"blocked", false, "Quorva Sport n'est pas disponible depuis votre pays.", refusal, nullptr},
        {"blocked-silent", false, std::nullopt, refusal, nullptr},
        {"500", true, std::nullopt, {}, "Znt.GeoRestriction.Api.Status"},
        {"malformed", true, std::nullopt, {}, "Znt.GeoRestriction.Api.Deserialization"},
        {"slow", true, std::nullopt, {{"service_tiers::georestriction::timeout", 1301}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        CrashReporter::shared().reset();
        Checks checks({"--georestriction", c.flag});
        // Has to come before the check, since with the default switch the use case allows without
        // a request.
        checks.stack.setValue("isGeorestrictionEnabled", true);
        const auto model = checks.geoRestriction();
        EXPECT_EQ(model.isAllowed, c.allowed);
        EXPECT_EQ(model.message, c.message);
        EXPECT_EQ(checks.recorder->sentHits(), c.hits);
        if (c.loggedDomain) {
            EXPECT_TRUE(loggedError(c.loggedDomain));
        }
    }
}

TEST_F(StartupChecksTest, GeoRestriction_NoServerIsATechnicalErrorAndAllows) {
    Checks checks({});
    checks.stack.setValue("isGeorestrictionEnabled", true);
    // A loopback port where no server is expected, so the connection fails at once rather than
    // expiring: the hit is 1302, not the 1301 of a time-out.
    checks.stack.setValue("splash_georestrictionUrl", "http://127.0.0.1:1/mapi/georestriction");
    const auto model = checks.geoRestriction();
    EXPECT_TRUE(model.isAllowed);
    EXPECT_EQ(checks.recorder->sentHits(),
              (std::vector<TechnicalHit>{{"service_tiers::georestriction::erreur_technique", 1302}}));
}

TEST_F(StartupChecksTest, GeoRestriction_OptedOutSendsNoHit) {
    Checks checks({"--georestriction", "blocked"});
    checks.stack.setValue("isGeorestrictionEnabled", true);
    // Opting out silences the hit but not the decision: the same refusal that sent 1310 above
    // still blocks here.
    checks.recorder->setOptedOut(true);
    EXPECT_FALSE(checks.geoRestriction().isAllowed);
    EXPECT_TRUE(checks.recorder->sentHits().empty());
}

// The "access" key is required and must be a JSON string; a JSON boolean fails. Its text is kept
// as received, so "TRUE" stays in capitals. A null message counts as no message.
TEST(GeoRestrictionResponseTest, Decode_AccessMustBeText) {
    EXPECT_EQ(GeoRestrictionResponse::decode(R"({"access":"TRUE"})").value().access, "TRUE");
    EXPECT_TRUE(GeoRestrictionResponse::decode(R"({"access":true})").isFailure());
    EXPECT_TRUE(GeoRestrictionResponse::decode(R"({"message":"m"})").isFailure());
    EXPECT_FALSE(GeoRestrictionResponse::decode(R"({"access":"true","message":null})").value().message.has_value());
}

TEST_F(StartupChecksTest, TechnicalHit_ReachesTheCollectionEndpointWithItsQuery) {
    Checks checks({});
    // A separate recorder with a collection endpoint, on the stack's transport and queue; the one
    // inside Checks is given no endpoint.
    TechnicalHitRecorder recorder("ID-1", TechnicalHitRecorder::Collection{checks.backend.url() + "/hit.xiti", "612834",
                                                                          checks.stack.transport, checks.stack.queue});
    recorder.sendTechnicalHit("service_tiers::georestriction::timeout", 1301);
    recorder.sendTechnicalHit("name with space", 1);  // not a URL: nothing leaves
    // The hit is fire and forget: read the backend's record until it shows up.
    nlohmann::json seen = nlohmann::json::array();
    // Reads at most 100 times and stops at the first non-empty record. If nothing arrives, the
    // comparison below fails with an empty array.
    for (int attempt = 0; attempt < 100 && seen.empty(); ++attempt) {
        platform::HttpRequest read;
        read.url = checks.backend.url() + "/_test/hits";
        std::optional<platform::HttpResult> hits;
        // The callback writes to a local of this turn, which is why the queue is run until it is
        // filled before the turn ends.
        checks.stack.transport->send(read, checks.stack.queue, [&](platform::HttpResult r) { hits = std::move(r); });
        ASSERT_TRUE(checks.stack.queue->runUntil([&] { return hits.has_value(); }));
        ASSERT_TRUE(hits->isSuccess());
        seen = nlohmann::json::parse(hits->value().body);
    }
    // The identifier appears as idclient, the label as p and the number 1301 as x1. An array of
    // exactly one query also shows that the label with spaces did not reach the backend.
    EXPECT_EQ(seen, nlohmann::json::array({"col=1&from=p&idclient=ID-1&s=612834&p=service_tiers::georestriction::timeout&"
                                           "s2=14&x1=1301"}));
    // The rejected hit is not counted as sent either.
    EXPECT_EQ(recorder.sentHits().size(), 1u);
}

// ---- Server date ----------------------------------------------------------------------

struct DateOutcome {
    std::optional<ServerDateResult> result;
    // Zero both when the clocks agree and when no server time is known; knownTimeDelta is empty in
    // the second case and so tells the two apart.
    double timeDelta = 0;
    std::optional<platform::Duration> knownTimeDelta;
};

// Builds a new repository on each call, so a delta learnt in one case cannot carry over to the
// next. The deltas are read after the callback has delivered the result.
DateOutcome fetchServerDate(Checks& checks) {
    auto repository = std::make_shared<ServerDateRepository>(
        std::make_shared<ServerDateDataSource>(checks.stack.provider(checks.shortTimeout), checks.stack.configuration),
        checks.stack.clock);
    DateOutcome outcome;
    repository->retrieveServerTime([&](ServerDateResult result) { outcome.result = result; });
    EXPECT_TRUE(checks.stack.queue->runUntil([&] { return outcome.result.has_value(); }));
    outcome.timeDelta = repository->timeDelta();
    outcome.knownTimeDelta = repository->knownTimeDelta();
    return outcome;
}

TEST_F(StartupChecksTest, ServerDate_DeviceAheadGivesNegativeDelta) {
    Checks checks({});
    // The device reads 1700000120 and the server 1700000000, so the delta, server minus device, is
    // -120 seconds.
    checks.stack.clock->setDate(platform::Date(std::chrono::seconds(kFixedTime + 120)));
    const auto outcome = fetchServerDate(checks);
    ASSERT_TRUE(outcome.result && outcome.result->isSuccess());
    EXPECT_EQ(outcome.result->value(), kFixedTime);
    EXPECT_DOUBLE_EQ(outcome.timeDelta, -120.0);
    EXPECT_EQ(outcome.knownTimeDelta, std::chrono::seconds(-120));
}

TEST_F(StartupChecksTest, ServerDate_FailuresKeepTheDeltaAtZero) {
    Checks checks({});
    struct Case {
        std::string path;
        ServerDateDataError error;
    };
    // The first path makes the backend answer with an error status, the second with a body that
    // lacks the expected key.
    const Case cases[] = {
        {"_test/status/500", ServerDateDataError::apiStatus},
        // Valid JSON without "timestamp".
        {"mapi/georestriction", ServerDateDataError::malformedJson},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // One backend serves both cases; changing the configured address between fetches is enough
        // to get another answer.
        checks.stack.setValue("splash_dateUrl", checks.backend.url() + "/" + c.path);
        const auto outcome = fetchServerDate(checks);
        ASSERT_TRUE(outcome.result && outcome.result->isFailure());
        EXPECT_EQ(outcome.result->error(), c.error);
        EXPECT_EQ(outcome.timeDelta, 0.0);
        EXPECT_FALSE(outcome.knownTimeDelta.has_value());  // the drafts purge keeps waiting
    }
}

}  // namespace
}  // namespace quorva
