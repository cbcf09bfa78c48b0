/*
 * Exercises the wrapper that turns typed privacy answers into the string keys of the consent SDK
 * and back, a key being PRIVACY_CAT_ followed by the configured number. The fixture keeps one
 * directory, clock and configuration, while launch() builds a new SDK and service over them, so
 * stored answers carry over and tests can change the settings or the time in between. Some tests
 * save through the service and inspect the SDK's requests; others save raw keys in the SDK and
 * read them back as categories. The last ones expect the process to stop on an unusable
 * configuration.
 */
#include "app/Feature/Tracking/Service/TagCommanderService.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quorva {

// Found by argument lookup, so failures name the category.
[[maybe_unused]] inline void PrintTo(PrivacyCategory category, std::ostream* out) { *out << caseName(category); }

namespace {

using Category = PrivacyCategory;
using Answer = std::map<PrivacyCategory, bool>;

class TagCommanderServiceTest : public ::testing::Test {
protected:
    TagCommanderServiceTest() {
        // These numbers appear in the expected texts below: push adaptation is 2, hence
        // PRIVACY_CAT_2. Tests that need other numbers replace the map before calling launch().
        m_configuration->categoryIds = {{"audienceMeasure", 1}, {"pushAdaptation", 2}, {"adOptimization", 3},
                                        {"experiencePersonalization", 4}};
        m_configuration->consentDurationInMonths = 13;
        m_configuration->consentVersion = "2";
        m_configuration->privacyId = "5";
        m_configuration->siteId = 3610;
    }

    // A new SDK over the same store, as at a new launch.
    std::shared_ptr<TagCommanderService> launch(bool start = true) {
        // The same directory and store name each time, so an answer saved by one service is found
        // by the next.
        auto store = std::make_shared<platform::KeyValueStore>(m_directory.path(), "consent");
        m_sdk = std::make_shared<platform::ConsentManager>(store, m_clock, [] { return std::string("user-1"); });
        // The lambda holds the shared pointer, not a copy of the values, so a change made by a
        // test before launch() is what the new service reads.
        auto service = std::make_shared<TagCommanderService>(m_sdk, [c = m_configuration] { return *c; });
        if (start) service->start();
        return service;
    }

    test::TemporaryDirectory m_directory;
    std::shared_ptr<platform::ManualClock> m_clock = std::make_shared<platform::ManualClock>();
    std::shared_ptr<TagCommanderConfiguration> m_configuration = std::make_shared<TagCommanderConfiguration>();
    std::shared_ptr<platform::ConsentManager> m_sdk;
};

TEST_F(TagCommanderServiceTest, Start_ConfiguresDurationVersionThenSiteAndPrivacyId) {
    auto service = launch();
    using Kind = platform::ConsentRequest::Kind;
    // Comparing the whole list fixes the order as well as the content, and rules out extra
    // requests. The 13 months are passed on as a floating-point number, hence "13.000000".
    const std::vector<platform::ConsentRequest> expected = {
        {Kind::setConsentDuration, "13.000000"}, {Kind::setConsentVersion, "2"}, {Kind::setSiteAndPrivacyId, "site=3610 privacy=5"}};
    EXPECT_EQ(m_sdk->requests(), expected);
    EXPECT_EQ(service->privacyUserId(), "user-1");
}

TEST_F(TagCommanderServiceTest, Start_PrivacyIdMayCarryAPlusSign) {
    m_configuration->privacyId = "+5";
    launch();
    // The text is parsed as an integer before it is sent, so "+5" gives the same request as "5".
    EXPECT_EQ(m_sdk->requests().back(), (platform::ConsentRequest{platform::ConsentRequest::Kind::setSiteAndPrivacyId,
                                                                   "site=3610 privacy=5"}));
}

// What the wrapper reports for each answer the player may have given.
TEST_F(TagCommanderServiceTest, AcceptedCategories_FollowTheStoredAnswer) {
    struct Row {
        const char* name;
        std::optional<Answer> answer;
        std::vector<Category> accepted;
        bool asksForPrivacyCenter;
    };
    // An explicit refusal of everything is still an answer: nothing is accepted, yet the privacy
    // center need not be shown. The "unknown" row, where nothing is saved, accepts nothing either
    // but does ask.
    const Answer allRefused = {{Category::audienceMeasure, false}, {Category::pushAdaptation, false},
                               {Category::adOptimization, false}, {Category::experiencePersonalization, false}};
    auto only = [&](Category category) {
        Answer answer = allRefused;
        answer[category] = true;
        return answer;
    };
    auto allBut = [&](Category category) {
        Answer answer = allRefused;
        // Sets each entry anew: true for the other three categories, false for the given one.
        for (auto& [key, value] : answer) value = key != category;
        return answer;
    };
    const std::vector<Row> rows = {
        {"unknown", std::nullopt, {}, true},
        {"all refused", allRefused, {}, false},
        {"audience only", only(Category::audienceMeasure), {Category::audienceMeasure}, false},
        {"push only", only(Category::pushAdaptation), {Category::pushAdaptation}, false},
        {"ads only", only(Category::adOptimization), {Category::adOptimization}, false},
        {"personalisation only", only(Category::experiencePersonalization), {Category::experiencePersonalization}, false},
        {"all but audience", allBut(Category::audienceMeasure),
         {Category::pushAdaptation, Category::adOptimization, Category::experiencePersonalization}, false},
        {"all but push", allBut(Category::pushAdaptation),
         {Category::audienceMeasure, Category::adOptimization, Category::experiencePersonalization}, false},
        {"all but ads", allBut(Category::adOptimization),
         {Category::audienceMeasure, Category::pushAdaptation, Category::experiencePersonalization}, false},
        {"all but personalisation", allBut(Category::experiencePersonalization),
         {Category::audienceMeasure, Category::pushAdaptation, Category::adOptimization}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own store; in the fixture's directory, the answer of one row would
        // still be there for the next, and "unknown" would only hold for the first.
        test::TemporaryDirectory directory;
        auto store = std::make_shared<platform::KeyValueStore>(directory.path(), "consent");
        auto sdk = std::make_shared<platform::ConsentManager>(store, m_clock);
        TagCommanderService service(sdk, [c = m_configuration] { return *c; });
        service.start();
        if (row.answer) service.saveConsent(*row.answer, ConsentSource::popin, ConsentAction::save);
        // The vectors are compared in order, so the result must follow the order audience, push,
        // ads, personalisation.
        EXPECT_EQ(service.acceptedCategories(), row.accepted);
        EXPECT_EQ(service.shouldDisplayPrivacyCenter(), row.asksForPrivacyCenter);
    }
}

TEST_F(TagCommanderServiceTest, AcceptedCategories_FollowChangesAtRunTimeAndAcrossLaunches) {
    auto service = launch();
    service->saveConsent({{Category::audienceMeasure, true}, {Category::pushAdaptation, true}},
                         ConsentSource::popin, ConsentAction::acceptAll);
    EXPECT_EQ(service->acceptedCategories(), (std::vector<Category>{Category::audienceMeasure, Category::pushAdaptation}));

    service->saveConsent({{Category::audienceMeasure, false}, {Category::pushAdaptation, true}},
                         ConsentSource::privacyCenter, ConsentAction::save);
    // A later answer replaces the earlier one: audience measurement was accepted a moment ago and
    // is now gone.
    EXPECT_EQ(service->acceptedCategories(), std::vector<Category>{Category::pushAdaptation});

    auto relaunched = launch();
    EXPECT_EQ(relaunched->acceptedCategories(), std::vector<Category>{Category::pushAdaptation});
    EXPECT_FALSE(relaunched->shouldDisplayPrivacyCenter());

    // A new consent wording asks again, but the old answer is still what the SDK lists.
    m_configuration->consentVersion = "3";
    auto newRelease = launch();
    EXPECT_TRUE(newRelease->shouldDisplayPrivacyCenter());
    // The accepted list and the need to ask are independent: version "3" makes the old answer
    // outdated for asking, while the list still comes from the stored keys.
    EXPECT_EQ(newRelease->acceptedCategories(), std::vector<Category>{Category::pushAdaptation});

    newRelease->saveConsent({{Category::adOptimization, true}}, ConsentSource::popin, ConsentAction::save);
    EXPECT_FALSE(newRelease->shouldDisplayPrivacyCenter());
    // 13 * 31 = 403 days, more than any 13 calendar months can last, so the consent has run out
    // whatever the months' lengths.
    m_clock->advance(std::chrono::days(13 * 31));
    EXPECT_TRUE(newRelease->shouldDisplayPrivacyCenter());
}

TEST_F(TagCommanderServiceTest, AcceptedCategories_InCategoryOrderAndWholeKeysOnly) {
    // Numbers chosen so that 1 is the beginning of 10, and so that the order of the keys as text
    // differs from the order of the categories.
    m_configuration->categoryIds = {{"audienceMeasure", 9}, {"pushAdaptation", 1}, {"adOptimization", 10},
                                    {"experiencePersonalization", 4}};
    auto service = launch();
    // The SDK lists PRIVACY_CAT_10 before PRIVACY_CAT_9.
    m_sdk->saveConsent({{"PRIVACY_CAT_9", "1"}, {"PRIVACY_CAT_10", "1"}}, 0, 0);
    // Confirms the precondition of the next check: as text, "10" sorts before "9". The service
    // must therefore go by its own category order, not by the SDK's list.
    ASSERT_EQ(m_sdk->acceptedCategories(), (std::vector<std::string>{"PRIVACY_CAT_10", "PRIVACY_CAT_9"}));
    EXPECT_EQ(service->acceptedCategories(), (std::vector<Category>{Category::audienceMeasure, Category::adOptimization}));
    // PRIVACY_CAT_10 does not count as PRIVACY_CAT_1 (push adaptation).
    m_sdk->saveConsent({{"PRIVACY_CAT_10", "1"}}, 0, 0);
    // A search for "PRIVACY_CAT_1" inside the listed text would also match PRIVACY_CAT_10 and
    // wrongly report push adaptation.
    EXPECT_EQ(service->acceptedCategories(), std::vector<Category>{Category::adOptimization});
}

TEST_F(TagCommanderServiceTest, SaveConsent_StoresKeysWithOneOrZeroAndPassesSourceAndAction) {
    auto service = launch();
    service->saveConsent({{Category::pushAdaptation, true}, {Category::adOptimization, false}},
                         ConsentSource::privacyCenter, ConsentAction::save);
    ASSERT_FALSE(m_sdk->requests().empty());
    // Only the two answered categories are sent; 1 and 4 are left out, not filled in as refused.
    // The privacy center arrives as source 1 and the save as action 2.
    EXPECT_EQ(m_sdk->requests().back().detail, R"({"PRIVACY_CAT_2":"1","PRIVACY_CAT_3":"0"} source=1 action=2)");
    EXPECT_EQ(service->consentAsJson(), R"({"PRIVACY_CAT_2":"1","PRIVACY_CAT_3":"0"})");
}

TEST_F(TagCommanderServiceTest, Statistics_EachViewCountedOnce) {
    auto service = launch();
    service->viewPrivacyCenter();
    service->viewVendorScreen();
    service->viewPrivacyPoliciesFromPrivacyCenter();
    service->viewBanner();
    service->viewPrivacyPoliciesFromBanner();
    // Each of the five calls must raise its own counter. Two views mixed up into one statistic
    // would leave one count at 0 and the other at 2.
    for (auto statistic : {platform::ConsentStatistic::privacyCenterViewed, platform::ConsentStatistic::vendorScreenViewed,
                           platform::ConsentStatistic::privacyPoliciesViewedFromPrivacyCenter,
                           platform::ConsentStatistic::bannerViewed,
                           platform::ConsentStatistic::privacyPoliciesViewedFromBanner}) {
        EXPECT_EQ(m_sdk->statisticCount(statistic), 1) << static_cast<int>(statistic);
    }
}

using TagCommanderServiceDeathTest = TagCommanderServiceTest;

TEST_F(TagCommanderServiceDeathTest, Start_StopsOnPrivacyIdThatIsNotAnInteger) {
    // In this style the child process runs the test again from its beginning up to the expected
    // death, instead of continuing from a bare fork, which is risky once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    m_configuration->privacyId = "12a";
    // The leading 12 is not enough: the whole text must be a number. The expected message is a
    // regular expression searched for in the error output of the child process.
    EXPECT_DEATH(launch(), "Configurations.shared.tagCommander.privacyId must be an Int, but is 12a");
}

TEST_F(TagCommanderServiceDeathTest, Start_StopsOnSiteIdBeyond32Bits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // This is 2 to the power of 32, one more than the largest unsigned 32-bit value, 4294967295,
    // so it fits neither a signed nor an unsigned 32-bit number.
    m_configuration->siteId = 4'294'967'296;
    EXPECT_DEATH(launch(), "siteId must fit in 32 bits, but is 4294967296");
}

TEST_F(TagCommanderServiceDeathTest, CategoryId_StopsWhenCategoryNotConfigured) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Removed before launch(), which nevertheless succeeds: a missing identifier is noticed when a
    // key has to be built, not at the start.
    m_configuration->categoryIds.erase("pushAdaptation");
    auto service = launch();
    // Nothing listed yet: the identifiers are not needed.
    EXPECT_TRUE(service->acceptedCategories().empty());
    // Push adaptation is refused here, but a refusal is stored under its key too, so the missing
    // number still stops the process. The square brackets are escaped because the message is
    // matched as a regular expression.
    EXPECT_DEATH(service->saveConsent({{Category::audienceMeasure, true}, {Category::pushAdaptation, false}},
                                      ConsentSource::popin, ConsentAction::save),
                 "Configurations.shared.tagCommander.categoryIds\\[\"pushAdaptation\"\\] must not be nil,\n"
                 "check ProjectConfiguration.TagCommander.categoryIds in QuorvaSport-Info.plist");
}

}  // namespace
}  // namespace quorva
