/*
 * Fake repository that sorts the cart's tracking calls by kind: a counter for page views and one
 * list for each other kind. Order is kept within a list but not between lists, so a test cannot
 * tell from here whether a click came before an error.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingRepositoryProtocol.h"

#include <string>
#include <vector>

namespace quorva::test {

// Keeps what the cart asked to track, in order.
class RecordingCartTrackingRepository final : public CartTrackingRepositoryProtocol {
public:
    void trackPage() override { ++pages; }
    void trackCartError(const std::string& message) override { errors.push_back(message); }
    void trackStakeKey(BetInputKeyType key) override { stakeKeys.push_back(key); }
    void trackGeneratedQRCode(const GeneratedCodeTrackingModel& betSlip) override { generatedCodes.push_back(betSlip); }
    // Section and name are joined by one space, so ("cart", "delete") is kept as "cart delete".
    void trackClick(const std::string& section, const std::string& name) override { clicks.push_back(section + " " + name); }

    int pages = 0;
    std::vector<std::string> errors;
    std::vector<BetInputKeyType> stakeKeys;
    std::vector<GeneratedCodeTrackingModel> generatedCodes;
    // "<section> <name>"
    std::vector<std::string> clicks;
};

}  // namespace quorva::test
