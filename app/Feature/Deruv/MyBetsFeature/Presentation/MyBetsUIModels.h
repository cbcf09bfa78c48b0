#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartUIModels.h"
#include "app/Utils/Models/BetSlipType.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BetStatus.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsUIResultStatus.h"
#include "app/Utils/Lists/ExpandState.h"
#include "app/Utils/Resources/ResourceRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// The chip filters of my bets; no filter keeps every slip.
enum class MyBetsFilterUIModel { ongoing, resulted, won };

// "ongoing", "resulted", "won", also the chips' identifiers.
std::string_view rawValue(MyBetsFilterUIModel filter);
// Exactly one of the raw values (letter case included), nothing for any other text.
std::optional<MyBetsFilterUIModel> myBetsFilterUIModel(std::string_view rawValue);

// The status of one bet as its badge shows it.
enum class MyBetsUIBetStatus { ongoing, live, finishedWithoutResult, canceled, lost, won };

std::string_view rawValue(MyBetsUIBetStatus status);
std::optional<MyBetsUIBetStatus> myBetsUIBetStatus(std::string_view rawValue);
MyBetsUIBetStatus myBetsUIBetStatus(BetStatus status);
MyBetsUIResultStatus myBetsUIResultStatus(BetSlipResultStatus status);
// The status's text in the bundle (badge text and accessibility label).
std::string localizedText(MyBetsUIBetStatus status);

// What a button of a slip's actions row shows.
struct ButtonConfig {
    std::string title;
    std::optional<ImageResource> imageResource;
    std::string accessibilityId;

    static const ButtonConfig& myBetsDelete();
    static const ButtonConfig& myBetsShare();
    bool operator==(const ButtonConfig&) const = default;
};

// A bet without a stake line of its own: the bets of a slip played with one stake, and a
// slip's only bet.
struct MyBetsBetUIModel {
    std::string id;
    CartStyledText title;
    std::optional<std::int64_t> eventId;
    std::optional<CartStyledText> eventInformation;
    CartStyledText subtitle;
    CartStyledText odds;
    MyBetsUIBetStatus status = MyBetsUIBetStatus::ongoing;
    bool isOnlyBetInBetSlip = false;
    bool shouldShowCombiBoost = false;

    const std::string& differenceIdentifier() const { return id; }
    bool isContentEqual(const MyBetsBetUIModel& other) const { return *this == other; }
    bool operator==(const MyBetsBetUIModel&) const = default;
};

// A bet played on its own, with its stake and winnings.
struct MyBetsSingleBetUIModel {
    std::string id;
    std::string title;
    std::optional<std::int64_t> eventId;
    std::optional<CartStyledText> eventInformation;
    CartStyledText subtitle;
    CartStyledText winnings;
    CartStyledText odds;
    std::string stake;
    MyBetsUIBetStatus status = MyBetsUIBetStatus::ongoing;

    const std::string& differenceIdentifier() const { return id; }
    bool isContentEqual(const MyBetsSingleBetUIModel& other) const { return *this == other; }
    bool operator==(const MyBetsSingleBetUIModel&) const = default;
};

// The buttons under a slip: delete, and share when there is a second configuration.
struct MyBetsActionsUIModel {
    std::string identifier;
    BetSlipType betSlipType;
    ButtonConfig firstButtonConfig;
    std::optional<ButtonConfig> secondButtonConfig;

    const std::string& differenceIdentifier() const { return identifier; }
    bool isContentEqual(const MyBetsActionsUIModel& other) const { return *this == other; }
    bool operator==(const MyBetsActionsUIModel&) const = default;
};


}  // namespace quorva
