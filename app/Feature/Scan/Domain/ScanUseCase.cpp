/*
 * Runs a ticket check through the repository and folds its success or error into one scanner
 * status. The error's name is logged before the folding, as the status no longer tells, for
 * example, noInternet from keyNotFound.
 */
#include "app/Feature/Scan/Domain/ScanUseCase.h"

#include "app/Feature/Scan/Domain/ScannedWagerStatusMapping.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

ScanUseCase::ScanUseCase(std::shared_ptr<WagerRepositoryProtocol> wagerRepository)
    : m_wagerRepository(std::move(wagerRepository)) {}

void ScanUseCase::checkWager(const std::string& dataMatrixContent, std::function<void(ScannedWagerStatus)> completion) {
    // Captures only the completion, so the answer is still delivered if this use case is gone by
    // then.
    m_wagerRepository->checkWager(dataMatrixContent, [completion = std::move(completion)](WagerRepositoryProtocol::Result result) {
        if (result.isSuccess()) {
            completion(ScannedWagerStatusMapping::map(result.value()));
            return;
        }
        DLOG_WARNING("Unable to get wager, error: " + std::string(describe(result.error())));
        completion(ScannedWagerStatus::of(result.error() == WagerDataError::invalidDataMatrixContent
                                              ? ScannedWagerStatus::Kind::wrongTicket
                                              : ScannedWagerStatus::Kind::error));
    });
}

}  // namespace quorva
