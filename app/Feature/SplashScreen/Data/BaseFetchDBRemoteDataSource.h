#pragma once

#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/SplashScreen/Data/FetchDBRemoteDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/TechnicalHitSenderProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/net/HttpTransportProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// The download shared by the offer and results databases: GET with "If-None-Match" when a tag
// is stored, 304 = nothing new, failures reported as technical hits.
class BaseFetchDBRemoteDataSource : public FetchDBRemoteDataSourceProtocol,
                                    public std::enable_shared_from_this<BaseFetchDBRemoteDataSource> {
public:
    // The app-group user-defaults suite; nullptr when it cannot be opened.
    using SharedDefaultsProvider = std::function<std::shared_ptr<UserDefaultsDataSourceProtocol>()>;
    // True while the app is in the background.
    using BackgroundStateProvider = std::function<bool()>;

    BaseFetchDBRemoteDataSource(std::shared_ptr<const TechnicalHitTrackingProtocol> tracking,
                                std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                std::shared_ptr<const MoyaProvider> provider, SharedDefaultsProvider sharedDefaults,
                                BackgroundStateProvider isInBackground, FetchDBLimits limits = {});

    // Builds the concrete database's request and sends it.
    void fetch(std::shared_ptr<platform::SingleEntryZipStream> archive, FetchDBCompletion completion) override {
        fetch(request(), std::move(archive), std::move(completion));
    }
    void fetch(const FetchDBRemoteRequest& request, std::shared_ptr<platform::SingleEntryZipStream> archive,
               FetchDBCompletion completion);
    // The outcome of the exchange as a download result. The tag is not stored here.
    FetchDBDataResult manageMoyaResponse(platform::HttpResult result, const FetchDBRemoteRequest& request,
                                         const platform::SingleEntryZipStream& archive) const;

    void storeEntityTag(const std::string& etag) override;

    // The suite named by the app-group identifier, in the process-wide preferences folder.
    static std::shared_ptr<UserDefaultsDataSourceProtocol> appGroupDefaults();

    static constexpr int kTimeoutHitCode = 1600;
    static constexpr int kTechnicalErrorHitCode = 1601;

protected:
    // The request of the concrete database.
    virtual FetchDBRemoteRequest request() const = 0;

    const ConfigurationUseCaseProtocol& configurationUseCase() const { return *m_configurationUseCase; }

private:
    std::shared_ptr<const TechnicalHitTrackingProtocol> m_tracking;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<const MoyaProvider> m_provider;
    SharedDefaultsProvider m_sharedDefaults;
    BackgroundStateProvider m_isInBackground;
    FetchDBLimits m_limits;
};

}  // namespace quorva
