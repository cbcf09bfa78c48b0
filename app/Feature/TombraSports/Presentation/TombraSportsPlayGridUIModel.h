#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickMode.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowUIModels.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// What the play grid shows: the screen, its lines and their stake summaries. Read-only screens
// of the pool game reuse them with the draft parts left absent.

struct TombraSportsBetSummaryDraftInformations {
    bool isStakeLimitExceeded = false;
    bool isValid = false;
    bool isStarted = false;
};

struct TombraSportsBetSummaryUIModel {
    std::int64_t doublesCount = 0;
    std::int64_t triplesCount = 0;
    // Already formatted: "12 €", or "-- €" over the type's limits.
    std::string stake;
    std::optional<TombraSportsBetSummaryDraftInformations> draftInformations;
};

struct TombraSportsSummaryDraftInformations {
    bool isDraftValid = false;
    std::int64_t startedGridsCount = 0;
    std::string validationButtonTitle;
};

struct TombraSportsSummaryUIModel {
    std::string totalStakeTitle;
    std::int64_t totalStake = 0;
    std::optional<TombraSportsSummaryDraftInformations> draftInformations;
};

struct TombraSportsBetButtonsUIModel {
    bool shouldShowDuplicateButton = false;
    bool shouldShowWeightedQuickPickButton = false;
    bool shouldShowRefreshWeightedQuickPickButton = false;
    bool shouldShowGamblingQuickPickButton = false;
    bool shouldShowSecuredQuickPickButton = false;
};

struct TombraSportsBetUIModel {
    std::string betId;
    TombraSportsBetSummaryUIModel summary;
    std::vector<TombraSportsRowUIModel> rows;
    // Absent where the line is read-only.
    std::optional<TombraSportsBetButtonsUIModel> buttons;
    std::optional<TombraSportsQuickPickMode> quickPickMode;

    // The weight of the line's last quick pick when it was weighted.
    std::optional<TombraSportsQuickPickModeWeight> currentWeight() const {
        if (!quickPickMode) return std::nullopt;
        const auto* weighted = std::get_if<TombraSportsQuickPickMode::Weighted>(&quickPickMode->value);
        return weighted ? std::optional(weighted->weight) : std::nullopt;
    }
};

struct TombraSportsPlayGridUIModel {
    std::int64_t gridNumber = 0;
    std::string tombraType;
    std::optional<std::string> pactole;
    platform::Date validityDate{};
    std::vector<TombraSportsBetUIModel> bets;
    std::optional<std::string> selectedBetId;
    TombraSportsSummaryUIModel summary;

    // "Fin de valid. 05/03 20h45" in the device's time zone.
    std::string validityDateText() const { return "Fin de valid. " + dateText(validityDate); }
    // "05/03 20h45" in the device's time zone.
    static std::string dateText(platform::Date date);
};

}  // namespace quorva
