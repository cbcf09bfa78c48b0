/*
 * Declares the use case that publishes a stored slip together with its grid. It keeps no slip
 * between two values: the publisher it is given sets the pace, and each value leads to a new read
 * of both repositories.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsMyGridsUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"

namespace quorva {

// Must be owned by a shared_ptr before getBetSlip is called: otherwise weak_from_this is empty and
// null is all that gets published.
class TombraSportsMyGridsUseCase final : public TombraSportsMyGridsUseCaseProtocol,
                                         public std::enable_shared_from_this<TombraSportsMyGridsUseCase> {
public:
    // `offerDownloads` gives its current value at once, then one value per installed offer.
    TombraSportsMyGridsUseCase(std::shared_ptr<MyQRCodesRepositoryProtocol> myQrCodesRepository,
                               std::shared_ptr<TombraSportsRepositoryProtocol> tombraSportsRepository,
                               platform::Publisher<bool> offerDownloads)
        : m_myQrCodesRepository(std::move(myQrCodesRepository)),
          m_tombraSportsRepository(std::move(tombraSportsRepository)),
          m_offerDownloads(std::move(offerDownloads)) {}

    platform::Publisher<std::shared_ptr<TombraSportsBetSlipDomainModel>> getBetSlip(const std::string& id) override;

private:
    // One lookup through both repositories, neither of which is checked for null, so both must be
    // given.
    std::shared_ptr<TombraSportsBetSlipDomainModel> read(const std::string& id) const;

    std::shared_ptr<MyQRCodesRepositoryProtocol> m_myQrCodesRepository;
    std::shared_ptr<TombraSportsRepositoryProtocol> m_tombraSportsRepository;
    platform::Publisher<bool> m_offerDownloads;
};

}  // namespace quorva
