// The boosted-odds hits and the hits of a new boosted-odds code, against the local backend's
// collector (web analytics and attribution) and the push client (events).
#include "app/Feature/BoostedOdds/Data/BoostedOddsTrackingRepository.h"
#include "app/Feature/BoostedOdds/Domain/BoostedOddsTrackingUseCase.h"
#include "app/Feature/Deruv/CartFeature/Data/CartTrackingRepository.h"
#include "app/Feature/Privacy/Domain/OptinsMapping.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/PumpedQueue.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Feature/Tracking/CollectorBackend.h"
#include "tests/app/Feature/Tracking/TrackingTestSupport.h"
#include "platform/net/CurlHttpTransport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace quorva {
namespace {

// The sample addition and removal used by both test groups. Its capitals, space and accent are
// deliberate input: the collector tests expect the folded [ligue_1] and [combine], while the
// repository test expects "Ligue 1" and "Combiné" untouched.
const BoostedOddsTrackingData kBoost{"Football", "Ligue 1", "Combiné", 3};

// Drives the use case through the real repository and tracking stack, then reads back what the
// backend process received. CollectorBackend is a base, so its backend, transport and queue exist
// before the stack member that is built from them.
class BoostedOddsTrackingEndToEndTest : public ::testing::Test, protected test::CollectorBackend {
protected:
    BoostedOddsTrackingEndToEndTest() {
        // Every opt-in is granted before the data sources are taken from the service, so no row
        // below depends on a consent choice.
        stack.service->initialize(OptinsMapping::map(PrivacyOptins::all(OptinState::optin)));
        tracking = std::make_unique<BoostedOddsTrackingUseCase>(std::make_shared<BoostedOddsTrackingRepository>(
            stack.service->analyticsDataSource(), stack.service->adjust(), stack.service->batchTrackingDataSource()),
            nullptr);
        // The result is dropped on purpose. collected() returns what arrived since its last call,
        // so this keeps the hits of the start-up out of the first test's exact counts.
        collected();
    }

    // Declared before the stack, whose push file lives in this directory: it is created first and
    // removed last.
    test::TemporaryDirectory directory;
    test::TrackingStack stack{backend.url(), transport, queue, directory.path() / "push.json"};
    // Made once the services are initialized.
    std::unique_ptr<BoostedOddsTrackingUseCase> tracking;
};

TEST_F(BoostedOddsTrackingEndToEndTest, Hits_ReachTheCollectorWithTheirValuesInOrder) {
    struct Row {
        const char* name;
        std::function<void(BoostedOddsTrackingUseCase&)> track;
        // Per web-analytics hit, parameters of its query in the order they must appear (the
        // hits themselves may land in any order; values arrive folded).
        std::vector<std::vector<std::string>> hits;
        // Counted apart from the web-analytics hits. In the table the two cart additions expect
        // one each, while the page, the filters and the removal expect none.
        int attributionHits;
    };
    // A filter gives one page hit plus one publisher hit per entry. "Football" and "Tennis"
    // therefore make three queries: f1=2 on the page hit, then one creation each with variant
    // [multi]. The single entry "tous_sports" makes two, with f1=1 and [unique].
    const std::vector<Row> rows{
        {"page", [](auto& t) { t.trackPage(); }, {{"s2=2", "p=cotes_boostees"}}, 0},
        {"filter reset",
         [](auto& t) { t.trackSportsFilter({"tous_sports"}); },
         {{"s2=7", "type=screen", "p=filtre_offre", "x2=[combi_bonus]", "f1=1"},
          {"type=publisher", "campaignId=[filtre_offre]", "creation=[tous_sports]", "variant=[unique]",
           "format=[combi_bonus]"}},
         0},
        {"two sports",
         [](auto& t) { t.trackSportsFilter({"Football", "Tennis"}); },
         {{"p=filtre_offre", "f1=2"}, {"creation=[football]", "variant=[multi]"}, {"creation=[tennis]", "variant=[multi]"}},
         0},
        {"addition from the list",
         [](auto& t) { t.trackAddToCart(kBoost, BoostedOddsTrackingPage::boostedOdds); },
         {{"s2=8", "p=ajout_panier", "x3=[football]", "x4=[ligue_1]", "f1=[cotes_boostees]", "f2=[football]",
           "f3=[ligue_1]", "f5=[combine]", "f6=true", "f10=3"}},
         1},
        {"addition from the home block",
         [](auto& t) { t.trackAddToCart(kBoost, BoostedOddsTrackingPage::home); },
         {{"p=ajout_panier", "x2=[panier]", "f1=[homepage]", "f7=[promo_homepage]"}},
         1},
        {"removal",
         [](auto& t) { t.trackRemoveFromCart(kBoost, BoostedOddsTrackingPage::cartTrash); },
         {{"s2=8", "p=retrait_panier", "f1=[cart_trash_panier]"}},
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.track(*tracking);
        // Read once per row, straight after its call, so the counts below belong to this row
        // alone.
        const auto hits = collected();
        const auto queries = screenQueries(hits);
        // The exact count catches a surplus hit, which the search below would overlook since it
        // just looks for the expected ones.
        ASSERT_EQ(queries.size(), row.hits.size()) << hits.dump();
        for (const auto& parts : row.hits) {
            EXPECT_TRUE(std::any_of(queries.begin(), queries.end(), [&](const auto& q) { return holdsInOrder(q, parts); }))
                << parts.front() << " in " << hits.dump();
        }
        EXPECT_EQ(count(hits, "attribution"), row.attributionHits) << hits.dump();
    }
}

// Two trackers share the stack's analytics and push sources, so both the web hits and the push
// events of the two calls end up in the same place.
TEST_F(BoostedOddsTrackingEndToEndTest, PushEvents_VisitedPageAndGeneratedCode) {
    tracking->trackPage();
    // The 2 comes back as f2 of the web hit and the 25 as the push event's amount.
    CartTrackingRepository(stack.service->analyticsDataSource(), stack.service->batchTrackingDataSource())
        .trackGeneratedQRCode({"cotes_boostees", 2, std::chrono::system_clock::now(), 25});
    const auto queries = screenQueries(collected());
    ASSERT_EQ(queries.size(), 2u);
    // The code's hit is looked up by its page name, not by position, because web hits may land in
    // either order.
    const auto valider = std::find_if(queries.begin(), queries.end(),
                                      [](const auto& q) { return q.find("p=valider") != std::string::npos; });
    ASSERT_NE(valider, queries.end());
    EXPECT_NE(valider->find("s2=3"), std::string::npos) << *valider;
    EXPECT_NE(valider->find("chapter1=bulletins&chapter2=mon_panier"), std::string::npos) << *valider;
    // The pattern stops right after "f3=", so the presence and place of f3 are checked but not its
    // value.
    EXPECT_NE(valider->find("f1=[cotes_boostees]&f2=2&f3="), std::string::npos) << *valider;

    // Unlike the web hits, push events are compared by index: they are kept in the order of the
    // tracking calls.
    const auto events = stack.push->trackedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (platform::PushTrackedEvent{"visited_page", std::string("combi_bonus"), {}}));
    // The amount must stay a 64-bit integer; the same digits sent as text would not compare equal.
    EXPECT_EQ(events[1], (platform::PushTrackedEvent{"generated_flashcode", std::string("cotes_boostees"),
                                                     {{"montant", platform::PushValue(std::int64_t{25})}}}));
}

// The values of a removal and the eleven of an addition, as the analytics layer receives them
// (empty ones included), and the filter's impressions in one call.
TEST(BoostedOddsTrackingRepositoryTest, AddToCart_ElevenValuesInTheirOrder) {
    auto analytics = std::make_shared<test::RecordingAnalyticsDataSource>();
    // Attribution and push sources are null here, so the repository has to get through these three
    // calls with analytics alone. The recorded values are those handed over before any folding for
    // the collector.
    BoostedOddsTrackingRepository repository(analytics, nullptr, nullptr);
    repository.trackRemoveFromCart(kBoost, BoostedOddsTrackingPage::boostedOdds);
    ASSERT_EQ(analytics->screens.size(), 1u);
    // The second value is empty yet still passed, so the list keeps its length of two.
    EXPECT_EQ(analytics->screens[0].screenCustomVars,
              (std::vector<AnalyticsCustomValue>{std::string("cotes_boostees"), std::string()}));
    EXPECT_FALSE(analytics->screens[0].pageType.has_value());

    repository.trackAddToCart(kBoost, BoostedOddsTrackingPage::home);
    const auto& screen = analytics->screens.at(1);
    EXPECT_EQ(screen.level2, 8);
    EXPECT_EQ(screen.pageType, std::optional<std::string>("panier"));
    // Position decides the parameter: index 0 becomes f1, so "Combiné" at index 4 is f5, "true" at
    // 5 is f6, "promo_homepage" at 6 is f7 and 3 at index 9 is f10. Dropping an empty value would
    // shift those after it. The flag is text, the count an integer.
    EXPECT_EQ(screen.screenCustomVars,
              (std::vector<AnalyticsCustomValue>{std::string("homepage"), std::string("Football"), std::string("Ligue 1"),
                                                 std::string(), std::string("Combiné"), std::string("true"),
                                                 std::string("promo_homepage"), std::string(), std::string(),
                                                 std::int64_t{3}, std::string()}));
    // Sport and competition travel twice, here as application-wide variables and above among the
    // screen's own values.
    EXPECT_EQ(screen.appCustomVars.at(AnalyticsAppCustomVar::sport), "Football");
    EXPECT_EQ(screen.appCustomVars.at(AnalyticsAppCustomVar::competition), "Ligue 1");

    repository.trackSportsFilter({"Football", "Tennis"});
    // back() is the whole list of the last call. Together with the size check below, it shows that
    // two sports give one call with two entries rather than two calls.
    EXPECT_EQ(analytics->impressions.back(),
              (std::vector<AnalyticsPublisherDataModel>{
                  {"filtre_offre", "Football", "multi", std::string("combi_bonus"), std::nullopt, std::nullopt},
                  {"filtre_offre", "Tennis", "multi", std::string("combi_bonus"), std::nullopt, std::nullopt}}))
        << "one call, in filter order";
    EXPECT_EQ(analytics->impressions.size(), 1u);
}

}  // namespace
}  // namespace quorva
