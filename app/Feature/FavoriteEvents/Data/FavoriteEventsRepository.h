/*
 * Combines two kinds of state: favourites, which live in the object store behind the data source,
 * and the chosen market type, which is a plain member. Only the first goes through transactions
 * and observers; changing the market type notifies nobody.
 */
#pragma once

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSourceProtocol.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepositoryProtocol.h"

#include <memory>

namespace quorva {

class FavoriteEventsRepository final : public FavoriteEventsRepositoryProtocol {
public:
    // The data source must not be null, since the favourites methods use it without a check.
    explicit FavoriteEventsRepository(std::shared_ptr<FavoriteEventsRealmDataSourceProtocol> realmDataSource);

    bool isFavoriteEvent(std::int64_t eventId) override;
    void addFavoriteEvent(const FavoriteEventDataModel& favoriteEvent) override;
    void removeFavoriteEvent(std::int64_t eventId) override;
    void removeFavoriteEvents(const std::set<std::int64_t>& eventIds) override;
    void removeAllFavoriteEvents() override;
    void saveFavoriteEvents(const std::vector<FavoriteEventDataModel>& favoriteEvents) override;
    std::vector<FavoriteEventDataModel> getFavoriteEvents() override;
    std::unique_ptr<NotificationTokenProtocol> observeFavoriteEvents(
        std::function<void(bool deleted, bool inserted)> handler) override;
    std::unique_ptr<NotificationTokenProtocol> observeFavoriteEventsCount(
        std::function<void(std::int64_t count)> changeHandler) override;

    std::optional<std::int64_t> selectedMarketTypeId() const override { return m_selectedMarketTypeId; }
    // Passing nullopt clears the choice. FavoriteEventsUseCase does so when the choice no longer
    // fits the favourites.
    void setSelectedMarketTypeId(std::optional<std::int64_t> marketTypeId) override {
        m_selectedMarketTypeId = marketTypeId;
    }

private:
    std::shared_ptr<FavoriteEventsRealmDataSourceProtocol> m_realmDataSource;
    // Empty means no market type is chosen, which is also the state at start.
    std::optional<std::int64_t> m_selectedMarketTypeId;
};

}  // namespace quorva
