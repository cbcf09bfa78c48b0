/*
 * Holds one optional draft and edits it in place, ignoring the first argument of each call. An
 * edit that returns a draft returns a copy of the whole updated one, or nothing when there is no
 * draft; toggling and duplicating also return nothing for an unknown line. Quick picks leave the
 * draft alone: the mode and the completion are kept, and the test runs the completion. Validation
 * answers with the value the test set.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsPlayGridUseCaseProtocol.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace quorva::test {

// An in-memory draft: lines are added, duplicated and removed as the real use case does (a
// removed last line gives way to a new empty one); picks toggle; quick picks wait in
// `pendingQuickPicks` until the test answers them.
class FakeTombraSportsPlayGridUseCase final : public TombraSportsPlayGridUseCaseProtocol {
public:
    std::optional<TombraSportsDraftDomainModel> draft;
    std::vector<std::string> selectedBets;
    std::vector<TombraSportsQuickPickMode> quickPickModes;
    std::vector<QuickPickCompletion> pendingQuickPicks;
    ValidationResult validation = ValidationResult::success(platform::Unit{});
    int nextLine = 1;

    std::optional<TombraSportsDraftDomainModel> getDraft(std::int64_t) override { return draft; }
    std::optional<TombraSportsDraftDomainModel> toggleOutcome(std::int64_t, const std::string& betId, std::int64_t eventId,
                                                              const std::string& label) override {
        if (!draft) return std::nullopt;
        for (auto& bet : draft->bets) {
            if (bet.id != betId) continue;
            // Works on a copy of the labels, starting empty for an event with no pick yet. Picking
            // "1" then "N" stores both, "1" again leaves "N", and "N" again empties the list.
            auto labels = bet.events.count(eventId) ? *bet.events.at(eventId).labels() : std::vector<std::string>{};
            const auto found = std::find(labels.begin(), labels.end(), label);
            if (found == labels.end()) labels.push_back(label); else labels.erase(found);
            // An event whose last pick is toggled off is removed from the line rather than kept
            // with an empty list.
            if (labels.empty()) bet.events.erase(eventId);
            else bet.events.insert_or_assign(eventId, TombraSportsEventBet::outcomes(labels));
            return draft;
        }
        return std::nullopt;
    }
    void selectBet(std::int64_t, const std::string& betId) override {
        selectedBets.push_back(betId);
        if (draft) draft->selectedBetId = betId;
    }
    std::optional<TombraSportsDraftDomainModel> addBet(std::int64_t) override {
        if (!draft) return std::nullopt;
        draft->bets.push_back(newLine());
        return draft;
    }
    std::optional<TombraSportsDraftDomainModel> removeBet(std::int64_t, const std::string& betId) override {
        if (!draft) return std::nullopt;
        std::erase_if(draft->bets, [&](const auto& bet) { return bet.id == betId; });
        // Keeps at least one line: removing L1 when it is the only one ever made leaves a fresh
        // L2, since the counter does not go back.
        if (draft->bets.empty()) draft->bets.push_back(newLine());
        return draft;
    }
    std::optional<TombraSportsDraftDomainModel> duplicateBet(std::int64_t, const std::string& betId) override {
        if (!draft) return std::nullopt;
        for (const auto& bet : draft->bets) {
            if (bet.id != betId) continue;
            auto copy = newLine();
            copy.events = bet.events;
            // The loop must end after this, as appending can invalidate the iterators it runs on.
            draft->bets.push_back(copy);
            return draft;
        }
        return std::nullopt;
    }
    ValidationResult validate(std::int64_t) override { return validation; }
    void quickPick(std::int64_t, const std::string&, const TombraSportsQuickPickMode& mode,
                   QuickPickCompletion completion) override {
        quickPickModes.push_back(mode);
        pendingQuickPicks.push_back(std::move(completion));
    }

    TombraSportsDraftBetDomainModel newLine() {
        TombraSportsDraftBetDomainModel bet;
        bet.id = "L" + std::to_string(nextLine++);
        return bet;
    }
};

}  // namespace quorva::test
