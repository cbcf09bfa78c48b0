/*
 * Passes quick-pick requests from the domain's protocol to the remote data source and keeps no
 * state of its own.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickRepositoryProtocol.h"

#include <memory>

namespace quorva {

// Hands the service's result over unchanged.
class TombraSportsQuickPickRepository final : public TombraSportsQuickPickRepositoryProtocol {
public:
    explicit TombraSportsQuickPickRepository(std::shared_ptr<TombraSportsQuickPickRemoteDataSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    void quickPick(std::int64_t gameId, std::int64_t poolId, const TombraSportsQuickPickMode& mode,
                   Completion completion) override {
        // The completion is moved on, so the data source alone decides when it runs and with what
        // result.
        m_dataSource->quickPick(gameId, poolId, mode, std::move(completion));
    }

private:
    // Must not be null: quickPick calls through it without a check.
    std::shared_ptr<TombraSportsQuickPickRemoteDataSourceProtocol> m_dataSource;
};

}  // namespace quorva
