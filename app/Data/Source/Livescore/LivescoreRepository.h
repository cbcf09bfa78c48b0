/*
 * Gives callers the two live-score streams through an interface of their own; the implementation
 * forwards each call to the data source and neither caches nor changes what it returns.
 */
#pragma once

#include "app/Data/Source/Livescore/LivescoreFirebaseDataSourceProtocol.h"

#include <memory>

namespace quorva {

class LivescoreRepositoryProtocol {
public:
    virtual ~LivescoreRepositoryProtocol() = default;
    virtual platform::Publisher<LivescoreEventMap> getOddsBettingLivescores() = 0;
    virtual platform::Publisher<LivescoreEventMap> getTombraSportsLivescores(std::int64_t numtirInterne) = 0;
};

class LivescoreRepository final : public LivescoreRepositoryProtocol {
public:
    // The data source must not be null: it is not checked here, and both getters call through it
    // directly.
    explicit LivescoreRepository(std::shared_ptr<LivescoreFirebaseDataSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    platform::Publisher<LivescoreEventMap> getOddsBettingLivescores() override {
        return m_dataSource->getOddsBettingLivescores();
    }
    platform::Publisher<LivescoreEventMap> getTombraSportsLivescores(std::int64_t numtirInterne) override {
        return m_dataSource->getTombraSportsLivescores(numtirInterne);
    }

private:
    std::shared_ptr<LivescoreFirebaseDataSourceProtocol> m_dataSource;
};

}  // namespace quorva
