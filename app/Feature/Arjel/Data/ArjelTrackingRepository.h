/*
 * Reports a tap on the regulator notice as one analytics click. It is the concrete end of the call
 * ArjelFooterPresenter makes before it opens the help page.
 */
#pragma once

#include "app/Feature/Arjel/Domain/ArjelTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

// The analytics click of a tap on the regulator notice.
class ArjelTrackingRepository final : public ArjelTrackingRepositoryProtocol {
public:
    explicit ArjelTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    // The arguments are the chapter list, the section and the click name, in that order.
    void trackTap() override { m_analyticsDataSource->sendClick({"footer"}, 7, "joueurs_info_service"); }

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
