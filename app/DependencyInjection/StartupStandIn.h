#pragma once

#include "app/Feature/SplashScreen/Domain/FetchOfferUseCase.h"
#include "app/Feature/SplashScreen/Domain/FetchResultUseCase.h"
#include "app/Feature/SplashScreen/Domain/ServerDateUseCase.h"

#include <functional>
#include <memory>

namespace quorva {

// What the start-up does until the splash screen's own checks join the app: asks the server
// time, downloads the offer database, then hands over and arms its refresh; the results
// database starts its launch schedule beside it. A failed download hands over too: the app
// then runs on the databases stored by an earlier launch.
class StartupStandIn : public std::enable_shared_from_this<StartupStandIn> {
public:
    StartupStandIn(std::shared_ptr<ServerDateUseCaseProtocol> serverDateUseCase,
                   std::shared_ptr<FetchOfferUseCaseProtocol> fetchOfferUseCase,
                   std::shared_ptr<FetchResultUseCaseProtocol> fetchResultUseCase)
        : m_serverDateUseCase(std::move(serverDateUseCase)),
          m_fetchOfferUseCase(std::move(fetchOfferUseCase)),
          m_fetchResultUseCase(std::move(fetchResultUseCase)) {}

    // `handOver` runs once, on the main queue, after the offer download ended.
    void run(std::function<void()> handOver);

private:
    std::shared_ptr<ServerDateUseCaseProtocol> m_serverDateUseCase;
    std::shared_ptr<FetchOfferUseCaseProtocol> m_fetchOfferUseCase;
    std::shared_ptr<FetchResultUseCaseProtocol> m_fetchResultUseCase;
    std::shared_ptr<platform::HttpTask> m_serverTimeTask;
};

}  // namespace quorva
