/*
 * Answers each question about a mixed slip by visiting the variant and asking the concrete slip it
 * holds. Where a pool-game slip keeps the answer in a field, or has no such notion, the visitor
 * branches at compile time. Nothing is cached, so a change to the held slip shows in the next
 * read.
 */
#include "app/Feature/Deruv/MyBetsFeature/Domain/BaseValidatedBetSlipDomainModel.h"

#include <type_traits>

namespace quorva {

namespace {

// In the visitors `decltype(s)` is a const reference; without the decay it would never equal the
// plain slip type.
template <class Slip>
constexpr bool isTombraSports = std::is_same_v<std::decay_t<Slip>, TombraSportsValidatedBetSlipDomainModel>;

}  // namespace

// The lambda spells out its reference return type because a deduced one would copy the string and
// leave the caller with a reference to a dead temporary. The reference is good only while the held
// slip is neither replaced nor destroyed.
const std::string& BaseValidatedBetSlipDomainModel::id() const {
    return std::visit([](const auto& s) -> const std::string& { return s.id; }, slip);
}

platform::Date BaseValidatedBetSlipDomainModel::validationDate() const {
    return std::visit([](const auto& s) { return s.validationDate; }, slip);
}

std::optional<std::vector<BaseValidatedBet>> BaseValidatedBetSlipDomainModel::bets() const {
    return std::visit(
        [](const auto& s) -> std::optional<std::vector<BaseValidatedBet>> {
            // The branch not taken is discarded for each slip type, so a pool-game slip need not
            // have a `bets()` method.
            if constexpr (isTombraSports<decltype(s)>) {
                return std::nullopt;
            } else {
                return s.bets();
            }
        },
        slip);
}

BetSlipType BaseValidatedBetSlipDomainModel::betSlipType() const {
    return std::visit([](const auto& s) { return s.betSlipType(); }, slip);
}

BetSlipResultStatus BaseValidatedBetSlipDomainModel::resultStatus() const {
    return std::visit([](const auto& s) { return s.resultStatus(); }, slip);
}

std::int64_t BaseValidatedBetSlipDomainModel::totalStake() const {
    return std::visit(
        [](const auto& s) -> std::int64_t {
            if constexpr (isTombraSports<decltype(s)>) {
                // A pool-game slip carries its stake ready-made, whereas a boosted-odds slip works
                // it out from its combinations on each call.
                return s.summary.totalStake;
            } else {
                return s.totalStake();
            }
        },
        slip);
}

double BaseValidatedBetSlipDomainModel::totalWinnings() const {
    return std::visit(
        [](const auto& s) -> double {
            if constexpr (isTombraSports<decltype(s)>) {
                return 0.0;
            } else {
                return s.totalWinnings;
            }
        },
        slip);
}

const std::string& BaseValidatedBetSlipDomainModel::serviceCartUId() const {
    return std::visit([](const auto& s) -> const std::string& { return s.serviceCartUId; }, slip);
}

bool BaseValidatedBetSlipDomainModel::isServiceCartValidated() const {
    return std::visit([](const auto& s) { return s.isServiceCartValidated; }, slip);
}

// Changes the held slip in memory only; the stored one stays as it was until the slip is saved.
void BaseValidatedBetSlipDomainModel::setServiceCartValidated(bool validated) {
    std::visit([validated](auto& s) { s.isServiceCartValidated = validated; }, slip);
}

std::optional<platform::Date> BaseValidatedBetSlipDomainModel::finTs() const {
    return std::visit(
        [](const auto& s) -> std::optional<platform::Date> {
            if constexpr (isTombraSports<decltype(s)>) {
                return s.finTs;
            } else {
                return s.finTs();
            }
        },
        slip);
}

bool BaseValidatedBetSlipDomainModel::isWonWithLostOrCanceledBets() const {
    return std::visit(
        [](const auto& s) {
            if constexpr (isTombraSports<decltype(s)>) {
                return false;
            } else {
                return s.isWonWithLostOrCanceledBets();
            }
        },
        slip);
}

}  // namespace quorva
