/*
 * Records each toggle request and answers it inside the call, with success or with an error as the
 * test chose. Every other cart operation does nothing and leaves its completions uncalled, and the
 * cart read is always empty, so code under test must not wait on those.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCaseProtocol.h"

#include <functional>
#include <vector>

namespace quorva::test {

// Toggles boosted odds in memory, or refuses them when `failToggles` is set.
class FakeBoostedOddsCartUseCase final : public BoostedOddsCartUseCaseProtocol {
public:
    BoostedOddsCartDomainModel getCart() override { return {}; }
    void toggleBet(std::int64_t marketBonusId, const ToggleCompletion& completion) override {
        // Recorded before the outcome is chosen, so refused toggles are listed too.
        toggles.push_back(marketBonusId);
        if (failToggles) {
            completion(platform::err(CartDomainError{}));
        } else {
            // Lets a test update its own state first, so the completion already reads the result
            // of the toggle.
            if (onToggle) onToggle(marketBonusId);
            completion(platform::ok(platform::Unit{}));
        }
    }
    void updateStake(std::int64_t, const std::string&, const CartCompletion&) override {}
    void saveCachedCart() override {}
    void dropCachedCart() override {}
    void removeBet(const std::string&, const CartCompletion&) override {}
    void removeAllBets(const CartCompletion&) override {}
    BoostedOddsCartDomainModel getCartDomainModel(const BoostedOddsCartDataModel&) const override { return {}; }
    void generateQRCode(const CartCompletion&, const CartCompletion&) override {}

    bool failToggles = false;
    // Runs for each accepted toggle, before its completion.
    std::function<void(std::int64_t)> onToggle;
    std::vector<std::int64_t> toggles;
};

}  // namespace quorva::test
