/*
 * Reads, observes, saves and deletes the three kinds of stored slip. The templates hold the shared
 * logic, and the public methods just name the stored class and its data model. Slips come out
 * through fromRealmModel and go in through toRealmModel. One that fromRealmModel refuses is logged
 * and deleted during the read, so reading can also write. Deletions are followed, in the same
 * transaction, by a clean-up of child objects if a helper was given.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"

#include "app/Data/Source/Store/CombiBonusBetSlipRealmModel.h"
#include "app/Data/Source/Store/RealmDB.h"
#include "app/Data/Source/Store/TombraSportsBetSlipRealmModel.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

namespace {

// The helper gets only the transaction and no slip ids, so all three clean-ups run whichever kind
// of slip was removed. Callers run this after removing the slips themselves.
void deleteChildren(const DeleteRealmBetChildrenHelper& helper, platform::WriteTransaction& realm) {
    helper.deleteOddsBettingChildren(realm);
    helper.deleteBoostedOddsChildren(realm);
    helper.deleteTombraSportsChildren(realm);
}

// Opens a write transaction of its own. The ids are looked up only in the class `Stored`, so slips
// of the other kinds are not removed by it.
template <class Stored>
void dropUnreadable(const std::vector<std::string>& ids, const DeleteRealmBetChildrenHelper* deleteHelper) {
    // A failed write is logged by the store; the slips are then met again on the next read.
    (void)RealmDB::write([&](platform::WriteTransaction& realm) {
        for (const auto& id : ids) realm.remove<Stored>(platform::StoreValue(id));
        if (deleteHelper) deleteChildren(*deleteHelper, realm);
    });
}

// The three kinds of slip are stored alike: one stored class each, mapped by its data model.
// A stored slip that can no longer be read is deleted when met, so it is not met again.
template <class Stored, class Model>
std::vector<std::shared_ptr<Model>> readAll(const DeleteRealmBetChildrenHelper* deleteHelper) {
    auto realm = RealmDB::realm();
    // A store that cannot be opened, or a failed query below, gives the same empty result as a
    // store without slips; the caller cannot tell them apart.
    if (!realm) return {};
    auto stored = realm->objects<Stored>();
    if (stored.isFailure()) return {};
    std::vector<std::shared_ptr<Model>> slips;
    std::vector<std::string> unreadable;
    for (const auto& slip : stored.value()) {
        if (auto model = Model::fromRealmModel(slip)) {
            slips.push_back(std::move(model));
        } else {
            DLOG_ERROR_MESSAGE(LogErrorDomain::myQRCodesDataGet, "Unreadable stored slip dropped: " + slip.id);
            // Only noted here and deleted after the loop, so the collection does not change while
            // it is walked and one write covers them all. With five stored slips of which two are
            // unreadable, three are returned and a single write removes the two.
            unreadable.push_back(slip.id);
        }
    }
    if (!unreadable.empty()) dropUnreadable<Stored>(unreadable, deleteHelper);
    return slips;
}

template <class Stored, class Model>
std::shared_ptr<Model> readOne(const std::string& id, const DeleteRealmBetChildrenHelper* deleteHelper) {
    auto realm = RealmDB::realm();
    if (!realm) return nullptr;
    auto stored = realm->object<Stored>(platform::StoreValue(id));
    // A failed lookup and an unknown id both give null and delete nothing. Only a slip that was
    // found but could not be mapped is dropped below.
    if (stored.isFailure() || !stored.value()) return nullptr;
    auto model = Model::fromRealmModel(*stored.value());
    if (!model) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::myQRCodesDataGet, "Unreadable stored slip dropped: " + id);
        dropUnreadable<Stored>({id}, deleteHelper);
    }
    return model;
}

template <class Stored>
std::unique_ptr<platform::NotificationToken> observeAll(MyQRCodesDataSourceProtocol::OnChange onChange) {
    auto realm = RealmDB::realm();
    // With no store there is no token, and `onChange` is never called. Otherwise the caller owns
    // the token returned.
    if (!realm) return nullptr;
    return realm->observe<Stored>(platform::Query::all(),
                                  [onChange = std::move(onChange)](const platform::CollectionChange<Stored>& c) {
                                      RealmObjectObserving::observeUpdates(c, onChange);
                                  });
}

}  // namespace

// The helper may be null: slips are then still deleted, but the clean-up of their children is
// skipped.
MyQRCodesDataSource::MyQRCodesDataSource(std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper)
    : m_deleteHelper(std::move(deleteHelper)) {}

std::vector<std::shared_ptr<OddsBettingBetSlipDataModel>> MyQRCodesDataSource::getOddsBettingBetSlips() const {
    // Although the getter is const, it can write to the store, as it deletes the slips it cannot
    // read. The same holds for the other getters.
    return readAll<BetSlipRealmModel, OddsBettingBetSlipDataModel>(m_deleteHelper.get());
}

std::shared_ptr<OddsBettingBetSlipDataModel> MyQRCodesDataSource::getOddsBettingBetSlip(const std::string& id) const {
    return readOne<BetSlipRealmModel, OddsBettingBetSlipDataModel>(id, m_deleteHelper.get());
}

std::unique_ptr<platform::NotificationToken> MyQRCodesDataSource::observeOddsBettingBetSlips(OnChange onChange) {
    return observeAll<BetSlipRealmModel>(std::move(onChange));
}

std::vector<std::shared_ptr<BoostedOddsBetSlipDataModel>> MyQRCodesDataSource::getBoostedOddsBetSlips() const {
    return readAll<CombiBonusBetSlipRealmModel, BoostedOddsBetSlipDataModel>(m_deleteHelper.get());
}

std::shared_ptr<BoostedOddsBetSlipDataModel> MyQRCodesDataSource::getBoostedOddsBetSlip(const std::string& id) const {
    return readOne<CombiBonusBetSlipRealmModel, BoostedOddsBetSlipDataModel>(id, m_deleteHelper.get());
}

std::unique_ptr<platform::NotificationToken> MyQRCodesDataSource::observeBoostedOddsBetSlips(OnChange onChange) {
    return observeAll<CombiBonusBetSlipRealmModel>(std::move(onChange));
}

std::vector<std::shared_ptr<TombraSportsBetSlipDataModel>> MyQRCodesDataSource::getTombraSportsBetSlips() const {
    return readAll<TombraSportsBetSlipRealmModel, TombraSportsBetSlipDataModel>(m_deleteHelper.get());
}

std::shared_ptr<TombraSportsBetSlipDataModel> MyQRCodesDataSource::getTombraSportsBetSlip(const std::string& id) const {
    return readOne<TombraSportsBetSlipRealmModel, TombraSportsBetSlipDataModel>(id, m_deleteHelper.get());
}

std::unique_ptr<platform::NotificationToken> MyQRCodesDataSource::observeTombraSportsBetSlips(OnChange onChange) {
    return observeAll<TombraSportsBetSlipRealmModel>(std::move(onChange));
}

void MyQRCodesDataSource::save(const BaseBetSlipDataModel& betSlip, platform::WriteTransaction& realm) {
    // The generic lambda is compiled for each concrete model, so each of them must offer
    // toRealmModel(). The slip is added to the caller's transaction, which lets it be stored
    // together with other changes.
    visitBetSlip(betSlip, [&](const auto& slip) { realm.add(slip.toRealmModel()); });
}

MyQRCodesDataSource::WriteResult MyQRCodesDataSource::save(const BaseBetSlipDataModel& betSlip) {
    // Opens a transaction and passes it to the overload above; code that already has one should
    // call that overload directly.
    return RealmDB::write([&](platform::WriteTransaction& realm) { save(betSlip, realm); });
}

MyQRCodesDataSource::WriteResult MyQRCodesDataSource::deleteBetSlips(const std::vector<std::string>& ids) {
    return RealmDB::write([&](platform::WriteTransaction& realm) {
        // The ids come without their kind, so each is tried in all three stored classes: two ids
        // make six removals, and an id being absent from a class is expected.
        for (const auto& id : ids) realm.remove<BetSlipRealmModel>(platform::StoreValue(id));
        for (const auto& id : ids) realm.remove<CombiBonusBetSlipRealmModel>(platform::StoreValue(id));
        for (const auto& id : ids) realm.remove<TombraSportsBetSlipRealmModel>(platform::StoreValue(id));
        if (m_deleteHelper) deleteChildren(*m_deleteHelper, realm);
    });
}

}  // namespace quorva
