#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Utils/Navigation/KOWTrackingUseCaseProtocol.h"

#include <memory>
#include <string>

namespace quorva {

// The winnings-transfer pop-ins' hits, in the "kowlet" chapter; error texts and button titles
// become labels (folded, every character outside letters, digits and "./€-_~:" an "_").
class KOWTrackingUseCase final : public KOWTrackingUseCaseProtocol {
public:
    explicit KOWTrackingUseCase(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackImportSuccess() override;
    void trackPopupClick(const std::string& buttonTitle) override;
    void trackErrorPage(const std::string& errorText) override;
    void trackErrorPopupClick(const std::string& errorText, const std::string& buttonTitle) override;

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
