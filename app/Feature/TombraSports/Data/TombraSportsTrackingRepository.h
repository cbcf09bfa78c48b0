/*
 * Declares the tracking repository through which the pool game reports what the user sees and
 * does. Screens and clicks share two private helpers, so a change to how either is sent is made in
 * one place. The repository keeps nothing between calls beyond its two data sources, and the
 * methods return nothing, so a caller learns of no sending failure from a result.
 */
#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingRepositoryProtocol.h"

#include <memory>

namespace quorva {

// The pool game's pages and clicks to web analytics and its events to push messaging.
class TombraSportsTrackingRepository final : public TombraSportsTrackingRepositoryProtocol {
public:
    TombraSportsTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                                   std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)), m_batchDataSource(std::move(batchDataSource)) {}

    void trackOpenGridsPage() override;
    // The deeplink of the grid's type serves as the page name as well as the event's label.
    void trackPlayGridPage(const std::string& typeDeeplink) override;
    void trackQuickPickWeightPage() override;
    void trackResultsAndReportsPage() override;
    void trackResultedGridPage(const std::string& name) override;
    void trackReportEstimatorPage() override;
    void trackReportEstimatorGridPage(const std::string& typeDeeplink, const std::string& name) override;
    // The model's counts, grid type and stake travel as custom values of a screen.
    void trackGridValidation(const TombraSportsGridValidationTrackingModel& model) override;
    void trackMyBetsResultsPage(const std::string& name) override;
    void trackGridClick(const std::string& name) override;
    void trackValidateClick() override;
    void trackQuickPickClick(const std::string& name) override;
    // The flag tells a repeated estimate from a first one; the state becomes part of the click's
    // chapters.
    void trackEstimateClick(bool isRefresh, const std::string& state) override;
    void trackPlayThisGridClick(const std::string& state) override;
    // Also changes the tracker's properties, unlike the other clicks.
    void trackStatsPicto(const std::string& gridType) override;
    void trackResultsFilterClick(const std::string& name) override;
    void trackGeneratedCode(const std::string& typeDeeplink, std::int64_t totalStake) override;

private:
    // The default level suits the game's own pages; trackMyBetsResultsPage passes 3.
    void screen(std::vector<std::string> chapters, const std::string& name, int level2 = 2);
    // Takes no level, as clicks share a fixed one.
    void click(std::vector<std::string> chapters, const std::string& name);

    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
    // Receives just the play-page visit and the generated code.
    std::shared_ptr<BatchTrackingDataSourceProtocol> m_batchDataSource;
};

}  // namespace quorva
