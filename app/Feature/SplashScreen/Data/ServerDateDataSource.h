/*
 * Declares the source of the server's time behind an interface, which lets ServerDateRepository
 * work with any implementation of it. A caller starts a request, keeps the returned task if it
 * wants a handle on it, and receives the outcome through the completion.
 */
#pragma once

#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace quorva {

// noInternet stands for every transport failure, whatever its cause; malformedJson also covers a
// valid body whose timestamp is missing, of the wrong type or too large.
enum class ServerDateDataError { noInternet, malformedJson, apiStatus };

// The server's answer: {"timestamp": seconds since 1970}; other keys are ignored.
struct ServerDateDataModel {
    std::int64_t timestamp = 0;
    bool operator==(const ServerDateDataModel&) const = default;
};

using ServerDateResult = platform::Result<std::int64_t, ServerDateDataError>;

class ServerDateDataSourceProtocol {
public:
    virtual ~ServerDateDataSourceProtocol() = default;
    virtual std::shared_ptr<platform::HttpTask> retrieveServerTime(std::function<void(ServerDateResult)> completion) = 0;
};

class ServerDateDataSource final : public ServerDateDataSourceProtocol {
public:
    ServerDateDataSource(std::shared_ptr<const MoyaProvider> provider,
                         std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase);

    std::shared_ptr<platform::HttpTask> retrieveServerTime(std::function<void(ServerDateResult)> completion) override;

private:
    std::shared_ptr<const MoyaProvider> m_provider;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
