#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartUIModels.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsUIResultStatus.h"
#include "app/Utils/Lists/ExpandState.h"
#include "app/Utils/Lists/ExpandableArraySection.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace quorva {

// The title of a slip's section: a text for odds betting, the fixed titles of the two others.
struct MyQRCodesSectionHeaderTitle {
    enum class Kind { text, boostedOdds, tombraSport };
    Kind kind = Kind::text;
    std::string text;

    static MyQRCodesSectionHeaderTitle makeText(std::string text) { return {Kind::text, std::move(text)}; }
    static MyQRCodesSectionHeaderTitle boostedOdds() { return {Kind::boostedOdds, {}}; }
    static MyQRCodesSectionHeaderTitle tombraSport() { return {Kind::tombraSport, {}}; }
    bool operator==(const MyQRCodesSectionHeaderTitle&) const = default;
};

struct MyQRCodesSectionHeaderUIModel {
    ExpandState expandState = ExpandState::collapsed;
    MyQRCodesSectionHeaderTitle title;
    std::string betSlipId;
    // The slip's result, shown by the my-bets list; always absent in the code list.
    std::optional<MyBetsUIResultStatus> resultStatus;

    const std::string& differenceIdentifier() const { return betSlipId; }
    bool isContentEqual(const MyQRCodesSectionHeaderUIModel& other) const { return *this == other; }
    bool operator==(const MyQRCodesSectionHeaderUIModel&) const = default;
};

// One bet of a single slip of two bets or more (odds betting or boosted odds), with its stake.
struct MyQRCodesSimpleBetUIModel {
    std::string id;
    std::string title;
    CartStyledText subtitle;
    CartStyledText winnings;
    CartStyledText odds;
    std::optional<CartStyledText> boostedOddsPercentage;
    std::string stake;

    const std::string& differenceIdentifier() const { return id; }
    bool isContentEqual(const MyQRCodesSimpleBetUIModel& other) const { return *this == other; }
    bool operator==(const MyQRCodesSimpleBetUIModel&) const = default;
};

// One bet of a combined or multiple slip, or the only bet of a slip.
struct MyQRCodesCombinedMultipleBetUIModel {
    std::string id;
    CartStyledText title;
    CartStyledText subtitle;
    CartStyledText odds;
    std::optional<CartStyledText> boostedOddsPercentage;
    bool isOnlyBetInBetSlip = false;
    bool shouldShowCombiBoost = false;

    const std::string& differenceIdentifier() const { return id; }
    bool isContentEqual(const MyQRCodesCombinedMultipleBetUIModel& other) const { return *this == other; }
    bool operator==(const MyQRCodesCombinedMultipleBetUIModel&) const = default;
};

struct MyQRCodesSimpleSummaryUIModel {
    std::string totalStake;
    std::string winningsTitle;
    std::string winnings;
    std::string betSlipId;

    const std::string& differenceIdentifier() const { return betSlipId; }
    bool isContentEqual(const MyQRCodesSimpleSummaryUIModel& other) const { return *this == other; }
    bool operator==(const MyQRCodesSimpleSummaryUIModel&) const = default;
};

struct MyQRCodesCombinedSummaryUIModel {
    std::string betSlipId;
    std::optional<std::string> stake;
    std::string winningsTitle;
    std::string winnings;
    std::optional<std::string> combinedTotalOdds;
    bool isCombiBoostVisible = false;
    std::optional<std::string> combiBoostAdditionalWinnings;
    std::optional<std::string> combiBoostPercent;

    const std::string& differenceIdentifier() const { return betSlipId; }
    bool isContentEqual(const MyQRCodesCombinedSummaryUIModel& other) const { return *this == other; }
    bool operator==(const MyQRCodesCombinedSummaryUIModel&) const = default;
};

struct MyQRCodesMultipleSummaryUIModel {
    std::string betSlipId;
    std::optional<std::string> totalStake;
    std::string winningsTitle;
    std::string winnings;
    std::optional<std::string> selectedMultipleTypeString;

    const std::string& differenceIdentifier() const { return betSlipId; }
    bool isContentEqual(const MyQRCodesMultipleSummaryUIModel& other) const { return *this == other; }
    bool operator==(const MyQRCodesMultipleSummaryUIModel&) const = default;
};

struct MyQRCodesBoostedOddsSummaryUIModel {
    std::string betSlipId;
    std::string stakes;
    std::string winningsTitle;
    std::string winnings;

    const std::string& differenceIdentifier() const { return betSlipId; }
    bool isContentEqual(const MyQRCodesBoostedOddsSummaryUIModel& other) const { return *this == other; }
    bool operator==(const MyQRCodesBoostedOddsSummaryUIModel&) const = default;
};

struct MyQRCodesTombraSportSummaryUIModel {
    std::string betSlipId;
    std::int64_t gridsNumber = 0;
    std::string stake;

    const std::string& differenceIdentifier() const { return betSlipId; }
    bool isContentEqual(const MyQRCodesTombraSportSummaryUIModel& other) const { return *this == other; }
    bool operator==(const MyQRCodesTombraSportSummaryUIModel&) const = default;
};

// One played grid; `order` and `stake` only when the slip has several.
struct MyQRCodesTombraSportBetUIModel {
    std::string betId;
    std::optional<std::int64_t> order;
    std::optional<std::string> stake;
    std::int64_t doubleCount = 0;
    std::int64_t tripleCount = 0;

    const std::string& differenceIdentifier() const { return betId; }
    bool isContentEqual(const MyQRCodesTombraSportBetUIModel& other) const { return *this == other; }
    bool operator==(const MyQRCodesTombraSportBetUIModel&) const = default;
};

// The draw of a pool-game slip and the link that shows its grids.
struct MyQRCodesTombraSportGridInfoUIModel {
    std::string betSlipId;
    CartStyledText title;
    std::int64_t gridsNumber = 0;
    std::int64_t gridNumber = 0;
    std::string deeplink;
    std::string showGridsTitle;

    std::string differenceIdentifier() const { return "TombraSportGridInfo_" + betSlipId; }
    bool isContentEqual(const MyQRCodesTombraSportGridInfoUIModel& other) const { return *this == other; }
    bool operator==(const MyQRCodesTombraSportGridInfoUIModel&) const = default;
};

// The actions under a slip: open the code, more actions.
struct MyQRCodesActionUIModel {
    std::string identifier;
    bool isClonePossible = true;

    const std::string& differenceIdentifier() const { return identifier; }
    bool isContentEqual(const MyQRCodesActionUIModel& other) const { return *this == other; }
    bool operator==(const MyQRCodesActionUIModel&) const = default;
};

// The validity notice of a slip.
struct QRCodesNoticeUIModel {
    std::string text;

    const std::string& differenceIdentifier() const { return text; }
    bool isContentEqual(const QRCodesNoticeUIModel& other) const { return *this == other; }
    bool operator==(const QRCodesNoticeUIModel&) const = default;
};

using MyQRCodesRowUIModel =
    std::variant<QRCodesNoticeUIModel, MyQRCodesSimpleBetUIModel, MyQRCodesCombinedMultipleBetUIModel,
                 MyQRCodesSimpleSummaryUIModel, MyQRCodesCombinedSummaryUIModel, MyQRCodesMultipleSummaryUIModel,
                 MyQRCodesBoostedOddsSummaryUIModel, MyQRCodesTombraSportSummaryUIModel, MyQRCodesTombraSportBetUIModel,
                 MyQRCodesTombraSportGridInfoUIModel, MyQRCodesActionUIModel>;

// A row as the list diffing sees it: its kind and its model's identifier, so that the summary
// and the actions row of one slip (both named after the slip) never match each other.
struct MyQRCodesRowElement {
    MyQRCodesRowUIModel model;

    std::string differenceIdentifier() const;
    bool isContentEqual(const MyQRCodesRowElement& other) const { return model == other.model; }
    bool operator==(const MyQRCodesRowElement&) const = default;
};

using MyQRCodesSection = ExpandableArraySection<MyQRCodesSectionHeaderUIModel, MyQRCodesRowElement>;

void PrintTo(const MyQRCodesRowElement& row, std::ostream* out);
void PrintTo(const MyQRCodesSectionHeaderUIModel& header, std::ostream* out);

}  // namespace quorva
