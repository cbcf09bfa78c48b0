#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"

#include <memory>
#include <string>
#include <utility>

namespace quorva {

// What the code details add to the codes use case: the missing code images asked for again,
// and a shown slip kept in my bets.
class MyQRCodesDetailUseCaseProtocol {
public:
    virtual ~MyQRCodesDetailUseCaseProtocol() = default;
    virtual void generateMissingQRCodes(MyQRCodesRepositoryProtocol::Progress progress) = 0;
    // The shown slip, and whether it was not kept before; none when it cannot be kept.
    virtual std::pair<std::shared_ptr<BaseBetSlipDomainModel>, bool> saveBetSlipToMyBets(const std::string& betSlipId) = 0;
};

}  // namespace quorva
