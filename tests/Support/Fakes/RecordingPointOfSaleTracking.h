/*
 * Swaps the map's tracking for a list of strings that a test compares in one go; distances are
 * whole meters, because the argument is already an int when it arrives.
 */
#pragma once

#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleTrackingUseCaseProtocol.h"

#include <string>
#include <vector>

namespace quorva::test {

// Keeps the map's reports in order: "page", "navigate", "distance 142".
class RecordingPointOfSaleTracking final : public PointOfSaleTrackingUseCaseProtocol {
public:
    void trackPage() override { reports.push_back("page"); }
    void trackNavigateToRetailer() override { reports.push_back("navigate"); }
    void trackDistance(int meters) override { reports.push_back("distance " + std::to_string(meters)); }

    std::vector<std::string> reports;
};

}  // namespace quorva::test
