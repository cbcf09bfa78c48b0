#pragma once

#include "platform/objectstore/NotificationToken.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsTrackingUseCaseProtocol.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/SportsOffer/Domain/SportsAndFavCompetsUseCaseProtocol.h"
#include "app/Feature/SportsOffer/Domain/SportsTrackingUseCaseProtocol.h"
#include "app/Feature/SportsOffer/Presentation/SportsCoordinatorProtocol.h"
#include "app/Feature/SportsOffer/Presentation/SportsPresenterProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

// The sports tab's root list: builds its sections from the sports and favourite competitions,
// tracks its page at each appearance, stores favourite switches, and names where a tap goes.
class SportsPresenter final : public SportsPresenterProtocol {
public:
    struct Dependencies {
        std::shared_ptr<SportsAndFavCompetsUseCaseProtocol> sportsAndFavCompetsUseCase;
        std::shared_ptr<SportsTrackingUseCaseProtocol> trackingUseCase;
        std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase;
        std::shared_ptr<FavoriteCompetitionsUseCaseProtocol> favoriteCompetitionsUseCase;
        std::shared_ptr<FavoriteCompetitionsTrackingUseCaseProtocol> favoriteCompetitionsTrackingUseCase;
        // The navigation clicks.
        std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource;
    };

    explicit SportsPresenter(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

    // Held weakly: the tab's coordinator outlives the list.
    void setCoordinator(std::weak_ptr<SportsCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }
    SportsViewProtocol* view() const { return m_view; }
    std::size_t defaultExpandedSectionNumber() const { return m_defaultExpandedSectionNumber; }

    void viewWillAppear(SportsViewProtocol* view) override;
    void loadData(const std::optional<std::vector<std::int64_t>>& expandedSportSectionsIds,
                  bool isTrackingEnabled) override;
    void viewDidDisappear() override;
    void didSelectCompetition(const CompetUIModel& compet) override;
    void didTapAllOffer(std::int64_t sportId, const std::string& sport) override;
    void didTapFavoriteEvents() override;
    void didChangeFavoriteCompetition(bool isFavorite, const CompetitionId& compIds, const std::string& sport,
                                      const std::string& comp,
                                      const std::vector<std::int64_t>& expandedSportSectionsIds) override;

    // A section: header, then the all-offer row (not for the favourites), the competitions two
    // by two, and a show-more row from four competition rows on (not for the favourites).
    static SportsFullSection makeSection(const SportCompetDomainModel& sport);
    static std::vector<CompetitionsUIModel> makeCompetitionsRows(std::int64_t sportId, const std::string& sport,
                                                                 const std::vector<CompetDomainModel>& competitions);

private:
    void navigate(const SportsCoordinatorDestination& destination);

    Dependencies m_deps;
    SportsViewProtocol* m_view = nullptr;
    std::weak_ptr<SportsCoordinatorProtocol> m_coordinator;
    std::unique_ptr<platform::NotificationToken> m_favoriteEventsCountObservable;
    std::size_t m_defaultExpandedSectionNumber = 3;
};

}  // namespace quorva
