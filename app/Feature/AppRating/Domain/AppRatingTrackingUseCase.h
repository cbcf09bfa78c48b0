#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Navigation/TabBar/AppRatingTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The page views of the rating pop-ins, in the "notation" chapter of section 5.
class AppRatingTrackingUseCase final : public AppRatingTrackingUseCaseProtocol {
public:
    static constexpr int kLevel2 = 5;
    static constexpr const char* kChapter = "notation";

    explicit AppRatingTrackingUseCase(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackRatingPopupDisplayed() override { sendScreen("popup_notation"); }
    void trackFeedbackPopupDisplayed() override { sendScreen("vos_suggestions"); }

private:
    void sendScreen(const char* name) { m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(kLevel2, {kChapter}, name)); }

    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
