#include "app/Feature/Widget/Domain/WidgetReloadUseCase.h"

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepository.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/Support/Fakes/RecordingMyQRCodesRepository.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace quorva::test {
namespace {

using ZNTWidgetCommon::WidgetKind;
using Kinds = std::vector<WidgetKind>;
using OnChange = std::function<void(bool deleted, bool inserted)>;

// Keeps requests in the order they came and keeps duplicates, so a kind asked for twice would fail
// the comparisons.
class RecordingReloads final : public ZNTWidgetCommon::WidgetReloadRepositoryProtocol {
public:
    void reload(WidgetKind kind) override { kinds.push_back(kind); }
    Kinds kinds;
};

// A token that counts its invalidation and silences its handler.
class CountingToken final : public platform::NotificationToken {
public:
    // The counter is shared with ObservedStores, so it can still be read after the use case has
    // dropped its tokens.
    explicit CountingToken(std::shared_ptr<int> invalidations) : m_invalidations(std::move(invalidations)) {}
    // Counts calls, not tokens: invalidating one token twice would add two, so the totals below
    // also catch a double stop.
    void invalidate() override { ++*m_invalidations; }

private:
    std::shared_ptr<int> m_invalidations;
};

// The stores' observations as handlers the test calls, one per store that could be opened.
struct ObservedStores {
    // Grows with each observe call and is not cleared on a restart, so front() belongs to the
    // first start and back() to the latest.
    std::vector<OnChange> handlers;
    std::shared_ptr<int> invalidations = std::make_shared<int>(0);
    // Set it before startObservingChanges; observe reads it at that moment to decide how many
    // handlers and tokens to make.
    std::size_t stores = 1;

    // Each store gets its own copy of the handler and its own token. With three stores one call
    // adds three of both, and with zero stores it returns an empty list.
    std::vector<std::unique_ptr<platform::NotificationToken>> observe(OnChange onChange) {
        std::vector<std::unique_ptr<platform::NotificationToken>> tokens;
        for (std::size_t i = 0; i < stores; ++i) {
            handlers.push_back(onChange);
            tokens.push_back(std::make_unique<CountingToken>(invalidations));
        }
        return tokens;
    }
};

// Only observation matters here. Reads give nothing and writes report success without storing, so
// a change reaches the use case only when the test calls a handler.
class ObservedCodes final : public MyQRCodesRepositoryProtocol {
public:
    explicit ObservedCodes(ObservedStores& stores) : m_stores(stores) {}
    std::shared_ptr<BaseBetSlipDataModel> getBetSlip(const std::string&) const override { return nullptr; }
    std::vector<std::shared_ptr<BaseBetSlipDataModel>> getBetSlips() const override { return {}; }
    WriteResult save(const BaseBetSlipDataModel&) override { return platform::ok(); }
    void save(const BaseBetSlipDataModel&, platform::WriteTransaction&) override {}
    WriteResult deleteBetSlips(const std::vector<std::string>&) override { return platform::ok(); }
    void generateQRCodes(std::vector<std::shared_ptr<BaseBetSlipDomainModel>>, Progress) override {}
    std::vector<std::unique_ptr<platform::NotificationToken>> observeBetSlips(OnChange onChange) override {
        return m_stores.observe(std::move(onChange));
    }

private:
    // A reference, so the test can reach the handlers through its fixture; the ObservedStores must
    // outlive this repository.
    ObservedStores& m_stores;
};

// The same arrangement for validated slips: queries are empty, publishers emit one empty list, and
// observeValidatedBetSlips is the one method that records something.
class ObservedValidatedSlips final : public ValidatedBetSlipRepositoryProtocol {
public:
    explicit ObservedValidatedSlips(ObservedStores& stores) : m_stores(stores) {}
    std::vector<OddsBettingValidatedBetSlipDomainModel> getOddsBettingValidatedBetSlips() override { return {}; }
    std::vector<BoostedOddsValidatedBetSlipDomainModel> getBoostedOddsValidatedBetSlips() override { return {}; }
    std::vector<TombraSportsValidatedBetSlipDataModel> getTombraSportsValidatedBetSlips() override { return {}; }
    platform::Publisher<std::vector<OddsBettingValidatedBetSlipDomainModel>> oddsBettingValidatedBetSlips() override {
        return platform::Publisher<std::vector<OddsBettingValidatedBetSlipDomainModel>>::just({});
    }
    platform::Publisher<std::vector<BoostedOddsValidatedBetSlipDomainModel>> boostedOddsValidatedBetSlips() override {
        return platform::Publisher<std::vector<BoostedOddsValidatedBetSlipDomainModel>>::just({});
    }
    platform::Publisher<std::vector<TombraSportsValidatedBetSlipDataModel>> tombraSportsValidatedBetSlips() override {
        return platform::Publisher<std::vector<TombraSportsValidatedBetSlipDataModel>>::just({});
    }
    std::optional<OddsBettingValidatedBetDomainModel> getOddsBettingValidatedBet(std::int64_t) override {
        return std::nullopt;
    }
    bool save(const BaseValidatedBetSlipDomainModel&) override { return false; }
    void save(const std::vector<OddsBettingValidatedBetSlipDomainModel>&) override {}
    void save(const std::vector<BoostedOddsValidatedBetSlipDomainModel>&) override {}
    void save(const std::vector<TombraSportsValidatedBetSlipDataModel>&) override {}
    void deleteOddsBettingValidatedBetSlips(const std::vector<std::string>&) override {}
    void deleteBoostedOddsValidatedBetSlips(const std::vector<std::string>&) override {}
    void deleteTombraSportsValidatedBetSlips(const std::vector<std::string>&) override {}
    std::vector<std::unique_ptr<NotificationTokenProtocol>> observeValidatedBetSlips(OnChange onChange) override {
        return m_stores.observe(std::move(onChange));
    }

private:
    ObservedStores& m_stores;
};

// The order of members matters. The realm environment comes first, before the favourites source
// that works on the store, and codes and slips come before the use case whose repositories refer
// to them. Destruction runs in reverse, so the use case goes first.
struct Fixture {
    RealmTestEnvironment realm;
    ObservedStores codes;
    ObservedStores slips;
    std::shared_ptr<RecordingReloads> reloads = std::make_shared<RecordingReloads>();
    std::shared_ptr<FavoriteEventsRepository> favorites =
        std::make_shared<FavoriteEventsRepository>(std::make_shared<FavoriteEventsRealmDataSource>());
    WidgetReloadUseCase useCase{reloads, std::make_shared<ObservedCodes>(codes),
                                std::make_shared<ObservedValidatedSlips>(slips), favorites};
};

// The handler receives two flags, deleted and inserted; with both false the change was a
// modification and must reload nothing. Codes concern all three kinds, validated slips just the
// medium and large ones.
TEST(WidgetReloadUseCase, EachStoreReloadsItsKindsOnInsertsAndDeletesOnly) {
    struct Case {
        const char* name;
        bool codes;  // else the validated slips
        bool deleted;
        bool inserted;
        Kinds expected;
    };
    const Kinds all{WidgetKind::smallQrCodes, WidgetKind::mediumQuickAccess, WidgetKind::largeTopEvents};
    const Kinds mediumAndLarge{WidgetKind::mediumQuickAccess, WidgetKind::largeTopEvents};
    const std::vector<Case> cases{
        {"a code generated", true, false, true, all},
        {"an expired code deleted", true, true, false, all},
        {"a code's image stored (a modification)", true, false, false, {}},
        {"a slip validated", false, false, true, mediumAndLarge},
        {"old slips purged", false, true, false, mediumAndLarge},
        {"a slip's result updated (a modification)", false, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case, so reloads recorded for one case do not add to the next.
        Fixture fixture;
        fixture.useCase.startObservingChanges();
        auto& handlers = c.codes ? fixture.codes.handlers : fixture.slips.handlers;
        // One store means one handler. Asserted because front() on an empty vector would be
        // undefined.
        ASSERT_EQ(handlers.size(), 1u);
        handlers.front()(c.deleted, c.inserted);
        EXPECT_EQ(fixture.reloads->kinds, c.expected);
    }
}

// Uses the real store in place of handlers called by hand, so it also covers how a stored change
// is told apart as insertion, modification or deletion.
TEST(WidgetReloadUseCase, FavouritesAddedOrRemovedInTheStore_ReloadMediumAndLarge) {
    Fixture fixture;
    fixture.useCase.startObservingChanges();
    // Runs what starting the observation queued, so the reloads compared below come from the
    // favourite that is added next.
    fixture.realm.queue->runUntilIdle();
    const Kinds mediumAndLarge{WidgetKind::mediumQuickAccess, WidgetKind::largeTopEvents};

    fixture.favorites->addFavoriteEvent({7, 100, std::nullopt});
    fixture.realm.queue->runUntilIdle();
    EXPECT_EQ(fixture.reloads->kinds, mediumAndLarge);

    // The same favourite stored again with another sport: a modification only.
    fixture.reloads->kinds.clear();
    // Same event id 7, with 200 in place of 100: the existing record is updated and no new one is
    // inserted, so no kind is reloaded.
    fixture.favorites->addFavoriteEvent({7, 200, std::nullopt});
    fixture.realm.queue->runUntilIdle();
    EXPECT_TRUE(fixture.reloads->kinds.empty());

    fixture.favorites->removeFavoriteEvent(7);
    fixture.realm.queue->runUntilIdle();
    // The list was cleared after the first addition and the modification added nothing, so these
    // two kinds come from the removal alone.
    EXPECT_EQ(fixture.reloads->kinds, mediumAndLarge);
}

// Restarting must not leave old observations alive, or one change would ask for each reload twice.
TEST(WidgetReloadUseCase, StartingAgain_EndsTheFirstObservationsBeforeTakingNewOnes) {
    Fixture fixture;
    // Three stores per repository, so forgetting to end some of the tokens shows in the counts.
    fixture.codes.stores = 3;
    fixture.slips.stores = 3;
    fixture.useCase.startObservingChanges();
    EXPECT_EQ(*fixture.codes.invalidations + *fixture.slips.invalidations, 0);
    fixture.useCase.startObservingChanges();
    // Exactly the three tokens of the first start; the three new ones are still valid, which is
    // why the count is not 6.
    EXPECT_EQ(*fixture.codes.invalidations, 3);
    EXPECT_EQ(*fixture.slips.invalidations, 3);

    // A change seen by the new observation: one request per kind.
    fixture.codes.handlers.back()(false, true);
    EXPECT_EQ(fixture.reloads->kinds.size(), 3u);

    fixture.useCase.stopObservingChanges();
    // Three from the restart plus three from this stop.
    EXPECT_EQ(*fixture.codes.invalidations, 6);
    EXPECT_EQ(*fixture.slips.invalidations, 6);
}

}  // namespace
}  // namespace quorva::test
