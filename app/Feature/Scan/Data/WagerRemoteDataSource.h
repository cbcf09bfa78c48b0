#pragma once

#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Feature/Scan/Data/WagerRemoteDataSourceProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/net/HttpResponse.h"

#include <memory>

namespace quorva {

// Sends the ticket check to the configured endpoint, read again for every request, and
// decodes the answer. Any status from 200 to 399 is an answer.
class WagerRemoteDataSource final : public WagerRemoteDataSourceProtocol {
public:
    WagerRemoteDataSource(std::shared_ptr<MoyaProvider> provider,
                          std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase);

    void getWagers(const std::string& wagerNums, const std::string& token, const std::string& formattedDate,
                   const std::string& userAgent, Completion completion) override;

    static Result handleSuccessfulResponse(const platform::HttpResponse& response);

private:
    std::shared_ptr<MoyaProvider> m_provider;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
