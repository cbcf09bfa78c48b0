#pragma once

#include "app/Feature/SplashScreen/Data/FetchDBInstallFolder.h"
#include "app/Feature/SplashScreen/Data/FetchDBModels.h"
#include "platform/core/Result.h"

#include <functional>
#include <memory>
#include <string>

namespace quorva {

using FetchDBSaveResult = platform::Result<platform::Unit, FetchDBDataError>;
using FetchDBSaveCompletion = std::function<void(FetchDBSaveResult)>;

// Installs a downloaded database archive in place of the database the queries read.
class FetchDBLocalDataSourceProtocol {
public:
    virtual ~FetchDBLocalDataSourceProtocol() = default;

    // A new private folder to download an archive into; nullptr without a container.
    virtual std::shared_ptr<FetchDBInstallFolder> makeInstallFolder() const = 0;
    // Installs the archive of `folder` off the calling thread; completes once, on the main
    // queue. On failure the database in use is left as it was.
    virtual void save(std::shared_ptr<FetchDBInstallFolder> folder, FetchDBSaveCompletion completion) = 0;
};

}  // namespace quorva
