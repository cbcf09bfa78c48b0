/*
 * Turns the sports and their competitions into list sections, and turns taps into a tracked click
 * followed by a navigation request. The view pointer is set from viewWillAppear() to
 * viewDidDisappear(); a load outside that span displays nothing. Switching a favourite stores it,
 * reloads the sections without tracking the page, then tracks the switch.
 */
#include "app/Feature/SportsOffer/Presentation/SportsPresenter.h"

#include "widgetshared/AppConstants.h"

#include <algorithm>

namespace quorva {

namespace {

// Counted in rows of two: seven competitions make four rows and get the show-more row, six make
// three and do not.
constexpr std::size_t kShowMoreFromRowCount = 4;
constexpr int kSportsPageLevel = 2;
constexpr int kActionLevel = 7;

}  // namespace

void SportsPresenter::viewWillAppear(SportsViewProtocol* view) {
    // Set before observing, so a count delivered during the subscription already finds its view.
    m_view = view;
    // The token is ours: once it is released no count arrives, so `this` outlives the handler.
    m_favoriteEventsCountObservable = m_deps.favoriteEventsUseCase->observeFavoriteEventsCount([this](std::int64_t count) {
        if (m_view) m_view->showFavoriteEventsCount(count);
    });
}

// May run twice, on disappearing and again from the screen's destructor; the second run changes
// nothing.
void SportsPresenter::viewDidDisappear() {
    m_view = nullptr;
    m_favoriteEventsCountObservable.reset();
}

void SportsPresenter::loadData(const std::optional<std::vector<std::int64_t>>& expandedSportSectionsIds,
                               bool isTrackingEnabled) {
    const auto list = m_deps.sportsAndFavCompetsUseCase->getSportsAndFavCompets();
    if (m_view) {
        std::vector<SportsFullSection> sections;
        sections.reserve(list.size());
        for (const auto& sport : list) sections.push_back(makeSection(sport));
        std::vector<std::int64_t> defaultIds;
        // The first sections in list order open, at most three: five sports open three, two open
        // both.
        for (std::size_t i = 0; i < std::min(m_defaultExpandedSectionNumber, list.size()); ++i) {
            defaultIds.push_back(list[i].id);
        }
        // An empty list of ids is still a choice and opens nothing; the default applies when no
        // list was given at all.
        m_view->display(sections, expandedSportSectionsIds.value_or(defaultIds));
    }
    if (isTrackingEnabled) {
        const auto favorites = std::find_if(list.begin(), list.end(), [](const auto& sport) {
            return sport.id == ZNTWidgetCommon::AppConstants::allItemsId;
        });
        m_deps.trackingUseCase->trackSportsPage(
            favorites == list.end() ? 0 : static_cast<std::int64_t>(favorites->competitions.size()));
    }
}

void SportsPresenter::navigate(const SportsCoordinatorDestination& destination) {
    // If the coordinator is gone, the request is dropped.
    if (const auto coordinator = m_coordinator.lock()) coordinator->navigate(destination);
}

void SportsPresenter::didSelectCompetition(const CompetUIModel& compet) {
    m_deps.analyticsDataSource->sendClick({"page_sport", compet.sport}, kSportsPageLevel, compet.comp);
    if (std::holds_alternative<TopFootCompetitionId>(compet.compIds)) {
        navigate(SportsDestination::MultiCompDetails{compet});
    } else {
        // std::get throws for any alternative other than ActualCompetitionId, so a new kind of id
        // needs its own branch above.
        navigate(SportsDestination::CompDetails{std::get<ActualCompetitionId>(compet.compIds).id});
    }
}

void SportsPresenter::didTapAllOffer(std::int64_t sportId, const std::string& sport) {
    m_deps.analyticsDataSource->sendClick({"page_sport", sport}, kSportsPageLevel, "toute_l_offre");
    navigate(SportsDestination::SportDetails{sportId});
}

void SportsPresenter::didTapFavoriteEvents() {
    m_deps.analyticsDataSource->sendClick({"ouverture_mes_favoris"}, kActionLevel, "page_sport");
    navigate(SportsDestination::FavoriteEvents{});
}

void SportsPresenter::didChangeFavoriteCompetition(bool isFavorite, const CompetitionId& compIds,
                                                   const std::string& sport, const std::string& comp,
                                                   const std::vector<std::int64_t>& expandedSportSectionsIds) {
    const auto* actual = std::get_if<ActualCompetitionId>(&compIds);
    // A group has no single id, so it is passed as id 0 with the last argument true.
    m_deps.favoriteCompetitionsUseCase->toggleFavoriteCompetition(isFavorite, actual ? actual->id : 0, !actual);
    // A copy, because the caller's list may be the view's own, which display() overwrites during
    // the reload.
    auto ids = expandedSportSectionsIds;
    const auto favorites = ZNTWidgetCommon::AppConstants::allItemsId;
    // A new favourite also opens the favourites section, once: {5} becomes 5 and the favourites
    // id, while a list already holding it is left alone.
    if (isFavorite && std::find(ids.begin(), ids.end(), favorites) == ids.end()) ids.push_back(favorites);
    loadData(ids, false);
    if (isFavorite) {
        m_deps.favoriteCompetitionsTrackingUseCase->trackAddFavoriteCompetition(sport, comp);
    } else {
        m_deps.favoriteCompetitionsTrackingUseCase->trackRemoveFavoriteCompetition(sport, comp);
    }
}

SportsFullSection SportsPresenter::makeSection(const SportCompetDomainModel& sport) {
    const bool isFavorites = sport.id == ZNTWidgetCommon::AppConstants::allItemsId;
    // Both copies of this row made below share one header instance, so a state set through one
    // shows in the other.
    SportsListRow header{std::make_shared<SportSectionHeaderUIModel>(
        SportSectionHeaderUIModel{sport.id, sport.sport, ExpandState::collapsed})};
    std::vector<SportsListRow> inside;
    if (!isFavorites) inside.push_back({AllOfferUIModel{SportUIModel{sport.id, sport.sport, std::nullopt, std::nullopt}}});
    const auto rows = makeCompetitionsRows(sport.id, sport.sport, sport.competitions);
    for (const auto& row : rows) inside.push_back({row});
    if (rows.size() >= kShowMoreFromRowCount && !isFavorites) {
        inside.push_back({ShowMoreOrLessUIModel{sport.id, ShowMoreState::collapsed}});
    }
    return {header, {header}, std::move(inside), {}};
}

std::vector<CompetitionsUIModel> SportsPresenter::makeCompetitionsRows(std::int64_t sportId, const std::string& sport,
                                                                       const std::vector<CompetDomainModel>& competitions) {
    std::vector<CompetitionsUIModel> rows;
    // Five competitions give the pairs 0-1 and 2-3, then 4 alone with no right one; an empty list
    // gives no rows.
    for (std::size_t i = 0; i < competitions.size(); i += 2) {
        rows.push_back({competitions[i],
                        i + 1 < competitions.size() ? std::optional(competitions[i + 1]) : std::nullopt, sportId, sport});
    }
    return rows;
}

}  // namespace quorva
