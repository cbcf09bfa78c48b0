/*
 * Builds the tracking clients and hands them to a TrackingService through a factory of lambdas, so
 * a test can drive the service and read the effect on the clients. Clients and configurations are
 * shared with those lambdas, so a configuration should be changed before initialize is called. Web
 * hits and attribution packages go through one transport and are told apart by the path after the
 * base URL. The caller names the push file, so stacks that must stay independent need different
 * paths.
 */
#pragma once

#include "app/Feature/Tracking/Service/ATInternetService.h"
#include "app/Feature/Tracking/Service/AdjustService.h"
#include "app/Feature/Tracking/Service/BatchService.h"
#include "app/Feature/Tracking/Service/FirebaseAnalyticsService.h"
#include "app/Feature/Tracking/Service/TrackingService.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/attribution/AttributionClient.h"
#include "platform/push/PushClient.h"
#include "platform/webanalytics/WebAnalyticsTracker.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quorva::test {

// One identifier for the attribution device, both vendor services that take one and the service
// itself, so tests can compare against a single value.
inline constexpr const char* kVendorId = "0D7E2F0A-5A4B-4C1D-9E8F-0123456789AB";

// Every tracking client and vendor service, as the app wires them, over one transport.
// Web-analytics hits go to <base>/collect/atinternet/hit.xiti, attribution packages to
// <base>/collect/attribution.
struct TrackingStack {
    // Members are initialized in the order they are declared, not in the order of this list.
    // webAnalyticsUrl must therefore stay declared before tracker, which reads it, and m_transport
    // and m_queue must stay last: they move from the parameters that the clients copy first.
    TrackingStack(const std::string& collectBase, std::shared_ptr<platform::HttpTransportProtocol> transport,
                  std::shared_ptr<platform::DispatchQueueProtocol> queue, const std::filesystem::path& pushFile)
        : clock(std::make_shared<platform::ManualClock>()),
          webAnalyticsUrl(collectBase + "/collect/atinternet/hit.xiti"),
          tracker(std::make_shared<platform::WebAnalyticsTracker>(
              platform::WebAnalyticsTracker::Collection{webAnalyticsUrl, transport, queue})),
          attribution(std::make_shared<platform::AttributionClient>(
              collectBase + "/collect/attribution", transport, queue,
              platform::AttributionClient::Device{std::nullopt, kVendorId}, "quorva.link.example")),
          push(std::make_shared<platform::PushClient>(pushFile, queue, [] { return std::string("INSTALL-1"); })),
          analytics(std::make_shared<platform::AnalyticsClient>()),
          adjustConfiguration(std::make_shared<AdjustConfiguration>(AdjustConfiguration{"qz7k2m9x4w1b", "sandbox"})),
          atInternetConfiguration(std::make_shared<ATInternetConfiguration>(ATInternetConfiguration{"612834", "true"})),
          batchConfiguration(std::make_shared<BatchConfiguration>(BatchConfiguration{"DEV5F2A9C1B7E3D4", "NO", "YES"})),
          m_transport(std::move(transport)),
          m_queue(std::move(queue)) {
        TrackingVendorFactory factory;
        // The lambdas capture this, so the stack must stay at its address for as long as the
        // service may call them; copying or moving it would leave them pointing at the old object.
        factory.makeAdjust = [this] { return std::make_shared<AdjustService>(attribution, adjustConfiguration, kVendorId); };
        factory.makeAtInternet = [this] {
            return std::make_shared<ATInternetService>(
                tracker, atInternetConfiguration, ATInternetEnvironment{webAnalyticsUrl, m_transport, m_queue, kVendorId, true},
                clock);
        };
        factory.makeBatch = [this] { return std::make_shared<BatchService>(push, batchConfiguration, m_queue); };
        // Takes the client by dereferencing, where the other services receive the shared pointer.
        factory.makeFirebaseAnalytics = [this] { return std::make_shared<FirebaseAnalyticsService>(*analytics); };
        // The same tracker that makeAtInternet passes on, so opt-out state read from the stack is
        // the state the service acts on.
        factory.defaultTracker = tracker;
        // No advertising identifier is passed, so this service reports the all-zero one.
        service = std::make_shared<TrackingService>(std::move(factory), kVendorId);
    }

    std::shared_ptr<platform::ManualClock> clock;
    std::string webAnalyticsUrl;
    std::shared_ptr<platform::WebAnalyticsTracker> tracker;
    std::shared_ptr<platform::AttributionClient> attribution;
    std::shared_ptr<platform::PushClient> push;
    std::shared_ptr<platform::AnalyticsClient> analytics;
    // Held by pointer so that a test can edit a field, such as clearing environment, and have the
    // factory's lambda use the edited object.
    std::shared_ptr<AdjustConfiguration> adjustConfiguration;
    std::shared_ptr<ATInternetConfiguration> atInternetConfiguration;
    std::shared_ptr<BatchConfiguration> batchConfiguration;
    std::shared_ptr<TrackingService> service;

private:
    // Kept as members because makeAtInternet and makeBatch run after the constructor's parameters
    // are gone.
    std::shared_ptr<platform::HttpTransportProtocol> m_transport;
    std::shared_ptr<platform::DispatchQueueProtocol> m_queue;
};

}  // namespace quorva::test
