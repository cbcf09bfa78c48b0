/*
 * Turns the event read at each load into sections for the view, and reports what the player does
 * to the tracking. loadMatch and didSelectChipFilter both go through loadMarkets, which fetches
 * the event for the chosen group, builds the sections and pushes them to the view; the chips are
 * built and shown after it. The view is a plain pointer that may be null, so each use of it is
 * guarded, while callbacks that can run later hold the presenter weakly. That needs the presenter
 * to be owned by a shared_ptr before attachView runs.
 */
#include "app/Feature/Match/OfferFeature/Presentation/MatchPresenter.h"

#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"
#include "app/Utils/Logging/DLog.h"

#include <algorithm>
#include <map>

namespace quorva {

// The footer is built from m_deps, not from the parameter, which has been moved from by then. This
// relies on m_deps being declared before m_arjelFooter. trackingUseCase is dereferenced here, so
// it must not be null, whereas arjelUseCase may be.
MatchPresenter::MatchPresenter(Dependencies dependencies)
    : m_deps(std::move(dependencies)), m_arjelFooter(m_deps.arjelUseCase, m_deps.trackingUseCase->arjelTrackingRepository()) {}

void MatchPresenter::attachView(MatchViewProtocol* view) {
    m_view = view;
    if (!m_deps.arjelUseCase) return;
    // The footer is a member of this presenter, so the callback takes a weak pointer rather than
    // keep its own owner alive. The view is looked up again at each call, as it may have been
    // detached since.
    m_arjelFooter.attach([weak = weak_from_this()](ArjelState state) {
        const auto self = weak.lock();
        if (self && self->m_view) self->m_view->displayArjelMessage(state);
    });
}

void MatchPresenter::detachView() {
    // The view is not owned, so this must run before the view is destroyed. Clearing the pointer
    // first makes a state that still arrives during the detach find no view.
    m_view = nullptr;
    m_arjelFooter.detach();
}

void MatchPresenter::loadMatch(std::int64_t eventId, const std::optional<std::string>& selectedGroupIdentifier,
                               std::optional<std::int64_t> selectedMarketId) {
    // Shows the present state at once; later changes come through the callback set in attachView.
    if (m_view && m_deps.arjelUseCase) m_view->displayArjelMessage(displayedArjelState(m_deps.arjelUseCase->rawArjelState()));
    // The page is tracked here and not in loadMarkets, so a chip tap or a refused bet, which
    // reload through loadMarkets, do not count as another page view. An event that is not found is
    // not tracked either.
    if (const auto loaded = loadMarkets(eventId, selectedGroupIdentifier, selectedMarketId)) {
        m_deps.trackingUseCase->trackMatchPage(loaded->event, loaded->favoriteMarketTypeCount);
    }
    // The chips do not depend on the event having been found: they are shown even when loadMarkets
    // returned nothing.
    auto chips = makeChipFilters(eventId, selectedGroupIdentifier);
    if (m_view) m_view->displayChipFilters(chips, selectedGroupIdentifier);
}

std::optional<MatchPresenter::LoadResult> MatchPresenter::loadMarkets(
    std::int64_t eventId, const std::optional<std::string>& selectedGroupIdentifier,
    std::optional<std::int64_t> selectedMarketId) {
    // The use case takes the group identifier, so the markets that come back are those for the
    // chosen chip; no identifier means no filter.
    auto event = m_deps.matchUseCase->getEventForMatch(eventId, selectedGroupIdentifier);
    if (!event) return std::nullopt;
    const auto eventModel = makeEventMatchUIModel(*event);
    const auto promotion = m_deps.matchPromoPage ? m_deps.matchPromoPage(eventId) : std::nullopt;
    // Every load shows the banner again, so every load counts its impression.
    if (promotion && !promotion->title.empty() && m_deps.promosPagesTrackingUseCase) {
        m_deps.promosPagesTrackingUseCase->trackImpression({promotion->title, eventModel.sportName, eventModel.competition},
                                                           eventModel.match);
    }
    // A set gives makeSections a quick lookup and counts a repeated type once: ids 4, 9, 4 give a
    // favourite count of 2.
    std::set<std::int64_t> favorites;
    for (const auto& type : m_deps.favoriteMarketTypeUseCase->getFavoriteMarketTypes()) favorites.insert(type.id);
    const auto built = makeSections(event->markets, favorites, eventId, promotion, selectedMarketId);
    if (m_view) m_view->displayMarkets(built.sections, eventModel, built.scrollToSection);
    // The event is moved out last, after the model, the sections and the display have read it.
    return LoadResult{std::move(*event), static_cast<std::int64_t>(favorites.size())};
}

MatchPresenter::Sections MatchPresenter::makeSections(const std::vector<MarketEventDomainModel>& markets,
                                                      const std::set<std::int64_t>& favoriteMarketTypeIds,
                                                      std::int64_t eventId,
                                                      const std::optional<PromoPageUIModel>& promotion,
                                                      std::optional<std::int64_t> selectedMarketId) {
    struct Group {
        std::int64_t typeId = 0;
        std::size_t firstIndex = 0;  // where its first market stands in the event's order
        std::vector<MarketEventDomainModel> markets;
    };
    // The vector keeps the types in the order they first appear, and the map gives each type's
    // slot in it. The slots hold only until the sort below, after which the map must not be used.
    std::vector<Group> groups;
    std::map<std::int64_t, std::size_t> groupOfType;
    for (std::size_t i = 0; i < markets.size(); ++i) {
        const auto& market = markets[i];
        // groups.size() is the slot a new type is about to take; for a known type try_emplace
        // leaves the stored slot alone. Types 7, 3, 7 give slot 0 to type 7 with markets 0 and 2,
        // and slot 1 to type 3 with market 1.
        const auto [found, inserted] = groupOfType.try_emplace(market.pariTypeId, groups.size());
        if (inserted) groups.push_back({market.pariTypeId, i, {}});
        groups[found->second].markets.push_back(market);
    }
    const auto isFavorite = [&](const Group& g) { return favoriteMarketTypeIds.contains(g.typeId); };
    // A total order, so that equal positions never swap sections between two loads.
    std::sort(groups.begin(), groups.end(), [&](const Group& a, const Group& b) {
        const auto key = [&](const Group& g) {
            // false sorts before true, so the favourite flag is negated to bring favourites first.
            // With type 3 a favourite at position 9 and type 7 not one at position 1, type 3 still
            // leads, because the position is compared only between groups with the same flag.
            return std::tuple(!isFavorite(g), g.markets.empty() ? 0 : g.markets.front().pos, g.firstIndex, g.typeId);
        };
        return key(a) < key(b);
    });

    Sections result;
    // Counts from one, hence the i + 1 below: five groups give 2 and the banner goes with index 1,
    // one group gives 1 and index 0. With no groups the loop does not run and the banner is not
    // placed.
    const std::size_t promotionSection = std::min<std::size_t>(groups.size(), 2);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto& group = groups[i];
        // A group is created together with its first market, so front() is valid. That market, the
        // first of its type in the event's order, gives the whole section its title, description
        // and new flag.
        const auto& first = group.markets.front();
        MarketSectionHeaderUIModel header{first.pariType, group.typeId, group.typeId, first.pariTypeDescription,
                                          first.isNew, isFavorite(group)};
        const bool carriesPromotion = promotion && i + 1 == promotionSection;
        auto rows = OddsBettingOfferUIMapping::mapMarkets(group.markets, true,
                                                          carriesPromotion ? promotion : std::nullopt, eventId);
        // The header is stored twice: as the section's own header and as the first row before the
        // expand zone. The visible rows are appended after it and the hidden ones go behind the
        // expand zone.
        MatchMarketSection section{header, {OfferListRow(header)}, std::move(rows.hidden), std::move(rows.footer)};
        section.elementsBeforeExpandZone.insert(section.elementsBeforeExpandZone.end(),
                                               std::make_move_iterator(rows.visible.begin()),
                                               std::make_move_iterator(rows.visible.end()));
        // The first section holding the market wins. Each group adds exactly one section, so i is
        // also the index in result.sections. An id that is in no group leaves the scroll target
        // empty.
        if (selectedMarketId && !result.scrollToSection &&
            std::any_of(group.markets.begin(), group.markets.end(),
                        [&](const auto& m) { return m.marketId == *selectedMarketId; })) {
            result.scrollToSection = i;
        }
        result.sections.push_back(std::move(section));
    }
    return result;
}

EventMatchUIModel MatchPresenter::makeEventMatchUIModel(const EventDomainModel& event) {
    return {event.eventId,
            event.competition.sport.sportId,
            event.competition.sport.sport,
            event.match,
            event.competition.comp,
            event.finTs,
            event.isBoostEnabled,
            event.isFavorite,
            event.edito};
}

std::vector<ChipFilterUIModel> MatchPresenter::makeChipFilters(std::int64_t eventId,
                                                               const std::optional<std::string>& selectedGroupIdentifier) {
    std::vector<ChipFilterUIModel> chips;
    // An absent selection compares unequal to every id, so without a filter all the chips are
    // plain.
    for (const auto& group : m_deps.marketGroupingUseCase->getMarketGroups(eventId)) {
        chips.push_back({group.label, group.id,
                         selectedGroupIdentifier == group.id ? ChipFilterStyle::selected : ChipFilterStyle::plain});
    }
    return chips;
}

void MatchPresenter::didSelectChipFilter(const ChipFilterUIModel& chip, std::int64_t eventId,
                                         const std::optional<std::string>& selectedGroupIdentifier) {
    // The selected chip tapped again removes the filter.
    const std::optional<std::string> selection =
        selectedGroupIdentifier == chip.id ? std::nullopt : std::optional<std::string>(chip.id);
    // No market id is passed, so changing the filter does not scroll to the market the screen was
    // opened for.
    loadMarkets(eventId, selection, std::nullopt);
    auto chips = makeChipFilters(eventId, selection);
    if (m_view) m_view->displayChipFilters(chips, selection);
    // Choosing a group is tracked, removing the filter is not.
    if (selection) m_deps.trackingUseCase->trackingRepository().trackMarketGroupFilter(chip.label);
}

void MatchPresenter::didSelectOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos, bool isSelected,
                                      const std::optional<std::string>& selectedGroupIdentifier) {
    // Tracked before the change is tried, so a selection the bet slip refuses is counted too.
    m_deps.trackingUseCase->trackOutcomeSelection(eventId, marketId, pos, isSelected);
    if (!m_deps.toggleBet) return;
    m_deps.toggleBet(marketId, pos, [weak = weak_from_this(), eventId, selectedGroupIdentifier](bool succeeded) {
        const auto self = weak.lock();
        // A refused change: the rows show the bet slip's real state again.
        if (self && !succeeded) self->loadMarkets(eventId, selectedGroupIdentifier, std::nullopt);
    });
}

void MatchPresenter::toggleFavorite(const MarketSectionHeaderUIModel& marketHeader,
                                    const std::optional<EventMatchUIModel>& event) {
    // The header's flag is passed on as the new value, not inverted here. It is stored before the
    // event is checked, so a missing event costs the tracking but not the favourite. The sections
    // are not rebuilt, so their order changes at the next load.
    m_deps.favoriteMarketTypeUseCase->toggleFavoriteMarketType(marketHeader.marketTypeId, marketHeader.isFavorite);
    if (!event) {
        DLOG_WARNING("No EventMatchUIModel, tracking not sent");
        return;
    }
    m_deps.trackingUseCase->trackingRepository().trackFavoriteMarket(marketHeader.isFavorite, marketHeader.title,
                                                                     event->sportName, event->competition, event->match);
}

void MatchPresenter::showTooltip(const std::string& title, const std::optional<std::string>& description) {
    // Without a description there is nothing to present, and the tap is not tracked.
    if (!description) return;
    m_deps.trackingUseCase->trackingRepository().trackTooltipClick(title);
    if (!m_view) return;
    // The tooltip may outlive the presenter, so its callbacks hold it weakly and track nothing
    // once it is gone.
    std::weak_ptr<MatchPresenter> weak = weak_from_this();
    m_view->presentToolTip(
        title, *description,
        [weak] {
            if (const auto self = weak.lock()) self->m_deps.trackingUseCase->trackingRepository().trackTooltipPage();
        },
        [weak] {
            if (const auto self = weak.lock()) self->m_deps.trackingUseCase->trackingRepository().trackTooltipClose();
        });
}

void MatchPresenter::didTapPromo(const PromoPageUIModel& promo, const EventMatchUIModel& event) {
    // A banner needs both an action type and a link to react; otherwise the tap is neither tracked
    // nor followed.
    if (!promo.actionType || promo.actionUrl.empty()) return;
    // A banner without a title goes untracked, as for its impression, but its link still opens.
    if (!promo.title.empty() && m_deps.promosPagesTrackingUseCase) {
        m_deps.promosPagesTrackingUseCase->trackClick({promo.title, event.sportName, event.competition}, event.match);
    }
    if (m_promosCoordinator) {
        m_promosCoordinator->navigate(PromosDestination::PromoAction{*promo.actionType, platform::Url(promo.actionUrl)});
    }
}

void MatchPresenter::didToggleSection(bool isExpanded) {
    m_deps.trackingUseCase->trackingRepository().trackSectionToggle(isExpanded);
}

void MatchPresenter::openGameAddictionHelp(const ArjelFooterPresenter::OpenUrl& openUrl) {
    m_arjelFooter.didTouchArjel(openUrl);
}

}  // namespace quorva
