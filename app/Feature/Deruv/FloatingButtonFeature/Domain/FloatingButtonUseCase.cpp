/*
 * Derives the button's bet count and optional odds from two carts. Changes in either repository
 * serve only as signals: each one triggers a fresh read of both carts through getFloatingButton,
 * so the result never depends on the signal's payload. Equal consecutive results are dropped
 * before they reach subscribers.
 */
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonUseCase.h"

namespace quorva {

namespace {

// A signal after every change of a stored cart, the first one as the observation starts.
template <class Repository>
platform::Publisher<int> cartChanges(std::shared_ptr<Repository> repository) {
    return platform::Publisher<int>([repository](platform::Publisher<int>::Subscriber subscriber) {
        // Each subscription has its own token, kept alive by the cancel closure below and
        // invalidated when that closure runs.
        std::shared_ptr<platform::NotificationToken> token = repository->observeBets([subscriber] { subscriber(0); });
        return platform::Cancellable([token] {
            if (token) token->invalidate();
        });
    });
}

}  // namespace

FloatingButtonUseCase::FloatingButtonUseCase(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)), m_cartStore(m_dependencies.cartRepository, m_dependencies.cartUseCase) {}

std::optional<double> FloatingButtonUseCase::summaryOdds(const CartDomainModel& cart,
                                                         const BoostedOddsCartDomainModel& boostedOddsCart) {
    // A boosted bet, or an error in either cart, rules out a single summary value, whatever the
    // list type.
    if (!boostedOddsCart.betList.empty() || !boostedOddsCart.errorList.empty() || !cart.errorList.empty()) {
        return std::nullopt;
    }
    switch (cart.betListType) {
    case BetListType::single:
        // One single bet at 1.85 gives 1.85; two single bets have no common odds, so they give
        // none.
        return cart.betList.size() == 1 ? std::optional<double>(cart.betList.front().odds) : std::nullopt;
    case BetListType::combined: return cart.combinedTotalOdds;
    case BetListType::multiple: return std::nullopt;
    }
    return std::nullopt;
}

FloatingButtonDomainModel FloatingButtonUseCase::getFloatingButton() {
    const CartDomainModel cart = m_cartStore.currentCart();
    const BoostedOddsCartDomainModel boostedOddsCart = m_dependencies.boostedOddsCartUseCase->getCart();
    // Bets are counted even when the odds are withheld: two cart bets and one boosted bet give 3
    // with no odds.
    return FloatingButtonDomainModel{static_cast<std::int64_t>(cart.betList.size() + boostedOddsCart.betList.size()),
                                     summaryOdds(cart, boostedOddsCart)};
}

platform::Publisher<FloatingButtonDomainModel> FloatingButtonUseCase::observeFloatingButton() {
    return cartChanges(m_dependencies.cartRepository)
        .combineLatest(cartChanges(m_dependencies.boostedOddsCartRepository))
        .map([weak = weak_from_this()](const std::pair<int, int>&) {
            // The stream doesn't keep the use case alive; a signal after its destruction yields
            // the default model, with 0 bets and no odds.
            const auto self = weak.lock();
            return self ? self->getFloatingButton() : FloatingButtonDomainModel{};
        })
        .removeDuplicates();
}

}  // namespace quorva
