#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"

#include "app/Data/Source/Store/CombiBonusBetSlipRealmModel.h"
#include "app/Data/Source/Store/RealmDB.h"
#include "app/Data/Source/Store/TombraSportsBetSlipRealmModel.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

MyQRCodesDataSource::MyQRCodesDataSource(std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper)
    : m_deleteHelper(std::move(deleteHelper)) {}

std::vector<std::shared_ptr<OddsBettingBetSlipDataModel>> MyQRCodesDataSource::getOddsBettingBetSlips() const {
    auto realm = RealmDB::realm();
    if (!realm) return {};
    auto stored = realm->objects<BetSlipRealmModel>();
    if (stored.isFailure()) return {};
    std::vector<std::shared_ptr<OddsBettingBetSlipDataModel>> slips;
    for (const auto& slip : stored.value()) {
        if (auto model = OddsBettingBetSlipDataModel::fromRealmModel(slip)) {
            slips.push_back(std::move(model));
        } else {
            DLOG_ERROR_MESSAGE(LogErrorDomain::myQRCodesDataGet, "Unreadable stored slip " + slip.id);
        }
    }
    return slips;
}

std::shared_ptr<OddsBettingBetSlipDataModel> MyQRCodesDataSource::getOddsBettingBetSlip(const std::string& id) const {
    auto realm = RealmDB::realm();
    if (!realm) return nullptr;
    auto stored = realm->object<BetSlipRealmModel>(platform::StoreValue(id));
    if (stored.isFailure() || !stored.value()) return nullptr;
    return OddsBettingBetSlipDataModel::fromRealmModel(*stored.value());
}

std::unique_ptr<platform::NotificationToken> MyQRCodesDataSource::observeOddsBettingBetSlips(OnChange onChange) {
    auto realm = RealmDB::realm();
    if (!realm) return nullptr;
    return realm->observe<BetSlipRealmModel>(
        platform::Query::all(), [onChange = std::move(onChange)](const platform::CollectionChange<BetSlipRealmModel>& c) {
            observeUpdates(c, onChange);
        });
}

std::vector<std::shared_ptr<BoostedOddsBetSlipDataModel>> MyQRCodesDataSource::getBoostedOddsBetSlips() const {
    auto realm = RealmDB::realm();
    if (!realm) return {};
    auto stored = realm->objects<CombiBonusBetSlipRealmModel>();
    if (stored.isFailure()) return {};
    std::vector<std::shared_ptr<BoostedOddsBetSlipDataModel>> slips;
    for (const auto& slip : stored.value()) {
        if (auto model = BoostedOddsBetSlipDataModel::fromRealmModel(slip)) {
            slips.push_back(std::move(model));
        } else {
            DLOG_ERROR_MESSAGE(LogErrorDomain::myQRCodesDataGet, "Unreadable stored slip " + slip.id);
        }
    }
    return slips;
}

std::shared_ptr<BoostedOddsBetSlipDataModel> MyQRCodesDataSource::getBoostedOddsBetSlip(const std::string& id) const {
    auto realm = RealmDB::realm();
    if (!realm) return nullptr;
    auto stored = realm->object<CombiBonusBetSlipRealmModel>(platform::StoreValue(id));
    if (stored.isFailure() || !stored.value()) return nullptr;
    return BoostedOddsBetSlipDataModel::fromRealmModel(*stored.value());
}

std::unique_ptr<platform::NotificationToken> MyQRCodesDataSource::observeBoostedOddsBetSlips(OnChange onChange) {
    auto realm = RealmDB::realm();
    if (!realm) return nullptr;
    return realm->observe<CombiBonusBetSlipRealmModel>(
        platform::Query::all(),
        [onChange = std::move(onChange)](const platform::CollectionChange<CombiBonusBetSlipRealmModel>& c) {
            observeUpdates(c, onChange);
        });
}

std::vector<std::shared_ptr<TombraSportsBetSlipDataModel>> MyQRCodesDataSource::getTombraSportsBetSlips() const {
    auto realm = RealmDB::realm();
    if (!realm) return {};
    auto stored = realm->objects<TombraSportsBetSlipRealmModel>();
    if (stored.isFailure()) return {};
    std::vector<std::shared_ptr<TombraSportsBetSlipDataModel>> slips;
    for (const auto& slip : stored.value()) slips.push_back(TombraSportsBetSlipDataModel::fromRealmModel(slip));
    return slips;
}

std::shared_ptr<TombraSportsBetSlipDataModel> MyQRCodesDataSource::getTombraSportsBetSlip(const std::string& id) const {
    auto realm = RealmDB::realm();
    if (!realm) return nullptr;
    auto stored = realm->object<TombraSportsBetSlipRealmModel>(platform::StoreValue(id));
    if (stored.isFailure() || !stored.value()) return nullptr;
    return TombraSportsBetSlipDataModel::fromRealmModel(*stored.value());
}

std::unique_ptr<platform::NotificationToken> MyQRCodesDataSource::observeTombraSportsBetSlips(OnChange onChange) {
    auto realm = RealmDB::realm();
    if (!realm) return nullptr;
    return realm->observe<TombraSportsBetSlipRealmModel>(
        platform::Query::all(),
        [onChange = std::move(onChange)](const platform::CollectionChange<TombraSportsBetSlipRealmModel>& c) {
            observeUpdates(c, onChange);
        });
}

void MyQRCodesDataSource::save(const BaseBetSlipDataModel& betSlip, platform::WriteTransaction& realm) {
    if (auto odds = dynamic_cast<const OddsBettingBetSlipDataModel*>(&betSlip)) {
        realm.add(odds->toRealmModel());
    } else if (auto boosted = dynamic_cast<const BoostedOddsBetSlipDataModel*>(&betSlip)) {
        realm.add(boosted->toRealmModel());
    } else if (auto pool = dynamic_cast<const TombraSportsBetSlipDataModel*>(&betSlip)) {
        realm.add(pool->toRealmModel());
    }
}

MyQRCodesDataSource::WriteResult MyQRCodesDataSource::save(const BaseBetSlipDataModel& betSlip) {
    return RealmDB::write([&](platform::WriteTransaction& realm) { save(betSlip, realm); });
}

MyQRCodesDataSource::WriteResult MyQRCodesDataSource::deleteBetSlips(const std::vector<std::string>& ids) {
    return RealmDB::write([&](platform::WriteTransaction& realm) {
        for (const auto& id : ids) realm.remove<BetSlipRealmModel>(platform::StoreValue(id));
        for (const auto& id : ids) realm.remove<CombiBonusBetSlipRealmModel>(platform::StoreValue(id));
        for (const auto& id : ids) realm.remove<TombraSportsBetSlipRealmModel>(platform::StoreValue(id));
        if (m_deleteHelper) {
            m_deleteHelper->deleteOddsBettingChildren(realm);
            m_deleteHelper->deleteBoostedOddsChildren(realm);
            m_deleteHelper->deleteTombraSportsChildren(realm);
        }
    });
}

}  // namespace quorva
