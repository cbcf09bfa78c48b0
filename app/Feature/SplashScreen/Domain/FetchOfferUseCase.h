#pragma once

#include "app/Data/Source/Sqlite/InfoRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Domain/FavoriteEventsUpdaterProtocol.h"
#include "app/Feature/SplashScreen/Data/FetchDBRepository.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Feature/SplashScreen/Domain/BoostedOddsRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Domain/UpdateCartUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/concurrency/DispatchWorkItem.h"
#include "platform/reactive/CurrentValueSubject.h"
#include "platform/reactive/Publisher.h"

#include <functional>
#include <memory>
#include <optional>

namespace quorva {

using FetchOfferResult = platform::Result<platform::Unit, FetchDBDataError>;

class FetchOfferUseCaseProtocol {
public:
    virtual ~FetchOfferUseCaseProtocol() = default;

    // The start-up download; does not arm the schedule.
    virtual void fetchOffer(std::function<void(FetchOfferResult)> completion) = 0;
    // Cancels the pending download and arms the next one.
    virtual void scheduleNextFetch() = 0;
    // One periodic download, then rearm.
    virtual void refreshOffer() = 0;
    // Seconds until the next periodic download.
    virtual double nextFetchDelay() const = 0;
    // The work after a new offer database.
    virtual void onOfferUpdated() = 0;

    // False, then true after each successful start-up download.
    virtual platform::Publisher<bool> fetchSuccessPublisher() const = 0;
    virtual bool hasPendingFetch() const = 0;
    // For the application delegate, on return to the foreground.
    virtual void cancelPendingFetch() = 0;
    virtual std::optional<platform::Date> lastFetchDate() const = 0;
    virtual void setLastFetchDate(std::optional<platform::Date> date) = 0;
};

// Keeps the offer database fresh: a start-up download for the splash, then one every
// "sqlite_offerRefreshMinutes" minutes counted from the start of the last one (server time).
// Used from the main queue only.
class FetchOfferUseCase final : public FetchOfferUseCaseProtocol,
                                public std::enable_shared_from_this<FetchOfferUseCase> {
public:
    // A follow-up whose subsystem is not wired may be null; it is then skipped.
    FetchOfferUseCase(std::shared_ptr<FetchDBRepositoryProtocol> fetchDBRepository,
                      std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                      std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository,
                      std::shared_ptr<UpdateCartUseCaseProtocol> updateCartUseCase,
                      std::shared_ptr<BoostedOddsRepositoryProtocol> boostedOddsRepository,
                      std::shared_ptr<InfoRepositoryProtocol> infoRepository,
                      std::shared_ptr<FavoriteEventsUpdaterProtocol> favoriteEventsUseCase,
                      std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, double defaultRefreshMinutes = 5);

    void fetchOffer(std::function<void(FetchOfferResult)> completion) override;
    void scheduleNextFetch() override;
    void refreshOffer() override;
    double nextFetchDelay() const override;
    void onOfferUpdated() override;

    platform::Publisher<bool> fetchSuccessPublisher() const override { return m_fetchSuccessSubject.publisher(); }
    bool hasPendingFetch() const override { return m_pendingFetch != nullptr; }
    void cancelPendingFetch() override;
    std::optional<platform::Date> lastFetchDate() const override { return m_lastFetchDate; }
    void setLastFetchDate(std::optional<platform::Date> date) override { m_lastFetchDate = date; }

private:
    std::shared_ptr<FetchDBRepositoryProtocol> m_fetchDBRepository;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<const ServerDateRepositoryProtocol> m_serverDateRepository;
    std::shared_ptr<UpdateCartUseCaseProtocol> m_updateCartUseCase;
    std::shared_ptr<BoostedOddsRepositoryProtocol> m_boostedOddsRepository;
    std::shared_ptr<InfoRepositoryProtocol> m_infoRepository;
    std::shared_ptr<FavoriteEventsUpdaterProtocol> m_favoriteEventsUseCase;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::shared_ptr<platform::DispatchWorkItem> m_pendingFetch;
    std::optional<platform::Date> m_lastFetchDate;
    double m_defaultRefreshMinutes;
    platform::CurrentValueSubject<bool> m_fetchSuccessSubject{false};
};

// Seconds left of a period of `minutes` (the default when below 1) begun at `lastFetchDate`;
// 0 when less than a second is left or nothing was fetched yet.
double remainingRefreshDelay(std::optional<platform::Date> lastFetchDate, platform::Date serverNow,
                             std::int64_t minutes, double defaultMinutes);

}  // namespace quorva
