/*
 * Puts off making the real source until either method is first called, then forwards to it.
 */
#include "app/Feature/PointOfSaleMap/Data/OnDemandDevicePositionSource.h"

namespace quorva {

DevicePositionSourceProtocol* OnDemandDevicePositionSource::source() const {
    if (!m_made) {
        // Set before the maker runs, so a maker that returned null is not tried again.
        m_made = true;
        if (m_make) m_source = m_make();
    }
    return m_source.get();
}

bool OnDemandDevicePositionSource::isAvailable() const {
    const auto* made = source();
    return made != nullptr && made->isAvailable();
}

void OnDemandDevicePositionSource::requestPosition(std::function<void(UserLocationResult)> onResult) {
    if (auto* made = source()) return made->requestPosition(std::move(onResult));
    onResult(UserLocationError::failure);
}

}  // namespace quorva
