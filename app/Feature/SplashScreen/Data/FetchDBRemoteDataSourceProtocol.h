#pragma once

#include "app/Feature/SplashScreen/Data/FetchDBModels.h"
#include "platform/core/Result.h"
#include "platform/zip/SingleEntryZipStream.h"

#include <functional>
#include <memory>
#include <string>

namespace quorva {

using FetchDBDataResult = platform::Result<FetchDBDataModel, FetchDBDataError>;
using FetchDBCompletion = std::function<void(FetchDBDataResult)>;

// Downloads one database archive with a conditional request on the stored entity tag.
class FetchDBRemoteDataSourceProtocol {
public:
    virtual ~FetchDBRemoteDataSourceProtocol() = default;

    // Hands the archive to `archive` as it arrives, to be extracted on the way. Completes once,
    // on the main queue; an archive that `archive` refused is an `unzip` failure.
    virtual void fetch(std::shared_ptr<platform::SingleEntryZipStream> archive, FetchDBCompletion completion) = 0;
    // Keeps the tag sent with the next request. Called once the database the tag names is
    // installed, so a failed installation is downloaded again next time.
    virtual void storeEntityTag(const std::string& etag) = 0;
};

}  // namespace quorva
