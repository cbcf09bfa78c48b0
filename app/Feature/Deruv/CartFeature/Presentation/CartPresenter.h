#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BetInputKeyType.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartStoreUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewProtocol.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The cart screen's presenter: turns the carts the use cases compute into the two sections
// of the screen and takes every action of the screen. It reads the figures of the computed
// carts and works none out itself.
class CartPresenter : public std::enable_shared_from_this<CartPresenter> {
public:
    struct Dependencies {
        std::shared_ptr<CartUseCaseProtocol> cartUseCase;
        // The cart store: its working copy is the cart being typed into.
        std::shared_ptr<CartStoreUseCase> cartStore;
        std::shared_ptr<CartTrackingUseCaseProtocol> trackingUseCase;  // may be null
        // The boosted-odds cart; none shows that section empty.
        std::shared_ptr<BoostedOddsCartUseCaseProtocol> boostedOddsCartUseCase;
        // Olson id of the zone the validate-before date is shown in.
        std::string timeZoneId;
    };

    // A stake is whole euros from 1 to 100.
    static constexpr std::int64_t minimumStake = 1;
    static constexpr std::int64_t maximumStake = 100;
    static bool isValidStake(const std::optional<std::int64_t>& stake) {
        return stake && *stake >= minimumStake && *stake <= maximumStake;
    }

    // Where the screen's buttons lead, set by the area that holds the screen.
    struct Routes {
        std::function<void()> showCodesPage;
        std::function<void()> goToHome;
        std::function<void()> goToBoostedOdds;
        std::function<void()> goToCombiBoostGrid = nullptr;
    };

    explicit CartPresenter(Dependencies dependencies);

    void attachView(MyCartTabViewProtocol* view) { m_view = view; }
    void detachView() { m_view = nullptr; }
    void setRoutes(Routes routes) { m_routes = std::move(routes); }

    // The screen is shown.
    void trackPage();
    // Refresh.
    void reloadCarts(bool isErrorsDisplayEnabled);
    void refreshMySelections(bool isErrorsDisplayEnabled, bool useCachedCart);
    void refreshBoostedOdds(bool isErrorsDisplayEnabled, bool useCachedCart);

    // Stake entry; an absent stake is an empty field.
    void didChangeStake(const std::string& betId, std::optional<std::int64_t> stake);
    void didChangeBoostedOddsStake(const std::string& betId, std::optional<std::int64_t> stake);
    void didChangeCombinedStake(std::optional<std::int64_t> stake);
    void didChangeMultipleStake(std::optional<std::int64_t> stake);
    void didEndEditingStake(const std::string& betId, bool isEditingAnotherStake, std::optional<BetInputKeyType> keyType,
                            std::optional<std::int64_t> stake);
    void didEndEditingBoostedOddsStake(const std::string& betId, bool isEditingAnotherStake,
                                       std::optional<BetInputKeyType> keyType, std::optional<std::int64_t> stake);
    void didEndEditingCombinedStake(std::optional<BetInputKeyType> keyType, std::optional<std::int64_t> stake);
    void didEndEditingMultipleStake(std::optional<BetInputKeyType> keyType, std::optional<std::int64_t> stake);

    // Choices and actions.
    void didSelectBetType(std::optional<UICartBetType> type);
    void didSelectMultipleType(std::int64_t index);
    void validate(UICartBetType betType);
    // The row's event id names the selection in the removal hit.
    void deleteBet(const std::string& id, std::int64_t eventId, UICartBetType type);
    void deleteAllMySelections();
    void deleteAllBoostedOdds();
    void goToHome();
    void goToBoostedOdds();
    // The incentive row's help: the grid screen, then the "grille_de_boost" click.
    void didTapCombiBoostHelp();

    // Whether the sections built next show their errors (the screen's refreshes set it too).
    void setErrorsDisplayEnabled(bool enabled) {
        m_isMySelectionsErrorsDisplayEnabled = enabled;
        m_isBoostedOddsErrorsDisplayEnabled = enabled;
    }

    // Row builders, also used for single-row updates.
    CartSectionUIModel makeMySelectionsSection(const CartDomainModel& cart) const;
    CartSectionUIModel makeBoostedOddsSection(const BoostedOddsCartDomainModel& cart) const;
    CartBetUIModel makeBetUIModel(const CartBetDomainModel& bet, const CartDomainModel& cart, std::int64_t stake,
                                  bool isStakeInvalid) const;
    // The figures of a bet row alone, for a stake typed into it.
    static CartBetStakeUIModel makeBetStakeUIModel(const CartBetDomainModel& bet, const CartDomainModel& cart,
                                                   std::int64_t stake, bool isStakeInvalid);
    CartBetUIModel makeBoostedOddsBetUIModel(const BoostedOddsCartBetDomainModel& bet, const BoostedOddsCartDomainModel& cart,
                                             std::int64_t stake, bool isStakeInvalid) const;
    CartMySelectionsSummaryUIModel makeSummary(const CartDomainModel& cart, std::int64_t stake, bool isStakeInvalid) const;
    CartMySelectionsSummaryUIModel makeBoostedOddsSummary(const BoostedOddsCartDomainModel& cart, std::int64_t stake,
                                                          bool isStakeInvalid) const;

    static std::string errorMessage(const CartDomainError& error);

private:
    CartDomainModel computeMySelectionsCart();
    // What a refused write of the cart shows: the cart the store kept.
    std::function<void()> storeRefusal();
    BoostedOddsCartDomainModel computeBoostedOddsCart() const;
    void pushMySelections(const CartDomainModel& cart);
    // Pushes the row of the bet and the summary for a stake that is not sent to the use case.
    void pushInvalidStake(const std::optional<std::string>& betId, const std::optional<std::int64_t>& stake);
    void pushInvalidBoostedOddsStake(const std::string& betId, const std::optional<std::int64_t>& stake);
    void pushBoostedOdds(const BoostedOddsCartDomainModel& cart);
    void trackClick(UICartBetType section, const std::string& name);
    void endSummaryEditing(std::optional<BetInputKeyType> keyType, std::optional<std::int64_t> stake);
    void trackKey(std::optional<BetInputKeyType> keyType);
    std::optional<CartNoticeUIModel> validateBeforeNotice(std::optional<platform::Date> date) const;

    Dependencies m_dependencies;
    MyCartTabViewProtocol* m_view = nullptr;
    Routes m_routes;
    // The cart the use case computed last; while stakes are typed, the one it keeps up to date.
    CartUseCaseProtocol::SharedCart m_mySelectionCart;
    std::optional<BoostedOddsCartDomainModel> m_boostedOddsCart;
    bool m_isMySelectionsErrorsDisplayEnabled = false;
    bool m_isBoostedOddsErrorsDisplayEnabled = false;
};

}  // namespace quorva
