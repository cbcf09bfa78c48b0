/*
 * Reads, saves, deletes and observes the stored bet slips of three games, with templates doing the
 * shared work and the public methods choosing the stored class and the mapping. Reads open the
 * store and return mapped copies. Saves map the models first and then add them inside one
 * RealmDB::write, where addSlip picks the steps for the stored class. Deletes do not open a write:
 * they run in the transaction the caller passes in. Without a store, reads give empty results and
 * observers give nullptr.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSource.h"

#include "app/Data/Source/Store/RealmDB.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/BoostedOddsValidatedBetSlipDataMapping.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/OddsBettingValidatedBetDataMapping.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/OddsBettingValidatedBetSlipDataMapping.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/TombraSportsValidatedBetSlipDataMapping.h"

#include <set>

namespace quorva {

namespace {

// Every stored slip of one game in store order, mapped; the ones the mapping rejects are skipped.
template <class Slip, class Model, class Mapping>
std::vector<Model> allSlips(Mapping map) {
    auto realm = RealmDB::realm();
    // No store and a failed read both end in an empty list, so a caller cannot tell either from a
    // game without slips.
    if (!realm) return {};
    std::vector<Model> slips;
    for (const auto& stored : realm->objects<Slip>().valueOr({})) {
        // Holding the result as an optional lets one loop serve both kinds of mapping: one that
        // may return none, and one that returns a plain model, which is wrapped here and so never
        // skipped.
        std::optional<Model> mapped = map(stored);
        if (mapped) slips.push_back(std::move(*mapped));
    }
    return slips;
}

// Adds the slip in update mode. Its bets' results are rewritten under new ids when they come
// back without one (boosted-odds results always do), so the results the stored slip held and
// the new one no longer holds are deleted with it rather than left behind.
template <class Slip>
void addReplacingResults(platform::WriteTransaction& realm, const Slip& slip) {
    std::set<std::string> replaced;
    // The stored slip has to be read before the add below, which replaces its bets and with them
    // the ids of the old results.
    if (auto stored = realm.object<Slip>(slip.id)) {
        for (const auto& bet : stored->betList) {
            if (bet.result) replaced.insert(bet.result->id);
        }
    }
    realm.add(slip);
    // Ids the new slip still uses are taken off the list. If the stored bets held results A and B
    // and the new ones hold A and C, only B is left to delete.
    for (const auto& bet : slip.betList) {
        if (bet.result) replaced.erase(bet.result->id);
    }
    using Result = typename decltype(slip.betList.front().result)::value_type;
    // The result class is deduced from the bet's optional result. The front() call above stands
    // inside decltype and is never run, so a slip without bets is fine here.
    realm.remove<Result>(std::vector<platform::StoreValue>(replaced.begin(), replaced.end()));
}

// saveOne and saveAll call addSlip without knowing the game; overload resolution on the stored
// class decides whether old results are cleaned up.
void addSlip(platform::WriteTransaction& realm, const OddsBettingValidatedBetSlipRealmModel& slip) {
    addReplacingResults(realm, slip);
}
void addSlip(platform::WriteTransaction& realm, const CombiBonusValidatedBetSlipRealmModel& slip) {
    addReplacingResults(realm, slip);
}
// Pool-game slips are added directly, with no results to collect and delete.
void addSlip(platform::WriteTransaction& realm, const TombraSportsValidatedBetSlipRealmModel& slip) { realm.add(slip); }

// The write's outcome decides: "new" is only said of a slip that was actually stored.
template <class Slip>
ValidatedBetSlipRealmDataSourceProtocol::SaveResult saveOne(const Slip& slip) {
    bool isNew = true;
    if (auto realm = RealmDB::realm()) {
        // The count must come before the write, because afterwards the slip itself would be found.
        // A count that fails makes the slip not new, so an uncertain case is not announced as a
        // new slip.
        auto existing = realm->template count<Slip>(platform::Query::where(platform::Predicate::equal("id", slip.id)));
        isNew = existing.isSuccess() && existing.value() == 0;
    }
    auto written = RealmDB::write([&](platform::WriteTransaction& realm) { addSlip(realm, slip); });
    // A failed write returns its error and discards isNew, whatever the count said.
    if (written.isFailure()) return platform::err(written.error());
    return platform::ok(isNew);
}

template <class Model, class Mapping>
ValidatedBetSlipRealmDataSourceProtocol::WriteResult saveAll(const std::vector<Model>& models, Mapping map) {
    if (models.empty()) return platform::ok();
    using Slip = decltype(map(models.front()));
    std::vector<Slip> slips;
    slips.reserve(models.size());
    // Mapping is finished before the write starts, so the transaction holds just the store
    // operations.
    for (const auto& model : models) slips.push_back(map(model));
    // One transaction covers the whole list, and each slip still goes through addSlip, so replaced
    // results are cleaned up as in a single save.
    return RealmDB::write([&](platform::WriteTransaction& realm) {
        for (const auto& slip : slips) addSlip(realm, slip);
    });
}

// Results, then bets, then slips.
template <class Slip, class Bet, class Result>
void deleteSlipsWithBets(const std::vector<std::string>& ids, platform::WriteTransaction& realm) {
    // The slips are loaded first because the ids of their bets and results are known only through
    // them. An id with no stored slip is passed over.
    std::vector<Slip> found;
    for (const auto& id : ids) {
        if (auto slip = realm.object<Slip>(id)) found.push_back(std::move(*slip));
    }
    std::vector<platform::StoreValue> bets;
    std::vector<platform::StoreValue> results;
    for (const auto& slip : found) {
        for (const auto& bet : slip.betList) {
            bets.emplace_back(bet.id);
            // A bet without a result adds its own id only, so the two lists can differ in length.
            if (bet.result) results.emplace_back(bet.result->id);
        }
    }
    realm.remove<Result>(results);
    realm.remove<Bet>(bets);
    std::vector<platform::StoreValue> slipIds;
    for (const auto& slip : found) slipIds.emplace_back(slip.id);
    realm.remove<Slip>(slipIds);
}

template <class Slip>
std::unique_ptr<NotificationTokenProtocol> observeSlips(ValidatedBetSlipRealmDataSourceProtocol::OnChange onChange) {
    auto realm = RealmDB::realm();
    if (!realm) return nullptr;
    // The callback receives changes of the whole class, not of selected slips; observeUpdates
    // passes them on to onChange as deletion and insertion flags.
    return realm->observe<Slip>(platform::Query::all(),
                                [onChange = std::move(onChange)](const platform::CollectionChange<Slip>& change) {
                                    RealmObjectObserving::observeUpdates(change, onChange);
                                });
}

}  // namespace

ValidatedBetSlipRealmDataSource::ValidatedBetSlipRealmDataSource(
    std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper)
    : deleteHelper(std::move(deleteHelper)) {}

std::vector<OddsBettingValidatedBetSlipDomainModel> ValidatedBetSlipRealmDataSource::getOddsBettingValidatedBetSlips() {
    return allSlips<OddsBettingValidatedBetSlipRealmModel, OddsBettingValidatedBetSlipDomainModel>(
        &OddsBettingValidatedBetSlipDataMapping::mapToDomainModel);
}

// Boosted-odds slips are stored under the CombiBonus classes; the same pairing is used for saving,
// deleting and observing them.
std::vector<BoostedOddsValidatedBetSlipDomainModel> ValidatedBetSlipRealmDataSource::getBoostedOddsValidatedBetSlips() {
    return allSlips<CombiBonusValidatedBetSlipRealmModel, BoostedOddsValidatedBetSlipDomainModel>(
        &BoostedOddsValidatedBetSlipDataMapping::mapToDomainModel);
}

std::vector<TombraSportsValidatedBetSlipDataModel> ValidatedBetSlipRealmDataSource::getTombraSportsValidatedBetSlips() {
    return allSlips<TombraSportsValidatedBetSlipRealmModel, TombraSportsValidatedBetSlipDataModel>(
        &TombraSportsValidatedBetSlipDataMapping::mapToDataModel);
}

// Despite the plural name this gives a single bet, the first match. None covers three cases alike:
// no store, a failed query and no bet on the event.
std::optional<OddsBettingValidatedBetDomainModel> ValidatedBetSlipRealmDataSource::getOddsBettingValidatedBets(
    std::int64_t eventId) {
    auto realm = RealmDB::realm();
    if (!realm) return std::nullopt;
    auto bets = realm->objects<OddsBettingValidatedBetRealmModel>(
                          platform::Query::where(platform::Predicate::equal("eventId", eventId)))
                    .valueOr({});
    if (bets.empty()) return std::nullopt;
    return OddsBettingValidatedBetDataMapping::mapToDomainModel(bets.front());
}

// The single-slip overloads go through saveOne and report whether the slip is new; the list
// overloads further down go through saveAll and report only success or failure.
ValidatedBetSlipRealmDataSource::SaveResult ValidatedBetSlipRealmDataSource::save(
    const OddsBettingValidatedBetSlipDomainModel& oddsBettingValidatedBetSlip) {
    return saveOne(OddsBettingValidatedBetSlipDataMapping::mapToRealmModel(oddsBettingValidatedBetSlip));
}

ValidatedBetSlipRealmDataSource::SaveResult ValidatedBetSlipRealmDataSource::save(
    const BoostedOddsValidatedBetSlipDomainModel& boostedOddsValidatedBetSlip) {
    return saveOne(BoostedOddsValidatedBetSlipDataMapping::mapToRealmModel(boostedOddsValidatedBetSlip));
}

ValidatedBetSlipRealmDataSource::SaveResult ValidatedBetSlipRealmDataSource::save(
    const TombraSportsValidatedBetSlipDataModel& tombraSportsValidatedBetSlip) {
    return saveOne(TombraSportsValidatedBetSlipDataMapping::mapToRealmModel(tombraSportsValidatedBetSlip));
}

ValidatedBetSlipRealmDataSource::WriteResult ValidatedBetSlipRealmDataSource::save(
    const std::vector<OddsBettingValidatedBetSlipDomainModel>& oddsBettingValidatedBetSlips) {
    return saveAll(oddsBettingValidatedBetSlips, &OddsBettingValidatedBetSlipDataMapping::mapToRealmModel);
}

ValidatedBetSlipRealmDataSource::WriteResult ValidatedBetSlipRealmDataSource::save(
    const std::vector<BoostedOddsValidatedBetSlipDomainModel>& boostedOddsValidatedBetSlips) {
    return saveAll(boostedOddsValidatedBetSlips, &BoostedOddsValidatedBetSlipDataMapping::mapToRealmModel);
}

ValidatedBetSlipRealmDataSource::WriteResult ValidatedBetSlipRealmDataSource::save(
    const std::vector<TombraSportsValidatedBetSlipDataModel>& tombraSportsValidatedBetSlips) {
    return saveAll(tombraSportsValidatedBetSlips, &TombraSportsValidatedBetSlipDataMapping::mapToRealmModel);
}

// Runs inside the caller's transaction, so the slips, bets and results disappear together with
// whatever else that write does.
void ValidatedBetSlipRealmDataSource::deleteOddsBettingValidatedBetSlips(const std::vector<std::string>& ids,
                                                                         platform::WriteTransaction& realm) {
    deleteSlipsWithBets<OddsBettingValidatedBetSlipRealmModel, OddsBettingValidatedBetRealmModel,
                        OddsBettingValidatedBetResultRealmModel>(ids, realm);
}

void ValidatedBetSlipRealmDataSource::deleteBoostedOddsValidatedBetSlips(const std::vector<std::string>& ids,
                                                                         platform::WriteTransaction& realm) {
    deleteSlipsWithBets<CombiBonusValidatedBetSlipRealmModel, CombiBonusValidatedBetRealmModel,
                        CombiBonusValidatedBetResultRealmModel>(ids, realm);
}

void ValidatedBetSlipRealmDataSource::deleteTombraSportsValidatedBetSlips(const std::vector<std::string>& ids,
                                                                          platform::WriteTransaction& realm) {
    std::vector<platform::StoreValue> keys(ids.begin(), ids.end());
    realm.remove<TombraSportsValidatedBetSlipRealmModel>(keys);
    // This has to follow the removal of the slips: the helper deletes lines that nothing lists any
    // more, and a slip still stored would keep its lines listed.
    deleteHelper->deleteTombraSportsChildren(realm);
}

std::unique_ptr<NotificationTokenProtocol> ValidatedBetSlipRealmDataSource::observeOddsBettingValidatedBetSlips(
    OnChange onChange) {
    return observeSlips<OddsBettingValidatedBetSlipRealmModel>(std::move(onChange));
}

std::unique_ptr<NotificationTokenProtocol> ValidatedBetSlipRealmDataSource::observeBoostedOddsValidatedBetSlips(
    OnChange onChange) {
    return observeSlips<CombiBonusValidatedBetSlipRealmModel>(std::move(onChange));
}

std::unique_ptr<NotificationTokenProtocol> ValidatedBetSlipRealmDataSource::observeTombraSportsValidatedBetSlips(
    OnChange onChange) {
    return observeSlips<TombraSportsValidatedBetSlipRealmModel>(std::move(onChange));
}

}  // namespace quorva
