/*
 * Chooses the promotion page for one match or competition from the pages already downloaded. Both
 * public methods pass their feature switch and identifier list to one shared search, which
 * filters, sorts and maps a single page.
 */
#include "app/Feature/PromosPages/Domain/PromosPagesUseCase.h"

#include "app/Feature/PromosPages/Domain/PromoPageModelDomainMapping.h"

#include <algorithm>

namespace quorva {

std::optional<PromoDomainModel> PromosPagesUseCase::getMatchPromoPage(std::int64_t eventId) const {
    return getPromoPage(eventId, m_configurationUseCase->isPromosPageMatchEnabled(), &PromotionPageDataModel::eventIds);
}

std::optional<PromoDomainModel> PromosPagesUseCase::getCompetitionPromoPage(std::int64_t competitionId) const {
    return getPromoPage(competitionId, m_configurationUseCase->isPromosPageCompetitionEnabled(),
                        &PromotionPageDataModel::competitionIds);
}

std::optional<PromoDomainModel> PromosPagesUseCase::getPromoPage(std::int64_t id, bool isEnabled, IdSet ids) const {
    if (!isEnabled) return std::nullopt;
    const auto& downloaded = m_promosPagesRepository->promos();
    if (!downloaded) return std::nullopt;
    // The delta is read as seconds, fractions included, and converted to the date's own unit so
    // that it can be added to the phone's time.
    const auto serverDelta = std::chrono::duration_cast<platform::Date::duration>(
        std::chrono::duration<double>(m_serverDateRepository->timeDelta()));
    std::vector<const PromotionPageDataModel*> kept;
    for (const auto& page : *downloaded) {
        // A page ends at its end date exactly: at 12:00:00 server time, one ending at 12:00:00 is
        // already out.
        const bool ended = page.endDate && !(m_clock->date() + serverDelta < *page.endDate);
        const auto& listed = page.*ids;
        if (!ended && listed && listed->contains(id)) kept.push_back(&page);
    }
    if (kept.empty()) return std::nullopt;
    const auto phoneNow = m_clock->date();
    // The time is read once before the sort, so the order cannot shift between comparisons. Pages
    // with equal ends keep the order of the download.
    std::stable_sort(kept.begin(), kept.end(), [phoneNow](const auto* a, const auto* b) {
        return a->endDate.value_or(phoneNow) < b->endDate.value_or(phoneNow);
    });
    // Only the first page is mapped; if its image is unusable the result is absent and the next
    // page is not tried.
    return PromoPageModelDomainMapping::map(*kept.front());
}

}  // namespace quorva
