// The attribution vendor: consent as offline/enabled, events, the tracking prompt, the environment.
#include "app/Feature/Tracking/Service/AdjustService.h"

#include "tests/app/Feature/Tracking/TrackingTestSupport.h"
#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quorva {
namespace {

using test::FakeHttpTransport;

// Two views of the traffic are used: the transport sees requests from every client built in a
// test, while sentBodies reads the current client only.
class AdjustServiceTest : public ::testing::Test {
protected:
    // Replaces the client as well as returning a service, so later checks on the client concern
    // the newest pair.
    std::shared_ptr<AdjustService> makeService(std::string environment = "sandbox",
                                               std::optional<std::string> advertisingId = std::nullopt) {
        client = std::make_shared<platform::AttributionClient>(
            "http://collect.test/collect/attribution", transport, queue,
            platform::AttributionClient::Device{std::move(advertisingId), test::kVendorId}, "quorva.link.example");
        return std::make_shared<AdjustService>(
            client, std::make_shared<AdjustConfiguration>(AdjustConfiguration{"qz7k2m9x4w1b", std::move(environment)}),
            test::kVendorId);
    }

    // Packages are filtered by kind because the client also sends a session, which would otherwise
    // be counted among the events.
    std::vector<nlohmann::json> sentBodies(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        for (const auto& package : client->sentPackages()) {
            if (package.kind == kind) out.push_back(nlohmann::json::parse(package.body));
        }
        return out;
    }

    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<FakeHttpTransport> transport = std::make_shared<FakeHttpTransport>();
    // Must stay above the service: that member's initialiser calls makeService, which assigns this
    // pointer, so it has to be constructed already.
    std::shared_ptr<platform::AttributionClient> client;
    std::shared_ptr<AdjustService> service = makeService();
};

// Before an answer the client runs but stays offline, so the event waits in it instead of being
// lost. Acceptance then releases both waiting packages, which explains the two requests.
TEST_F(AdjustServiceTest, Unknown_StartsOfflineAndSendsNothingUntilAccepted) {
    EXPECT_TRUE(service->initialize(OptinState::unknown));
    EXPECT_TRUE(client->isStarted());
    EXPECT_TRUE(client->isOffline());
    service->sendAdjustTrackEvent(AdjustEvent::addToCart);
    EXPECT_TRUE(transport->requests().empty());

    service->updateOptin(OptinState::optin);
    EXPECT_FALSE(client->isOffline());
    EXPECT_TRUE(client->isEnabled());
    ASSERT_EQ(transport->requests().size(), 2u);  // the session, then the waiting event
    EXPECT_EQ(sentBodies("event").at(0)["event_token"], "p3ke8d");
}

// Refusal and the unknown state use different switches: refusal disables the client without taking
// it offline, the unknown state takes it offline. An event sent while disabled is discarded.
TEST_F(AdjustServiceTest, Optout_DisablesAndDropsEventsOfflineModeIsLeftAlone) {
    service->initialize(OptinState::optin);
    service->updateOptin(OptinState::optout);
    EXPECT_FALSE(client->isEnabled());
    EXPECT_FALSE(client->isOffline());
    service->sendAdjustTrackEvent(AdjustEvent::flashcodeDisplayed);
    EXPECT_TRUE(sentBodies("event").empty());
    service->updateOptin(OptinState::unknown);
    EXPECT_TRUE(client->isOffline());
}

// A refusal known at the start must hold back even the session package, so no request at all may
// appear.
TEST_F(AdjustServiceTest, Initialize_OptoutStartsDisabled) {
    service->initialize(OptinState::optout);
    EXPECT_FALSE(client->isEnabled());
    EXPECT_TRUE(transport->requests().empty());
}

TEST_F(AdjustServiceTest, Environment_ComesFromTheConfiguration) {
    service = makeService("production");
    ASSERT_TRUE(service->initialize(OptinState::optin));
    EXPECT_EQ(client->configuration()->environment, "production");
    EXPECT_EQ(sentBodies("session").at(0)["environment"], "production");

    // The name must match exactly, so "Sandbox" with a capital fails like an unknown or empty one.
    // The failure shows both in the returned value and in a client that never starts.
    for (const std::string bad : {"", "Sandbox", "staging"}) {
        SCOPED_TRACE(bad);
        service = makeService(bad);
        EXPECT_FALSE(service->initialize(OptinState::optin));
        EXPECT_FALSE(client->isStarted());
    }
}

// The parameters are compared as a whole object, so an "idfa" key present without an advertising
// id, even an empty one, would fail the first half.
TEST_F(AdjustServiceTest, Event_CarriesIdfaWhenKnownAndIdfv) {
    service->initialize(OptinState::optin);
    service->sendAdjustTrackEvent(AdjustEvent::addToCart);
    auto events = sentBodies("event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["callback_params"], (nlohmann::json{{"idfv", test::kVendorId}}));

    // A new client comes with the new service, so the event count starts again and is 1 below, not
    // 2.
    service = makeService("sandbox", std::string("AD-ID"));
    service->initialize(OptinState::optin);
    service->sendAdjustTrackEvent(AdjustEvent::flashcodeDisplayed);
    events = sentBodies("event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event_token"], "g5ta2m");
    EXPECT_EQ(events[0]["callback_params"], (nlohmann::json{{"idfa", "AD-ID"}, {"idfv", test::kVendorId}}));
}

// Accepting sends two events, one for the prompt and one for the consent. A second request finds
// the question already answered: its completion still runs, but the event count stays at 2.
TEST_F(AdjustServiceTest, TrackingAuthorization_PromptEventsOnlyOnTheFirstAnswer) {
    service->initialize(OptinState::optin);
    client->setTrackingPrompt([] { return platform::TrackingAuthorizationStatus::authorized; });
    int completions = 0;
    service->requestTrackingAuthorization([&] { ++completions; });
    EXPECT_EQ(completions, 0);  // after the answer, not before
    queue->runUntilIdle();
    EXPECT_EQ(completions, 1);
    auto events = sentBodies("event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event_token"], "b9xq4n");
    EXPECT_EQ(events[1]["event_token"], "k7wz2e");

    service->requestTrackingAuthorization([&] { ++completions; });
    // The answer arrives through the queue, so the completion has not run until the queue is
    // pumped.
    queue->runUntilIdle();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(sentBodies("event").size(), 2u);
}

// Only the first of the two events seen on acceptance is sent. The null completion shows that a
// caller may leave it out.
TEST_F(AdjustServiceTest, TrackingAuthorization_DeniedSendsOnlyThePromptEvent) {
    service->initialize(OptinState::optin);
    client->setTrackingPrompt([] { return platform::TrackingAuthorizationStatus::denied; });
    service->requestTrackingAuthorization(nullptr);
    queue->runUntilIdle();
    const auto events = sentBodies("event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event_token"], "b9xq4n");
}

// The scheme and host are swapped for the app scheme and the rest is kept, query included. Another
// host, or the right host with nothing after the slash, gives no link.
TEST_F(AdjustServiceTest, UniversalLink_ConvertedToTheAppSchemeOnlyForTheServiceHost) {
    EXPECT_EQ(service->convertUniversalLink("https://quorva.link.example/match/12?xtor=AD"), "quorvasport://match/12?xtor=AD");
    EXPECT_EQ(service->convertUniversalLink("https://other.example/match/12"), std::nullopt);
    EXPECT_EQ(service->convertUniversalLink("https://quorva.link.example/"), std::nullopt);
}

}  // namespace
}  // namespace quorva
