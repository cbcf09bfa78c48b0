#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSource.h"

#include "app/Data/Source/Store/RealmDB.h"

namespace quorva {

namespace {

template <class Slip>
std::vector<Slip> allSlips() {
    auto realm = RealmDB::realm();
    if (!realm) return {};
    return realm->objects<Slip>().valueOr({});
}

// The write's outcome decides: "new" is only said of a slip that was actually stored.
template <class Slip>
ValidatedBetSlipRealmDataSourceProtocol::SaveResult saveOne(const Slip& slip) {
    bool isNew = true;
    if (auto realm = RealmDB::realm()) {
        auto existing = realm->template count<Slip>(platform::Query::where(platform::Predicate::equal("id", slip.id)));
        isNew = existing.isSuccess() && existing.value() == 0;
    }
    auto written = RealmDB::write([&](platform::WriteTransaction& realm) { realm.add(slip); });
    if (written.isFailure()) return platform::err(written.error());
    return platform::ok(isNew);
}

template <class Slip>
ValidatedBetSlipRealmDataSourceProtocol::WriteResult saveAll(const std::vector<Slip>& slips) {
    if (slips.empty()) return platform::ok();
    return RealmDB::write([&](platform::WriteTransaction& realm) { realm.add(slips); });
}

// Results, then bets, then slips.
template <class Slip, class Bet, class Result>
void deleteSlipsWithBets(const std::vector<std::string>& ids, platform::WriteTransaction& realm) {
    std::vector<Slip> found;
    for (const auto& id : ids) {
        if (auto slip = realm.object<Slip>(id)) found.push_back(std::move(*slip));
    }
    std::vector<platform::StoreValue> bets;
    std::vector<platform::StoreValue> results;
    for (const auto& slip : found) {
        for (const auto& bet : slip.betList) {
            bets.emplace_back(bet.id);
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
    return realm->observe<Slip>(platform::Query::all(),
                                [onChange = std::move(onChange)](const platform::CollectionChange<Slip>& change) {
                                    RealmObjectObserving::observeUpdates(change, onChange);
                                });
}

}  // namespace

ValidatedBetSlipRealmDataSource::ValidatedBetSlipRealmDataSource(
    std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper)
    : deleteHelper(std::move(deleteHelper)) {}

std::vector<OddsBettingValidatedBetSlipRealmModel> ValidatedBetSlipRealmDataSource::getOddsBettingValidatedBetSlips() {
    auto slips = allSlips<OddsBettingValidatedBetSlipRealmModel>();
    std::erase_if(slips, [](const auto& slip) { return slip.privateType < 0 || slip.privateType > 2; });
    return slips;
}

std::vector<CombiBonusValidatedBetSlipRealmModel> ValidatedBetSlipRealmDataSource::getBoostedOddsValidatedBetSlips() {
    return allSlips<CombiBonusValidatedBetSlipRealmModel>();
}

std::vector<TombraSportsValidatedBetSlipRealmModel> ValidatedBetSlipRealmDataSource::getTombraSportsValidatedBetSlips() {
    return allSlips<TombraSportsValidatedBetSlipRealmModel>();
}

std::optional<OddsBettingValidatedBetRealmModel> ValidatedBetSlipRealmDataSource::getOddsBettingValidatedBets(
    std::int64_t eventId) {
    auto realm = RealmDB::realm();
    if (!realm) return std::nullopt;
    auto bets = realm->objects<OddsBettingValidatedBetRealmModel>(
                          platform::Query::where(platform::Predicate::equal("eventId", eventId)))
                    .valueOr({});
    if (bets.empty()) return std::nullopt;
    return bets.front();
}

ValidatedBetSlipRealmDataSource::SaveResult ValidatedBetSlipRealmDataSource::save(
    const OddsBettingValidatedBetSlipRealmModel& oddsBettingValidatedBetSlip) {
    return saveOne(oddsBettingValidatedBetSlip);
}

ValidatedBetSlipRealmDataSource::SaveResult ValidatedBetSlipRealmDataSource::save(
    const CombiBonusValidatedBetSlipRealmModel& boostedOddsValidatedBetSlip) {
    return saveOne(boostedOddsValidatedBetSlip);
}

ValidatedBetSlipRealmDataSource::SaveResult ValidatedBetSlipRealmDataSource::save(
    const TombraSportsValidatedBetSlipRealmModel& tombraSportsValidatedBetSlip) {
    return saveOne(tombraSportsValidatedBetSlip);
}

ValidatedBetSlipRealmDataSource::WriteResult ValidatedBetSlipRealmDataSource::save(
    const std::vector<OddsBettingValidatedBetSlipRealmModel>& oddsBettingValidatedBetSlips) {
    return saveAll(oddsBettingValidatedBetSlips);
}

ValidatedBetSlipRealmDataSource::WriteResult ValidatedBetSlipRealmDataSource::save(
    const std::vector<CombiBonusValidatedBetSlipRealmModel>& boostedOddsValidatedBetSlips) {
    return saveAll(boostedOddsValidatedBetSlips);
}

ValidatedBetSlipRealmDataSource::WriteResult ValidatedBetSlipRealmDataSource::save(
    const std::vector<TombraSportsValidatedBetSlipRealmModel>& tombraSportsValidatedBetSlips) {
    return saveAll(tombraSportsValidatedBetSlips);
}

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
