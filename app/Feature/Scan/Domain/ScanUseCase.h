#pragma once

#include "app/Feature/Scan/Data/WagerRepositoryProtocol.h"
#include "app/Feature/Scan/Domain/ScanUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The ticket check as the scanner sees it: a wager becomes its status, a text that is not a
// ticket `wrongTicket`, and any other failure `error`.
class ScanUseCase final : public ScanUseCaseProtocol {
public:
    explicit ScanUseCase(std::shared_ptr<WagerRepositoryProtocol> wagerRepository);

    void checkWager(const std::string& dataMatrixContent, std::function<void(ScannedWagerStatus)> completion) override;

private:
    std::shared_ptr<WagerRepositoryProtocol> m_wagerRepository;
};

}  // namespace quorva
