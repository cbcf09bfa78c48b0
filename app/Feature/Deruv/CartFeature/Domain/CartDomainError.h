#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace quorva {

// One error of the computed cart, also the failure of the cart computations.
struct CartDomainError {
    struct Exclusion {
        std::vector<std::string> betIds;
        bool operator==(const Exclusion&) const = default;
    };
    struct TotalGain {
        double limit = 0;
        bool hasCombiBoost = false;
        bool operator==(const TotalGain&) const = default;
    };
    struct TotalOdds {
        double minLimit = 0;
        double maxLimit = 0;
        bool operator==(const TotalOdds&) const = default;
    };
    struct BetOdds {
        std::vector<std::string> betIds;
        double minLimit = 0;
        double maxLimit = 0;
        bool operator==(const BetOdds&) const = default;
    };
    struct ExpiredBets {
        std::vector<std::string> betIds;
        bool operator==(const ExpiredBets&) const = default;
    };
    struct MaxBetsNumber {
        std::int64_t limit = 0;
        bool operator==(const MaxBetsNumber&) const = default;
    };
    struct Technical {
        bool operator==(const Technical&) const = default;
    };

    // In the order of the variant's alternatives.
    enum class Case { exclusion, totalGain, totalOdds, betOdds, expiredBets, maxBetsNumber, technical };

    std::variant<Exclusion, TotalGain, TotalOdds, BetOdds, ExpiredBets, MaxBetsNumber, Technical> value;

    static CartDomainError exclusion(std::vector<std::string> betIds) { return {Exclusion{std::move(betIds)}}; }
    static CartDomainError totalGain(double limit, bool hasCombiBoost) { return {TotalGain{limit, hasCombiBoost}}; }
    static CartDomainError totalOdds(double minLimit, double maxLimit) { return {TotalOdds{minLimit, maxLimit}}; }
    static CartDomainError betOdds(std::vector<std::string> betIds, double minLimit, double maxLimit) {
        return {BetOdds{std::move(betIds), minLimit, maxLimit}};
    }
    static CartDomainError expiredBets(std::vector<std::string> betIds) { return {ExpiredBets{std::move(betIds)}}; }
    static CartDomainError maxBetsNumber(std::int64_t limit) { return {MaxBetsNumber{limit}}; }
    static CartDomainError technical() { return {Technical{}}; }

    Case errorCase() const { return static_cast<Case>(value.index()); }
    template <class T>
    const T* as() const { return std::get_if<T>(&value); }
    // Display priority, lowest first.
    int priority() const;
    // The bets the error names (exclusion, odds of single bets, expired bets); empty otherwise.
    std::vector<std::string> betIds() const;

    bool operator==(const CartDomainError&) const = default;
};

// Replaces the first error of the same case (whatever its payload), else appends.
void addOrReplace(std::vector<CartDomainError>& errors, CartDomainError error);

// Stable sort by display priority.
void sortByPriority(std::vector<CartDomainError>& errors);

std::ostream& operator<<(std::ostream& out, const CartDomainError& error);

}  // namespace quorva
