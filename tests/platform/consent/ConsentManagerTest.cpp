/*
 * Drives a ConsentManager through saving, reopening, expiry and version change, using a store in a
 * temporary directory and a clock moved by hand. A test builds a manager, sets a delegate if it
 * needs one, then calls start before asking about consent. Managers built within one test share
 * the directory, the clock and the id counter, so a second manager stands for the next run of the
 * program.
 */
#include "platform/consent/ConsentManager.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using platform::ConsentManager;
using platform::ConsentRequest;

// Keeps a full copy of each consent map and counts the two other notifications, so tests can check
// both how often and with what the manager called back.
class RecordingDelegate final : public platform::ConsentManagerDelegate {
public:
    void consentUpdated(const std::map<std::string, std::string>& consent) override { updates.push_back(consent); }
    void consentOutdated() override { ++outdated; }
    void consentCategoryChanged() override { ++categoryChanges; }
    void significantChangesInPrivacy() override {}

    std::vector<std::map<std::string, std::string>> updates;
    int outdated = 0;
    int categoryChanges = 0;
};

class ConsentManagerTest : public ::testing::Test {
protected:
    // Opens a new store object on the same directory and name at each call, so a later manager
    // finds what an earlier one saved. The id function captures the fixture and shares its
    // counter, so a manager that wrongly made a new id after reopening would show "user-2" instead
    // of "user-1".
    std::shared_ptr<ConsentManager> makeManager() {
        auto store = std::make_shared<platform::KeyValueStore>(m_directory.path(), "consent");
        return std::make_shared<ConsentManager>(store, m_clock, [this] { return "user-" + std::to_string(++m_ids); });
    }
    // Duration and version go in before the site and privacy ids, and the request test relies on
    // this order.
    static void start(ConsentManager& manager, const std::string& version = "v1", float months = 13) {
        manager.setConsentDuration(months);
        manager.setConsentVersion(version);
        manager.setSiteAndPrivacyId(3610, 7);
    }

    quorva::test::TemporaryDirectory m_directory;
    std::shared_ptr<platform::ManualClock> m_clock = std::make_shared<platform::ManualClock>();
    int m_ids = 0;
};

TEST_F(ConsentManagerTest, AcceptedCategories_AbsentUntilSavedThenOnlyTheOnesMarkedOne) {
    auto manager = makeManager();
    start(*manager);
    // Before an answer exists the result is absent, which differs from the present but empty list
    // expected at the end of this test.
    EXPECT_FALSE(manager->acceptedCategories().has_value());
    EXPECT_TRUE(manager->shouldDisplayPrivacyCenter());
    EXPECT_EQ(manager->consentAsJson(), "{}");

    manager->saveConsent({{"PRIVACY_CAT_1", "1"}, {"PRIVACY_CAT_2", "0"}, {"PRIVACY_CAT_3", "1"}}, 0, 2);
    EXPECT_EQ(manager->acceptedCategories(), (std::vector<std::string>{"PRIVACY_CAT_1", "PRIVACY_CAT_3"}));
    EXPECT_FALSE(manager->shouldDisplayPrivacyCenter());
    EXPECT_EQ(manager->consentAsJson(), R"({"PRIVACY_CAT_1":"1","PRIVACY_CAT_2":"0","PRIVACY_CAT_3":"1"})");

    // This save leaves out PRIVACY_CAT_3, accepted just before. The empty result shows that a save
    // replaces the stored map, because a merge would still list that category.
    manager->saveConsent({{"PRIVACY_CAT_1", "0"}, {"PRIVACY_CAT_2", "0"}}, 1, 1);
    EXPECT_EQ(manager->acceptedCategories(), std::vector<std::string>{});
}

TEST_F(ConsentManagerTest, Answer_SurvivesRestartWithSameUserId) {
    {
        // The inner scope destroys the first manager and its store before the second one opens the
        // same directory.
        auto manager = makeManager();
        start(*manager);
        manager->saveConsent({{"PRIVACY_CAT_2", "1"}}, 0, 0);
        EXPECT_EQ(manager->privacyUserId(), "user-1");
    }
    auto reopened = makeManager();
    EXPECT_FALSE(reopened->privacyUserId().has_value());  // not started yet
    start(*reopened);
    EXPECT_EQ(reopened->privacyUserId(), "user-1");
    EXPECT_EQ(reopened->acceptedCategories(), std::vector<std::string>{"PRIVACY_CAT_2"});
    EXPECT_FALSE(reopened->shouldDisplayPrivacyCenter());
}

TEST_F(ConsentManagerTest, PrivacyCenter_AskedAgainWhenExpiredOrVersionChanged_AnswerKept) {
    auto manager = makeManager();
    start(*manager, "v1", 6);
    manager->saveConsent({{"PRIVACY_CAT_1", "1"}}, 0, 0);

    // A month averages about 30.44 days, so six make about 182.6. After 180 days the answer still
    // holds, and after 180 + 3 = 183 it has expired.
    m_clock->advance(std::chrono::days(180));  // a little under six average months
    EXPECT_FALSE(manager->shouldDisplayPrivacyCenter());
    m_clock->advance(std::chrono::days(3));
    EXPECT_TRUE(manager->shouldDisplayPrivacyCenter());

    auto restarted = makeManager();
    auto delegate = std::make_shared<RecordingDelegate>();
    // The delegate has to be in place before start, since the outdated notice is expected by the
    // time start returns.
    restarted->setDelegate(delegate);
    start(*restarted, "v2", 6);
    // The stored answer is now both 183 days old and given under "v1", yet the delegate hears of
    // it once.
    EXPECT_EQ(delegate->outdated, 1);
    EXPECT_TRUE(restarted->shouldDisplayPrivacyCenter());
    // An outdated answer brings the question back but is not erased, so the accepted categories
    // remain readable until a new save.
    EXPECT_EQ(restarted->acceptedCategories(), std::vector<std::string>{"PRIVACY_CAT_1"});

    // Saving again stamps the answer with the present clock time and "v2", which ends both reasons
    // for asking.
    restarted->saveConsent({{"PRIVACY_CAT_1", "1"}}, 1, 2);
    EXPECT_FALSE(restarted->shouldDisplayPrivacyCenter());
}

TEST_F(ConsentManagerTest, Requests_RecordedInOrderWithTheirArguments) {
    auto manager = makeManager();
    start(*manager, "v3", 13);
    manager->saveConsent({{"PRIVACY_CAT_1", "1"}, {"PRIVACY_CAT_4", "0"}}, 1, 2);
    manager->recordStatistic(platform::ConsentStatistic::bannerViewed);
    manager->recordStatistic(platform::ConsentStatistic::bannerViewed);

    using Kind = ConsentRequest::Kind;
    // The list holds the three setup calls from start, then the save and both statistics. The
    // duration appears with six decimals, and the last two arguments of saveConsent appear as
    // source and action. Comparing whole vectors also catches an extra or missing request.
    const std::vector<ConsentRequest> expected = {
        {Kind::setConsentDuration, "13.000000"},
        {Kind::setConsentVersion, "v3"},
        {Kind::setSiteAndPrivacyId, "site=3610 privacy=7"},
        {Kind::saveConsent, R"({"PRIVACY_CAT_1":"1","PRIVACY_CAT_4":"0"} source=1 action=2)"},
        {Kind::statistic, "3"},
        {Kind::statistic, "3"},
    };
    EXPECT_EQ(manager->requests(), expected);
    EXPECT_EQ(manager->statisticCount(platform::ConsentStatistic::bannerViewed), 2);
    EXPECT_EQ(manager->statisticCount(platform::ConsentStatistic::privacyCenterViewed), 0);
    EXPECT_EQ(manager->siteId(), 3610);
    EXPECT_EQ(manager->privacyId(), 7);
}

TEST_F(ConsentManagerTest, Delegate_ToldOfUpdatesAndOfCategoryChangesOnly) {
    auto manager = makeManager();
    auto delegate = std::make_shared<RecordingDelegate>();
    manager->setDelegate(delegate);
    start(*manager);
    EXPECT_EQ(delegate->outdated, 0);  // nothing stored yet

    manager->saveConsent({{"PRIVACY_CAT_1", "1"}}, 0, 0);
    // Saving an identical map still counts as an update, hence the three updates below, but not as
    // a category change. The first save is no change either, as there was no earlier answer to
    // differ from.
    manager->saveConsent({{"PRIVACY_CAT_1", "1"}}, 1, 2);
    EXPECT_EQ(delegate->categoryChanges, 0);
    manager->saveConsent({{"PRIVACY_CAT_1", "0"}}, 1, 1);
    EXPECT_EQ(delegate->categoryChanges, 1);
    // Stops the test on a wrong size, because back() on an empty vector is undefined.
    ASSERT_EQ(delegate->updates.size(), 3u);
    EXPECT_EQ(delegate->updates.back(), (std::map<std::string, std::string>{{"PRIVACY_CAT_1", "0"}}));
}

}  // namespace
