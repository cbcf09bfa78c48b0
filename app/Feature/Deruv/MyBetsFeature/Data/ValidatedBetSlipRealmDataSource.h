/*
 * Declares the store-backed source of validated bet slips and defines a template that publishes
 * the slips of one stored class. The overridden methods offer one-off reads, saves, deletes and
 * change flags, while getValidatedBetSlips delivers the mapped list itself. That template is
 * static and opens the store on its own, so it needs no instance. The sole field is the delete
 * helper; slips are not cached between calls.
 */
#pragma once

#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "app/Data/Source/Store/RealmDB.h"
#include "app/Data/Source/Store/RealmObjectObserving.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSourceProtocol.h"
#include "platform/reactive/Publisher.h"

#include <functional>
#include <memory>

namespace quorva {

class ValidatedBetSlipRealmDataSource final : public ValidatedBetSlipRealmDataSourceProtocol, public RealmObjectObserving {
public:
    explicit ValidatedBetSlipRealmDataSource(std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper);

    std::vector<OddsBettingValidatedBetSlipDomainModel> getOddsBettingValidatedBetSlips() override;
    std::vector<BoostedOddsValidatedBetSlipDomainModel> getBoostedOddsValidatedBetSlips() override;
    std::vector<TombraSportsValidatedBetSlipDataModel> getTombraSportsValidatedBetSlips() override;
    std::optional<OddsBettingValidatedBetDomainModel> getOddsBettingValidatedBets(std::int64_t eventId) override;

    SaveResult save(const OddsBettingValidatedBetSlipDomainModel& oddsBettingValidatedBetSlip) override;
    SaveResult save(const BoostedOddsValidatedBetSlipDomainModel& boostedOddsValidatedBetSlip) override;
    SaveResult save(const TombraSportsValidatedBetSlipDataModel& tombraSportsValidatedBetSlip) override;
    WriteResult save(const std::vector<OddsBettingValidatedBetSlipDomainModel>& oddsBettingValidatedBetSlips) override;
    WriteResult save(const std::vector<BoostedOddsValidatedBetSlipDomainModel>& boostedOddsValidatedBetSlips) override;
    WriteResult save(const std::vector<TombraSportsValidatedBetSlipDataModel>& tombraSportsValidatedBetSlips) override;

    void deleteOddsBettingValidatedBetSlips(const std::vector<std::string>& ids, platform::WriteTransaction& realm) override;
    void deleteBoostedOddsValidatedBetSlips(const std::vector<std::string>& ids, platform::WriteTransaction& realm) override;
    void deleteTombraSportsValidatedBetSlips(const std::vector<std::string>& ids, platform::WriteTransaction& realm) override;

    std::unique_ptr<NotificationTokenProtocol> observeOddsBettingValidatedBetSlips(OnChange onChange) override;
    std::unique_ptr<NotificationTokenProtocol> observeBoostedOddsValidatedBetSlips(OnChange onChange) override;
    std::unique_ptr<NotificationTokenProtocol> observeTombraSportsValidatedBetSlips(OnChange onChange) override;

    // All stored slips of one game, mapped, at subscription and after every change; an
    // observation error is logged and gives an empty list, the last one. One empty list
    // without store.
    template <class Slip, class Model>
    static platform::Publisher<std::vector<Model>> getValidatedBetSlips(
        std::function<std::vector<Model>(const std::vector<Slip>&)> mapTo);

    // Used when pool-game slips are deleted, to remove grid lines left without a slip. The
    // odds-betting and boosted-odds deletes do not need it, as they find their children through
    // the slips.
    const std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper;
};

template <class Slip, class Model>
platform::Publisher<std::vector<Model>> ValidatedBetSlipRealmDataSource::getValidatedBetSlips(
    std::function<std::vector<Model>(const std::vector<Slip>&)> mapTo) {
    using Output = std::vector<Model>;
    // The store is opened when the publisher is created, not at subscription. A publisher made
    // without a store therefore keeps giving its single empty list, even if a store becomes
    // available later.
    auto realm = RealmDB::realm();
    if (!realm) return platform::Publisher<Output>::just(Output{});
    // The body runs for each subscription, giving it its own observation and its own ended flag.
    // The store handle and mapTo are captured by value so that they outlive this call.
    return platform::Publisher<Output>([realm, mapTo](std::function<void(const Output&)> subscriber) {
        // Shared rather than captured by value, so that copies of the callback see the same flag.
        auto ended = std::make_shared<bool>(false);
        std::shared_ptr<NotificationTokenProtocol> token = realm->template observe<Slip>(
            platform::Query::all(), [mapTo, subscriber, ended](const platform::CollectionChange<Slip>& change) {
                // After an error no further list is sent, which keeps the empty list the last one.
                if (*ended) return;
                if (change.kind == platform::CollectionChange<Slip>::Kind::error) {
                    DLOG_ERROR_MESSAGE(LogErrorDomain::myBetsDataRealmPublisher,
                                       change.error ? change.error->localizedDescription() : std::string());
                    *ended = true;
                    // The flag is already set at this point, so a change that arrives while the
                    // subscriber handles the empty list is ignored.
                    subscriber(Output{});
                    return;
                }
                // The complete current results are mapped again for each change, so a subscriber
                // replaces its list and has nothing to merge.
                subscriber(mapTo(change.results));
            });
        // The cancel closure owns a reference to the token, so the observation stays reachable
        // until it is cancelled; invalidate then ends it.
        return platform::Cancellable([token] { token->invalidate(); });
    });
}

}  // namespace quorva
