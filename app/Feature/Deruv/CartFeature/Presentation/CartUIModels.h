#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartBetTypeUIModel.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartMySelectionsSummaryUIModel.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UICartBetType.h"
#include "app/Utils/DesignSystem/ZNTTextStyle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorva {

// The two sections of the cart screen: the player's selections first, the boosted odds second.
enum class CartSectionType { oddsBetting, boostedOdds };

// One run of a styled text: the text, its style and whether it is struck through.
struct CartTextRun {
    std::string text;
    ZNTTextStyle style = ZNTTextStyle::m_14_semibold_darkblue;
    bool struckThrough = false;
    bool rightAligned = false;
    // Points the run's characters sit above the line's baseline (below when negative).
    double baselineOffset = 0;
    bool operator==(const CartTextRun&) const = default;
};

// Text made of styled runs; the screen turns it into its toolkit's rich text.
struct CartStyledText {
    std::vector<CartTextRun> runs;

    std::string plain() const {
        std::string text;
        for (const auto& run : runs) text += run.text;
        return text;
    }
    bool operator==(const CartStyledText&) const = default;
};

struct CartSectionHeaderUIModel {
    std::optional<std::string> oddsBettingTitle;
    bool isBinVisible = false;
    CartSectionType type = CartSectionType::oddsBetting;

    CartSectionType differenceIdentifier() const { return type; }
    bool isContentEqual(const CartSectionHeaderUIModel& other) const { return *this == other; }
    bool operator==(const CartSectionHeaderUIModel&) const = default;
};

// The only row of a section whose cart is empty.
struct CartEmptySectionUIModel {
    CartSectionType type = CartSectionType::oddsBetting;

    CartSectionType differenceIdentifier() const { return type; }
    bool isContentEqual(const CartEmptySectionUIModel& other) const { return *this == other; }
    bool operator==(const CartEmptySectionUIModel&) const = default;
};

// What a typed stake changes in a bet row: the stake, the winnings and the state of the field.
struct CartBetStakeUIModel {
    UICartBetType type = UICartBetType::single;
    std::string id;
    std::int64_t stake = 0;
    std::optional<std::string> earnings;
    bool isStakeInError = false;
    bool isOkButtonEnabled = true;
    bool operator==(const CartBetStakeUIModel&) const = default;
};

// One bet of either cart. A row with `earnings` has a stake field of its own.
struct CartBetUIModel {
    UICartBetType type = UICartBetType::single;
    std::string id;
    CartStyledText title;
    CartStyledText subtitle;
    std::optional<std::string> earnings;
    CartStyledText odds;
    std::optional<CartStyledText> boostedOddsPercentage;
    std::int64_t stake = 0;
    bool isInError = false;
    std::int64_t eventId = 0;
    bool isStakeInError = false;
    bool isOkButtonEnabled = true;
    bool shouldShowCombiBoost = false;

    // Takes the stake figures in; false when they were already there.
    bool apply(const CartBetStakeUIModel& figures);

    const std::string& differenceIdentifier() const { return id; }
    bool isContentEqual(const CartBetUIModel& other) const { return *this == other; }
    bool operator==(const CartBetUIModel&) const = default;
};

struct CartErrorUIModel {
    std::string message;
    std::string differenceIdentifier = "CartErrorUIModel";

    bool isContentEqual(const CartErrorUIModel& other) const { return *this == other; }
    bool operator==(const CartErrorUIModel&) const = default;
};

struct CartNoticeUIModel {
    std::string text;
    std::string differenceIdentifier = "CartNoticeUIModel";

    bool isContentEqual(const CartNoticeUIModel& other) const { return *this == other; }
    bool operator==(const CartNoticeUIModel&) const = default;
};

struct CartCombiBoostIncentiveUIModel {
    std::string incentive;
    std::string differenceIdentifier = "CartCombiBoostIncentiveUIModel";

    bool isContentEqual(const CartCombiBoostIncentiveUIModel& other) const { return *this == other; }
    bool operator==(const CartCombiBoostIncentiveUIModel&) const = default;
};

// Every kind of row a cart section holds; the screen picks the row view by visiting it.
using CartRowUIModel = std::variant<CartEmptySectionUIModel, CartBetTypeUIModel, CartNoticeUIModel, CartBetUIModel,
                                    CartErrorUIModel, CartCombiBoostIncentiveUIModel, CartMySelectionsSummaryUIModel>;

// The identity the list diffing uses: the kind first, so rows of two kinds never match.
std::string differenceIdentifier(const CartRowUIModel& row);

struct CartSectionUIModel {
    CartSectionHeaderUIModel header;
    std::vector<CartRowUIModel> rows;
    bool operator==(const CartSectionUIModel&) const = default;
};

}  // namespace quorva
