#include "app/Utils/Obsolescence/ObsolescenceUseCase.h"

#include "app/Utils/Helpers/IOSVersion.h"

namespace quorva {

bool ObsolescenceUseCase::shouldShowObsolescenceAlert() {
    // Absent remotely, the configuration gives its in-app default; an empty text is above no
    // system version, so it shows nothing.
    const std::string minOsVersion = m_configurationUseCase->minOsVersion();
    // The numeric text comparison: "12.0.0" is above "12.0".
    if (IOSVersion::isSystemVersionAtLeast(m_systemVersion, minOsVersion)) return false;
    if (m_obsolescenceRepository->lastShownMinOsVersion() == minOsVersion) return false;
    // Remembered before it is shown, so a notice the player never saw is not offered again.
    m_obsolescenceRepository->setLastShownMinOsVersion(minOsVersion);
    return true;
}

}  // namespace quorva
