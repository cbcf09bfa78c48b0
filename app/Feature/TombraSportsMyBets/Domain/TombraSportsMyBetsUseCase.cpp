/*
 * Joins a stored slip, its grid and, where enabled, live scores into one stream of values. The
 * slip is looked up once when observation starts, for its draw number; after that each download
 * signal runs a fresh read of slip and grid, so no copy is kept between values. Scores are merged
 * last, and a new score alone causes no further read of the slip or grid.
 */
#include "app/Feature/TombraSportsMyBets/Domain/TombraSportsMyBetsUseCase.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsValidatedBetSlipDomainMapping.h"

namespace quorva {

std::optional<TombraSportsValidatedBetSlipDataModel> TombraSportsMyBetsUseCase::readSlip(const std::string& id) const {
    // Linear search by id: the first slip that matches wins.
    for (auto& slip : m_deps.validatedBetSlipRepository->getTombraSportsValidatedBetSlips()) {
        if (slip.id == id) return std::move(slip);
    }
    return std::nullopt;
}

TombraSportsMyBetsUseCase::Value TombraSportsMyBetsUseCase::read(const std::string& id) const {
    const auto slip = readSlip(id);
    if (!slip) return std::nullopt;
    const auto grid = m_deps.tombraSportsRepository->getGrid(slip->numtirInterne);
    if (!grid) return std::nullopt;
    // The stored picks are kept as they are, cancelled matches included.
    return TombraSportsValidatedBetSlipDomainMapping::map(*slip, *grid);
}

platform::Publisher<TombraSportsMyBetsUseCase::Value> TombraSportsMyBetsUseCase::observeValidatedBetSlip(
    const std::string& id) {
    // With no such slip at this moment the stream is a single absent value, and later downloads
    // are not followed.
    const auto first = readSlip(id);
    if (!first) return platform::Publisher<Value>::just(std::nullopt);
    // The draw read now names the live-score node for the stream's whole life.
    const std::int64_t draw = first->numtirInterne;
    // The two booleans only signal that a database changed and are ignored. The weak reference
    // keeps a subscription from prolonging the use case's life; once it is gone, a signal gives an
    // absent value. A read equal to the previous one is dropped.
    auto slips = m_deps.offerDownloads.combineLatest(m_deps.resultDownloads)
                     .map([weak = weak_from_this(), id](const std::pair<bool, bool>&) -> Value {
                         const auto self = weak.lock();
                         return self ? self->read(id) : std::nullopt;
                     })
                     .removeDuplicates();
    // An unset flag function counts as off, and the scores repository is then not asked.
    if (!m_deps.isLivescoreEnabled || !m_deps.isLivescoreEnabled()) return slips;
    // An empty map first: the slip shows before the realtime database answers.
    auto scores = m_deps.livescoreRepository->getTombraSportsLivescores(draw).prepend(LivescoreEventMap{});
    // Runs when either side changes, with the latest of both. The score map is replaced whole, so
    // a match that left the latest scores loses its old one.
    return slips.combineLatest(scores).map([](const std::pair<Value, LivescoreEventMap>& latest) -> Value {
        if (!latest.first) return std::nullopt;
        auto slip = *latest.first;
        std::map<std::int64_t, LivescoreEventDomainModel> livescores;
        for (const auto& [eventId, score] : latest.second) {
            livescores.emplace(eventId, LivescoreEventDomainModel{score.status, score.chronoOrPeriod, score.resultedScore,
                                                                  score.liveScore, score.winner});
        }
        slip.livescores = std::move(livescores);
        return slip;
    });
}

}  // namespace quorva
