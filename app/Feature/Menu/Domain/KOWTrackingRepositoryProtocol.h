/*
 * Interface for reporting a successful import, an error, and the clicks on either pop-in, with
 * labels and messages as plain strings.
 */
#pragma once

#include <string>

namespace quorva {

// The winnings-transfer pop-ins' hits.
class KOWTrackingRepositoryProtocol {
public:
    virtual ~KOWTrackingRepositoryProtocol() = default;
    virtual void trackImportSuccess() = 0;
    virtual void trackPopupClick(const std::string& label) = 0;
    virtual void trackError(const std::string& message) = 0;
    virtual void trackErrorPopupClick(const std::string& error, const std::string& label) = 0;
};

}  // namespace quorva
