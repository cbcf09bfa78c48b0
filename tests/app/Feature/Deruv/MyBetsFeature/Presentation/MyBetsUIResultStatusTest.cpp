/*
 * Checks the text form of the result status and its part in comparing section headers. The first
 * test converts texts to statuses and back, and the second changes the status of otherwise equal
 * headers.
 */
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsUIResultStatus.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesUIModels.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

TEST(MyBetsUIResultStatus, RawValues_OnlyTheFourTextsAsTheyStand) {
    struct Case {
        const char* text;
        std::optional<MyBetsUIResultStatus> status;
    };
    const Case cases[] = {
        {"ongoing", MyBetsUIResultStatus::ongoing}, {"canceled", MyBetsUIResultStatus::canceled},
        {"lost", MyBetsUIResultStatus::lost},       {"won", MyBetsUIResultStatus::won},
        {"Won", std::nullopt},                      {"cancelled", std::nullopt},
        {"live", std::nullopt},                     {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(myBetsUIResultStatus(c.text), c.status);
        // Rejected texts have no status to convert back, so the return trip is checked for the
        // four valid ones.
        if (c.status) {
            EXPECT_EQ(rawValue(*c.status), c.text);
        }
    }
}

// Identity and content are compared separately: a slip going from ongoing to won, or losing its
// status, stays the same section but must be seen as changed. Two headers that both lack a status
// are equal.
TEST(MyBetsUIResultStatus, SectionHeader_AResultChangeIsAContentChange) {
    const MyQRCodesSectionHeaderUIModel ongoing{ExpandState::collapsed, MyQRCodesSectionHeaderTitle::makeText("Simple (1)"),
                                                "slip-1", MyBetsUIResultStatus::ongoing};
    auto won = ongoing;
    won.resultStatus = MyBetsUIResultStatus::won;
    auto none = ongoing;
    none.resultStatus.reset();
    EXPECT_EQ(won.differenceIdentifier(), ongoing.differenceIdentifier()) << "the same section";
    EXPECT_FALSE(won.isContentEqual(ongoing));
    EXPECT_FALSE(none.isContentEqual(ongoing));
    EXPECT_TRUE(none.isContentEqual(MyQRCodesSectionHeaderUIModel{none}));
}

}  // namespace
}  // namespace quorva::test
