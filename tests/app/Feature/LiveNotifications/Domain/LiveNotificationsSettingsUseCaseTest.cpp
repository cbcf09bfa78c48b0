// The global switch and the sports' types: what is written, what is read back.
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCase.h"
#include "tests/Support/Fakes/FakeLiveNotificationsRepository.h"
#include "tests/Support/Fakes/FakePrivacyUseCase.h"

#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Error = std::optional<SetLiveNotificationOptinError>;

// Answered, without error.
const std::optional<Error> kNoError{std::in_place, std::nullopt};

// The fake repository holds the stored values and the system permission, and the fake privacy use
// case holds the consent. Tests change these between calls on one use case.
class LiveNotificationsSettingsUseCaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        repository->defaults = std::vector<LiveNotificationsSportDataModel>{
            {1, "Foot", {{"a", "A", "i", true}, {"b", "B", "i", false}}}};
    }
    std::optional<Error> setOptin(bool isOn) {
        // Two levels again: empty outside means the completion never ran, empty inside means it
        // ran without error.
        std::optional<Error> result;
        useCase.setIsOptinLivescore(isOn, [&](Error error) { result = error; });
        return result;
    }
    LiveNotificationsSettingsDomainModel settings() {
        std::optional<LiveNotificationsSettingsDomainModel> read;
        useCase.getSettings([&](LiveNotificationsSettingsDomainModel value) { read = std::move(value); });
        // A missing answer is reported here, and the fallback below then lets the test go on with
        // default settings instead of reading an empty optional.
        EXPECT_TRUE(read);
        return read.value_or(LiveNotificationsSettingsDomainModel{});
    }

    std::shared_ptr<FakeLiveNotificationsRepository> repository = std::make_shared<FakeLiveNotificationsRepository>();
    std::shared_ptr<FakePrivacyUseCase> privacy = std::make_shared<FakePrivacyUseCase>();
    LiveNotificationsSettingsUseCase useCase{repository, privacy};
};

// Switching on writes true only once both checks pass; a refused check writes false.
TEST_F(LiveNotificationsSettingsUseCaseTest, SwitchingOn_WritesTrueOnlyWhenAllowed) {
    struct Case {
        OptinState consent;
        bool systemAuthorized;
        Error expected;
        bool written;
    };
    // With consent refused and the system denying as well, the cookies error is returned, so
    // consent is checked first. An unknown consent is refused like an opt-out.
    const std::vector<Case> cases{
        {OptinState::optin, true, std::nullopt, true},
        {OptinState::optin, false, SetLiveNotificationOptinError::optOutFromSystem, false},
        {OptinState::optout, true, SetLiveNotificationOptinError::optOutFromCookies, false},
        {OptinState::optout, false, SetLiveNotificationOptinError::optOutFromCookies, false},
        {OptinState::unknown, true, SetLiveNotificationOptinError::optOutFromCookies, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.consent) << " system " << row.systemAuthorized);
        privacy->optins.pushAdaptation = row.consent;
        repository->systemAuthorized = row.systemAuthorized;
        // Cleared for each row because the fake outlives the loop and keeps earlier writes.
        repository->writtenOptins.clear();
        // Wrapping the expected value makes an inner nullopt mean "answered without error". A
        // completion that never ran would not equal it.
        EXPECT_EQ(setOptin(true), std::optional<Error>(row.expected));
        // Compares the whole list, so one call must write exactly once: a refusal writes a single
        // false, not true followed by false.
        EXPECT_EQ(repository->writtenOptins, std::vector<bool>{row.written});
    }
}

// Switching off needs no permission, so consent and system are both set to deny here and the write
// is refused as well.
TEST_F(LiveNotificationsSettingsUseCaseTest, SwitchingOff_SucceedsAtOnce_WhateverTheChecksOrTheWrite) {
    privacy->optins.pushAdaptation = OptinState::optout;
    repository->systemAuthorized = false;
    repository->refuseWrites = BatchServiceError{};
    // This queue is never run, so an answer that waited for the write to finish would not arrive
    // and the check below would fail.
    repository->callbackQueue = std::make_shared<platform::ManualQueue>();
    EXPECT_EQ(setOptin(false), kNoError) << "on the caller's thread, before any callback";
    EXPECT_EQ(repository->writtenOptins, std::vector<bool>{false});
}

// The switch needs consent, the system permission and a stored true; any one missing turns it off.
// The types are read from their own tags and do not depend on it.
TEST_F(LiveNotificationsSettingsUseCaseTest, Settings_SwitchOnOnlyWhenAllowedAndStored_SportsAlways) {
    // Only type "a" of sport 1 is stored, so in each row the first type must read on and the
    // second off.
    repository->collections["optin_sports"] = {"a_1"};
    struct Case {
        const char* name;
        OptinState consent;
        bool systemAuthorized;
        std::optional<bool> stored;
        bool expected;
    };
    const std::vector<Case> cases{
        {"allowed and stored on", OptinState::optin, true, true, true},
        {"allowed, never written", OptinState::optin, true, std::nullopt, false},
        {"allowed, stored off", OptinState::optin, true, false, false},
        {"system denies", OptinState::optin, false, true, false},
        {"no consent", OptinState::optout, true, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        privacy->optins.pushAdaptation = row.consent;
        repository->systemAuthorized = row.systemAuthorized;
        repository->isOptinLivescore = row.stored;
        const auto read = settings();
        EXPECT_EQ(read.isLiveNotificationsOptIn, row.expected);
        // Guards the index accesses below and shows that the sport is listed even when the switch
        // reads off.
        ASSERT_EQ(read.sportsConfigurations.size(), 1u);
        EXPECT_TRUE(read.sportsConfigurations[0].notificationTypes[0].isOptIn);
        EXPECT_FALSE(read.sportsConfigurations[0].notificationTypes[1].isOptIn);
    }
}

TEST_F(LiveNotificationsSettingsUseCaseTest, Settings_WithoutResourceOrTags_NothingIsOn) {
    // The list of sports comes from the defaults, so without them there is nothing to show and the
    // read still answers.
    repository->defaults.reset();
    EXPECT_TRUE(settings().sportsConfigurations.empty());
}

// Editing one type works without consent, unlike switching on: the tag is written as given.
TEST_F(LiveNotificationsSettingsUseCaseTest, NotificationType_AddsOrRemovesItsOneTag_WithoutChecks) {
    privacy->optins.pushAdaptation = OptinState::optout;
    // A tag of a sport that is not in the defaults. It must survive both edits, which shows that
    // the collection is edited and not rewritten from the known types.
    repository->collections["optin_sports"] = {"b_2"};
    useCase.setNotificationType("a_1", true);
    EXPECT_EQ(repository->tags("optin_sports"), (std::set<std::string>{"a_1", "b_2"}));
    useCase.setNotificationType("a_1", false);
    EXPECT_EQ(repository->tags("optin_sports"), std::set<std::string>{"b_2"});
}

}  // namespace
}  // namespace quorva::test
