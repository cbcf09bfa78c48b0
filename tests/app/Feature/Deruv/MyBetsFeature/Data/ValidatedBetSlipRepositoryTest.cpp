/*
 * Tests the repository that puts the three kinds of validated slip behind one interface, on top of
 * the store fixture. A slip of any kind is wrapped in a base model and saved through the same
 * call, whose answer says whether it was new. Observation likewise joins the three kinds in one
 * callback. The last test runs everything without a store, where reads are empty and no tokens are
 * handed out.
 */
#include "tests/app/Feature/Deruv/MyBetsFeature/Domain/MyBetsStoreFixture.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

class ValidatedBetSlipRepositoryTest : public ::testing::Test, protected MyBetsStoreFixture {
protected:
    // The id is fixed, so two calls with different flags describe the same slip in two states.
    TombraSportsValidatedBetSlipDomainModel poolSlip(bool validated) {
        TombraSportsValidatedBetSlipDomainModel slip;
        slip.id = "P";
        slip.numtirInterne = 8001;
        slip.validationDate = at(10);
        slip.isServiceCartValidated = validated;
        slip.finTs = at(99);  // not stored
        return slip;
    }
};

TEST_F(ValidatedBetSlipRepositoryTest, Save_SaysWhetherTheSlipIsNew_ForEveryKind) {
    const BaseValidatedBetSlipDomainModel odds{oddsSlipModel("O", {oddsBet("o", 1)})};
    const BaseValidatedBetSlipDomainModel boosted{
        BoostedOddsValidatedBetSlipDomainModel{"B", at(1), {boostedBetModel("x", 9)}, 2.0, "", false}};
    for (const auto& slip : {odds, boosted, BaseValidatedBetSlipDomainModel{poolSlip(false)}}) {
        SCOPED_TRACE(slip.id());
        EXPECT_TRUE(repository->save(slip));
        // The second save of an unchanged slip returns false, which means already known, not
        // failed.
        EXPECT_FALSE(repository->save(slip));
    }
    // False again because "P" is stored, yet the new state is written: the flag read back below is
    // true.
    EXPECT_FALSE(repository->save(BaseValidatedBetSlipDomainModel{poolSlip(true)}));
    const auto pools = repository->getTombraSportsValidatedBetSlips();
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_TRUE(pools[0].isServiceCartValidated);

    repository->deleteOddsBettingValidatedBetSlips({"O"});
    // Deleting forgets the slip, so the same id counts as new again.
    EXPECT_TRUE(repository->save(odds));
}

TEST_F(ValidatedBetSlipRepositoryTest, Observe_ThreeTokensAndLaterChangesOnly) {
    std::vector<std::pair<bool, bool>> changes;
    auto tokens = repository->observeValidatedBetSlips([&](bool deleted, bool inserted) { changes.emplace_back(deleted, inserted); });
    // One token for each kind of slip; they have to be kept alive for changes to be reported.
    EXPECT_EQ(tokens.size(), 3u);
    environment.queue->runUntilIdle();
    EXPECT_TRUE(changes.empty());

    EXPECT_TRUE(repository->save(BaseValidatedBetSlipDomainModel{oddsSlipModel("O", {oddsBet("o", 1)})}));
    environment.queue->runUntilIdle();
    EXPECT_EQ(changes, (std::vector<std::pair<bool, bool>>{{false, true}}));
    repository->deleteOddsBettingValidatedBetSlips({"O"});
    environment.queue->runUntilIdle();
    EXPECT_EQ(changes.back(), std::make_pair(true, false));
}

TEST_F(ValidatedBetSlipRepositoryTest, WithoutStore_EmptyReadsNoTokensAndNothingNew) {
    environment.containerAvailable = false;
    environment.reopen();
    // A save that fails also returns false, so a slip that was not stored is never announced as
    // new.
    EXPECT_FALSE(repository->save(BaseValidatedBetSlipDomainModel{oddsSlipModel("O", {oddsBet("o", 1)})}));
    EXPECT_TRUE(repository->getOddsBettingValidatedBetSlips().empty());
    EXPECT_FALSE(repository->getOddsBettingValidatedBet(1));
    EXPECT_TRUE(repository->observeValidatedBetSlips([](bool, bool) {}).empty());
    std::vector<std::size_t> emitted;
    auto token = repository->boostedOddsValidatedBetSlips().sink([&](const auto& slips) { emitted.push_back(slips.size()); });
    // One empty list arrives on subscribing, without running the queue, so a subscriber is not
    // left waiting.
    EXPECT_EQ(emitted, std::vector<std::size_t>{0});
}

}  // namespace
}  // namespace quorva::test
