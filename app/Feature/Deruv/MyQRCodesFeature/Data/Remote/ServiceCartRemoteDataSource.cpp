/*
 * Sends bet slips to the cart service and reads stored carts back. A slip is mapped to a body,
 * waits as an operation in the queue, then gets a provider from the factory and goes out as a
 * request; handlePost judges the answer, and the outcome is reduced to a status for the caller. A
 * read takes the same route through getProvider and ends in handleGet, but does not enter the
 * queue. The request callbacks hold the completion and no reference to this object, so an answer
 * can still be delivered after the data source is gone.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRemoteDataSource.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartAnswerCheck.h"
#include "app/Utils/Logging/DLog.h"
#include "widgetshared/AppConstants.h"

#include <utility>

namespace quorva {

namespace {

// Gives, for example, "code 7 timed out (host)", and leaves out the brackets when there is no
// detail.
std::string describe(const platform::HttpError& error) {
    std::string text = "code " + std::to_string(error.code) + " " + error.message;
    if (!error.detail.empty()) text += " (" + error.detail + ")";
    return text;
}

}  // namespace

ServiceCartRemoteDataSource::ServiceCartRemoteDataSource(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                                                         std::shared_ptr<MoyaProviderFactory> moyaProviderFactory,
                                                         std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                                         std::shared_ptr<const BetSlipDataMatrixMapping> mapping,
                                                         double screenScale)
    : m_configurationUseCase(std::move(configurationUseCase)),
      m_moyaProviderFactory(std::move(moyaProviderFactory)),
      m_mainQueue(std::move(mainQueue)),
      m_mapping(std::move(mapping)),
      m_screenScale(screenScale) {}

void ServiceCartRemoteDataSource::post(const std::vector<std::shared_ptr<BaseBetSlipDomainModel>>& betSlips,
                                       PrivacyOptins consents, PostCompletion completion) {
    // A null entry is skipped and gets no outcome, so a caller that counts answers must count the
    // non-null slips.
    for (const auto& slip : betSlips) {
        if (!slip) continue;
        // The id is copied because the callbacks outlive this loop; they need neither the slip nor
        // the list.
        const std::string id = slip->id();
        auto body = visitBetSlip(*slip, [&](const auto& kind) { return m_mapping->getDataMatrix(kind); });
        if (body.isFailure()) {
            DLOG_ERROR_MESSAGE(LogErrorDomain::cartApiSerialization, "cant convert to JSON object " + body.error().message);
            // Queued rather than called directly, so the completion does not run in the middle of
            // this loop. The remaining slips are still processed.
            m_mainQueue->async([completion, id] { completion({id, QRCodeStatus::serverFailure, std::nullopt}); });
            continue;
        }
        DataMatrix dataMatrix = std::move(body).value();
        // The mapping is given the slip alone, so the consents are added here, before enqueuePost
        // copies the body. A later change of consent does not reach a post that is already
        // waiting.
        dataMatrix.rgpdConsents = BetSlipDataMatrixMapping::rgpdConsents(consents);
        // Reduces the error kinds to what the slip's status can express. No answer becomes
        // networkFailure, unusable secrets become secretsMissing, and the rest become
        // serverFailure: a 500 arrives as apiStatus(500), a 201 without an id as noUid, and both
        // end as serverFailure.
        enqueuePost(dataMatrix, [completion, id](BodyPostResult result) {
            if (result.isSuccess()) {
                completion({id, QRCodeStatus::success, std::move(result).value()});
            } else if (result.error().kind == ServiceCartDataError::Kind::noInternet) {
                completion({id, QRCodeStatus::networkFailure, std::nullopt});
            } else if (result.error().kind == ServiceCartDataError::Kind::missingSecrets) {
                completion({id, QRCodeStatus::secretsMissing, std::nullopt});
            } else {
                completion({id, QRCodeStatus::serverFailure, std::nullopt});
            }
        });
    }
}

// The queue is built on first use. call_once lets a single caller build it when several threads
// arrive together, and the others wait until the limit is set as well, so no post can start in a
// queue without its limit.
platform::OperationQueue& ServiceCartRemoteDataSource::operationQueue() {
    std::call_once(m_operationQueueOnce, [this] {
        m_operationQueue = std::make_unique<platform::OperationQueue>(m_mainQueue);
        m_operationQueue->setMaxConcurrentOperationCount(kMaxConcurrentPosts);
    });
    return *m_operationQueue;
}

std::int64_t ServiceCartRemoteDataSource::imageSize() const {
    return static_cast<std::int64_t>(ZNTWidgetCommon::AppConstants::codeImageSize * m_screenScale);
}

// The security mode is read again for each request, so a changed configuration applies from the
// next one. The completion runs wherever the factory calls back, which is why both callers move
// their own failures to the main queue.
void ServiceCartRemoteDataSource::getProvider(
    std::function<void(platform::Result<std::shared_ptr<MoyaProvider>, ServiceCartDataError>)> completion) {
    const bool isSecured = m_configurationUseCase->isDematServiceCartSecured();
    m_moyaProviderFactory->getProvider(isSecured, [completion = std::move(completion)](
                                                      MoyaProviderFactory::ProviderResult result) {
        if (result.isFailure()) {
            // Without the client certificate the service cannot be reached at all; the factory
            // has logged which secret is missing.
            const bool secrets = result.error().kind == MoyaProviderFactoryError::Kind::secretsUnusable;
            if (!secrets) DLOG_INFO("Network error: " + result.error().message);
            // A factory failure other than unusable secrets is reported as noInternet, so a slip's
            // caller sees networkFailure although no request was sent.
            completion(platform::err(ServiceCartDataError::of(secrets ? ServiceCartDataError::Kind::missingSecrets
                                                                      : ServiceCartDataError::Kind::noInternet)));
            return;
        }
        completion(platform::ok(result.value()));
    });
}

// The address is read before the provider is asked for. The callbacks capture the address, the id
// and the queue by value and handleGet is static, so the read does not depend on this object
// staying alive.
void ServiceCartRemoteDataSource::getServiceCart(const std::string& id, GetCompletion completion) {
    const platform::Url url = m_configurationUseCase->dematServiceCartUrl();
    auto queue = m_mainQueue;
    getProvider([url, id, queue, completion = std::move(completion)](auto provider) mutable {
        if (provider.isFailure()) {
            // The factory's callback may run on another thread, so the failure is sent to the main
            // queue. The request callback below calls the completion directly and so relies on the
            // provider to call back there.
            queue->async([completion = std::move(completion), error = provider.error()] { completion(platform::err(error)); });
            return;
        }
        provider.value()->request(ZNTApiTarget{url, ZNTApiTarget::GetCart{id}},
                                  [completion = std::move(completion)](platform::HttpResult result) {
                                      completion(handleGet(result));
                                  });
    });
}

// Checks in order: no answer, a status outside 200 to 299, a body that does not decode. Unlike a
// post, which needs exactly 201, a read accepts the whole 2xx range before it looks at the body.
ServiceCartRemoteDataSource::GetResult ServiceCartRemoteDataSource::handleGet(const platform::HttpResult& result) {
    if (result.isFailure()) {
        DLOG_INFO("Network error: " + describe(result.error()));
        return platform::err(ServiceCartDataError::of(ServiceCartDataError::Kind::noInternet));
    }
    const platform::HttpResponse& response = result.value();
    if (response.statusCode < 200 || response.statusCode > 299) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::cartApiStatus,
                           "Api status error: status code " + std::to_string(response.statusCode));
        return platform::err(ServiceCartDataError::apiStatus(response.statusCode));
    }
    auto decoded = ServiceCartDataModel::decode(response.body);
    if (decoded.isFailure()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::cartApiResponse, "Error while parsing JSON response: " + decoded.error());
        return platform::err(ServiceCartDataError::of(ServiceCartDataError::Kind::malformedJson));
    }
    return platform::ok(std::move(decoded).value());
}

// The operation holds a weak pointer because this object owns the queue and the queue holds the
// operation; a strong one would close an ownership cycle while posts wait. weak_from_this() yields
// an empty pointer unless a shared_ptr owns the object, and then nothing would be sent.
void ServiceCartRemoteDataSource::enqueuePost(const DataMatrix& dataMatrix, BodyPostCompletion completion) {
    // The body is fixed now; the operation only sends it when its turn comes.
    std::weak_ptr<ServiceCartRemoteDataSource> weak = weak_from_this();
    auto operation = std::make_shared<platform::ConcurrentOperation>(
        [weak, dataMatrix, completion = std::move(completion)](platform::ConcurrentOperation::FinishCallback finish) {
            auto self = weak.lock();
            // When the data source is gone the operation ends without a request and without
            // calling the completion. finish() is still called, so the operation does not stay
            // open.
            if (!self) {
                finish();
                return;
            }
            // finish() comes after the completion, so the operation keeps its place in the queue
            // until the outcome is delivered. Each path must reach finish(): with a limit of two,
            // two operations that never finish would hold up all later posts.
            self->post(dataMatrix, [completion, finish](BodyPostResult result) {
                completion(std::move(result));
                finish();
            });
        });
    operationQueue().addOperation(std::move(operation));
}

// The body, address and image size are all taken before the provider is requested. The lambda is
// mutable so that the body and the completion can be moved out of it, which means it must be
// called once: a second call would send a moved-from body.
void ServiceCartRemoteDataSource::post(const DataMatrix& dataMatrix, BodyPostCompletion completion) {
    std::string body = dataMatrix.toJson();
    const platform::Url url = m_configurationUseCase->dematServiceCartUrl();
    const std::int64_t size = imageSize();
    auto queue = m_mainQueue;
    getProvider([url, size, queue, body = std::move(body), completion = std::move(completion)](auto provider) mutable {
        if (provider.isFailure()) {
            queue->async([completion = std::move(completion), error = provider.error()] { completion(platform::err(error)); });
            return;
        }
        provider.value()->request(ZNTApiTarget{url, ZNTApiTarget::PostCart{std::move(body), size}},
                                  [completion = std::move(completion)](platform::HttpResult result) {
                                      completion(handlePost(result));
                                  });
    });
}

// The first check that fails decides the kind, so a 201 with neither body nor id header is
// emptyResponse, not noUid. The order is answer, status, body, id, image; the answer is built only
// after all of them pass, so it holds both a plain id and an image with a well-formed header.
ServiceCartRemoteDataSource::BodyPostResult ServiceCartRemoteDataSource::handlePost(const platform::HttpResult& result) {
    using Kind = ServiceCartDataError::Kind;
    if (result.isFailure()) {
        DLOG_INFO("Network error: " + describe(result.error()));
        return platform::err(ServiceCartDataError::of(Kind::noInternet));
    }
    const platform::HttpResponse& response = result.value();
    // Other 2xx codes are refused too: a 200 becomes apiStatus(200).
    if (response.statusCode != 201) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::cartApiStatus,
                           "Api status: expected 201, got " + std::to_string(response.statusCode));
        return platform::err(ServiceCartDataError::apiStatus(response.statusCode));
    }
    if (response.body.empty()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::cartApiResponse, "Api response is empty");
        return platform::err(ServiceCartDataError::of(Kind::emptyResponse));
    }
    const auto objectId = response.header("X-Object-Id");
    if (!objectId) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::cartApiResponse, "X-Object-Id header not found");
        return platform::err(ServiceCartDataError::of(Kind::noUid));
    }
    // The id goes back into URLs and the store: only a plain identifier is taken.
    if (!ServiceCartAnswerCheck::isPlainIdentifier(*objectId)) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::cartApiResponse, "X-Object-Id header is not a plain identifier");
        return platform::err(ServiceCartDataError::of(Kind::noUid));
    }
    // The dimensions are discarded here; only their presence counts. The log line gives the body's
    // size and not its bytes.
    if (!ServiceCartAnswerCheck::pngImageSize(response.body)) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::cartApiResponse,
                           "Api response is not a PNG image of sane size (" + std::to_string(response.body.size()) +
                               " bytes)");
        return platform::err(ServiceCartDataError::of(Kind::invalidImage));
    }
    return platform::ok(ServiceCartPostAnswer{response.body, *objectId});
}

}  // namespace quorva
