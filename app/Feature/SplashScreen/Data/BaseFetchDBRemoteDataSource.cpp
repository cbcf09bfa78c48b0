/*
 * Sends the conditional download of a database archive and turns its outcome into a model, with a
 * modified flag and an entity tag, or into one FetchDBDataError. fetch reads the stored tag from
 * the shared defaults and gives the archive stream to the provider; the reply then goes through
 * manageMoyaResponse, which checks background state, archive refusal, transport failure and status
 * code in that order. storeEntityTag writes the tag under the key fetch reads, but fetch never
 * calls it, so saving a tag is a separate step.
 */
#include "app/Feature/SplashScreen/Data/BaseFetchDBRemoteDataSource.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Utils/AppGroup.h"
#include "app/Utils/Logging/DLog.h"
#include "platform/net/HttpErrorCode.h"
#include "platform/storage/KeyValueStore.h"

namespace quorva {

BaseFetchDBRemoteDataSource::BaseFetchDBRemoteDataSource(
    std::shared_ptr<const TechnicalHitTrackingProtocol> tracking,
    std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase, std::shared_ptr<const MoyaProvider> provider,
    SharedDefaultsProvider sharedDefaults, BackgroundStateProvider isInBackground, FetchDBLimits limits)
    : m_tracking(std::move(tracking)),
      m_configurationUseCase(std::move(configurationUseCase)),
      m_provider(std::move(provider)),
      m_sharedDefaults(std::move(sharedDefaults)),
      m_isInBackground(std::move(isInBackground)),
      m_limits(limits) {}

// Gives nullptr both when there is no identifier and when the suite cannot be opened. A provider
// that passes this on makes fetch end with userDefaults and storeEntityTag do nothing.
std::shared_ptr<UserDefaultsDataSourceProtocol> BaseFetchDBRemoteDataSource::appGroupDefaults() {
    const auto& identifier = AppGroup::identifier();
    if (!identifier) return nullptr;
    auto store = platform::KeyValueStore::suite(*identifier);
    if (!store) return nullptr;
    return std::make_shared<UserDefaultsDataSource>(std::move(store));
}

void BaseFetchDBRemoteDataSource::fetch(const FetchDBRemoteRequest& request,
                                        std::shared_ptr<platform::SingleEntryZipStream> archive,
                                        FetchDBCompletion completion) {
    // The defaults are asked for on each call and not kept. Without them no request is sent, and
    // completion runs before fetch returns.
    const auto defaults = m_sharedDefaults ? m_sharedDefaults() : nullptr;
    if (!defaults) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalAppGroup, "Error: failed access to appGroupIdentifier");
        completion(platform::err(FetchDBDataError::userDefaults));
        return;
    }
    // The archive pointer is copied here before the callback below moves it, because the callback
    // must query the same stream the download was given. It must not be null: the callback
    // dereferences it.
    const ZNTApiTarget target{request.sqliteUrl,
                              ZNTApiTarget::Sqlite{defaults->stringForKey(request.sqliteRequestTagKey), archive,
                                                   m_limits.maxArchiveBytes, m_limits.downloadDeadline}};
    // The weak pointer lets this object be destroyed during a download; completion is still
    // called, with network. The object must be owned by a shared_ptr, otherwise the lock fails and
    // even a good reply ends as network.
    m_provider->request(target, [weakSelf = weak_from_this(), request, archive = std::move(archive),
                                 completion = std::move(completion)](platform::HttpResult result) {
        const auto self = weakSelf.lock();
        completion(self ? self->manageMoyaResponse(std::move(result), request, *archive)
                        : platform::err(FetchDBDataError::network));
    });
}

FetchDBDataResult BaseFetchDBRemoteDataSource::manageMoyaResponse(platform::HttpResult result,
                                                                  const FetchDBRemoteRequest& request,
                                                                  const platform::SingleEntryZipStream& archive) const {
    // Comes first, so a reply handled in the background is dropped whatever it holds and sends no
    // technical hit. An empty provider counts as foreground.
    if (m_isInBackground && m_isInBackground()) {
        DLOG_WARNING("moya response for DB while in background, will abort update");
        return platform::err(FetchDBDataError::background);
    }
    // The download stopped because its archive was refused on the way: a bad file, not a bad
    // connection.
    if (const auto refusal = archive.refusal()) {
        // Has to stay ahead of the isFailure test, which would return network for a stopped
        // download and send a technical hit for it.
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalFileUnzip, "Error: unable to unzip file from " +
                                                                   request.sqliteUrl.absoluteString() + " (" +
                                                                   refusal->message + ")");
        return platform::err(FetchDBDataError::unzip);
    }
    if (result.isFailure()) {
        // The start-up chain only says "network": the log keeps why (time-out, refusal, reset).
        const auto& error = result.error();
        DLOG_WARNING("Unable to download " + request.sqliteUrl.absoluteString() + ": " + error.message + " (" +
                     std::to_string(error.code) + (error.detail.empty() ? std::string() : ", " + error.detail) + ")");
        // Transport failures are the only outcome that sends a hit. Without a tracker the hit is
        // skipped and the caller still gets network.
        if (const auto atInternet = m_tracking ? m_tracking->atInternet() : nullptr) {
            if (result.error().code == platform::HttpErrorCode::timedOut) {
                atInternet->sendTechnicalHit(request.trackingComponent + "timeout", kTimeoutHitCode);
            } else {
                atInternet->sendTechnicalHit(request.trackingComponent + "erreur_technique", kTechnicalErrorHitCode);
            }
        }
        return platform::err(FetchDBDataError::network);
    }
    platform::HttpResponse& response = result.value();
    // The range must let 304 through, since it answers a request whose tag still matches: 200
    // gives modified true, 304 gives modified false, and 404 ends here as apiStatus.
    if (response.statusCode < 200 || response.statusCode > 399) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::DBApiStatus, "Error while getting DataBase from server: statusCode(" +
                                                            std::to_string(response.statusCode) + ")");
        return platform::err(FetchDBDataError::apiStatus);
    }
    FetchDBDataModel model;
    model.modified = response.statusCode != 304;
    model.etag = response.header("Etag");
    DLOG_DEBUG(request.sqliteUrl.absoluteString() + " modified: " + (model.modified ? "true" : "false"));
    return platform::ok(std::move(model));
}

// A stored tag stands for a file already in place. Saved ahead of an installation that then fails,
// it could bring a 304 on the next fetch and leave the older database in use.
void BaseFetchDBRemoteDataSource::storeEntityTag(const std::string& etag) {
    if (const auto defaults = m_sharedDefaults ? m_sharedDefaults() : nullptr) {
        defaults->set(std::optional<std::string>(etag), request().sqliteRequestTagKey);
    }
}

}  // namespace quorva
