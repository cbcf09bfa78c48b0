#pragma once

#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingRepositoryProtocol.h"

#include <memory>

namespace quorva {

// The pool game's events to push messaging.
class TombraSportsTrackingRepository final : public TombraSportsTrackingRepositoryProtocol {
public:
    explicit TombraSportsTrackingRepository(std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource)
        : m_batchDataSource(std::move(batchDataSource)) {}

    void trackGeneratedCode(const std::string& typeDeeplink, std::int64_t totalStake) override;

private:
    std::shared_ptr<BatchTrackingDataSourceProtocol> m_batchDataSource;
};

}  // namespace quorva
