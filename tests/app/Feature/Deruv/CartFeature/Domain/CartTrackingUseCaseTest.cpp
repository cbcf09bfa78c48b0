#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingUseCase.h"

#include <gtest/gtest.h>

#include <set>

namespace quorva::test {
namespace {

class RecordingCartTracking final : public CartTrackingRepositoryProtocol {
public:
    void trackPage() override { hits.push_back("screen mon_panier"); }
    void trackCartError(const std::string& message) override { hits.push_back("screen erreur_panier " + message); }
    void trackClick(int level2, const std::vector<std::string>& chapters, const std::string& name) override {
        std::string hit = "click " + std::to_string(level2);
        for (const auto& chapter : chapters) hit += " " + chapter;
        hits.push_back(hit + " " + name);
    }
    void trackGeneratedFlashcode(const BaseBetSlipDomainModel&) override {}
    std::vector<std::string> hits;
};

class KnownEvents final : public OddsBettingTrackingUseCaseProtocol {
public:
    bool trackRemoveFromCart(std::int64_t eventId, const std::string& page, const std::string& chapter) override {
        if (!known.count(eventId)) return false;
        sent.push_back(std::to_string(eventId) + " " + page + " [" + chapter + "]");
        return true;
    }
    std::set<std::int64_t> known{42};
    std::vector<std::string> sent;
};

TEST(CartTrackingUseCase, Hits_PageErrorKeysAndRemoval) {
    auto tracking = std::make_shared<RecordingCartTracking>();
    auto events = std::make_shared<KnownEvents>();
    CartTrackingUseCase useCase(tracking, events);
    useCase.trackPage();
    useCase.trackPage();
    useCase.trackCartError("Cotes hors limites");
    useCase.trackStakeKey(BetInputKeyType::topStake);
    useCase.trackStakeKey(BetInputKeyType::middleStake);
    useCase.trackStakeKey(BetInputKeyType::bottomStake);
    useCase.trackStakeKey(BetInputKeyType::other);
    useCase.trackStakeKey(std::nullopt);
    const std::string chapters = "click 7 clavier_mise mises_preferentielles ";
    EXPECT_EQ(tracking->hits, (std::vector<std::string>{"screen mon_panier", "screen mon_panier",
                                                        "screen erreur_panier Cotes hors limites",
                                                        chapters + "mise_du_haut", chapters + "mise_du_millieu",
                                                        chapters + "mise_du_bas", chapters + "validation"}));
    useCase.trackRemoveFromCart(42);
    useCase.trackRemoveFromCart(7);
    EXPECT_EQ(events->sent, std::vector<std::string>{"42 cart_trash_panier []"});
}

}  // namespace
}  // namespace quorva::test
