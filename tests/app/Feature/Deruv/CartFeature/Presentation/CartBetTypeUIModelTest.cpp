/*
 * Checks how a bet type becomes a tab and when two models or two images count as equal. Raw
 * numbers go through uiCartBetType, which gives nullopt outside its range; carts go through make,
 * which reads the chosen type and the disabled list and yields one state per tab. The equality
 * tests vary one part at a time, so a failure points at the field the comparison ignored.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartBetTypeUIModel.h"

#include "app/Feature/Deruv/CartFeature/Presentation/UICartBetType.h"
#include "app/Utils/Resources/ResourceRecords.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

TEST(UICartBetType, RawValues_ZeroToThreeOnly) {
    EXPECT_EQ(uiCartBetType(0), UICartBetType::single);
    EXPECT_EQ(uiCartBetType(1), UICartBetType::combined);
    EXPECT_EQ(uiCartBetType(2), UICartBetType::multiple);
    EXPECT_EQ(uiCartBetType(3), UICartBetType::boostedodds);
    EXPECT_EQ(uiCartBetType(4), std::nullopt);
    EXPECT_EQ(uiCartBetType(-1), std::nullopt);
}

TEST(CartBetTypeUIModel, TabStates_SelectedThenDisabledThenNormal) {
    struct Case {
        const char* name;
        BetListType type;
        std::vector<BetListType> disabled;
        std::vector<ControlState> states;
    };
    using S = ControlState;
    // States stand in the order single, combined, multiple. With combined chosen and multiple
    // disabled they read normal, selected, disabled. In the last case multiple is both chosen and
    // disabled, and the selection wins.
    const Case cases[] = {
        {"one selection", BetListType::single, {BetListType::combined, BetListType::multiple},
         {S::selected, S::disabled, S::disabled}},
        {"two selections, combined", BetListType::combined, {BetListType::multiple}, {S::normal, S::selected, S::disabled}},
        {"three selections, multiple", BetListType::multiple, {}, {S::normal, S::normal, S::selected}},
        {"selected wins over disabled", BetListType::multiple, {BetListType::multiple}, {S::normal, S::normal, S::selected}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CartDomainModel cart;
        cart.betListType = c.type;
        cart.disabledBetListType = c.disabled;
        const auto model = CartBetTypeUIModel::make(cart);
        EXPECT_EQ(model.tabStates, c.states);
        EXPECT_EQ(model.differenceIdentifier, "UICartBetType");
    }
}

TEST(CartBetTypeUIModel, Equality_StatesElementByElementAndIdentifier) {
    const CartBetTypeUIModel a{{ControlState::selected, ControlState::normal, ControlState::disabled}};
    auto b = a;
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.isContentEqual(b));
    // One changed tab out of three is enough to make the content differ.
    b.tabStates[2] = ControlState::normal;
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.isContentEqual(b));
    auto c = a;
    c.differenceIdentifier = "other";
    EXPECT_NE(a, c);
}

TEST(ImageResource, Equality_NameAndBundleFolder) {
    // Two separate bundle objects share one folder here, so a comparison of the bundle pointers
    // would fail the first check below.
    const platform::Bundle main("/bundle/main"), sameFolder("/bundle/main"), other("/bundle/other");
    const ImageResource logo{&main, "Home/logo"};
    EXPECT_EQ(logo, (ImageResource{&sameFolder, "Home/logo"})) << "another bundle object of the same folder";
    EXPECT_NE(logo, (ImageResource{&main, "Home/logoDark"}));
    EXPECT_NE(logo, (ImageResource{&other, "Home/logo"}));
    // The comparison has to cope with a null bundle on one side, where it is unequal, and on both
    // sides, where the name decides.
    EXPECT_NE(logo, (ImageResource{nullptr, "Home/logo"}));
    EXPECT_EQ((ImageResource{nullptr, "x"}), (ImageResource{nullptr, "x"}));
}

}  // namespace
}  // namespace quorva::test
