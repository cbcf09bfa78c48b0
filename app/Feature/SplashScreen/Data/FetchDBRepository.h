#pragma once

#include "app/Feature/SplashScreen/Data/FetchDBLocalDataSourceProtocol.h"
#include "app/Feature/SplashScreen/Data/FetchDBRemoteDataSourceProtocol.h"

#include <memory>

namespace quorva {

class FetchDBRepositoryProtocol {
public:
    virtual ~FetchDBRepositoryProtocol() = default;
    // Downloads the database and, when it changed, installs it. Completes once, on the main
    // queue, with the download (its bytes already installed) or the first failure.
    virtual void fetchDatabase(FetchDBCompletion completion) = 0;
};

// Chains the download and the installation of one database. The entity tag is kept only
// once the file it names is installed: after a failed installation the next download brings
// the file again instead of a 304.
class FetchDBRepository final : public FetchDBRepositoryProtocol,
                                public std::enable_shared_from_this<FetchDBRepository> {
public:
    FetchDBRepository(std::shared_ptr<FetchDBRemoteDataSourceProtocol> fetchDBRemoteDataSource,
                      std::shared_ptr<FetchDBLocalDataSourceProtocol> fetchDBLocalDataSource);

    void fetchDatabase(FetchDBCompletion completion) override;

private:
    std::shared_ptr<FetchDBRemoteDataSourceProtocol> m_fetchDBRemoteDataSource;
    std::shared_ptr<FetchDBLocalDataSourceProtocol> m_fetchDBLocalDataSource;
};

}  // namespace quorva
