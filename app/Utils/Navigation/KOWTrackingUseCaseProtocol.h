#pragma once

#include <string>

namespace quorva {

// Tracking of the winnings-transfer pop-ins.
class KOWTrackingUseCaseProtocol {
public:
    virtual ~KOWTrackingUseCaseProtocol() = default;
    // Page "importation_reussie" (the pop-in was asked for).
    virtual void trackImportSuccess() = 0;
    virtual void trackPopupClick(const std::string& label) = 0;
    // Page named after the error text.
    virtual void trackError(const std::string& message) = 0;
    virtual void trackErrorPopupClick(const std::string& error, const std::string& label) = 0;
};

}  // namespace quorva
