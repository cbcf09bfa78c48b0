// The rating counters in user defaults: their keys, what absence reads as, and that writing
// none removes a date.
#include "app/Feature/AppRating/Data/AppRatingRepository.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>

namespace quorva {
namespace {

// The first repository stays open while the second one reads, so the values must reach the
// directory when they are set, not when the first store is destroyed.
TEST(AppRatingRepositoryTest, EachCounter_KeptUnderItsKey_ReadBackAfterARestart) {
    test::TemporaryDirectory directory;
    // Builds a new store and repository over the same directory and returns both, so the second
    // call plays the restart and the test can read raw keys beside the typed getters.
    const auto open = [&] {
        auto store = std::make_shared<platform::KeyValueStore>(directory.path(), "standard");
        return std::make_pair(store, AppRatingRepository(std::make_shared<UserDefaultsDataSource>(store)));
    };
    auto [emptyStore, empty] = open();
    EXPECT_EQ(empty.sessionNumber(), 0);
    EXPECT_EQ(empty.firstLaunchApplicationDate(), std::nullopt);
    EXPECT_EQ(empty.lastBetWonDate(), std::nullopt);
    EXPECT_EQ(empty.lastDatePopupShown(), std::nullopt);
    EXPECT_FALSE(empty.appHasCrashed());

    // The three dates lie one minute apart, so a setter or getter that used another date's key
    // would give a wrong value after reopening.
    const platform::Date date = platform::Date{} + std::chrono::hours(24 * 365 * 56);
    empty.setSessionNumber(7);
    empty.setFirstLaunchApplicationDate(date);
    empty.setLastBetWonDate(date + std::chrono::minutes(1));
    empty.setLastDatePopupShown(date + std::chrono::minutes(2));
    empty.setAppHasCrashed(true);
    // The keys are spelled out here, not taken from the repository's constants, so a renamed key
    // fails the test. Values already stored under the old key would otherwise read as absent.
    for (const char* key : {"sessionNumberKey", "firstLaunchApplicationDateKey", "lastBetWonDateKey", "lastDatePopupShownKey",
                            "appHasCrashedKey"}) {
        EXPECT_TRUE(emptyStore->object(key).has_value()) << key;
    }

    auto [store, reopened] = open();
    EXPECT_EQ(reopened.sessionNumber(), 7);
    EXPECT_EQ(reopened.firstLaunchApplicationDate(), date);
    EXPECT_EQ(reopened.lastBetWonDate(), date + std::chrono::minutes(1));
    EXPECT_EQ(reopened.lastDatePopupShown(), date + std::chrono::minutes(2));
    EXPECT_TRUE(reopened.appHasCrashed());

    struct Removal {
        const char* key;
        std::function<void(AppRatingRepository&)> clear;
    };
    // Clearing goes through the reopened repository and the check through the store paired with
    // it. Looking for the raw key tells a removed entry from one kept with an empty value, which a
    // getter could report in the same way.
    for (const Removal& r : {Removal{"firstLaunchApplicationDateKey", [](auto& repo) { repo.setFirstLaunchApplicationDate(std::nullopt); }},
                             Removal{"lastBetWonDateKey", [](auto& repo) { repo.setLastBetWonDate(std::nullopt); }},
                             Removal{"lastDatePopupShownKey", [](auto& repo) { repo.setLastDatePopupShown(std::nullopt); }}}) {
        SCOPED_TRACE(r.key);
        r.clear(reopened);
        EXPECT_FALSE(store->object(r.key).has_value());
    }
}

}  // namespace
}  // namespace quorva
