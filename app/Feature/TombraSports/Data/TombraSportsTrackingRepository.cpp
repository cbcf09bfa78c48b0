#include "app/Feature/TombraSports/Data/TombraSportsTrackingRepository.h"

namespace quorva {

void TombraSportsTrackingRepository::trackGeneratedCode(const std::string& typeDeeplink, std::int64_t totalStake) {
    m_batchDataSource->trackEvent("generated_flashcode", typeDeeplink, {{"montant", platform::PushValue(totalStake)}});
}

}  // namespace quorva
