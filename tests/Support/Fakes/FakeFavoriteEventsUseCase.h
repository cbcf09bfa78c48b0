#pragma once

#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"

#include <map>

namespace quorva::test {

// A favourite-events count the test changes with setCount(); observers get the count at
// once and after each change until their token goes.
class FakeFavoriteEventsUseCase final : public FavoriteEventsUseCaseProtocol {
public:
    void setCount(std::int64_t count) {
        m_count = count;
        const auto observers = m_observers;
        for (const auto& [id, handler] : observers) {
            if (m_observers.count(id)) handler(count);
        }
    }
    std::size_t observerCount() const { return m_observers.size(); }

    std::unique_ptr<NotificationTokenProtocol> observeFavoriteEventsCount(
        std::function<void(std::int64_t count)> changeHandler) override {
        const int id = m_nextId++;
        m_observers[id] = changeHandler;
        changeHandler(m_count);
        return std::make_unique<Token>(m_observers, id);
    }

    void updateFavoriteEvents() override {}
    std::vector<FavoriteEventDomainModel> readFavoriteEvents() override { return {}; }
    std::set<std::int64_t> favoriteEventIds() override { return {}; }
    std::vector<EventDataModel> getFavoriteOfferEvents() override { return {}; }
    std::vector<MarketTypeDomainModel> getMarketTypesForFavoriteEvents() override { return {}; }

private:
    using Observers = std::map<int, std::function<void(std::int64_t)>>;
    class Token final : public NotificationTokenProtocol {
    public:
        Token(Observers& observers, int id) : m_observers(observers), m_id(id) {}
        ~Token() override { invalidate(); }
        void invalidate() override { m_observers.erase(m_id); }

    private:
        Observers& m_observers;
        int m_id;
    };

    std::int64_t m_count = 0;
    int m_nextId = 0;
    Observers m_observers;
};

}  // namespace quorva::test
