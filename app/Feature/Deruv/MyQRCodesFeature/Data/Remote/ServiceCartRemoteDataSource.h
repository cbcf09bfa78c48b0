#pragma once

#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/BetSlipDataMatrixMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/DataMatrix.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRemoteDataSourceProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/concurrency/OperationQueue.h"
#include "platform/net/HttpTransportProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace quorva {

// The client of the remote cart service: posts one body per bet slip and reads stored carts
// back. Posts wait in an operation queue that runs at most two at a time, in the order they
// were queued. Every completion runs on the main queue. Always held by shared_ptr.
class ServiceCartRemoteDataSource : public ServiceCartRemoteDataSourceProtocol,
                                    public std::enable_shared_from_this<ServiceCartRemoteDataSource> {
public:
    using BodyPostResult = platform::Result<ServiceCartPostAnswer, ServiceCartDataError>;
    using BodyPostCompletion = std::function<void(BodyPostResult)>;

    static constexpr int kMaxConcurrentPosts = 2;

    // `screenScale` is the pixel density the code image is asked for (2 gives 300 px).
    ServiceCartRemoteDataSource(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                                std::shared_ptr<MoyaProviderFactory> moyaProviderFactory,
                                std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                std::shared_ptr<const BetSlipDataMatrixMapping> mapping, double screenScale = 2.0);

    void getServiceCart(const std::string& id, GetCompletion completion) override;

    // One body per slip, built now; each slip gets one outcome, in the order the answers
    // arrive. A slip whose body cannot be built is not sent and gets serverFailure.
    void post(const std::vector<std::shared_ptr<BaseBetSlipDomainModel>>& betSlips, PrivacyOptins consents,
              PostCompletion completion) override;

    // Queues the post of a body already built; the completion gets the outcome.
    void enqueuePost(const DataMatrix& dataMatrix, BodyPostCompletion completion);

    // Posts one body at once, outside the queue.
    void post(const DataMatrix& dataMatrix, BodyPostCompletion completion);

    // The requested image side in pixels: 150 points times the scale, fraction dropped.
    std::int64_t imageSize() const;

    // An answer of the HTTP client to a post, as an outcome; logs every failure.
    static BodyPostResult handlePost(const platform::HttpResult& result);
    static GetResult handleGet(const platform::HttpResult& result);

protected:
    // Calls back with the provider for the configured security mode, or with the failure:
    // missingSecrets when the deployment's secrets cannot secure it, else "no answer".
    void getProvider(std::function<void(platform::Result<std::shared_ptr<MoyaProvider>, ServiceCartDataError>)> completion);
    std::shared_ptr<platform::DispatchQueueProtocol> mainQueue() const { return m_mainQueue; }
    platform::OperationQueue& operationQueue();

private:
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<MoyaProviderFactory> m_moyaProviderFactory;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::shared_ptr<const BetSlipDataMatrixMapping> m_mapping;
    double m_screenScale;
    std::once_flag m_operationQueueOnce;
    std::unique_ptr<platform::OperationQueue> m_operationQueue;
};

}  // namespace quorva
