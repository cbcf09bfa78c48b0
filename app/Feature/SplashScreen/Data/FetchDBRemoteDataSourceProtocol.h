#pragma once

#include "app/Feature/SplashScreen/Data/FetchDBModels.h"
#include "platform/core/Result.h"

#include <filesystem>
#include <functional>
#include <string>

namespace quorva {

using FetchDBDataResult = platform::Result<FetchDBDataModel, FetchDBDataError>;
using FetchDBCompletion = std::function<void(FetchDBDataResult)>;

// Downloads one database archive with a conditional request on the stored entity tag.
class FetchDBRemoteDataSourceProtocol {
public:
    virtual ~FetchDBRemoteDataSourceProtocol() = default;

    // Writes the archive to `archivePath` as it arrives. Completes once, on the main queue.
    virtual void fetch(const std::filesystem::path& archivePath, FetchDBCompletion completion) = 0;
    // Keeps the tag sent with the next request. Called once the database the tag names is
    // installed, so a failed installation is downloaded again next time.
    virtual void storeEntityTag(const std::string& etag) = 0;
};

}  // namespace quorva
