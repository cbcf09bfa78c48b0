#pragma once

#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Data/Source/Security/DeploymentSecretsProtocol.h"
#include "app/Data/Source/Security/SecurityKeyDataSourceProtocol.h"
#include "platform/core/Result.h"
#include "platform/net/ClientIdentity.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace quorva {

// Why a secured provider could not be handed out.
struct MoyaProviderFactoryError {
    enum class Kind {
        secretsUnusable,  // the deployment's secrets are missing, unreadable or do not open the certificate
        factoryGone,      // the factory ended before the key arrived
    };
    Kind kind = Kind::secretsUnusable;
    std::string message;
    bool operator==(const MoyaProviderFactoryError&) const = default;
};

// Hands out the plain provider and the provider that presents the client certificate, each
// built once and then shared. A secured provider exists only with its identity: when the
// certificate or its pass phrase cannot be had, the caller gets a failure (logged at ERROR),
// nothing is cached, and the next call tries again. The caches are guarded by a lock.
class MoyaProviderFactory : public std::enable_shared_from_this<MoyaProviderFactory> {
public:
    using ProviderResult = platform::Result<std::shared_ptr<MoyaProvider>, MoyaProviderFactoryError>;
    using Completion = std::function<void(ProviderResult)>;

    static constexpr const char* kClientCertificateName = "mobile_client_certificate";
    static constexpr const char* kClientCertificateExtension = "p12";

    MoyaProviderFactory(std::shared_ptr<SecurityKeyDataSourceProtocol> securityKeyDataSource,
                        std::shared_ptr<const DeploymentSecretsProtocol> secrets,
                        std::shared_ptr<platform::HttpTransportProtocol> transport,
                        std::shared_ptr<platform::DispatchQueueProtocol> callbackQueue,
                        std::shared_ptr<const platform::ClockProtocol> clock);

    // Plain, or already cached: the completion runs before the call returns. A first secured
    // request completes later on the key reader's queue.
    void getProvider(bool isSecured, Completion completion);

    // A plain provider as every data source owns one.
    std::shared_ptr<MoyaProvider> makePlainProvider() const;

    static std::shared_ptr<const MoyaPluginProtocol> clientCertificateCredential(platform::ClientIdentity identity);

private:
    platform::Result<platform::ClientIdentity, std::string> clientIdentity(const std::string& passphrase) const;
    void didReceiveClientKey(const std::string& passphrase, const Completion& completion);

    std::mutex m_mutex;
    std::shared_ptr<MoyaProvider> m_cachedSecuredProvider;
    std::shared_ptr<MoyaProvider> m_cachedUnsecuredProvider;
    std::shared_ptr<SecurityKeyDataSourceProtocol> m_securityKeyDataSource;
    std::shared_ptr<const DeploymentSecretsProtocol> m_secrets;
    std::shared_ptr<platform::HttpTransportProtocol> m_transport;
    std::shared_ptr<platform::DispatchQueueProtocol> m_callbackQueue;
    std::shared_ptr<const platform::ClockProtocol> m_clock;
};

}  // namespace quorva
