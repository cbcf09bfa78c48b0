#pragma once

#include "app/Feature/Arjel/Presentation/ArjelFooterPresenter.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteMarketTypeUseCaseProtocol.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchTrackingUseCaseProtocol.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchUseCaseProtocol.h"
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Domain/MarketGroupingUseCaseProtocol.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewProtocol.h"
#include "app/Feature/Promos/Presentation/PromoPageUIModel.h"
#include "app/Feature/Promos/Presentation/PromosCoordinatorProtocol.h"
#include "app/Feature/PromosPages/Domain/PromosPagesTrackingUseCaseProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorva {

// The markets tab of the match screen: reads the event at each load, cuts its markets into one
// section per market type (favourite types first), and forwards the player's actions to the
// bet slip, the favourites and the tracking. Keeps nothing of what it shows.
class MatchPresenter : public std::enable_shared_from_this<MatchPresenter> {
public:
    // Success or refusal of a bet-slip change; run before the toggle returns.
    using ToggleCompletion = std::function<void(bool succeeded)>;

    struct Dependencies {
        std::shared_ptr<MatchUseCaseProtocol> matchUseCase;
        // Adds the outcome to the bet slip when it lacks it, removes it otherwise.
        std::function<void(std::int64_t marketId, std::int64_t pos, ToggleCompletion)> toggleBet;
        std::shared_ptr<MatchTrackingUseCaseProtocol> trackingUseCase;
        std::shared_ptr<ArjelUseCaseProtocol> arjelUseCase;
        std::shared_ptr<FavoriteMarketTypeUseCaseProtocol> favoriteMarketTypeUseCase;
        std::shared_ptr<MarketGroupingUseCaseProtocol> marketGroupingUseCase;
        // The event's promotion banner, when the promotions have one for it.
        std::function<std::optional<PromoPageUIModel>(std::int64_t eventId)> matchPromoPage;
        // The banner's display and taps; none tracks nothing.
        std::shared_ptr<PromosPagesTrackingUseCaseProtocol> promosPagesTrackingUseCase = nullptr;
    };

    explicit MatchPresenter(Dependencies dependencies);

    // Opens the banner's link on the stack the screen was pushed on.
    void setPromosCoordinator(std::shared_ptr<PromosCoordinatorProtocol> promosCoordinator) {
        m_promosCoordinator = std::move(promosCoordinator);
    }

    void attachView(MatchViewProtocol* view);
    void detachView();
    bool hasView() const { return m_view != nullptr; }

    void loadMatch(std::int64_t eventId, const std::optional<std::string>& selectedGroupIdentifier,
                   std::optional<std::int64_t> selectedMarketId);
    void didSelectChipFilter(const ChipFilterUIModel& chip, std::int64_t eventId,
                             const std::optional<std::string>& selectedGroupIdentifier);
    // The view has marked the outcome already.
    void didSelectOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos, bool isSelected,
                          const std::optional<std::string>& selectedGroupIdentifier);
    // `marketHeader.isFavorite` already holds the wanted state.
    void toggleFavorite(const MarketSectionHeaderUIModel& marketHeader, const std::optional<EventMatchUIModel>& event);
    void showTooltip(const std::string& title, const std::optional<std::string>& description);
    void didTapPromo(const PromoPageUIModel& promo, const EventMatchUIModel& event);
    void didToggleSection(bool isExpanded);
    // Tracked in every case; the page opens only while a view is attached.
    void openGameAddictionHelp(const ArjelFooterPresenter::OpenUrl& openUrl);

    struct Sections {
        std::vector<MatchMarketSection> sections;
        std::optional<std::size_t> scrollToSection;
    };
    // One section per market type: favourites first, then by the first market's position, its
    // place in the event's market order, then the type id; the banner closes the second section
    // (the only one when there is one).
    static Sections makeSections(const std::vector<MarketEventDomainModel>& markets,
                                 const std::set<std::int64_t>& favoriteMarketTypeIds, std::int64_t eventId,
                                 const std::optional<PromoPageUIModel>& promotion,
                                 std::optional<std::int64_t> selectedMarketId);
    static EventMatchUIModel makeEventMatchUIModel(const EventDomainModel& event);
    std::vector<ChipFilterUIModel> makeChipFilters(std::int64_t eventId,
                                                   const std::optional<std::string>& selectedGroupIdentifier);

private:
    struct LoadResult {
        EventDomainModel event;
        std::int64_t favoriteMarketTypeCount = 0;
    };
    std::optional<LoadResult> loadMarkets(std::int64_t eventId, const std::optional<std::string>& selectedGroupIdentifier,
                                          std::optional<std::int64_t> selectedMarketId);

    Dependencies m_deps;
    ArjelFooterPresenter m_arjelFooter;
    std::shared_ptr<PromosCoordinatorProtocol> m_promosCoordinator;
    MatchViewProtocol* m_view = nullptr;
};

}  // namespace quorva
