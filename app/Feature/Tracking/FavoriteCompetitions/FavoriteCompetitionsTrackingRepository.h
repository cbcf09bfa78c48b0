/*
 * Reports a competition being added to or removed from the favourites as a screen view. The two
 * public methods differ only in the screen name and share track, which builds the screen and sends
 * it through the data source.
 */
#pragma once

#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

// Level 7, page type "favoris", the sport and competition as values and site variables.
class FavoriteCompetitionsTrackingRepository final : public FavoriteCompetitionsTrackingRepositoryProtocol {
public:
    explicit FavoriteCompetitionsTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackAddFavoriteCompetition(const std::string& sport, const std::string& competition) override {
        track("ajout_competition_favorite", sport, competition);
    }
    void trackRemoveFavoriteCompetition(const std::string& sport, const std::string& competition) override {
        track("retrait_competition_favorite", sport, competition);
    }

private:
    // The sport and competition go out twice: as custom values, where their order gives the
    // position, and as site variables under their own keys. The chapter list is empty, so the name
    // alone tells an addition from a removal.
    void track(const std::string& name, const std::string& sport, const std::string& competition) {
        m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(7, {}, name,
                                                                   std::vector<AnalyticsCustomValue>{sport, competition},
                                                                   std::string("favoris"), sport, competition));
    }

    // Used without a check, so it must not be null.
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
