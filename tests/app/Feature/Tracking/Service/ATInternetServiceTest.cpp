// The web-analytics vendor: consent as opt-out, screen and click conventions, technical hits.
#include "app/Feature/Tracking/Service/ATInternetService.h"

#include "tests/app/Feature/Tracking/TrackingTestSupport.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using test::FakeHttpTransport;

// Screens, clicks and impressions are read back from the tracker, technical hits from the fake
// transport. The service is declared last because makeService reads the members above it, and the
// queue follows the clock it is built on.
class ATInternetServiceTest : public ::testing::Test {
protected:
    // The crash reporter is shared by the whole process, so breadcrumbs and keys from an earlier
    // test would otherwise show up in this one.
    void SetUp() override { platform::CrashReporter::shared().reset(); }

    // Uses the tracker the fixture holds at the time of the call. A test that swaps the tracker
    // must call this again, since the existing service was built with the former one.
    std::shared_ptr<ATInternetService> makeService(bool isPhone = true, std::optional<std::string> vendorId = test::kVendorId) {
        return std::make_shared<ATInternetService>(
            tracker, std::make_shared<ATInternetConfiguration>(ATInternetConfiguration{"612834", "true"}),
            ATInternetEnvironment{"http://collect.test/hit.xiti", transport, queue, std::move(vendorId), isPhone}, clock);
    }

    // ASSERT macros need a function returning void, so the count is checked with EXPECT, which
    // carries on after a failure. The empty hit returned then avoids calling back() on an empty
    // list.
    platform::WebAnalyticsHit onlyHit() const {
        const auto hits = tracker->sentHits();
        EXPECT_EQ(hits.size(), 1u);
        return hits.empty() ? platform::WebAnalyticsHit{} : hits.back();
    }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>(clock);
    std::shared_ptr<FakeHttpTransport> transport = std::make_shared<FakeHttpTransport>();
    std::shared_ptr<platform::WebAnalyticsTracker> tracker = std::make_shared<platform::WebAnalyticsTracker>();
    std::shared_ptr<ATInternetService> service = makeService();
};

// Each state gets a fresh tracker and service, so no consent carries over from the previous round.
// The unknown state must opt out just as a refusal does.
TEST_F(ATInternetServiceTest, Initialize_WritesTheConfigurationAndOptsOutUnlessOptin) {
    for (const auto state : {OptinState::unknown, OptinState::optout, OptinState::optin}) {
        SCOPED_TRACE(std::string(caseName(state)));
        tracker = std::make_shared<platform::WebAnalyticsTracker>();
        service = makeService();
        EXPECT_TRUE(service->initialize(state));
        EXPECT_EQ(service->isDoNotTrackEnabled(), state != OptinState::optin);
        EXPECT_EQ(tracker->delegate(), service);
    }
    // Reads the tracker of the last round. "log" holds only the host of the collection URL,
    // without scheme or path.
    const auto configuration = tracker->configuration();
    EXPECT_EQ(configuration.at("site"), "612834");
    EXPECT_EQ(configuration.at("secure"), "true");
    EXPECT_EQ(configuration.at("log"), "collect.test");
    EXPECT_EQ(configuration.at("identifier"), "idfv");
    EXPECT_EQ(configuration.at("campaignLifetime"), "30");
    EXPECT_EQ(configuration.at("sessionBackgroundDuration"), "60");
    EXPECT_EQ(configuration.at("sendHitWhenOptOut"), "false");
    // The total also catches a key added or dropped that has no check of its own above.
    EXPECT_EQ(configuration.size(), 12u);
}

// Starts from consent so that the refusal is a real change. Going from refusal to unknown must
// leave the tracker opted out, and only the later acceptance lifts it.
TEST_F(ATInternetServiceTest, UpdateOptin_SwitchesTheOptOutAndLogsIt) {
    service->initialize(OptinState::optin);
    service->updateOptin(OptinState::optout);
    EXPECT_TRUE(tracker->isOptedOut());
    const auto crumbs = platform::CrashReporter::shared().breadcrumbs();
    // Stops the test here if nothing was logged, because back() on an empty list is undefined.
    ASSERT_FALSE(crumbs.empty());
    EXPECT_NE(crumbs.back().find("setDoNotTrack:YES"), std::string::npos);
    service->updateOptin(OptinState::unknown);
    EXPECT_TRUE(tracker->isOptedOut());
    service->updateOptin(OptinState::optin);
    EXPECT_FALSE(tracker->isOptedOut());
    EXPECT_NE(platform::CrashReporter::shared().breadcrumbs().back().find("setDoNotTrack:NO"), std::string::npos);
}

// A screen sent before consent is dropped, not kept for later: after acceptance the count is 1,
// not 2.
TEST_F(ATInternetServiceTest, Unknown_NoScreenLeavesUntilAudienceMeasurementIsAccepted) {
    service->initialize(OptinState::unknown);
    service->sendScreen(AnalyticsScreenDataModel(1, {"homepage"}, "accueil"));
    EXPECT_TRUE(tracker->sentHits().empty());
    service->updateOptin(OptinState::optin);
    service->sendScreen(AnalyticsScreenDataModel(1, {"homepage"}, "accueil"));
    EXPECT_EQ(tracker->sentHits().size(), 1u);
}

// The page type is looked up from the first chapter alone. In the second half "mes_paris" gives
// [annexe], although "retrait_panier" in second place would have given [panier].
TEST_F(ATInternetServiceTest, Screen_PageTypeFromTheFirstChapterOnly) {
    service->initialize(OptinState::optin);
    service->sendScreen(AnalyticsScreenDataModel(2, {"homepage"}, "Accueil"));
    auto hit = onlyHit();
    EXPECT_EQ(hit.parameter("x2"), "[homepage]");
    EXPECT_EQ(hit.parameter("x1"), "[mobile]");
    EXPECT_EQ(hit.parameter("s2"), "2");
    EXPECT_EQ(hit.parameter("p"), "accueil");
    EXPECT_EQ(hit.parameter("chapter1"), "homepage");

    // onlyHit expects a single hit, so the second screen needs a new tracker. The service is
    // rebuilt with it, this time as a tablet.
    tracker = std::make_shared<platform::WebAnalyticsTracker>();
    service = makeService(false);
    service->initialize(OptinState::optin);
    service->sendScreen(AnalyticsScreenDataModel(3, {"mes_paris", "retrait_panier"}, "liste"));
    hit = onlyHit();
    EXPECT_EQ(hit.parameter("x2"), "[annexe]");
    EXPECT_EQ(hit.parameter("x1"), "[tablette]");
    EXPECT_EQ(hit.parameter("chapter2"), "retrait_panier");
}

// The name is folded before the lookup: "Paris Ouverts" becomes "paris_ouverts", which has its own
// page type.
TEST_F(ATInternetServiceTest, Screen_NoChapterMeansThePageTypeComesFromTheName) {
    service->initialize(OptinState::optin);
    service->sendScreen(AnalyticsScreenDataModel(1, {}, "Paris Ouverts"));
    EXPECT_EQ(onlyHit().parameter("x2"), "[paris_ouverts]");
}

// With four chapters even chapter1 is absent, so the list is not cut down to its first three.
// Three chapters are all accepted and folded.
TEST_F(ATInternetServiceTest, Screen_ChaptersOnlyFromOneToThree) {
    service->initialize(OptinState::optin);
    service->sendScreen(AnalyticsScreenDataModel(1, {"A", "B", "C", "D"}, "n"));
    service->sendScreen(AnalyticsScreenDataModel(1, {"Équipe A", "B", "C"}, "n"));
    const auto hits = tracker->sentHits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].parameter("chapter1"), std::nullopt);
    EXPECT_EQ(hits[1].parameter("chapter1"), "equipe_a");
    EXPECT_EQ(hits[1].parameter("chapter3"), "c");
}

// The number in the key is the value's place in the list. The empty text in second place leaves f2
// out, and the date still goes to f3 instead of moving up.
TEST_F(ATInternetServiceTest, Screen_CustomValuesKeepTheirPositions) {
    service->initialize(OptinState::optin);
    std::tm local{};
    local.tm_year = 124;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 12;
    // Lets mktime settle daylight saving, so noon local time stays on 5 March for the expected
    // "20240305".
    local.tm_isdst = -1;
    const auto date = std::chrono::system_clock::from_time_t(std::mktime(&local));
    service->sendScreen(AnalyticsScreenDataModel(
        1, {"page_match"}, "m",
        std::vector<AnalyticsCustomValue>{std::int64_t{42}, std::string(), date, std::string("true"), std::string("Oui")}));
    const auto hit = onlyHit();
    EXPECT_EQ(hit.parameter("f1"), "42");
    EXPECT_EQ(hit.parameter("f2"), std::nullopt);
    EXPECT_EQ(hit.parameter("f3"), "20240305");
    EXPECT_EQ(hit.parameter("f4"), "true");
    EXPECT_EQ(hit.parameter("f5"), "[oui]");
}

// The screen's own page type comes first: "Page Spéciale" replaces the [homepage] its chapter
// would give. A field left empty sends no parameter, as x5 shows, and app variables are folded and
// bracketed like the built-in fields.
TEST_F(ATInternetServiceTest, Screen_PageTypeAndAppVariablesAreBracketed) {
    service->initialize(OptinState::optin);
    AnalyticsScreenDataModel screen(1, {"homepage"}, "m", std::nullopt, std::string("Page Spéciale"),
                                    std::string("Football"), std::string("Coupe du Monde"), std::nullopt);
    screen.appCustomVars[AnalyticsAppCustomVar::darkMode] = "Sombre";
    service->sendScreen(screen);
    const auto hit = onlyHit();
    EXPECT_EQ(hit.parameter("x2"), "[page_speciale]");
    EXPECT_EQ(hit.parameter("x3"), "[football]");
    EXPECT_EQ(hit.parameter("x4"), "[coupe_du_monde]");
    EXPECT_EQ(hit.parameter("x5"), std::nullopt);
    EXPECT_EQ(hit.parameter("x9"), "[sombre]");

    // Without its own page type, an app-variable page type wins over the derived one.
    AnalyticsScreenDataModel withVariable(1, {"homepage"}, "m");
    withVariable.appCustomVars[AnalyticsAppCustomVar::pageType] = "Résultats";
    service->sendScreen(withVariable);
    EXPECT_EQ(tracker->sentHits().back().parameter("x2"), "[resultats]");
}

// The campaign is used up by the first screen: "a" carries it, "b" does not, and the service then
// reports none.
TEST_F(ATInternetServiceTest, Screen_CampaignRidesOnTheNextScreenOnly) {
    service->initialize(OptinState::optin);
    service->setCampaignId("CAMP-7");
    service->sendScreen(AnalyticsScreenDataModel(1, {"homepage"}, "a"));
    service->sendScreen(AnalyticsScreenDataModel(1, {"homepage"}, "b"));
    const auto hits = tracker->sentHits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].parameter("xto"), "CAMP-7");
    EXPECT_EQ(hits[1].parameter("xto"), std::nullopt);
    EXPECT_EQ(service->campaignId(), std::nullopt);
}

// The key mixes two forms: chapters and name are folded, while the values in brackets stay as
// given. The missing competition leaves no empty group between [s=...] and [e=...].
TEST_F(ATInternetServiceTest, Screen_WritesTheLastScreenKeyFromFoldedLabelsAndRawNames) {
    // The timestamp in the key comes from this clock, so it is set before the screen is sent.
    clock->setDate(std::chrono::system_clock::from_time_t(1709631000));  // 2024-03-05 09:30:00 UTC
    service->initialize(OptinState::unknown);  // the key is written even when no hit leaves
    service->sendScreen(AnalyticsScreenDataModel(1, {"Page Sport", "Détail"}, "Liste Matchs", std::nullopt, std::nullopt,
                                                 std::string("Football"), std::nullopt, std::string("PSG - OM")));
    const auto key = platform::CrashReporter::shared().customValues().at("ui.lastscreen");
    // rfind with position 0 only matches at the very start, which makes this a prefix check. The
    // number in the square brackets is left unchecked, so edits that move lines in the service do
    // not break the test.
    EXPECT_EQ(key.rfind("2024-03-05 09:30:00 +0000 ATInternetService.cpp[", 0), 0u) << key;
    EXPECT_NE(key.find("] - page_sport:detail::liste_matchs[s=Football][e=PSG - OM]"), std::string::npos) << key;
}

TEST_F(ATInternetServiceTest, Click_FoldedNameAndChaptersAndRawLastClickKey) {
    clock->setDate(std::chrono::system_clock::from_time_t(1709631000));
    service->initialize(OptinState::optin);
    service->sendClick({"Mes Paris"}, 7, "Voir tout", "/src/Feature/Tracking/HomeTracking", 12);
    const auto hit = onlyHit();
    EXPECT_EQ(hit.parameter("p"), "voir_tout");
    EXPECT_EQ(hit.parameter("chapter1"), "mes_paris");
    EXPECT_EQ(hit.parameter("action"), "navigation");
    EXPECT_EQ(hit.parameter("s2"), "7");
    EXPECT_EQ(platform::CrashReporter::shared().customValues().at("ui.lastclick"),
              "2024-03-05 09:30:00 +0000 HomeTracking[12] - Mes Paris::Voir tout");
}

// Each impression becomes its own hit, with values folded and bracketed and missing placements
// left out.
TEST_F(ATInternetServiceTest, PublisherImpressions_BracketedAndSentTogether) {
    service->initialize(OptinState::optin);
    service->sendPublisherImpressions({AnalyticsPublisherDataModel{"Été 2024", "Bannière", "A", std::string("Haut"),
                                                                   std::nullopt, std::nullopt},
                                       AnalyticsPublisherDataModel{"c2", "cr", "v", std::nullopt, std::string("Home"),
                                                                   std::string("Slot 1")}});
    const auto hits = tracker->sentHits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].parameter("campaignId"), "[ete_2024]");
    EXPECT_EQ(hits[0].parameter("creation"), "[banniere]");
    EXPECT_EQ(hits[0].parameter("variant"), "[a]");
    EXPECT_EQ(hits[0].parameter("format"), "[haut]");
    EXPECT_EQ(hits[0].parameter("generalPlacement"), std::nullopt);
    EXPECT_EQ(hits[1].parameter("detailedPlacement"), "[slot_1]");
    // Nothing may stay queued, or a later send would count these impressions again.
    EXPECT_EQ(tracker->pendingPublisherCount(), 0u);
}

// Technical hits bypass the tracker and go straight to the transport as a GET. The whole URL is
// compared, so parameter order and the unescaped colons are fixed too; "s" is the configured site
// and "x1" the code passed in.
TEST_F(ATInternetServiceTest, TechnicalHit_ExactUrl) {
    service->initialize(OptinState::optin);
    service->sendTechnicalHit("service_krx::checkversion::timeout", 1202);
    EXPECT_EQ(transport->urls(),
              std::vector<std::string>{"http://collect.test/hit.xiti?col=1&from=p&idclient=0D7E2F0A-5A4B-4C1D-9E8F-"
                                       "0123456789AB&s=612834&p=service_krx::checkversion::timeout&s2=14&x1=1202"});
    EXPECT_EQ(transport->requests().front().method, platform::HttpMethod::get);
}

// Three separate causes share one transport, so the single check at the end covers them all: a
// space that makes the URL invalid, a refusal, and a missing vendor id.
TEST_F(ATInternetServiceTest, TechnicalHit_NotSentOptedOutWithoutVendorIdOrAsAnInvalidUrl) {
    service->initialize(OptinState::optin);
    service->sendTechnicalHit("name with space", 1);
    service->updateOptin(OptinState::optout);
    service->sendTechnicalHit("sdk::adjust", 1103);
    tracker = std::make_shared<platform::WebAnalyticsTracker>();
    service = makeService(true, std::nullopt);
    // Consent is given again, which leaves the missing vendor id as the only thing that can stop
    // this hit.
    service->initialize(OptinState::optin);
    service->sendTechnicalHit("sdk::adjust", 1103);
    EXPECT_TRUE(transport->urls().empty());
}

// The breadcrumb does not depend on consent, only the hit does. The first error is logged but not
// sent, nor is it sent later, so the count after acceptance is 1.
TEST_F(ATInternetServiceTest, ClientError_WarnsAndSendsTheSdkHitOnlyWhenOptedIn) {
    service->initialize(OptinState::optout);
    service->errorDidOccur("boom");
    EXPECT_TRUE(transport->urls().empty());
    EXPECT_NE(platform::CrashReporter::shared().breadcrumbs().back().find("boom"), std::string::npos);
    service->updateOptin(OptinState::optin);
    service->errorDidOccur("boom");
    ASSERT_EQ(transport->urls().size(), 1u);
    EXPECT_NE(transport->urls()[0].find("&p=sdk::atinternet&s2=14&x1=1102"), std::string::npos);
}

// The format is folded and bracketed, while the product id and the tracker property keep their
// exact text, capitals included.
TEST_F(ATInternetServiceTest, SelfPromotionClick_BracketedFormatRawProduct) {
    service->initialize(OptinState::optin);
    service->setTrackerProperties({{"src_medium", "Widget"}});
    service->sendSelfPromotionClick(12, "Grand Format", "PROD-1");
    const auto hit = onlyHit();
    EXPECT_EQ(hit.parameter("action"), "touch");
    EXPECT_EQ(hit.parameter("adId"), "12");
    EXPECT_EQ(hit.parameter("format"), "[grand_format]");
    EXPECT_EQ(hit.parameter("productId"), "PROD-1");
    EXPECT_EQ(hit.parameter("src_medium"), "Widget");
}

}  // namespace
}  // namespace quorva
