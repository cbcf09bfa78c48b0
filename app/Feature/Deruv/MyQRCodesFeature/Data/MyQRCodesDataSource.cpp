#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"

#include "app/Data/Source/Store/CombiBonusBetSlipRealmModel.h"
#include "app/Data/Source/Store/RealmDB.h"
#include "app/Data/Source/Store/TombraSportsBetSlipRealmModel.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

namespace {

// The three kinds of slip are stored alike: one stored class each, mapped by its data model.
template <class Stored, class Model>
std::vector<std::shared_ptr<Model>> readAll() {
    auto realm = RealmDB::realm();
    if (!realm) return {};
    auto stored = realm->objects<Stored>();
    if (stored.isFailure()) return {};
    std::vector<std::shared_ptr<Model>> slips;
    for (const auto& slip : stored.value()) {
        if (auto model = Model::fromRealmModel(slip)) {
            slips.push_back(std::move(model));
        } else {
            DLOG_ERROR_MESSAGE(LogErrorDomain::myQRCodesDataGet, "Unreadable stored slip " + slip.id);
        }
    }
    return slips;
}

template <class Stored, class Model>
std::shared_ptr<Model> readOne(const std::string& id) {
    auto realm = RealmDB::realm();
    if (!realm) return nullptr;
    auto stored = realm->object<Stored>(platform::StoreValue(id));
    if (stored.isFailure() || !stored.value()) return nullptr;
    return Model::fromRealmModel(*stored.value());
}

template <class Stored>
std::unique_ptr<platform::NotificationToken> observeAll(MyQRCodesDataSourceProtocol::OnChange onChange) {
    auto realm = RealmDB::realm();
    if (!realm) return nullptr;
    return realm->observe<Stored>(platform::Query::all(),
                                  [onChange = std::move(onChange)](const platform::CollectionChange<Stored>& c) {
                                      RealmObjectObserving::observeUpdates(c, onChange);
                                  });
}

}  // namespace

MyQRCodesDataSource::MyQRCodesDataSource(std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper)
    : m_deleteHelper(std::move(deleteHelper)) {}

std::vector<std::shared_ptr<OddsBettingBetSlipDataModel>> MyQRCodesDataSource::getOddsBettingBetSlips() const {
    return readAll<BetSlipRealmModel, OddsBettingBetSlipDataModel>();
}

std::shared_ptr<OddsBettingBetSlipDataModel> MyQRCodesDataSource::getOddsBettingBetSlip(const std::string& id) const {
    return readOne<BetSlipRealmModel, OddsBettingBetSlipDataModel>(id);
}

std::unique_ptr<platform::NotificationToken> MyQRCodesDataSource::observeOddsBettingBetSlips(OnChange onChange) {
    return observeAll<BetSlipRealmModel>(std::move(onChange));
}

std::vector<std::shared_ptr<BoostedOddsBetSlipDataModel>> MyQRCodesDataSource::getBoostedOddsBetSlips() const {
    return readAll<CombiBonusBetSlipRealmModel, BoostedOddsBetSlipDataModel>();
}

std::shared_ptr<BoostedOddsBetSlipDataModel> MyQRCodesDataSource::getBoostedOddsBetSlip(const std::string& id) const {
    return readOne<CombiBonusBetSlipRealmModel, BoostedOddsBetSlipDataModel>(id);
}

std::unique_ptr<platform::NotificationToken> MyQRCodesDataSource::observeBoostedOddsBetSlips(OnChange onChange) {
    return observeAll<CombiBonusBetSlipRealmModel>(std::move(onChange));
}

std::vector<std::shared_ptr<TombraSportsBetSlipDataModel>> MyQRCodesDataSource::getTombraSportsBetSlips() const {
    return readAll<TombraSportsBetSlipRealmModel, TombraSportsBetSlipDataModel>();
}

std::shared_ptr<TombraSportsBetSlipDataModel> MyQRCodesDataSource::getTombraSportsBetSlip(const std::string& id) const {
    return readOne<TombraSportsBetSlipRealmModel, TombraSportsBetSlipDataModel>(id);
}

std::unique_ptr<platform::NotificationToken> MyQRCodesDataSource::observeTombraSportsBetSlips(OnChange onChange) {
    return observeAll<TombraSportsBetSlipRealmModel>(std::move(onChange));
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
