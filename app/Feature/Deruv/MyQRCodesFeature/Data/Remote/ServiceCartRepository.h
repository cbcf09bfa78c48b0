#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRemoteDataSourceProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRepositoryProtocol.h"

#include <memory>

namespace quorva {

// The read-back for the bet share of my bets; forwards to the remote data source unchanged.
class ServiceCartRepository final : public ServiceCartRepositoryProtocol {
public:
    explicit ServiceCartRepository(std::shared_ptr<ServiceCartRemoteDataSourceProtocol> remoteDataSource)
        : m_remoteDataSource(std::move(remoteDataSource)) {}

    void getServiceCart(const std::string& id, ServiceCartRemoteDataSourceProtocol::GetCompletion completion) override {
        m_remoteDataSource->getServiceCart(id, std::move(completion));
    }

private:
    std::shared_ptr<ServiceCartRemoteDataSourceProtocol> m_remoteDataSource;
};

}  // namespace quorva
