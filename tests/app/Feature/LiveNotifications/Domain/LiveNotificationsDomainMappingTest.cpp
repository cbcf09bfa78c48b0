// Tags "{typeId}_{sportId}" matched whole against the stored collection, and the opt-in state.
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsDomainMapping.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsOptinState.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The default is always false here, so a true in a mapped result can come only from the stored
// tags.
LiveNotificationsTypeDataModel type(std::string id) { return {std::move(id), "label", "icon", false}; }

// The (tag, on) pairs of every type, in order.
std::vector<std::pair<std::string, bool>> tags(const std::vector<LiveNotificationsSportDomainModel>& sports) {
    std::vector<std::pair<std::string, bool>> found;
    for (const auto& sport : sports) {
        // The id of a mapped notification is already the full tag, such as "a_1", and not the bare
        // type id "a".
        for (const auto& notification : sport.notificationTypes) found.emplace_back(notification.id, notification.isOptIn);
    }
    return found;
}

// The tag is built from the type and sport ids and looked up as text; stored tags are not taken
// apart. This is what makes underscores and negative ids work.
TEST(LiveNotificationsDomainMapping, TagsMatchWholeAndExactly) {
    struct Case {
        const char* name;
        std::set<std::string> stored;
        std::vector<LiveNotificationsSportDataModel> defaults;
        std::vector<std::pair<std::string, bool>> expected;
    };
    // With types "a_b" and "a" in sport 1, the tags built are "a_b_1" and "a_1", and only the
    // first equals the stored "a_b_1". Cutting the stored tag at its first underscore would
    // wrongly find type "a". Likewise "a_01" names sport 1 if read as a number, but differs from
    // "a_1" as text.
    const std::vector<Case> cases{
        {"one of two types stored", {"a_1"}, {{1, "S", {type("a"), type("b")}}}, {{"a_1", true}, {"b_1", false}}},
        {"another sport's tag", {"a_2"}, {{1, "S", {type("a")}}}, {{"a_1", false}}},
        {"an underscore in the type", {"a_b_1"}, {{1, "S", {type("a_b"), type("a")}}}, {{"a_b_1", true}, {"a_1", false}}},
        {"one type id in two sports", {"a_2"}, {{1, "S", {type("a")}}, {2, "T", {type("a")}}}, {{"a_1", false}, {"a_2", true}}},
        {"a negative sport id", {"a_-3"}, {{-3, "N", {type("a")}}}, {{"a_-3", true}}},
        {"letter case differs", {"A_1"}, {{1, "S", {type("a")}}}, {{"a_1", false}}},
        {"a leading zero", {"a_01"}, {{1, "S", {type("a")}}}, {{"a_1", false}}},
        {"nothing stored", {}, {{1, "S", {type("a")}}}, {{"a_1", false}}},
        {"no defaults", {"a_1"}, {}, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(tags(LiveNotificationsDomainMapping::map(row.stored, row.defaults)), row.expected);
    }
}

TEST(LiveNotificationsDomainMapping, KeepsTheResourceOrderAndTexts_AndASportWithoutTypes) {
    // Sport 7 comes before sport 3 and must stay there: the result follows the input and is not
    // sorted by id.
    const auto sports = LiveNotificationsDomainMapping::map(
        {}, {{7, "Tennis", {}}, {3, "Foot", {{"goal", "Buts", "bellOn", true}}}});
    // Guards the two index accesses below, which need both sports to be present.
    ASSERT_EQ(sports.size(), 2u);
    EXPECT_EQ(sports[0], (LiveNotificationsSportDomainModel{7, "Tennis", {}}));
    // The type is enabled by default, yet isOptIn is false because nothing is stored: the mapping
    // does not fall back on defaults. The mapped model also takes the text first and the tag
    // second, the reverse of the data model.
    EXPECT_EQ(sports[1], (LiveNotificationsSportDomainModel{3, "Foot", {{"Buts", "goal_3", "bellOn", false}}}));
}

// The system permission matters only once consent is given. Without consent the answer is the
// cookies state for both values of the permission.
TEST(LiveNotificationsOptinState, ConsentDecidesFirst) {
    struct Case {
        OptinState consent;
        bool systemAuthorized;
        LiveNotificationsOptinState expected;
    };
    // An unknown consent gives the same results as a refusal. When consent and permission are both
    // missing, the cookies state wins, so the system state is reported only if consent is there.
    const std::vector<Case> cases{
        {OptinState::optin, true, LiveNotificationsOptinState::optIn},
        {OptinState::optin, false, LiveNotificationsOptinState::optOutFromSystem},
        {OptinState::unknown, true, LiveNotificationsOptinState::optOutFromCookies},
        {OptinState::unknown, false, LiveNotificationsOptinState::optOutFromCookies},
        {OptinState::optout, true, LiveNotificationsOptinState::optOutFromCookies},
        {OptinState::optout, false, LiveNotificationsOptinState::optOutFromCookies},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.consent) << " system " << row.systemAuthorized);
        EXPECT_EQ(liveNotificationsOptinState(row.consent, row.systemAuthorized), row.expected);
    }
}

}  // namespace
}  // namespace quorva::test
