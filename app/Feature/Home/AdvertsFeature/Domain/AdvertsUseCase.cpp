/*
 * Starts the adverts download and turns the cached list into what the home screen shows. The two
 * halves meet only in the repository: fetchAdverts fills its cache, and getAdverts maps whatever
 * is there, advert by advert. mapAdvert drops the ended ones and getAdvertOffer picks the
 * resolution by offer type. Offers and selections are looked up again on each call, so a changed
 * bet slip shows at the next getAdverts.
 */
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertsUseCase.h"

#include "app/Feature/BoostedOdds/Domain/BoostedOddsDomainMapping.h"
#include "app/Utils/Logging/DLog.h"

#include <chrono>
#include <unordered_set>

namespace quorva {

namespace {

// The row's winner code: 0 draw, 1 and 2 the sides, anything else another outcome.
OutcomeWinner winnerFromCode(std::int64_t code) {
    switch (code) {
    case 0: return OutcomeWinner::draw;
    case 1: return OutcomeWinner::leftWinner;
    case 2: return OutcomeWinner::rightWinner;
    default: return OutcomeWinner::other;
    }
}

// The only outcome status an advert may offer.
constexpr std::int64_t kPlayableOutcomeStatus = 2;

}  // namespace

std::shared_ptr<Cancellable> AdvertsUseCase::fetchAdverts(std::function<void()> completion) {
    return m_deps.advertsRepository->fetchAdverts(m_deps.advertsPreviewIdRepository->previewId(),
                                                  m_deps.versionRepository->appVersion(), std::move(completion));
}

std::vector<AdvertDomainModel> AdvertsUseCase::getAdverts() {
    // A reference into the repository's cache, not a copy; a download that replaced the list
    // during the loop would invalidate it, hence the main queue.
    const auto& cached = m_deps.advertsRepository->adverts();
    if (!cached) return {};
    // Read once, so the whole list is judged at the same instant.
    const platform::Date now = m_deps.clock->date();
    std::vector<AdvertDomainModel> adverts;
    for (const auto& advert : *cached) {
        if (auto mapped = mapAdvert(advert, now)) adverts.push_back(std::move(*mapped));
    }
    return adverts;
}

std::optional<AdvertDomainModel> AdvertsUseCase::mapAdvert(const AdvertDataModel& advert, platform::Date now) {
    if (advert.endDate) {
        // The delta is taken as seconds, possibly fractional, and cast to the clock's own unit
        // before the addition. With a delta of 120, a device time of 11:59 counts as 12:01, so an
        // advert ending at 12:01 is dropped.
        const auto delta = std::chrono::duration_cast<platform::Date::duration>(
            std::chrono::duration<double>(m_deps.serverDateRepository->timeDelta()));
        // An advert ending exactly now is over.
        if (now + delta >= *advert.endDate) return std::nullopt;
    }
    // Passed on even when the feed gives no asset, so an advert mapped here has an image whose
    // fields may all be none.
    AdvertImage image;
    if (advert.image) {
        if (advert.image->path) image.url = platform::Url::fromString(*advert.image->path);
        if (advert.image->meta) {
            image.width = advert.image->meta->width;
            image.height = advert.image->meta->height;
        }
        image.alt = advert.image->alt;
    }
    return AdvertDomainModel{advert.id, advert.text, image, advert.startDate, advert.endDate.value_or(now),
                             getAdvertOffer(advert)};
}

std::optional<AdvertOffer> AdvertsUseCase::getAdvertOffer(const AdvertDataModel& advert) {
    switch (advert.offer.type) {
    case AdvertOfferType::cote: return outcomeOffer(advert.offer);
    case AdvertOfferType::text: {
        const auto& offer = advert.offer;
        // A missing or unusable address leaves only the url empty; the advert still has an offer
        // and keeps its page.
        return AdvertActionDomainModel{offer.content, offer.target,
                                       offer.url ? platform::Url::fromString(*offer.url) : std::nullopt};
    }
    case AdvertOfferType::coteboostee: return boostedOddsOffer(advert.offer);
    }
    return std::nullopt;
}

std::optional<AdvertOffer> AdvertsUseCase::outcomeOffer(const AdvertOfferData& offer) {
    // Tests presence, not value, so an outcome position of 0 goes on to the lookup.
    if (!offer.marketId || !offer.outcomePos) return std::nullopt;
    const auto row = m_deps.oddsBettingOfferRepository->getAdvertOutcome(*offer.marketId, *offer.outcomePos);
    if (row.isFailure()) {
        DLOG_WARNING(row.error().message.empty() ? std::string("The offer database cannot be read") : row.error().message);
        return std::nullopt;
    }
    // A missing row and an unplayable status are ordinary cases and give no offer silently, unlike
    // the failed read above, which is logged.
    if (!row.value() || row.value()->outcome.status != kPlayableOutcomeStatus) return std::nullopt;
    const OutComeDataModel& outcome = row.value()->outcome;
    const auto cart = m_deps.cartRepository->getCart();
    // Without a cart the outcome counts as not selected. The pair is needed because a position
    // only identifies an outcome within its market.
    const bool isSelected = cart && cart->contains(*offer.marketId, *offer.outcomePos);
    return OutcomeAdvertDomainModel{
        OutcomeDomainModel{outcome.odds, outcome.lib, outcome.pos, true, winnerFromCode(outcome.winner), isSelected,
                           std::nullopt},
        row.value()->eventId, *offer.marketId};
}

std::optional<AdvertOffer> AdvertsUseCase::boostedOddsOffer(const AdvertOfferData& offer) {
    if (!offer.boostedOddsOfferId) return std::nullopt;
    const auto boostedOdds = m_deps.boostedOddsRepository->getBoostedOdds(*offer.boostedOddsOfferId);
    if (!boostedOdds) return std::nullopt;
    // Collects the bonus ids of the whole boosted slip for the mapping. Without a slip the set
    // stays empty and the offer is still mapped.
    std::unordered_set<std::int64_t> selectedIds;
    if (const auto cart = m_deps.cartBoostedOddsRepository->getCart()) {
        for (const auto& bet : cart->betList) selectedIds.insert(bet.combiBonus.marketBonusId);
    }
    return BoostedOddsDomainMapping::map(*boostedOdds, selectedIds);
}

}  // namespace quorva
