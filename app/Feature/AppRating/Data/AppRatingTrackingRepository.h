/*
 * Declares the analytics end of the rating flow: public methods without parameters, over two
 * private helpers that take the hit's name. Callers therefore cannot send a name or chapter of
 * their own.
 */
#pragma once

#include "app/Feature/AppRating/Domain/AppRatingTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

class AppRatingTrackingRepository final : public AppRatingTrackingRepositoryProtocol {
public:
    // Passed with both screens and clicks, so a change here moves the whole flow.
    static constexpr int kLevel2 = 5;
    static constexpr const char* kChapter = "notation";

    explicit AppRatingTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource);

    void trackRatingPopupDisplayed() override;
    void trackSuggestionsDisplayed() override;
    void trackYesClick() override;
    void trackNoClick() override;
    void trackLaterClick() override;
    void trackCancelClick() override;
    void trackSendClick() override;

private:
    void sendScreen(const char* name);
    // Unlike most clicks (section 7), this flow's stay in section 5.
    void sendClick(const char* name);

    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
