#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsTrackingRepositoryProtocol.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quorva::test {

class RecordingTombraSportsTrackingRepository final : public TombraSportsTrackingRepositoryProtocol {
public:
    void trackGeneratedCode(const std::string& typeDeeplink, std::int64_t totalStake) override {
        generatedCodes.emplace_back(typeDeeplink, totalStake);
    }
    std::vector<std::pair<std::string, std::int64_t>> generatedCodes;
};

}  // namespace quorva::test
