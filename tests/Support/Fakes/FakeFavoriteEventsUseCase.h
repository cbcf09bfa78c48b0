/*
 * Keeps favourites in a list and reports their count to observers each time it is switched,
 * emptied or overridden. An observer's handler belongs to the token returned at registration, and
 * the fake holds only a weak reference, so dropping or invalidating the token ends the
 * observation. Offer events and market types are always empty.
 */
#pragma once

#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorva::test {

// The stored favourites in memory: a switch stores or removes one and tells the count
// observers, as the store's observation does. `setCount` makes the count the test's own.
class FakeFavoriteEventsUseCase final : public FavoriteEventsUseCaseProtocol, public FavoriteEventsTogglerUseCaseProtocol {
public:
    std::vector<FavoriteEventDomainModel> readFavoriteEvents() override { return favorites; }
    std::set<std::int64_t> favoriteEventIds() override {
        std::set<std::int64_t> ids;
        for (const auto& favorite : favorites) ids.insert(favorite.eventId);
        return ids;
    }
    std::vector<EventDataModel> getFavoriteOfferEvents() override { return {}; }
    std::unique_ptr<NotificationTokenProtocol> observeFavoriteEventsCount(
        std::function<void(std::int64_t count)> changeHandler) override {
        auto handler = std::make_shared<std::function<void(std::int64_t)>>(std::move(changeHandler));
        m_observers.push_back(handler);
        (*handler)(count());
        return std::make_unique<Token>(handler);
    }
    std::vector<MarketTypeDomainModel> getMarketTypesForFavoriteEvents() override { return {}; }
    std::function<OfferEvents()> favoriteOfferEventsRead() override {
        // The events are read now and captured, so the returned function does not touch this
        // object when it runs later.
        return [events = getFavoriteOfferEvents()] { return OfferEvents{events, false}; };
    }
    std::function<std::vector<MarketTypeDomainModel>()> marketTypesForFavoriteEventsRead() override {
        return [types = getMarketTypesForFavoriteEvents()] { return types; };
    }
    void updateFavoriteEvents() override {}

    void toggleFavoriteEvent(const FavoriteEventDomainModel& event, bool isFavorite) override {
        // Removing by event id first prevents duplicates: switching the same event on twice keeps
        // one entry, moved to the end. Switching off an unknown event changes no favourite but is
        // still recorded and announced.
        std::erase_if(favorites, [&](const auto& stored) { return stored.eventId == event.eventId; });
        if (isFavorite) favorites.push_back(event);
        toggles.push_back({event, isFavorite});
        notify();
    }

    // Observers are told, but nothing is added to the recorded toggles.
    void removeAllFavoriteEvents() override {
        favorites.clear();
        notify();
    }

    void setCount(std::int64_t count) {
        // Overrides the list's size from here on: after setCount(5) with two favourites stored,
        // later toggles still report 5.
        m_count = count;
        notify();
    }
    // The observers whose token is still there.
    std::size_t observerCount() const {
        // Ended observers stay in the list as expired references, so its size would count too
        // many.
        return static_cast<std::size_t>(
            std::count_if(m_observers.begin(), m_observers.end(), [](const auto& weak) { return !weak.expired(); }));
    }

    struct Toggle {
        FavoriteEventDomainModel event;
        bool isFavorite = false;
    };
    std::vector<FavoriteEventDomainModel> favorites;
    std::vector<Toggle> toggles;

private:
    std::int64_t count() const { return m_count.value_or(static_cast<std::int64_t>(favorites.size())); }
    void notify() {
        // Iterates over a copy because a handler may register another observer, which would
        // invalidate iterators into the member list.
        const auto observers = m_observers;
        for (const auto& weak : observers) {
            // Locking keeps the handler alive during its call, even if it drops its own token.
            if (const auto handler = weak.lock(); handler && *handler) (*handler)(count());
        }
    }

    struct Token final : NotificationTokenProtocol {
        explicit Token(std::shared_ptr<std::function<void(std::int64_t)>> handler) : handler(std::move(handler)) {}
        void invalidate() override { handler.reset(); }
        std::shared_ptr<std::function<void(std::int64_t)>> handler;
    };
    std::optional<std::int64_t> m_count;
    std::vector<std::weak_ptr<std::function<void(std::int64_t)>>> m_observers;
};

}  // namespace quorva::test
