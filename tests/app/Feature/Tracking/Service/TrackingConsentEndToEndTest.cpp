// Consent against the local backend: which hits reach its collector for which answer.
#include "app/Feature/Privacy/Domain/OptinsMapping.h"
#include "tests/app/Feature/Tracking/CollectorBackend.h"
#include "tests/app/Feature/Tracking/TrackingTestSupport.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/PumpedQueue.h"
#include "tests/Support/TemporaryDirectory.h"
#include "platform/net/CurlHttpTransport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quorva {
namespace {

// The backend, its transport and queue, and the helpers collected() and count() are inherited from
// CollectorBackend, so each test just builds a tracking stack on top of them.
class TrackingConsentEndToEndTest : public ::testing::Test, protected test::CollectorBackend {
protected:
    // A screen, a click, a client error (its technical hit) and an attribution event.
    static void trackSomething(test::TrackingStack& stack) {
        stack.service->analyticsDataSource()->sendScreen(AnalyticsScreenDataModel(1, {"homepage"}, "accueil"));
        stack.service->analyticsDataSource()->sendClick({"homepage"}, 7, "Voir tout");
        // The cast reaches the concrete service, on which errorDidOccur is called; the error then
        // leaves as the technical hit.
        std::dynamic_pointer_cast<ATInternetService>(stack.service->atInternetService())->errorDidOccur("lost");
        stack.service->adjust()->sendAdjustTrackEvent(AdjustEvent::addToCart);
    }
};

TEST_F(TrackingConsentEndToEndTest, ConsentTable_HitsReachTheCollectorOnlyWhereAllowed) {
    using enum OptinState;
    struct Row {
        const char* name;
        // The four values are given in the order audience measurement, push adaptation,
        // advertising optimisation, experience personalisation.
        PrivacyOptins consent;
        int webAnalyticsHits;  // screen, click, technical hit
        int attributionHits;   // session, event
        bool push;
    };
    // Audience measurement alone decides about the three web analytics hits and advertising
    // optimisation alone about the two attribution hits, so accepting everything gives 3 + 2 = 5.
    // Personalisation on its own lets nothing through.
    const std::vector<Row> rows{
        {"no valid consent", PrivacyOptins::all(unknown), 0, 0, false},
        {"all accepted", PrivacyOptins::all(optin), 3, 2, true},
        {"all refused", PrivacyOptins::all(optout), 0, 0, false},
        {"audience measurement only", PrivacyOptins{optin, optout, optout, optout}, 3, 0, false},
        {"push adaptation only", PrivacyOptins{optout, optin, optout, optout}, 0, 0, true},
        {"advertising optimisation only", PrivacyOptins{optout, optout, optin, optout}, 0, 2, false},
        {"experience personalisation only", PrivacyOptins{optout, optout, optout, optin}, 0, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::TemporaryDirectory directory;
        // A new stack and push file for each row, so no consent or started client is carried over.
        test::TrackingStack stack(backend.url(), transport, queue, directory.path() / "push.json");
        stack.service->initialize(OptinsMapping::map(row.consent));
        trackSomething(stack);
        const auto hits = collected();
        EXPECT_EQ(count(hits, "atinternet"), row.webAnalyticsHits) << hits.dump();
        EXPECT_EQ(count(hits, "attribution"), row.attributionHits) << hits.dump();
        // The total is checked as well, so a hit for any other destination fails the row even when
        // both counts are right.
        EXPECT_EQ(hits.size(), static_cast<std::size_t>(row.webAnalyticsHits + row.attributionHits));
        // Push sends nothing to this collector, so its consent is read from the client's state
        // instead: started and not opted out.
        EXPECT_EQ(stack.push->isStarted() && !stack.push->isOptedOut(), row.push);
    }
}

TEST_F(TrackingConsentEndToEndTest, RunTimeChanges_NothingBeforeConsentAndNothingAfterRefusal) {
    using enum OptinState;
    test::TemporaryDirectory directory;
    test::TrackingStack stack(backend.url(), transport, queue, directory.path() / "push.json");
    stack.service->initialize(OptinsMapping::map(PrivacyOptins::all(unknown)));
    trackSomething(stack);
    EXPECT_TRUE(collected().empty());

    // Accepting everything: attribution sends what waited offline; web analytics only new hits.
    stack.service->updateOptin(OptinsMapping::map(PrivacyOptins::all(optin)));
    auto hits = collected();
    // The two are the session and the event tracked before consent, held until now. The web
    // analytics hits of that time were dropped, not kept, hence 0.
    EXPECT_EQ(count(hits, "attribution"), 2) << hits.dump();
    EXPECT_EQ(count(hits, "atinternet"), 0) << hits.dump();
    trackSomething(stack);
    hits = collected();
    EXPECT_EQ(count(hits, "atinternet"), 3) << hits.dump();
    // One and not two: the session has already gone out, so just the new event follows.
    // collected() returns what came in since its previous call, otherwise the earlier two would be
    // counted again.
    EXPECT_EQ(count(hits, "attribution"), 1) << hits.dump();

    // Refusing audience measurement and advertising optimisation: both stop at once.
    stack.service->updateOptin(OptinsMapping::map(PrivacyOptins{optout, optin, optout, optin}));
    trackSomething(stack);
    EXPECT_TRUE(collected().empty());
}

TEST_F(TrackingConsentEndToEndTest, TechnicalHit_ArrivesWithItsExactQuery) {
    test::TemporaryDirectory directory;
    test::TrackingStack stack(backend.url(), transport, queue, directory.path() / "push.json");
    stack.service->initialize(OptinsMapping::map(PrivacyOptins::all(OptinState::optin)));
    // With everything accepted, attribution sends its session at the start. Taking those hits out
    // here leaves the technical hit as the single one below.
    collected();
    stack.service->atInternet()->sendTechnicalHit("composant_krx_qsznt::offre::timeout", 1600);
    const auto hits = collected();
    ASSERT_EQ(hits.size(), 1u) << hits.dump();
    EXPECT_EQ(hits[0]["method"], "GET");
    EXPECT_EQ(hits[0]["path"], "/collect/atinternet/hit.xiti");
    // The query is compared as raw text, so the order of the parameters matters and the "::" must
    // arrive unescaped. The name passed above ends up in p and 1600 in x1.
    EXPECT_EQ(hits[0]["query"], std::string("col=1&from=p&idclient=") + test::kVendorId +
                                    "&s=612834&p=composant_krx_qsznt::offre::timeout&s2=14&x1=1600");
}

}  // namespace
}  // namespace quorva
