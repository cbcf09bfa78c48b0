#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"

#include <memory>
#include <string>
#include <vector>

namespace quorva {

// The codes page and the code details: valid slips, restart from a slip, deletion, codes.
// Everything runs on the caller's thread (the main thread).
class MyQRCodesUseCaseProtocol {
public:
    virtual ~MyQRCodesUseCaseProtocol() = default;

    // Valid slips, newest first; expired ones are deleted.
    virtual std::vector<std::shared_ptr<BaseBetSlipDomainModel>> getValidBetSlips() = 0;
    virtual std::shared_ptr<BaseBetSlipDomainModel> getBetSlip(const std::string& id) = 0;
    // Replaces the cart by the slip's bets; none for a slip that cannot be restarted.
    virtual std::shared_ptr<BaseBetSlipDomainModel> restartFromBetSlip(const std::string& id) = 0;
    // Deletes the slip and withdraws its reminder; the deleted slip, or none.
    virtual std::shared_ptr<BaseBetSlipDomainModel> deleteBetSlip(const std::string& id) = 0;
    // Asks for the code images of the valid slips among the ids.
    virtual void generateQRCodes(const std::vector<std::string>& betSlipIds,
                                 MyQRCodesRepositoryProtocol::Progress progress) = 0;
};

}  // namespace quorva
