#pragma once

#include "app/Feature/SplashScreen/Data/FetchDBInstallFolder.h"
#include "app/Feature/SplashScreen/Data/FetchDBModels.h"
#include "platform/core/Result.h"
#include "platform/zip/SingleEntryZipStream.h"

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

    // A new private folder to extract a downloaded archive into; nullptr without a container.
    virtual std::shared_ptr<FetchDBInstallFolder> makeInstallFolder() const = 0;
    // Extracts the archive written to it into `folder` as the bytes come; nullptr when the
    // configured archive URL names no file.
    virtual std::shared_ptr<platform::SingleEntryZipStream> makeArchiveStream(const FetchDBInstallFolder& folder) const = 0;
    // Installs the database that `archive` extracted into `folder` once the whole archive has
    // been written to it, off the calling thread; completes once, on the main queue. On failure
    // the database in use is left as it was.
    virtual void save(std::shared_ptr<FetchDBInstallFolder> folder, std::shared_ptr<platform::SingleEntryZipStream> archive,
                      FetchDBSaveCompletion completion) = 0;
};

}  // namespace quorva
