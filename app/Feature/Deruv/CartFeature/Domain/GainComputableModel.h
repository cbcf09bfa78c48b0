/*
 * Fills in the winnings figures of a cart or slip for its current bet list type, so that both
 * follow the same rules. The entry point switches on that type, hands stakes and odds to the gain
 * use case and copies the answer back into the model. For a combined bet the boost is worked out
 * between the raw winnings and the boosted total. Nothing is kept between calls: input and output
 * go through the model, and the figures of the other types stay as they were. Errors are recorded
 * only in a model with an error list, which the multiple case also reads before computing.
 */
#pragma once

#include "app/Utils/Models/BetListType.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CombinedBoostDomainModel.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorva {

// The fields the gains update reads and writes: the computed cart and a validated
// odds-betting slip both have them.
template <class Model>
concept GainComputableModelProtocol = requires(Model& model) {
    { model.betListType } -> std::convertible_to<BetListType>;
    // This checks only that the field exists; the code below also needs odds and isBoostEnabled on
    // its elements.
    model.betList;
    { model.combinedStake } -> std::convertible_to<std::int64_t>;
    { model.multipleStake } -> std::convertible_to<std::int64_t>;
    { model.multipleType } -> std::convertible_to<std::int64_t>;
    // Assignments in a requires expression are checked for validity and never run. They demand
    // fields that accept an empty optional, because an absent figure is written as nullopt and not
    // as zero.
    model.singleTotalWinnings = std::optional<double>{};
    model.combinedWinningsBeforeBoost = std::optional<double>{};
    model.combinedWinningsWithBoost = std::optional<double>{};
    model.combinedTotalOdds = std::optional<double>{};
    model.multipleWinnings = std::optional<double>{};
    model.multipleTotalStake = std::optional<std::int64_t>{};
    model.combinedBoost = std::optional<CombinedBoostDomainModel>{};
};

// One implementation of the gains update for every model; only a model with an error list
// (the cart) keeps the errors found, a slip drops them.
class GainsUpdate {
public:
    template <GainComputableModelProtocol Model>
    static void updateGains(Model& model, const CartGainUseCaseProtocol& gain, double minPrice, double maxPrice,
                            double maxWin) {
        switch (model.betListType) {
        case BetListType::single: {
            auto result = gain.computeSingleWinnings(model.betList, minPrice, maxPrice);
            if (result.isSuccess()) {
                model.singleTotalWinnings = result.value();
            } else {
                // Cleared so that the total of an earlier successful computation does not stay
                // beside the new error.
                model.singleTotalWinnings = std::nullopt;
                record(model, result.error());
            }
            break;
        }
        case BetListType::combined: {
            auto result = gain.computeCombinedWinnings(model.combinedStake, oddsOf(model), minPrice, maxPrice, maxWin);
            model.combinedTotalOdds = result.totalOdds;
            model.combinedWinningsBeforeBoost = result.winnings;
            // The boost must be refreshed before the lines below: the boosted total adds its extra
            // winnings, and a total gain error records whether there is a boost.
            updateCombinedBoost(model, gain);
            // Without a boost the extra stays 0, so the total is the rounded raw winnings. With
            // raw winnings of 20 and an extra of 1.5, 21.5 goes to the rounding.
            if (model.combinedWinningsBeforeBoost) {
                double extra = 0;
                if (model.combinedBoost && model.combinedBoost->additionalWinnings) {
                    extra = *model.combinedBoost->additionalWinnings;
                }
                model.combinedWinningsWithBoost =
                    CartGainUseCaseProtocol::roundToFiveCents(*model.combinedWinningsBeforeBoost + extra);
            }
            if (result.error) {
                auto error = *result.error;
                // get_if gives null for the other kinds of error, which are then recorded
                // unchanged.
                if (auto* totalGain = std::get_if<CartDomainError::TotalGain>(&error.value)) {
                    totalGain->hasCombiBoost = model.combinedBoost.has_value();
                }
                record(model, error);
            }
            break;
        }
        case BetListType::multiple: {
            // The combinations of a cart with too many bets are not worth computing: nothing
            // of them would be shown.
            if (hasMaxBetsNumberError(model)) break;
            auto result = gain.computeMultipleWinnings(model.multipleStake, oddsOf(model), model.multipleType,
                                                       minPrice, maxPrice, maxWin);
            model.multipleWinnings = result.winnings;
            model.multipleTotalStake = result.totalStake;
            // Several errors can come back at once here, whereas the other two types report at
            // most one.
            for (const auto& error : result.errors) record(model, error);
            break;
        }
        }
    }

    template <GainComputableModelProtocol Model>
    static void updateGains(Model& model, const CartGainUseCaseProtocol& gain, const CartGainUseCaseProtocol::Limits& limits) {
        updateGains(model, gain, limits.minPrice, limits.maxPrice, limits.maxWin);
    }

    // The extra winnings of the boost use only the eligible bets, at the grid level of their count.
    template <GainComputableModelProtocol Model>
    static void updateCombinedBoost(Model& model, const CartGainUseCaseProtocol& gain) {
        // The configuration is dereferenced unchecked, so the gain use case has to supply one; the
        // grid use case may be null, which counts as having no grid.
        if (!gain.configurationUseCase()->isBoostEnabled()) {
            model.combinedBoost = std::nullopt;
            return;
        }
        // Read only once the boost is on: the grid comes from the offer database.
        auto grid = gain.combiBoostGridUseCase() ? gain.combiBoostGridUseCase()->getCombiBoostGrid() : std::nullopt;
        std::int64_t count = 0;
        double product = 1.0;
        for (const auto& bet : model.betList) {
            if (!bet.isBoostEnabled) continue;
            ++count;
            product *= bet.odds;
        }
        std::optional<double> percentage;
        if (grid) {
            // The count must match a level exactly: with levels 3 and 4, five eligible bets find
            // none and get no boost.
            auto level = std::find_if(grid->levels.begin(), grid->levels.end(),
                                      [count](const CombiBoostLevelDomainModel& l) { return l.level == count; });
            if (level != grid->levels.end()) percentage = level->percentage;
        }
        // Reached without a grid, without a matching level, or with a level that has no
        // percentage. Past this point the grid is known to be present, so reading its id below is
        // valid.
        if (!percentage) {
            model.combinedBoost = std::nullopt;
            return;
        }
        // The odds are rounded before the extra is computed. For eligible odds of 2.0 and 1.5, a
        // rounded product of 3, a stake of 10 and 5 percent, the extra is (3 - 1) * 10 * 5 / 100 =
        // 1. A limit of 0.8 would bring it down to 0.8.
        const double totalOdds = CartGainUseCaseProtocol::roundOdds(product);
        const double additional = ((totalOdds - 1) * static_cast<double>(model.combinedStake) * *percentage) / 100;
        const double limit = gain.configurationUseCase()->boostAdditionalWinningLimit();
        model.combinedBoost = CombinedBoostDomainModel{*percentage, additional < limit ? additional : limit,
                                                       grid->gridId};
    }

private:
    // Takes the odds of every bet in list order, including those not eligible for the boost.
    template <class Model>
    static std::vector<double> oddsOf(const Model& model) {
        std::vector<double> odds;
        odds.reserve(model.betList.size());
        for (const auto& bet : model.betList) odds.push_back(bet.odds);
        return odds;
    }
    template <class Model>
    static void record(Model& model, const CartDomainError& error) {
        // Without an error list this branch is discarded at compile time, so the same code accepts
        // a slip.
        if constexpr (requires { model.errorList; }) addOrReplace(model.errorList, error);
    }
    template <class Model>
    static bool hasMaxBetsNumberError(const Model& model) {
        // The error has to be in the list before the gains update starts, because nothing here
        // counts the bets. A model without a list is therefore computed whatever its size.
        if constexpr (requires { model.errorList; }) {
            return std::any_of(model.errorList.begin(), model.errorList.end(), [](const CartDomainError& e) {
                return e.errorCase() == CartDomainError::Case::maxBetsNumber;
            });
        }
        return false;
    }
};

}  // namespace quorva
