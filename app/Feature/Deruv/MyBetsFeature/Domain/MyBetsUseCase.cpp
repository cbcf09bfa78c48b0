/*
 * Turns the stored slips of the three games into what the my-bets list shows. Odds-betting slips
 * get their live scores and pool-game slips their grids, while boosted-odds slips pass through
 * unchanged; `getValidatedBetSlips()` then merges the three streams into one sorted list. Scores
 * and grids are attached to the emitted copies and are not stored here. The streams that join such
 * data hold the use case weakly, so its owner must keep it alive for as long as it wants their
 * values.
 */
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsUseCase.h"

#include <algorithm>
#include <chrono>
#include <type_traits>

namespace quorva {

namespace {

// 1800 seconds are 30 minutes: a bet that starts at 21:00 has match information from 20:30 on.
constexpr auto kMatchInformationLead = std::chrono::seconds(1800);

using SlipList = std::vector<BaseValidatedBetSlipDomainModel>;

template <class Slip>
void append(SlipList& list, const std::vector<Slip>& slips) {
    for (const auto& slip : slips) list.push_back(BaseValidatedBetSlipDomainModel{slip});
}

}  // namespace

// The streams call `weak_from_this()`, which gives an empty pointer unless a `shared_ptr` owns the
// object; the joined streams would then emit nothing but empty lists.
std::shared_ptr<MyBetsUseCase> MyBetsUseCase::make(Dependencies dependencies) {
    return std::shared_ptr<MyBetsUseCase>(new MyBetsUseCase(std::move(dependencies)));
}

platform::Publisher<std::vector<OddsBettingValidatedBetSlipDomainModel>> MyBetsUseCase::getOddsBettingValidatedBetSlips() {
    auto stored = m_deps.validatedBetSlipRepository->oddsBettingValidatedBetSlips();
    // Asked when the stream is made, not for each value, so a later change of the setting affects
    // only streams requested afterwards.
    if (!m_deps.isLivescoreOddsBettingEnabled()) return stored;
    std::weak_ptr<const MyBetsUseCase> weak = weak_from_this();
    // `combineLatest` waits for a value from both sides; the prepended empty map lets the stored
    // slips show before any score has arrived. A score update that changes none of the bets yields
    // an equal list, which `removeDuplicates` holds back.
    return stored.combineLatest(m_deps.livescoreRepository->getOddsBettingLivescores().prepend(LivescoreEventMap{}))
        .map([weak](const auto& latest) {
            if (weak.expired()) return std::vector<OddsBettingValidatedBetSlipDomainModel>{};
            return attachLivescores(latest.second, latest.first);
        })
        .removeDuplicates();
}

platform::Publisher<std::vector<TombraSportsValidatedBetSlipDomainModel>> MyBetsUseCase::getTombraSportsValidatedBetSlips() {
    std::weak_ptr<const MyBetsUseCase> weak = weak_from_this();
    return m_deps.validatedBetSlipRepository->tombraSportsValidatedBetSlips()
        .map([weak](const std::vector<TombraSportsValidatedBetSlipDataModel>& slips) {
            // The lock keeps the use case alive while `attachGrids` reads its dependencies.
            auto self = weak.lock();
            return self ? self->attachGrids(slips) : std::vector<TombraSportsValidatedBetSlipDomainModel>{};
        })
        .removeDuplicates();
}

platform::Publisher<std::vector<BoostedOddsValidatedBetSlipDomainModel>> MyBetsUseCase::getBoostedOddsValidatedBetSlips() {
    return m_deps.validatedBetSlipRepository->boostedOddsValidatedBetSlips();
}

platform::Publisher<SlipList> MyBetsUseCase::getValidatedBetSlips() {
    // Nothing is emitted until all three streams have given a first value; after that, a new value
    // from any of them rebuilds the whole list.
    return getOddsBettingValidatedBetSlips()
        .combineLatest(getTombraSportsValidatedBetSlips())
        .combineLatest(getBoostedOddsValidatedBetSlips())
        .map([](const auto& latest) {
            const auto& [oddsAndPool, boosted] = latest;
            SlipList list;
            // The order of these appends settles ties in the sort below: odds betting, then the
            // pool game, then boosted odds.
            append(list, oddsAndPool.first);
            append(list, oddsAndPool.second);
            append(list, boosted);
            // Newest first; slips validated at the same instant keep the games' order.
            std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
                return a.validationDate() > b.validationDate();
            });
            return list;
        });
}

std::vector<OddsBettingValidatedBetSlipDomainModel> MyBetsUseCase::attachLivescores(
    const LivescoreEventMap& livescores, std::vector<OddsBettingValidatedBetSlipDomainModel> slips) {
    if (livescores.empty()) return slips;
    // `slips` is this function's own copy, so writing scores into it leaves the stream's latest
    // value untouched.
    for (auto& slip : slips) {
        for (auto& bet : slip.betList) {
            const auto found = livescores.find(bet.eventId);
            // A bet without a score in the map keeps the `livescore` it already had.
            if (found == livescores.end()) continue;
            const auto& score = found->second;
            bet.livescore = LivescoreEventDomainModel{score.status, score.chronoOrPeriod, score.resultedScore,
                                                      score.liveScore, score.winner};
        }
    }
    return slips;
}

std::vector<TombraSportsValidatedBetSlipDomainModel> MyBetsUseCase::attachGrids(
    const std::vector<TombraSportsValidatedBetSlipDataModel>& slips) const {
    std::vector<TombraSportsValidatedBetSlipDomainModel> joined;
    for (const auto& slip : slips) {
        auto grid = m_deps.tombraSportsRepository->getGrid(slip.numtirInterne);
        // A slip whose grid is unknown is left out of the list but stays stored: three slips with
        // one unknown grid give two entries.
        if (grid) joined.push_back(m_deps.joinGrid(slip, *grid));
    }
    return joined;
}

void MyBetsUseCase::deleteBetSlip(const BetSlipType& betSlipType, const std::string& betSlipId) {
    const std::vector<std::string> ids{betSlipId};
    std::visit(
        [&](const auto& kind) {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, BetSlipType::OddsBetting>) {
                // As in the start-up clean-up, the live-score subscriptions go first, while the
                // slip can still be read.
                if (m_deps.removeOptinEvents) m_deps.removeOptinEvents(ids);
                m_deps.validatedBetSlipRepository->deleteOddsBettingValidatedBetSlips(ids);
            } else if constexpr (std::is_same_v<Kind, BetSlipType::TombraSport>) {
                m_deps.validatedBetSlipRepository->deleteTombraSportsValidatedBetSlips(ids);
            } else {
                // Any kind not named above ends up here, so a new game needs its own branch before
                // this one.
                m_deps.validatedBetSlipRepository->deleteBoostedOddsValidatedBetSlips(ids);
            }
        },
        betSlipType.value);
}

bool MyBetsUseCase::isMatchInformationAvailable(std::int64_t eventId) const {
    if (!m_deps.isLivescoreOddsBettingEnabled()) return false;
    const auto bet = m_deps.validatedBetSlipRepository->getOddsBettingValidatedBet(eventId);
    if (!bet || !bet->startTs) return false;
    // Compares with the server's time, so the device clock does not decide. There is no upper
    // limit: once true for a start time, it stays true as time passes.
    return m_deps.serverDateRepository->serverNow() >= *bet->startTs - kMatchInformationLead;
}

// Each write of the preferences is a synced file replace on this thread: the list's every
// showing would wait for the disk to store a value it already reads.
void MyBetsUseCase::disableNewBetIndicator() {
    const auto& indicator = m_deps.newBetIndicatorRepository;
    if (indicator->isNewBetIndicatorEnabled()) indicator->setNewBetIndicator(false);
}

}  // namespace quorva
