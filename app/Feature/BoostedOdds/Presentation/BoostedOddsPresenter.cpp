/*
 * Drives the boosted-odds screen: it reads sports and offers from the use cases, builds chips and
 * sections, and hands them to the attached view. The chips themselves carry the current sport
 * selection, which callers pass in and which is worked out anew on each call. An absent selection
 * stands for all sports throughout. Reloads and chip taps replace the whole list, while a tap on
 * an odd toggles the bet and then tries to refresh just its footer.
 */
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsPresenter.h"

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsPresentationMapping.h"
#include "app/Utils/Resources/R.h"

#include <algorithm>

namespace quorva {

BoostedOddsPresenter::BoostedOddsPresenter(std::shared_ptr<BoostedOddsUseCaseProtocol> boostedOddsUseCase,
                                           std::shared_ptr<BoostedOddsCartUseCaseProtocol> boostedOddsCartUseCase,
                                           std::shared_ptr<ArjelUseCaseProtocol> arjelUseCase,
                                           std::shared_ptr<BoostedOddsTrackingUseCaseProtocol> trackingUseCase)
    : m_boostedOddsUseCase(std::move(boostedOddsUseCase)),
      m_boostedOddsCartUseCase(std::move(boostedOddsCartUseCase)),
      m_arjelUseCase(std::move(arjelUseCase)),
      m_trackingUseCase(std::move(trackingUseCase)) {}

// The view is held as a plain pointer and not owned, so detachView must run before the view is
// destroyed.
void BoostedOddsPresenter::attachView(BoostedOddsViewProtocol* view) {
    m_view = view;
    // New values only: the screen shows the current state itself when it appears.
    m_arjelObservable = m_arjelUseCase->rawArjelStatePublisher().sink([this](int raw) {
        if (m_view) m_view->updateArjelFooter(displayedArjelState(raw));
    });
}

void BoostedOddsPresenter::detachView() {
    m_view = nullptr;
    m_arjelObservable.cancel();
}

void BoostedOddsPresenter::showCurrentArjelState() {
    if (m_view) m_view->updateArjelFooter(displayedArjelState(m_arjelUseCase->rawArjelState()));
}

// Three outcomes: absent when the all-sports chip is selected, an empty list when there are no
// chips or none is selected, otherwise the selected ids. The all-sports chip must come first, as
// updateSportFilter places it. With all sports off, 1 on, 5 off and 7 on, the result is 1 and 7.
std::optional<std::vector<std::int64_t>> BoostedOddsPresenter::selectedSportIds(const std::vector<SportFilterUIModel>& sports) {
    if (sports.empty()) return std::vector<std::int64_t>{};
    if (std::holds_alternative<SportFilterUIModel::AllSports>(sports.front().type) && sports.front().isSelected) {
        return std::nullopt;
    }
    std::vector<std::int64_t> identifiers;
    for (const auto& chip : sports) {
        if (const auto* sport = std::get_if<SportFilterUIModel::Sport>(&chip.type); sport && chip.isSelected) {
            identifiers.push_back(sport->sportId);
        }
    }
    return identifiers;
}

// Folds the empty list into absent, so that a screen without chips yet loads the offers of all
// sports.
BoostedOddsPresenter::Selection BoostedOddsPresenter::selectionOf(const std::vector<SportFilterUIModel>& sports) {
    const auto identifiers = selectedSportIds(sports);
    if (!identifiers || identifiers->empty()) return std::nullopt;
    return std::set<std::int64_t>(identifiers->begin(), identifiers->end());
}

void BoostedOddsPresenter::reloadData(const std::vector<SportFilterUIModel>& sports) {
    const auto selection = selectionOf(sports);
    updateSportFilter(selection, false);
    // The id 0 is a placeholder: with reloadAll set, no footer is looked up.
    loadOffers(0, true, selection);
}

// Works as a toggle on the chosen set. With 1 and 7 selected, tapping 7 leaves 1, and tapping 1
// after that leaves nothing, which means all sports again. Removing a sport sends no filter hit;
// adding one or choosing all sports does.
void BoostedOddsPresenter::didSelectSport(std::int64_t sportId, const std::vector<SportFilterUIModel>& sports) {
    const auto current = selectedSportIds(sports);
    Selection selection;
    bool track = true;
    if (sportId == -1) {
        selection.reset();
    } else if (current && !current->empty() && std::find(current->begin(), current->end(), sportId) != current->end()) {
        std::set<std::int64_t> remaining(current->begin(), current->end());
        remaining.erase(sportId);
        if (!remaining.empty()) selection = std::move(remaining);
        track = false;
    } else {
        // From all sports the set starts empty, so tapping 5 selects 5 alone.
        std::set<std::int64_t> added = current ? std::set<std::int64_t>(current->begin(), current->end())
                                               : std::set<std::int64_t>{};
        added.insert(sportId);
        selection = std::move(added);
    }
    updateSportFilter(selection, track);
    loadOffers(0, true, selection);
}

void BoostedOddsPresenter::updateSportFilter(const Selection& selectedSportIds, bool track) {
    std::vector<SportFilterUIModel> chips;
    chips.push_back({SportFilterUIModel::AllSports{}, R::string::openBets::openBetsSportsFilterAll(),
                     sportFilterImageName(std::nullopt), !selectedSportIds, ""});
    for (const auto& sport : m_boostedOddsUseCase->getBoostedOddsSports()) {
        const bool selected = selectedSportIds && selectedSportIds->contains(sport.sportId);
        chips.push_back({SportFilterUIModel::Sport{sport.sportId}, sport.sportShortName, sportFilterImageName(sport.sportId),
                         selected, sport.sport});
    }
    // The all-sports chip is unselected whenever a selection exists, so its empty full name never
    // gets into the hit.
    if (track) {
        std::vector<std::string> names;
        if (selectedSportIds) {
            for (const auto& chip : chips) {
                if (chip.isSelected) names.push_back(chip.fullName);
            }
        } else {
            names.emplace_back("tous_sports");
        }
        m_trackingUseCase->trackSportsFilter(names);
    }
    // The view is updated only when the chips differ from those it already shows.
    if (m_view && m_view->sports() != chips) m_view->updateSports(chips);
}

// Reads the offers afresh and shows the empty view if there are none. With reloadAll false, only
// the footer of marketBonusId is refreshed; if that boosted odd is no longer in the list, the
// whole list is updated instead.
void BoostedOddsPresenter::loadOffers(std::int64_t marketBonusId, bool reloadAll, const Selection& selectedSportIds) {
    const auto offer = m_boostedOddsUseCase->getBoostedOdds(selectedSportIds);
    if (offer.empty()) {
        if (m_view) m_view->showEmptyView({});
        return;
    }
    std::vector<BoostedOddsSection> sections;
    sections.reserve(offer.size());
    for (const auto& combination : offer) {
        sections.push_back({BoostedOddsOfferUIModel{combination.marketBonusId},
                            BoostedOddsPresentationMapping::rows(combination, false)});
    }
    if (!reloadAll) {
        if (const auto position = footerIndexPath(marketBonusId, sections)) {
            if (m_view) m_view->updateFooter(*position, sections);
            return;
        }
    }
    if (m_view) m_view->updateData(sections);
}

std::optional<BoostedOddsRowPosition> BoostedOddsPresenter::footerIndexPath(std::int64_t marketBonusId,
                                                                            const std::vector<BoostedOddsSection>& data) {
    for (std::size_t section = 0; section < data.size(); ++section) {
        if (data[section].model.marketBonusId != marketBonusId) continue;
        const auto rows = data[section].elements.size();
        // The size is unsigned, so rows - 2 would wrap around for a section with fewer than two
        // rows.
        if (rows < 2) return std::nullopt;
        return BoostedOddsRowPosition{static_cast<int>(rows - 2), static_cast<int>(section)};
    }
    return std::nullopt;
}

void BoostedOddsPresenter::didTapBoostedOdds(std::int64_t marketBonusId, bool isSelected,
                                             const std::optional<BoostedOddsTrackingData>& trackingData,
                                             const std::vector<SportFilterUIModel>& sports) {
    // The callback holds a weak pointer, so a result that arrives after the presenter is gone is
    // dropped. This needs the presenter to be owned by a shared_ptr. The other arguments are
    // captured by copy because the references may not outlive this call.
    m_boostedOddsCartUseCase->toggleBet(
        marketBonusId, [weak = weak_from_this(), sports, marketBonusId, trackingData, isSelected](const auto& result) {
            const auto self = weak.lock();
            if (!self) return;
            // Runs before the success check, so the footer shows the use case's state after a
            // failed toggle too.
            self->loadOffers(marketBonusId, false, selectionOf(sports));
            if (!result.isSuccess() || !trackingData) return;
            // isSelected is read as the state the tap leads to: true reports an addition, false a
            // removal.
            if (isSelected) {
                self->m_trackingUseCase->trackAddToCart(*trackingData, BoostedOddsTrackingPage::boostedOdds);
            } else {
                self->m_trackingUseCase->trackRemoveFromCart(*trackingData, BoostedOddsTrackingPage::boostedOdds);
            }
        });
}

void BoostedOddsPresenter::didAppear() { m_trackingUseCase->trackPage(); }

void BoostedOddsPresenter::didTapGoToHome() {
    m_trackingUseCase->trackGoToHome();
    if (m_routes.goToHome) m_routes.goToHome();
}

// The tap is tracked in any case, but the page opens only while a view is attached and a route is
// set.
void BoostedOddsPresenter::didTapArjelFooter() {
    m_trackingUseCase->trackArjelTap();
    const platform::Url url = m_arjelUseCase->configurationUseCase().legalGameAddictionUrl();
    if (m_view && m_routes.openUrl) m_routes.openUrl(url);
}

}  // namespace quorva
