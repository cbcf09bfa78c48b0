/*
 * Looks up a stored slip, then the grid of its draw, and joins the two. The published value is
 * null as soon as one step finds nothing. Each value of the offer publisher runs the whole lookup
 * again, so a changed slip or grid shows up then.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsMyGridsUseCase.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipKind.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainMapping.h"

namespace quorva {

std::shared_ptr<TombraSportsBetSlipDomainModel> TombraSportsMyGridsUseCase::read(const std::string& id) const {
    const auto stored = m_myQrCodesRepository->getBetSlip(id);
    if (!stored) return nullptr;
    const BetSlipDataKind kind = stored->kind();
    const auto* pool = std::get_if<const TombraSportsBetSlipDataModel*>(&kind);
    // The first test fails for a slip of another kind, the second for a null pointer held in the
    // kind.
    if (!pool || !*pool) return nullptr;
    const auto grid = m_tombraSportsRepository->getGrid((*pool)->numtirInterne);
    if (!grid) return nullptr;
    // The grid's cancelled matches are marked on a copy: the stored slip stays as it is.
    auto marked = **pool;
    return TombraSportsBetSlipDomainMapping::map(marked, *grid);
}

platform::Publisher<std::shared_ptr<TombraSportsBetSlipDomainModel>> TombraSportsMyGridsUseCase::getBetSlip(
    const std::string& id) {
    // The bool is only a trigger and its value is ignored. The weak pointer keeps a subscription
    // from holding the use case alive; once that is gone, null is published.
    return m_offerDownloads.map([weak = weak_from_this(), id](bool) -> std::shared_ptr<TombraSportsBetSlipDomainModel> {
        const auto self = weak.lock();
        return self ? self->read(id) : nullptr;
    });
}

}  // namespace quorva
