/*
 * Supplies validated pool-game slips from a vector the test fills, through both a direct getter
 * and a publisher. Queries for the other games answer with empty results, and saves and deletes
 * change nothing, so the data stays as the test set it throughout.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"

#include <vector>

namespace quorva::test {

// The stored pool-game slips the test sets; every other game has none, and writes are dropped.
class StubValidatedBetSlipRepository final : public ValidatedBetSlipRepositoryProtocol {
public:
    std::vector<OddsBettingValidatedBetSlipDomainModel> getOddsBettingValidatedBetSlips() override { return {}; }
    std::vector<BoostedOddsValidatedBetSlipDomainModel> getBoostedOddsValidatedBetSlips() override { return {}; }
    std::vector<TombraSportsValidatedBetSlipDataModel> getTombraSportsValidatedBetSlips() override {
        // Counts direct reads, so a test can check how often the slips were fetched.
        ++tombraReads;
        return tombraSlips;
    }
    platform::Publisher<std::vector<OddsBettingValidatedBetSlipDomainModel>> oddsBettingValidatedBetSlips() override {
        return platform::Publisher<std::vector<OddsBettingValidatedBetSlipDomainModel>>::just({});
    }
    platform::Publisher<std::vector<BoostedOddsValidatedBetSlipDomainModel>> boostedOddsValidatedBetSlips() override {
        return platform::Publisher<std::vector<BoostedOddsValidatedBetSlipDomainModel>>::just({});
    }
    platform::Publisher<std::vector<TombraSportsValidatedBetSlipDataModel>> tombraSportsValidatedBetSlips() override {
        // Built from the same slips as the getter, but tombraReads is not raised here.
        return platform::Publisher<std::vector<TombraSportsValidatedBetSlipDataModel>>::just(tombraSlips);
    }
    std::optional<OddsBettingValidatedBetDomainModel> getOddsBettingValidatedBet(std::int64_t) override { return std::nullopt; }
    // Returns false whatever the slip, so code that checks the result takes its false branch.
    bool save(const BaseValidatedBetSlipDomainModel&) override { return false; }
    void save(const std::vector<OddsBettingValidatedBetSlipDomainModel>&) override {}
    void save(const std::vector<BoostedOddsValidatedBetSlipDomainModel>&) override {}
    void save(const std::vector<TombraSportsValidatedBetSlipDataModel>&) override {}
    void deleteOddsBettingValidatedBetSlips(const std::vector<std::string>&) override {}
    void deleteBoostedOddsValidatedBetSlips(const std::vector<std::string>&) override {}
    // The slips stay in tombraSlips after this call, and a later read still returns them.
    void deleteTombraSportsValidatedBetSlips(const std::vector<std::string>&) override {}
    // The callback is dropped and no token is handed out, so changing tombraSlips later notifies
    // nobody.
    std::vector<std::unique_ptr<NotificationTokenProtocol>> observeValidatedBetSlips(OnChange) override { return {}; }

    // Set this before the code under test reads or subscribes; both pool-game queries take their
    // slips from it.
    std::vector<TombraSportsValidatedBetSlipDataModel> tombraSlips;
    int tombraReads = 0;
};

}  // namespace quorva::test
