#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsGridValidationTrackingModel.h"

#include <string>

namespace quorva {

// The pool game's analytics hits and push events, as screens and presenters send them.
class TombraSportsTrackingUseCaseProtocol {
public:
    virtual ~TombraSportsTrackingUseCaseProtocol() = default;

    virtual void trackOpenGridsPage() = 0;
    // The screen hit, then the push event "visited_tombrasports_page".
    virtual void trackPlayGridPage(const std::string& typeDeeplink) = 0;
    virtual void trackQuickPickWeightPage() = 0;
    virtual void trackResultsAndReportsPage() = 0;
    virtual void trackResultedGridPage(const std::string& name) = 0;
    virtual void trackReportEstimatorPage() = 0;
    virtual void trackReportEstimatorGridPage(const std::string& typeDeeplink, const std::string& name) = 0;
    virtual void trackGridValidation(const TombraSportsGridValidationTrackingModel& model) = 0;
    virtual void trackMyBetsResultsPage(const std::string& name) = 0;
    // "bouton_plus", "supprimer" or "bouton_copier".
    virtual void trackGridClick(const std::string& name) = 0;
    virtual void trackValidateClick() = 0;
    // "weighted", "gambling", "secured" or "refresh_flash_quindo".
    virtual void trackQuickPickClick(const std::string& name) = 0;
    virtual void trackEstimateClick(bool isRefresh, const std::string& state) = 0;
    virtual void trackPlayThisGridClick(const std::string& state) = 0;
    // The grid-type property, then the click.
    virtual void trackStatsPicto(const std::string& gridType) = 0;
    // "pactole", "date" or "type".
    virtual void trackResultsFilterClick(const std::string& name) = 0;
};

}  // namespace quorva
