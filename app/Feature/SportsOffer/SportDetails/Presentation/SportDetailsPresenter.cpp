/*
 * Runs the page of a sport or of a competition: its event list, market type chips, promotion,
 * legal footer and favourites counter. Loading, a chip and the market type pop-in all come down to
 * reloadEventsAndFilters, which points one lasting list presenter at a new query and reads the
 * chips' types on the worker queue. Answers come back on the main queue and are dropped when a
 * newer load has started. The view is attached and detached around each showing, while the list
 * and the types read last outlive it.
 */
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsPresenter.h"

#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"

namespace quorva {

// The footer is built from m_deps and not from the parameter, which has been moved from by then;
// m_deps must therefore stay declared before m_arjelFooter.
SportDetailsPresenter::SportDetailsPresenter(Dependencies dependencies)
    : m_deps(std::move(dependencies)), m_arjelFooter(m_deps.arjelUseCase, m_deps.arjelTrackingRepository) {}

void SportDetailsPresenter::setCoordinator(std::weak_ptr<SportsCoordinatorProtocol> coordinator,
                                           std::weak_ptr<GoToMatchCoordinatorProtocol> matchCoordinator) {
    // Held weakly and locked at each use; once a coordinator is gone, its navigation is skipped.
    m_coordinator = std::move(coordinator);
    m_matchCoordinator = std::move(matchCoordinator);
}

// Built on first use and not in the constructor, where weak_from_this() would still be empty. The
// query without sport, competition or type is a placeholder: reloadEventsAndFilters replaces it
// before it asks the list to load.
const std::shared_ptr<OfferListPresenter>& SportDetailsPresenter::listPresenter() {
    if (m_list) return m_list;
    OfferListPresenter::Dependencies list{
        m_deps.sportDetailsUseCase->eventsList(std::nullopt, std::nullopt, std::nullopt), m_deps.cartUseCase, {},
        m_deps.days, m_deps.mainQueue, m_deps.workerQueue, true};
    // Weak, because this presenter owns the list: a strong capture would make a cycle and neither
    // would be released. The page is read from m_detailsType at the time of the tap, so it follows
    // the latest load.
    list.changeFavoriteEvent = [weak = weak_from_this()](const EventInformationsModel& event, bool isFavorite) {
        const auto self = weak.lock();
        if (self && self->m_detailsType) self->didChangeFavorite(isFavorite, event, *self->m_detailsType);
    };
    // Both modes report their bets as the sport page.
    list.didTapOutcome = [tracking = m_deps.trackingUseCase](std::int64_t eventId, std::int64_t marketId,
                                                             std::int64_t pos, bool isSelected) {
        tracking->trackOutcome(eventId, marketId, pos, isSelected);
    };
    m_list = std::make_shared<OfferListPresenter>(std::move(list));
    return m_list;
}

// The view is not owned, so detachView has to be called before it goes away. The shown filters are
// forgotten because a new view has no chips yet, and showFilters would otherwise skip sending it
// the same ones.
void SportDetailsPresenter::attachView(SportDetailsViewProtocol* view) {
    m_view = view;
    m_shownFilters.reset();
    m_arjelFooter.attach([weak = weak_from_this()](ArjelState state) {
        const auto self = weak.lock();
        if (self && self->m_view) self->m_view->displayArjelMessage(state);
    });
    // The subscription lasts as long as this handle is kept; detachView drops it.
    m_favoriteEventsCountObservable =
        m_deps.favoriteEventsUseCase->observeFavoriteEventsCount([weak = weak_from_this()](std::int64_t count) {
            const auto self = weak.lock();
            if (self && self->m_view) self->m_view->setFavoriteEventsCount(count);
        });
}

// The types read last and the list stay, so a page that comes back can show its chips before the
// new read answers.
void SportDetailsPresenter::detachView() {
    m_view = nullptr;
    m_arjelFooter.detach();
    m_favoriteEventsCountObservable.reset();
    // The worker queue is shared: a page gone must not hold up the next one's reads. The next
    // appearance reads the types again.
    if (m_filtersToken) m_filtersToken->cancel();
}

// Opening the page is a reload plus a page view sent to tracking. Chips and the pop-in call
// reloadEventsAndFilters directly, so changing the market type does not count as another page
// view.
void SportDetailsPresenter::loadPage(const SportDetailsType& detailsType, std::optional<std::int64_t> marketTypeId) {
    reloadEventsAndFilters(detailsType, marketTypeId);
    if (m_view) m_view->displayArjelMessage(displayedArjelState(m_deps.arjelUseCase->rawArjelState()));
    if (const auto* sport = std::get_if<SportUIModel>(&detailsType)) {
        m_deps.trackingUseCase->trackSportPage(sport->sport, sport->sportId);
    } else {
        const auto& compet = std::get<CompetUIModel>(detailsType);
        m_deps.trackingUseCase->trackCompetitionPage(compet.sport, compet.comp, compet.compIds);
    }
}

void SportDetailsPresenter::reloadEventsAndFilters(const SportDetailsType& detailsType,
                                                   std::optional<std::int64_t> marketTypeId) {
    // Stored first, since the list's favourite callback needs to know which page it is on.
    m_detailsType = detailsType;
    const auto& list = listPresenter();
    // The lookup also tracks an impression for a page with a title, so calling promoPage from
    // elsewhere would count more of them.
    list->setPromotion(promoPage(detailsType));
    // Another market type lists other rows: its first events show before the whole list, which
    // on a large sport takes seconds for a type with many outcomes. The same type, coming back to
    // the page, keeps the rows where the player left them.
    const bool otherType = m_listedMarketType && *m_listedMarketType != marketTypeId;
    // Updated after the comparison above. Going from type 5 to type 7 counts as another type,
    // loading 7 again does not, and neither does the first load, which has nothing to compare
    // with.
    m_listedMarketType = marketTypeId;
    // The new query must be in place before reload(), which would otherwise read the previous one.
    list->setOfferListUseCase(
        m_deps.sportDetailsUseCase->eventsList(sportId(detailsType), competitionIds(detailsType), marketTypeId), otherType);
    list->reload();
    loadFilters(detailsType, marketTypeId);
}

// A promotion exists for a single real competition: a sport page, a grouped competition and a
// missing promotions use case all give none.
std::optional<PromoPageUIModel> SportDetailsPresenter::promoPage(const SportDetailsType& detailsType) {
    const auto* compet = std::get_if<CompetUIModel>(&detailsType);
    const auto* actual = compet ? std::get_if<ActualCompetitionId>(&compet->compIds) : nullptr;
    if (!actual || !m_deps.promosPagesUseCase) return std::nullopt;
    const auto page = m_deps.promosPagesUseCase->getCompetitionPromoPage(actual->id);
    if (!page) return std::nullopt;
    if (page->title && m_deps.promosPagesTrackingUseCase) {
        m_deps.promosPagesTrackingUseCase->trackImpression({*page->title, compet->sport, compet->comp}, std::nullopt);
    }
    return PromoPageUIModel::make(*page);
}

void SportDetailsPresenter::didTapPromoPage(const PromoPageUIModel& promoPage, const CompetUIModel& compet) {
    // Checked before tracking, so a promotion that leads nowhere counts no click. One without a
    // title still navigates, but is not tracked.
    if (!promoPage.actionType || promoPage.actionUrl.empty()) return;
    if (!promoPage.title.empty() && m_deps.promosPagesTrackingUseCase) {
        m_deps.promosPagesTrackingUseCase->trackClick({promoPage.title, compet.sport, compet.comp}, std::nullopt);
    }
    if (const auto coordinator = m_coordinator.lock()) {
        coordinator->navigate(SportsDestination::PromoAction{std::string(rawValue(*promoPage.actionType)),
                                                             platform::Url(promoPage.actionUrl)});
    }
}

void SportDetailsPresenter::loadFilters(const SportDetailsType& detailsType, std::optional<std::int64_t> marketTypeId) {
    // Numbers the loads: if load 2 starts while load 1 is being read, the answer of 1 finds the
    // counter at 2 and is dropped.
    const auto generation = ++m_filtersGeneration;
    // The chips take the new choice at once, on the types read last; the read runs on the worker
    // queue as the events' does (it goes through every market of a large sport).
    if (m_marketTypes) showFilters(*m_marketTypes, marketTypeId);
    // Each read gets a token of its own, so calling off the old read leaves the new one running.
    if (m_filtersToken) m_filtersToken->cancel();
    m_filtersToken = std::make_shared<platform::CancellationToken>();
    // The block shares the use case and the queue but holds the presenter weakly, so a slow read
    // neither keeps a closed page alive nor touches a released one.
    m_deps.workerQueue->async([weak = weak_from_this(), useCase = m_deps.sportDetailsUseCase, main = m_deps.mainQueue,
                               sport = sportId(detailsType), competitions = competitionIds(detailsType), marketTypeId,
                               generation, token = m_filtersToken] {
        // A read called off while still waiting in the queue ends here, before it reaches the
        // database.
        if (token->isCancelled()) return;
        std::vector<MarketTypeDomainModel> marketTypes;
        {
            // The use case is not handed the token; the scope puts it in force for the length of
            // this read. The block closes right after, so that it does not cover later work. A
            // cancelled read comes back as an empty list, hence the second check below, without
            // which the chips would vanish.
            platform::CancellationToken::Scope scope(token);
            marketTypes = useCase->getMarketTypeFilters(sport, competitions);
        }
        // A read called off answers nothing: the types shown stay.
        if (token->isCancelled()) return;
        // The types and the counter belong to the main queue, so they are touched after the hop
        // back. The counter also catches a load started after the worker's last look at its token.
        // The lambda is mutable so that the types can be moved out.
        main->async([weak, marketTypes = std::move(marketTypes), marketTypeId, generation]() mutable {
            const auto self = weak.lock();
            // A newer load's answer follows.
            if (!self || generation != self->m_filtersGeneration) return;
            // Kept even when no view is attached, ready for the next showing.
            self->m_marketTypes = std::move(marketTypes);
            self->showFilters(*self->m_marketTypes, marketTypeId);
        });
    });
}

void SportDetailsPresenter::showFilters(const std::vector<MarketTypeDomainModel>& marketTypes,
                                        std::optional<std::int64_t> marketTypeId) {
    if (!m_view) return;
    // A load can come here twice, first with the old types and then with those just read. When the
    // types did not change, the second call stops here and the chips are not redrawn.
    if (m_shownFilters && m_shownFilters->first == marketTypes && m_shownFilters->second == marketTypeId) return;
    m_shownFilters = {marketTypes, marketTypeId};
    m_view->updateFilters(ChipFilterUIMapping::filters(marketTypes), ChipFilterUIMapping::map(marketTypes, marketTypeId),
                          marketTypeId);
}

void SportDetailsPresenter::didTouchChipFilter(const ChipFilterUIModel& chip, const SportDetailsType& detailsType,
                                               std::optional<std::int64_t> marketTypeId) {
    // The type passed in is the current one; the mapping decides from it whether the tap opens the
    // filter or which type comes next.
    const auto tap = ChipFilterUIMapping::tap(chip, marketTypeId);
    if (tap.opensFilter) {
        if (m_view) m_view->showMarketTypeFilter();
    } else {
        reloadEventsAndFilters(detailsType, tap.marketTypeId);
    }
    if (tap.isTracked) trackMarketFilter(chip.label, detailsType, false);
}

void SportDetailsPresenter::didSelectMarketTypeFilter(const BaseMarketTypeFilterUIModel& filter,
                                                      const SportDetailsType& detailsType) {
    // A choice that is not a market type stands for no filtering: the page reloads without a type
    // id and the tracking gets no title.
    const auto* type = std::get_if<MarketTypeFilterUIModel>(&filter);
    reloadEventsAndFilters(detailsType, type ? std::optional<std::int64_t>(type->id) : std::nullopt);
    trackMarketFilter(type ? std::optional<std::string>(type->title) : std::nullopt, detailsType, true);
}

// isPopIn tells a choice made in the pop-in (true) from a tap on a chip (false).
void SportDetailsPresenter::trackMarketFilter(const std::optional<std::string>& marketType,
                                              const SportDetailsType& detailsType, bool isPopIn) {
    if (const auto* compet = std::get_if<CompetUIModel>(&detailsType)) {
        m_deps.trackingUseCase->trackCompetitionMarketTypeFilter(marketType, compet->sport, compet->comp, isPopIn);
    } else {
        m_deps.trackingUseCase->trackSportMarketTypeFilter(marketType, sportName(detailsType), isPopIn);
    }
}

// Opens the same pop-in as a chip that opens the filter, but tracks the opening itself instead of
// a chosen type.
void SportDetailsPresenter::didTouchFilterView(const SportDetailsType& detailsType) {
    m_deps.trackingUseCase->trackMarketTypeFilterOpening(isCompetition(detailsType)
                                                             ? SportsTrackingRepositoryProtocol::FilterPage::competition
                                                             : SportsTrackingRepositoryProtocol::FilterPage::sport);
    if (m_view) m_view->showMarketTypeFilter();
}

void SportDetailsPresenter::didTapMoreMarkets(std::int64_t eventId, const SportDetailsType& detailsType,
                                              std::optional<std::int64_t> marketTypeId) {
    const auto coordinator = m_matchCoordinator.lock();
    // When the match cannot be opened, or its coordinator is gone, the page is read again with the
    // same market type instead.
    if (coordinator && coordinator->goToMatch(eventId)) return;
    reloadEventsAndFilters(detailsType, marketTypeId);
}

// Called by the list through changeFavoriteEvent. It does not touch the view: the bar's counter
// follows through the observer set in attachView.
void SportDetailsPresenter::didChangeFavorite(bool isFavorite, const EventInformationsModel& event,
                                              const SportDetailsType& detailsType) {
    m_deps.favoriteEventsTrackingUseCase->trackingRepository().trackFavoriteEvent(
        event, isCompetition(detailsType) ? FavoriteEventsTrackingPage::competition : FavoriteEventsTrackingPage::sport,
        isFavorite);
    m_deps.favoriteEventsTogglerUseCase->toggleFavoriteEvent({event.eventId, event.sportId, event.eventValidityDate},
                                                             isFavorite);
}

// The footer decides what a tap does; the caller supplies the way to open a link.
void SportDetailsPresenter::didTapArjel(const std::function<void(const platform::Url&)>& openUrl) {
    m_arjelFooter.didTouchArjel(openUrl);
}

void SportDetailsPresenter::didTapFavoriteEvents(const SportDetailsType& detailsType) {
    // Sent before the coordinator is looked up, so the click counts even if the navigation can no
    // longer take place.
    m_deps.analyticsDataSource->sendClick({"ouverture_mes_favoris"}, 7,
                                          isCompetition(detailsType) ? "page_competition" : "page_sport");
    if (const auto coordinator = m_coordinator.lock()) coordinator->navigate(SportsDestination::FavoriteEvents{});
}

}  // namespace quorva
