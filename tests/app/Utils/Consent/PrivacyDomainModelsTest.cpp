/*
 * Pins the fixed values of the consent enums and the independence of each category in the opt-in
 * set. Names and integers are written out as literals, so a renamed case or a reordered enum fails
 * here. The category tests walk kAllPrivacyCategories, whose size and order the first test checks.
 */
#include "app/Utils/Consent/PrivacyDomainModels.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(PrivacyDomainModels, CaseNames_RoundTripInCategoryOrder) {
    const std::vector<std::string_view> names = {"audienceMeasure", "pushAdaptation", "adOptimization",
                                                 "experiencePersonalization"};
    // Asserted before the loop because i indexes both lists; a category added without its name
    // stops the test here.
    ASSERT_EQ(kAllPrivacyCategories.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(caseName(kAllPrivacyCategories[i]), names[i]);
        EXPECT_EQ(privacyCategoryFromCaseName(names[i]), kAllPrivacyCategories[i]);
    }
    // The lookup is case-sensitive: a capital first letter yields an empty optional, not a near
    // match.
    EXPECT_FALSE(privacyCategoryFromCaseName("AudienceMeasure").has_value());
}

TEST(PrivacyDomainModels, RawValues_AreThoseHandedToTheSdk) {
    EXPECT_EQ(static_cast<int>(OptinState::unknown), 0);
    EXPECT_EQ(static_cast<int>(OptinState::optin), 1);
    EXPECT_EQ(static_cast<int>(OptinState::optout), 2);
    EXPECT_EQ(static_cast<int>(ConsentSource::popin), 0);
    EXPECT_EQ(static_cast<int>(ConsentSource::privacyCenter), 1);
    EXPECT_EQ(static_cast<int>(ConsentAction::acceptAll), 0);
    EXPECT_EQ(static_cast<int>(ConsentAction::rejectAll), 1);
    EXPECT_EQ(static_cast<int>(ConsentAction::save), 2);
}

TEST(PrivacyOptins, SetState_ChangesOnlyItsOwnCategory) {
    for (auto category : kAllPrivacyCategories) {
        SCOPED_TRACE(std::string(caseName(category)));
        auto optins = PrivacyOptins::all(OptinState::optout);
        optins.setState(category, OptinState::optin);
        for (auto other : kAllPrivacyCategories) {
            EXPECT_EQ(optins.state(other), other == category ? OptinState::optin : OptinState::optout);
        }
    }
    // A default-constructed set means that no choice is known yet, in every category.
    EXPECT_EQ(PrivacyOptins{}, PrivacyOptins::all(OptinState::unknown));
}

}  // namespace
}  // namespace quorva
