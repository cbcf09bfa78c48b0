#pragma once

#include "app/Utils/Helpers/Overloaded.h"

#include <variant>

namespace quorva {

class BaseBetSlipDomainModel;
class OddsBettingBetSlipDomainModel;
class BoostedOddsBetSlipDomainModel;
class TombraSportsBetSlipDomainModel;
class BaseBetSlipDataModel;
class OddsBettingBetSlipDataModel;
class BoostedOddsBetSlipDataModel;
class TombraSportsBetSlipDataModel;

// The three kinds of point-of-sale slip, as shown and as stored. Code that depends on the kind
// visits one of these, so a kind it forgets fails to compile.
using BetSlipDomainKind = std::variant<const OddsBettingBetSlipDomainModel*, const BoostedOddsBetSlipDomainModel*,
                                       const TombraSportsBetSlipDomainModel*>;
using BetSlipDataKind = std::variant<const OddsBettingBetSlipDataModel*, const BoostedOddsBetSlipDataModel*,
                                     const TombraSportsBetSlipDataModel*>;

// Calls the one visitor that takes the slip's kind (as a const reference).
template <class Slip, class... Visitors>
decltype(auto) visitBetSlip(const Slip& slip, Visitors&&... visitors) {
    return std::visit([&](const auto* kind) -> decltype(auto) { return Overloaded{visitors...}(*kind); }, slip.kind());
}

}  // namespace quorva
