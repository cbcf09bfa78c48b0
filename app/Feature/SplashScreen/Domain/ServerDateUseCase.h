/*
 * Gives the start-up chain access to the server time request through a protocol of its own,
 * handing each call straight to the repository.
 */
#pragma once

#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"

#include <memory>

namespace quorva {

class ServerDateUseCaseProtocol {
public:
    virtual ~ServerDateUseCaseProtocol() = default;
    virtual std::shared_ptr<platform::HttpTask> retrieveServerTime(std::function<void(ServerDateResult)> completion) = 0;
};

class ServerDateUseCase final : public ServerDateUseCaseProtocol {
public:
    explicit ServerDateUseCase(std::shared_ptr<ServerDateRepositoryProtocol> serverDateRepository)
        : m_serverDateRepository(std::move(serverDateRepository)) {}

    // The task goes back to the caller, who can cancel the request with it; the start-up chain
    // does so when the offer fails.
    std::shared_ptr<platform::HttpTask> retrieveServerTime(std::function<void(ServerDateResult)> completion) override {
        return m_serverDateRepository->retrieveServerTime(std::move(completion));
    }

private:
    std::shared_ptr<ServerDateRepositoryProtocol> m_serverDateRepository;
};

}  // namespace quorva
