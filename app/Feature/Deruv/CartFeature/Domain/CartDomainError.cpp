/*
 * Ranks, merges and prints the errors collected on a computed cart. The rules append errors to a
 * vector, or merge them in by case, and a sort by priority then puts them in display order.
 * Insertion order still matters, since it decides between errors of equal priority.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainError.h"

#include <algorithm>

namespace quorva {

// totalOdds and betOdds share rank 4, so sorting never separates them by kind. A new case needs
// its own label here, otherwise it falls through to 6, level with technical.
int CartDomainError::priority() const {
    switch (errorCase()) {
    case Case::expiredBets: return 1;
    case Case::exclusion: return 2;
    case Case::maxBetsNumber: return 3;
    case Case::totalOdds:
    case Case::betOdds: return 4;
    case Case::totalGain: return 5;
    case Case::technical: return 6;
    }
    return 6;
}

std::vector<std::string> CartDomainError::betIds() const {
    if (auto e = as<Exclusion>()) return e->betIds;
    if (auto e = as<BetOdds>()) return e->betIds;
    if (auto e = as<ExpiredBets>()) return e->betIds;
    return {};
}

// The replacement happens in place: adding totalGain(200) to [totalGain(100), totalOdds] gives
// [totalGain(200), totalOdds], so a merge does not disturb the order.
void addOrReplace(std::vector<CartDomainError>& errors, CartDomainError error) {
    auto same = std::find_if(errors.begin(), errors.end(),
                             [&](const CartDomainError& e) { return e.errorCase() == error.errorCase(); });
    if (same != errors.end()) {
        *same = std::move(error);
    } else {
        errors.push_back(std::move(error));
    }
}

// Stability keeps equal ranks in insertion order: [maxBetsNumber, betOdds, expiredBets, totalOdds]
// has ranks 3, 4, 1, 4 and becomes [expiredBets, maxBetsNumber, betOdds, totalOdds].
void sortByPriority(std::vector<CartDomainError>& errors) {
    std::stable_sort(errors.begin(), errors.end(),
                     [](const CartDomainError& a, const CartDomainError& b) { return a.priority() < b.priority(); });
}

namespace {
void printIds(std::ostream& out, const std::vector<std::string>& ids) {
    out << "[";
    for (std::size_t i = 0; i < ids.size(); ++i) out << (i ? "," : "") << ids[i];
    out << "]";
}
}  // namespace

std::ostream& operator<<(std::ostream& out, const CartDomainError& error) {
    std::visit(
        [&](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            // Each branch reads fields that only its alternative has, so the choice must be made
            // at compile time. The final else takes whatever type remains: a new alternative
            // without a branch would print as technical.
            if constexpr (std::is_same_v<T, CartDomainError::Exclusion>) {
                out << "exclusion";
                printIds(out, e.betIds);
            } else if constexpr (std::is_same_v<T, CartDomainError::TotalGain>) {
                out << "totalGain(" << e.limit << "," << (e.hasCombiBoost ? "boost" : "noBoost") << ")";
            } else if constexpr (std::is_same_v<T, CartDomainError::TotalOdds>) {
                out << "totalOdds(" << e.minLimit << "," << e.maxLimit << ")";
            } else if constexpr (std::is_same_v<T, CartDomainError::BetOdds>) {
                out << "betOdds";
                printIds(out, e.betIds);
                out << "(" << e.minLimit << "," << e.maxLimit << ")";
            } else if constexpr (std::is_same_v<T, CartDomainError::ExpiredBets>) {
                out << "expiredBets";
                printIds(out, e.betIds);
            } else if constexpr (std::is_same_v<T, CartDomainError::MaxBetsNumber>) {
                out << "maxBetsNumber(" << e.limit << ")";
            } else {
                out << "technical";
            }
        },
        error.value);
    return out;
}

}  // namespace quorva
