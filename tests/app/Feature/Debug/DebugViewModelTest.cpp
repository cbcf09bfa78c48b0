// The debug screen's model: the keys as the configuration lists them, and the test error.
#include "app/Feature/Debug/Presentation/DebugViewModel.h"

#include "platform/sdk/CrashReporter.h"
#include "tests/Support/ConfigurationChain.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(DebugViewModelTest, ListsTheFetchedKeysSortedWithTheirValues) {
    auto transport = std::make_shared<test::FakeHttpTransport>();
    auto queue = std::make_shared<platform::ManualQueue>();
    test::ConfigurationChain configuration{"https://backend.test/", transport, queue};
    // Nothing fetched yet: the section has no row.
    EXPECT_TRUE(DebugViewModel(std::make_shared<DebugUseCase>(), configuration.configuration).remoteConfigs().empty());

    // The response lists menu_isDebugEnabled first and the expected rows start with
    // adverts_isEnabled, which shows the sorting by key.
    transport->respond(200, R"({"entries": {"menu_isDebugEnabled": "true", "adverts_isEnabled": "false"}})");
    configuration.configuration->fetchAndActivate([](ConfigurationUseCaseProtocol::FetchResult) {});
    // The fetch completes only when the queue is run, so the second model is built after this call
    // and finds the entries.
    queue->runUntilIdle();
    DebugViewModel model(std::make_shared<DebugUseCase>(), configuration.configuration);
    EXPECT_EQ(model.remoteConfigs(), (std::vector<RemoteConfigUIModel>{{"adverts_isEnabled", "false"},
                                                                       {"menu_isDebugEnabled", "true"}}));
}

// The reporter is process-wide, so it is reset first to make the count of two belong to this test
// alone.
TEST(DebugViewModelTest, EachSendRecordsOneErrorAndOpensTheConfirmation) {
    platform::CrashReporter::shared().reset();
    DebugViewModel model(std::make_shared<DebugUseCase>(), std::vector<RemoteConfigUIModel>{});
    EXPECT_FALSE(model.isConfirmationAlertShown()->value());
    model.sendCrashlyticsLogs();
    EXPECT_TRUE(model.isConfirmationAlertShown()->value());
    // Lowers the flag as closing the alert would; without this the last check would pass on the
    // value left by the first send.
    model.isConfirmationAlertShown()->send(false);
    model.sendCrashlyticsLogs();
    const auto errors = platform::CrashReporter::shared().recordedErrors();
    // Two equal errors stay two entries, not merged into one.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].domain, "Znt.Debug");
    EXPECT_EQ(errors[1].domain, "Znt.Debug");
    EXPECT_TRUE(model.isConfirmationAlertShown()->value());
}

}  // namespace
}  // namespace quorva
