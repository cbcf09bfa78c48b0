/*
 * Puts a repository interface between the live widget use case and the data source, so the use
 * case does not depend on the database.
 */
#pragma once

#include "app/Feature/Live/Details/Data/LiveWidgetDataSourceProtocol.h"

#include <memory>

namespace quorva {

class LiveWidgetRepositoryProtocol {
public:
    virtual ~LiveWidgetRepositoryProtocol() = default;
    virtual platform::Result<std::vector<LiveWidgetDataModel>, DBError> availableWidgets(std::int64_t sportId) = 0;
};

// Forwards to the offer database's query.
class LiveWidgetRepository final : public LiveWidgetRepositoryProtocol {
public:
    explicit LiveWidgetRepository(std::shared_ptr<LiveWidgetDataSourceProtocol> liveWidgetDataSource)
        : m_liveWidgetDataSource(std::move(liveWidgetDataSource)) {}

    platform::Result<std::vector<LiveWidgetDataModel>, DBError> availableWidgets(std::int64_t sportId) override {
        // Nothing is cached: each call queries again, and errors reach the caller as they are.
        return m_liveWidgetDataSource->availableWidgets(sportId);
    }

private:
    // Must be set, as the call above does not check it.
    std::shared_ptr<LiveWidgetDataSourceProtocol> m_liveWidgetDataSource;
};

}  // namespace quorva
