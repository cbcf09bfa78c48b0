/*
 * Turns the screen's filter into an offer query, a set of chips and a row list, and sends the
 * results to the attached view. loadEvents does the central work: it rebuilds the filter, pushes
 * the sport chips and the counter, then reloads the list presenter, whose didShow callback leads
 * to didShowSections for the day chips. The fields filled by loadEvents carry the load's inputs
 * across that gap. The view is a raw pointer, valid between attachView and stopObserving, so code
 * that runs later checks it first.
 */
#include "app/Feature/OpenBets/Presentation/OpenBetsPresenter.h"

#include "app/Feature/OpenBets/Domain/OpenBetsFilterRules.h"
#include "app/Utils/Resources/R.h"

#include <algorithm>
#include <set>

namespace quorva {

namespace {

// Stands for the chip that carries no sport id; the screen passes the same -1 when such a chip is
// tapped, so both values must change together.
constexpr std::int64_t kAllSportsChip = -1;

}  // namespace

// The footer presenter is built from m_deps, so m_deps must stay declared before m_arjelFooter.
// Callbacks using weak_from_this() can't be made here, since no shared_ptr owns the object yet.
OpenBetsPresenter::OpenBetsPresenter(Dependencies dependencies)
    : m_deps(std::move(dependencies)), m_arjelFooter(m_deps.arjelUseCase, m_deps.arjelTrackingRepository) {}

// Builds the list on first use and returns the same one afterwards. The first call has to come
// once a shared_ptr owns this presenter, otherwise the weak captures below stay empty and the
// callbacks do nothing.
const std::shared_ptr<OfferListPresenter>& OpenBetsPresenter::listPresenter() {
    if (m_list) return m_list;
    OfferListPresenter::Dependencies list{m_deps.openBetsUseCase->eventsList({}, {}), m_deps.cartUseCase, {},
                                          m_deps.days, m_deps.mainQueue, m_deps.workerQueue, true};
    // Captured weakly because this presenter owns the list and the list owns the callback: a
    // strong capture would keep both alive forever.
    list.changeFavoriteEvent = [weak = weak_from_this()](const EventInformationsModel& event, bool isFavorite) {
        const auto self = weak.lock();
        if (!self) return;
        self->m_deps.favoriteEventsTrackingUseCase->trackingRepository().trackFavoriteEvent(
            event, FavoriteEventsTrackingPage::openBets, isFavorite);
        self->m_deps.favoriteEventsTogglerUseCase->toggleFavoriteEvent(
            {event.eventId, event.sportId, event.eventValidityDate}, isFavorite);
    };
    // Holds the tracking use case itself, not the presenter, so no cycle arises and no lock is
    // needed.
    list.didTapOutcome = [tracking = m_deps.trackingUseCase](std::int64_t eventId, std::int64_t marketId,
                                                             std::int64_t pos, bool isSelected) {
        tracking->trackOutcome(eventId, marketId, pos, isSelected);
    };
    list.didShow = [weak = weak_from_this()](const std::vector<DateSectionHeaderUIModel>& days) {
        if (const auto self = weak.lock()) self->didShowSections(days);
    };
    m_list = std::make_shared<OfferListPresenter>(std::move(list));
    return m_list;
}

// The caller must call stopObserving before the view is destroyed. The view is stored before the
// two observers are registered, so a callback that fires during registration already finds it.
void OpenBetsPresenter::attachView(OpenBetsViewProtocol* view) {
    m_view = view;
    m_arjelFooter.attach([weak = weak_from_this()](ArjelState state) {
        const auto self = weak.lock();
        if (self && self->m_view) self->m_view->updateArjelFooter(state);
    });
    m_favoriteEventsCountObservable =
        m_deps.favoriteEventsUseCase->observeFavoriteEventsCount([weak = weak_from_this()](std::int64_t count) {
            const auto self = weak.lock();
            if (self && self->m_view) self->m_view->setFavoriteEventsCount(count);
        });
}

// Clears the view first, so a callback still under way finds null and stops. The list and the
// loaded filter stay, ready for the next attachView.
void OpenBetsPresenter::stopObserving() {
    m_view = nullptr;
    m_arjelFooter.detach();
    m_favoriteEventsCountObservable.reset();
}

void OpenBetsPresenter::trackPage() { m_deps.trackingUseCase->repository().trackPage(); }

// A missing filter, as on the first appearance, is loaded but not tracked. The sport tracking of
// loadEvents stays off here because no sport chip was tapped.
void OpenBetsPresenter::refresh(const Filters& filters, bool shouldTrack, const DateChip& previousSelectedDate) {
    const auto normalized = normalizeSportChecks(filters);
    if (shouldTrack && normalized) m_deps.trackingUseCase->repository().trackCompetitionFilters(*normalized);
    loadEvents(normalized, previousSelectedDate, false);
    if (m_view) m_view->updateArjelFooter(displayedArjelState(m_deps.arjelUseCase->rawArjelState()));
}

void OpenBetsPresenter::loadEvents(const Filters& filters, const DateChip& previousSelectedDate, bool shouldTrackSports) {
    const auto sports = m_deps.sportsAndFavCompetsUseCase->getSportsAndFavCompets();
    // The checks are normalised again because the filter has just been rebuilt from the current
    // sports. The dereference relies on getting a value back for a filter that is present.
    const auto map = *normalizeSportChecks(makeSportCompetitionFilters(sports, filters));
    updateSportFilters(map, shouldTrackSports);
    if (m_view) m_view->updateCompetitionsCounter(selectedCompetitionsCount(map));
    const auto query = makeEventQuery(map);
    // Kept before reload(), since didShowSections reads both once the rows are shown.
    m_loadedFilters = map;
    m_loadedDate = previousSelectedDate;
    // The rows are read off the main queue; the day chips and the filter follow them. Another
    // filter lists other events: its first events come first again.
    const auto& list = listPresenter();
    // Compared before m_loadedQuery is overwritten. The first load has no earlier query and gives
    // false, as does a refresh with an unchanged query.
    const bool listsOtherEvents = m_loadedQuery && *m_loadedQuery != query;
    m_loadedQuery = query;
    // Read now, before the list's statement holds the offer's handle: the day chips follow the rows
    // on the main queue, which must not wait for the rest of the list.
    m_lastOfferDate = m_deps.openBetsUseCase->getLastDateFromOffer();
    list->setOfferListUseCase(m_deps.openBetsUseCase->eventsList(query.sportIds, query.competitionIds), listsOtherEvents);
    list->reload();
}

// Runs after the list has shown its sections. The screen gets the rebuilt filter only here, so
// until then it keeps passing back its former one; without a view neither the chips nor the filter
// are sent.
void OpenBetsPresenter::didShowSections(const std::vector<DateSectionHeaderUIModel>& days) {
    if (!m_view) return;
    const auto dates = m_deps.dateShortcuts->map(m_deps.serverNow(), m_lastOfferDate, days, m_loadedDate);
    m_view->updateDatesShortcut(dates, true);
    m_view->setSportsCompetitionsFilters(m_loadedFilters);
}

// Collects the checked sports, then puts the all-sports chip ahead of one chip per sport. With
// nothing checked the all-sports chip is the selected one; with sport 5 checked, it is off and
// chip 5 is on with the icon "Sport/ico_5_128".
void OpenBetsPresenter::updateSportFilters(const SportsCompetitionsFilters& filters, bool shouldTrack) {
    std::set<std::int64_t> checked;
    for (const auto& [id, entry] : filters) {
        if (entry.isSportFilterChecked) checked.insert(id);
    }
    std::vector<SportFilterUIModel> chips{{SportFilterUIModel::AllSports{}, R::string::openBets::openBetsSportsFilterAll(),
                                           std::string("Sport/ico_allfilter_128"), checked.empty(), ""}};
    std::vector<std::string> names;
    for (const auto& sport : m_deps.openBetsUseCase->getSportFilters()) {
        const bool selected = checked.count(sport.sportId) > 0;
        chips.push_back({SportFilterUIModel::Sport{sport.sportId}, sport.sportShortName,
                         "Sport/ico_" + std::to_string(sport.sportId) + "_128", selected, sport.sport});
        if (selected) names.push_back(sport.sport);
    }
    if (shouldTrack) {
        m_deps.trackingUseCase->repository().trackSportFilter(names.empty() ? std::vector<std::string>{"tous_sports"}
                                                                            : names);
    }
    if (m_view) m_view->updateSportFilters(chips);
}

// Ignores a tap while there is no filter, or on a sport the filter doesn't hold. Both loads pass
// no previous day, so the day selection starts afresh with the new events.
void OpenBetsPresenter::didSelectSportFilter(std::int64_t sportId, const Filters& filters) {
    if (!filters) return;
    if (sportId == kAllSportsChip) {
        loadEvents(selectAllSports(*filters), std::nullopt, true);
        return;
    }
    const auto found = filters->find(sportId);
    if (found == filters->end()) return;
    // Read before the filter changes: only a tap on an unchecked sport is tracked, while a tap on
    // a checked one still goes through selectSportFilter and reloads.
    const bool wasChecked = found->second.isSportFilterChecked;
    if (!wasChecked) m_deps.trackingUseCase->repository().trackFilteredSport(sportId);
    loadEvents(selectSportFilter(sportId, *filters), std::nullopt, !wasChecked);
}

// Finds the tapped day by date, since chips and sections have different positions: days without
// events have a chip but no section. Nothing happens when the day has no section or no chip is
// selected.
void OpenBetsPresenter::didSelectDateShortcut(const DateShortcutUIModel& dateShortcut, std::size_t index,
                                              const std::vector<DateShortcutUIModel>& dates,
                                              const std::vector<DateSectionHeaderUIModel>& sections) {
    std::size_t section = 0;
    while (section < sections.size() && sections[section].date != dateShortcut.date) ++section;
    if (section == sections.size()) return;
    const auto selected = std::find_if(dates.begin(), dates.end(), [](const auto& chip) { return chip.isSelected; });
    if (selected == dates.end()) return;
    // Tapping the selected day again isn't tracked, but still scrolls the list back to that day's
    // start. The index is the chip's position, not the section's.
    if (selected->date != dateShortcut.date) m_deps.trackingUseCase->repository().trackDateFilter(index);
    if (!m_view) return;
    m_view->scrollToSection(section);
    m_view->updateDatesShortcut(OpenBetsDateShortcuts::selecting(dateShortcut.date, dates), false);
}

// Called for scroll steps, so the comparison spares the view a chip reload while the top row stays
// within the same day.
void OpenBetsPresenter::selectDateShortcut(const DateSectionHeaderUIModel& section,
                                           const std::vector<DateShortcutUIModel>& dates) {
    auto selected = OpenBetsDateShortcuts::selecting(section.date, dates);
    if (m_view && selected != dates) m_view->updateDatesShortcut(selected, false);
}

void OpenBetsPresenter::openGameAddictionHelp(const ArjelFooterPresenter::OpenUrl& openUrl) {
    m_arjelFooter.didTouchArjel(openUrl);
}

// Reloads the list when the match can't be opened, either because the coordinator is gone or
// because goToMatch returned false.
void OpenBetsPresenter::openMatch(std::int64_t eventId, const Filters& filters, const DateChip& previousSelectedDate) {
    const auto coordinator = m_coordinator.lock();
    if (!coordinator || !coordinator->goToMatch(eventId)) loadEvents(filters, previousSelectedDate, false);
}

void OpenBetsPresenter::goToFavoriteEvents() {
    m_deps.trackingUseCase->trackFavoritesButton();
    if (const auto coordinator = m_coordinator.lock()) coordinator->navigate(OpenBetsDestination::FavoriteEvents{});
}

// Without a filter there is nothing to present, so the tap isn't tracked either.
void OpenBetsPresenter::goToFilters(const Filters& filters) {
    if (!filters) return;
    m_deps.trackingUseCase->trackCompetitionsButton();
    if (const auto coordinator = m_coordinator.lock()) coordinator->presentFilters(*filters);
}

}  // namespace quorva
