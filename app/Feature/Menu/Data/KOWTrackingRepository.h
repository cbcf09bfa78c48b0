#pragma once

#include "app/Feature/Menu/Domain/KOWTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>
#include <string>

namespace quorva {

// The winnings-transfer pop-ins' hits, in the "kowlet" chapter; error texts and button titles
// become labels (folded, every character outside letters, digits and "./€-_~:" an "_").
class KOWTrackingRepository final : public KOWTrackingRepositoryProtocol {
public:
    explicit KOWTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackImportSuccess() override;
    void trackPopupClick(const std::string& label) override;
    void trackError(const std::string& message) override;
    void trackErrorPopupClick(const std::string& error, const std::string& label) override;

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
