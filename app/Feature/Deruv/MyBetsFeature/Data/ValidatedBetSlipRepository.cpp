/*
 * Gives the rest of the app one access point to validated bet slips, over the injected data
 * source. Reads and saves are forwarded to that source, and deletes are wrapped here in a
 * RealmDB::write because the source expects a transaction. The publishers take another path: they
 * call the static getValidatedBetSlips with a mapping and do not touch the injected source. Single
 * saves report whether the slip is new; list saves and deletes return nothing.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRepository.h"

#include "app/Data/Source/Store/RealmDB.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/BoostedOddsValidatedBetSlipDataMapping.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/OddsBettingValidatedBetSlipDataMapping.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/TombraSportsValidatedBetSlipDataMapping.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSource.h"

#include <type_traits>

namespace quorva {

namespace {

// The slips the mapping accepts, in store order.
template <class Slip, class Model>
std::vector<Model> mapAll(const std::vector<Slip>& stored, std::optional<Model> (*map)(const Slip&)) {
    std::vector<Model> slips;
    // The stored count is an upper limit, since rejected slips leave the result shorter.
    slips.reserve(stored.size());
    for (const auto& slip : stored) {
        if (auto mapped = map(slip)) slips.push_back(std::move(*mapped));
    }
    return slips;
}

// The stored slips of one class, mapped, at subscription and after every change.
template <class Slip, class Model>
platform::Publisher<std::vector<Model>> publisher(std::optional<Model> (*map)(const Slip&)) {
    // The mapping is a plain function pointer, captured by value, so the publisher does not depend
    // on the repository staying alive.
    return ValidatedBetSlipRealmDataSource::getValidatedBetSlips<Slip, Model>(
        [map](const std::vector<Slip>& stored) { return mapAll(stored, map); });
}

// Wraps the pool-game mapping to fit the optional-returning signature that publisher expects. It
// always holds a value, so no pool-game slip is left out.
std::optional<TombraSportsValidatedBetSlipDataModel> tombraSportsDataModel(const TombraSportsValidatedBetSlipRealmModel& slip) {
    return TombraSportsValidatedBetSlipDataMapping::mapToDataModel(slip);
}

// A failed save (no store, full disk) is logged and handled by the store itself; a slip that
// was not stored is not called new, so no badge announces it.
bool isNew(const ValidatedBetSlipRealmDataSourceProtocol::SaveResult& saved) {
    // The first save of an id gives true, a second save of the same id gives false, and a failed
    // save gives false too.
    return saved.isSuccess() && saved.value();
}

}  // namespace

ValidatedBetSlipRepository::ValidatedBetSlipRepository(
    std::shared_ptr<ValidatedBetSlipRealmDataSourceProtocol> validatedBetSlipRealmDataSource,
    TombraSportsToData tombraSportsToData)
    : m_validatedBetSlipRealmDataSource(std::move(validatedBetSlipRealmDataSource)),
      m_tombraSportsToData(std::move(tombraSportsToData)) {}

std::vector<OddsBettingValidatedBetSlipDomainModel> ValidatedBetSlipRepository::getOddsBettingValidatedBetSlips() {
    return m_validatedBetSlipRealmDataSource->getOddsBettingValidatedBetSlips();
}

std::vector<BoostedOddsValidatedBetSlipDomainModel> ValidatedBetSlipRepository::getBoostedOddsValidatedBetSlips() {
    return m_validatedBetSlipRealmDataSource->getBoostedOddsValidatedBetSlips();
}

std::vector<TombraSportsValidatedBetSlipDataModel> ValidatedBetSlipRepository::getTombraSportsValidatedBetSlips() {
    return m_validatedBetSlipRealmDataSource->getTombraSportsValidatedBetSlips();
}

// Unlike the getter of the same game, this follows the store and sends a fresh list after each
// change. A substitute data source passed to the constructor has no effect on it.
platform::Publisher<std::vector<OddsBettingValidatedBetSlipDomainModel>>
ValidatedBetSlipRepository::oddsBettingValidatedBetSlips() {
    return publisher(&OddsBettingValidatedBetSlipDataMapping::mapToDomainModel);
}

platform::Publisher<std::vector<BoostedOddsValidatedBetSlipDomainModel>>
ValidatedBetSlipRepository::boostedOddsValidatedBetSlips() {
    return publisher(&BoostedOddsValidatedBetSlipDataMapping::mapToDomainModel);
}

platform::Publisher<std::vector<TombraSportsValidatedBetSlipDataModel>>
ValidatedBetSlipRepository::tombraSportsValidatedBetSlips() {
    return publisher(&tombraSportsDataModel);
}

std::optional<OddsBettingValidatedBetDomainModel> ValidatedBetSlipRepository::getOddsBettingValidatedBet(
    std::int64_t eventId) {
    return m_validatedBetSlipRealmDataSource->getOddsBettingValidatedBets(eventId);
}

bool ValidatedBetSlipRepository::save(const BaseValidatedBetSlipDomainModel& validatedBetSlip) {
    return std::visit(
        [this](const auto& slip) {
            using Slip = std::decay_t<decltype(slip)>;
            // The pool-game slip arrives joined with its grid, while the source stores the plain
            // data model, so it is converted by the injected function first. The branch is chosen
            // at compile time because the source has no save overload for the domain model.
            if constexpr (std::is_same_v<Slip, TombraSportsValidatedBetSlipDomainModel>) {
                return isNew(m_validatedBetSlipRealmDataSource->save(m_tombraSportsToData(slip)));
            } else {
                return isNew(m_validatedBetSlipRealmDataSource->save(slip));
            }
        },
        validatedBetSlip.slip);
}

// The outcome of a list save is dropped here, so callers get no sign of a failed write and learn
// nothing about which slips were new.
void ValidatedBetSlipRepository::save(const std::vector<OddsBettingValidatedBetSlipDomainModel>& slips) {
    (void)m_validatedBetSlipRealmDataSource->save(slips);
}

void ValidatedBetSlipRepository::save(const std::vector<BoostedOddsValidatedBetSlipDomainModel>& slips) {
    (void)m_validatedBetSlipRealmDataSource->save(slips);
}

void ValidatedBetSlipRepository::save(const std::vector<TombraSportsValidatedBetSlipDataModel>& slips) {
    (void)m_validatedBetSlipRealmDataSource->save(slips);
}

// The write is opened here so that slips, bets and results go in one transaction. The lambda holds
// ids by reference, which relies on it being run before this call returns.
void ValidatedBetSlipRepository::deleteOddsBettingValidatedBetSlips(const std::vector<std::string>& ids) {
    (void)RealmDB::write([this, &ids](platform::WriteTransaction& realm) {
        m_validatedBetSlipRealmDataSource->deleteOddsBettingValidatedBetSlips(ids, realm);
    });
}

void ValidatedBetSlipRepository::deleteBoostedOddsValidatedBetSlips(const std::vector<std::string>& ids) {
    (void)RealmDB::write([this, &ids](platform::WriteTransaction& realm) {
        m_validatedBetSlipRealmDataSource->deleteBoostedOddsValidatedBetSlips(ids, realm);
    });
}

// Slips and the grid lines they leave unlisted are removed in the same transaction.
void ValidatedBetSlipRepository::deleteTombraSportsValidatedBetSlips(const std::vector<std::string>& ids) {
    (void)RealmDB::write([this, &ids](platform::WriteTransaction& realm) {
        m_validatedBetSlipRealmDataSource->deleteTombraSportsValidatedBetSlips(ids, realm);
    });
}

// The three games share one callback, which receives just the deletion and insertion flags, so it
// cannot tell which game changed.
std::vector<std::unique_ptr<NotificationTokenProtocol>> ValidatedBetSlipRepository::observeValidatedBetSlips(
    OnChange onChange) {
    std::vector<std::unique_ptr<NotificationTokenProtocol>> tokens;
    const auto keep = [&tokens](std::unique_ptr<NotificationTokenProtocol> token) {
        // Without a store the source returns nullptr; dropping it means the list holds usable
        // tokens only and may have fewer than three entries, or none.
        if (token) tokens.push_back(std::move(token));
    };
    keep(m_validatedBetSlipRealmDataSource->observeOddsBettingValidatedBetSlips(onChange));
    keep(m_validatedBetSlipRealmDataSource->observeBoostedOddsValidatedBetSlips(onChange));
    keep(m_validatedBetSlipRealmDataSource->observeTombraSportsValidatedBetSlips(onChange));
    return tokens;
}

}  // namespace quorva
