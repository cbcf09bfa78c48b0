#include "app/Feature/SplashScreen/Data/FetchDBRepository.h"

namespace quorva {

FetchDBRepository::FetchDBRepository(std::shared_ptr<FetchDBRemoteDataSourceProtocol> fetchDBRemoteDataSource,
                                     std::shared_ptr<FetchDBLocalDataSourceProtocol> fetchDBLocalDataSource)
    : m_fetchDBRemoteDataSource(std::move(fetchDBRemoteDataSource)),
      m_fetchDBLocalDataSource(std::move(fetchDBLocalDataSource)) {}

void FetchDBRepository::fetchDatabase(FetchDBCompletion completion) {
    // The archive is extracted into a private folder as it arrives; the folder goes away with
    // the last of these calls, whatever their outcome.
    std::shared_ptr<FetchDBInstallFolder> folder = m_fetchDBLocalDataSource->makeInstallFolder();
    if (!folder) {
        completion(platform::err(FetchDBDataError::zipPath));
        return;
    }
    auto archive = m_fetchDBLocalDataSource->makeArchiveStream(*folder);
    if (!archive) {
        completion(platform::err(FetchDBDataError::unzip));
        return;
    }
    // The data sources are kept alive by the calls in flight, not by this repository.
    m_fetchDBRemoteDataSource->fetch(archive, [remote = m_fetchDBRemoteDataSource, local = m_fetchDBLocalDataSource,
                                               folder = std::move(folder), archive,
                                               completion = std::move(completion)](FetchDBDataResult result) mutable {
        if (result.isFailure()) {
            completion(std::move(result));
            return;
        }
        FetchDBDataModel model = std::move(result).value();
        if (!model.modified) {
            // The installed file is the one the tag names.
            if (model.etag) remote->storeEntityTag(*model.etag);
            completion(platform::ok(std::move(model)));
            return;
        }
        local->save(std::move(folder), std::move(archive),
                    [remote, model = std::move(model), completion = std::move(completion)](FetchDBSaveResult saved) mutable {
                        if (saved.isFailure()) {
                            completion(platform::err(saved.error()));
                            return;
                        }
                        if (model.etag) remote->storeEntityTag(*model.etag);
                        completion(platform::ok(std::move(model)));
                    });
    });
}

}  // namespace quorva
