/*
 * Turns the pool-game tracking requests into strings shaped like function calls, so that a test
 * can check names, arguments and order together. Calls without arguments are written without
 * parentheses, as in "validateClick". Generated codes are the exception: they go as typed pairs
 * into a second vector, and their order relative to the other hits is not kept.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsTrackingRepositoryProtocol.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quorva::test {

// Every pool-game hit asked for, as "operation(argument,...)" in order; serves as the tracking
// use case too.
class RecordingTombraSportsTrackingRepository final : public TombraSportsTrackingRepositoryProtocol {
public:
    void trackOpenGridsPage() override { calls.push_back("openGridsPage"); }
    void trackPlayGridPage(const std::string& type) override { calls.push_back("playGridPage(" + type + ")"); }
    void trackQuickPickWeightPage() override { calls.push_back("quickPickWeightPage"); }
    void trackResultsAndReportsPage() override { calls.push_back("resultsAndReportsPage"); }
    void trackResultedGridPage(const std::string& name) override { calls.push_back("resultedGridPage(" + name + ")"); }
    void trackReportEstimatorPage() override { calls.push_back("reportEstimatorPage"); }
    void trackReportEstimatorGridPage(const std::string& type, const std::string& name) override {
        // Type first, then name, with a comma and no space between them; expected strings must
        // match that exactly.
        calls.push_back("reportEstimatorGridPage(" + type + "," + name + ")");
    }
    void trackGridValidation(const TombraSportsGridValidationTrackingModel& model) override {
        // Takes the grid type alone from the model, so a test that cares about its other values
        // cannot see them in this line.
        calls.push_back("gridValidation(" + model.gridType + ")");
    }
    void trackMyBetsResultsPage(const std::string& name) override { calls.push_back("myBetsResultsPage(" + name + ")"); }
    void trackGridClick(const std::string& name) override { calls.push_back("gridClick(" + name + ")"); }
    void trackValidateClick() override { calls.push_back("validateClick"); }
    void trackQuickPickClick(const std::string& name) override { calls.push_back("quickPickClick(" + name + ")"); }
    void trackEstimateClick(bool isRefresh, const std::string& state) override {
        // Starts from a std::string because two character pointers cannot be joined with +. A
        // refresh in state "x" gives "estimateClick(refresh,x)", a first estimate
        // "estimateClick(estimate,x)".
        calls.push_back(std::string("estimateClick(") + (isRefresh ? "refresh" : "estimate") + "," + state + ")");
    }
    void trackPlayThisGridClick(const std::string& state) override { calls.push_back("playThisGridClick(" + state + ")"); }
    void trackStatsPicto(const std::string& type) override { calls.push_back("statsPicto(" + type + ")"); }
    void trackResultsFilterClick(const std::string& name) override { calls.push_back("resultsFilterClick(" + name + ")"); }
    void trackGeneratedCode(const std::string& typeDeeplink, std::int64_t totalStake) override {
        // The stake stays a 64-bit integer instead of becoming text, so a test can compare it as a
        // number. No entry is added to calls.
        generatedCodes.emplace_back(typeDeeplink, totalStake);
    }

    std::vector<std::string> calls;
    // One pair per generated code: the link first, the total stake second, duplicates included.
    std::vector<std::pair<std::string, std::int64_t>> generatedCodes;
};

}  // namespace quorva::test
