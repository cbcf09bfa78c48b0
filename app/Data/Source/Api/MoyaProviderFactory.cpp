/*
 * Chooses between two cached providers that share transport, callback queue and clock, and differ
 * in the credentials plug-in that only the secured one has. A miss on the secured one starts a
 * chain: the key data source yields the pass phrase, clientIdentity() turns it into an identity,
 * and didReceiveClientKey() builds and caches the provider. The completions run with m_mutex
 * released, so they may call getProvider() again.
 */
#include "app/Data/Source/Api/MoyaProviderFactory.h"

#include "app/Data/Source/Api/CredentialsPlugin.h"
#include "app/Data/Source/Security/SecurityKeyDataSource.h"
#include "app/Utils/Logging/DLog.h"
#include "platform/crypto/Pkcs12Identity.h"

namespace quorva {

namespace {

// Without a default label a compiler can report an enumerator left out here; the final return
// covers a value that no case names.
std::string describe(platform::Pkcs12Error error) {
    switch (error) {
        case platform::Pkcs12Error::malformed: return "the certificate file is not a readable PKCS#12 archive";
        case platform::Pkcs12Error::wrongPassphrase: return "the pass phrase does not open the certificate";
        case platform::Pkcs12Error::noIdentity: return "the certificate file holds no identity";
        case platform::Pkcs12Error::unavailable: return "certificates cannot be read: the crypto module is missing";
    }
    return "the certificate cannot be used";
}

}  // namespace

MoyaProviderFactory::MoyaProviderFactory(std::shared_ptr<SecurityKeyDataSourceProtocol> securityKeyDataSource,
                                         std::shared_ptr<const DeploymentSecretsProtocol> secrets,
                                         std::shared_ptr<platform::HttpTransportProtocol> transport,
                                         std::shared_ptr<platform::DispatchQueueProtocol> callbackQueue,
                                         std::shared_ptr<const platform::ClockProtocol> clock)
    : m_securityKeyDataSource(std::move(securityKeyDataSource)),
      m_secrets(std::move(secrets)),
      m_transport(std::move(transport)),
      m_callbackQueue(std::move(callbackQueue)),
      m_clock(std::move(clock)) {}

// Builds a new provider on each call and caches nothing. getProvider() calls it with m_mutex held,
// and std::mutex is not recursive, so it must not take that lock.
std::shared_ptr<MoyaProvider> MoyaProviderFactory::makePlainProvider() const {
    return std::make_shared<MoyaProvider>(m_transport, m_callbackQueue, m_clock, MoyaPluginUtility::defaultPlugins());
}

std::shared_ptr<const MoyaPluginProtocol> MoyaProviderFactory::clientCertificateCredential(
    platform::ClientIdentity identity) {
    return std::make_shared<CredentialsPlugin>(std::move(identity));
}

void MoyaProviderFactory::getProvider(bool isSecured, Completion completion) {
    std::shared_ptr<MoyaProvider> provider;
    {
        std::lock_guard lock(m_mutex);
        provider = isSecured ? m_cachedSecuredProvider : m_cachedUnsecuredProvider;
        // Only the plain provider can be built right here, since it needs no key. A missing
        // secured one leaves provider null and falls through to the key request below.
        if (!provider && !isSecured) {
            provider = makePlainProvider();
            m_cachedUnsecuredProvider = provider;
        }
    }
    if (provider) {
        completion(platform::ok(provider));
        return;
    }
    // A weak reference keeps a pending key request from prolonging the factory's life. It requires
    // the factory to be owned by a shared_ptr; otherwise weak_from_this() is empty and the
    // callback reports factoryGone.
    std::weak_ptr<MoyaProviderFactory> weakSelf = weak_from_this();
    m_securityKeyDataSource->get(SecurityKeyDataSource::kClientCertificatePassphraseName,
                                 [weakSelf, completion = std::move(completion)](std::string passphrase) {
                                     // The strong reference taken here holds the factory alive
                                     // until didReceiveClientKey() returns.
                                     auto self = weakSelf.lock();
                                     if (!self) {
                                         completion(platform::err(MoyaProviderFactoryError{
                                             MoyaProviderFactoryError::Kind::factoryGone,
                                             "the provider factory went away before the client key arrived"}));
                                         return;
                                     }
                                     self->didReceiveClientKey(passphrase, completion);
                                 });
}

void MoyaProviderFactory::didReceiveClientKey(const std::string& passphrase, const Completion& completion) {
    auto identity = clientIdentity(passphrase);
    if (identity.isFailure()) {
        // The message joins the fixed prefix with the reason from clientIdentity(), for example
        // "the pass phrase does not open the certificate"; the log and the caller get the same
        // text.
        const std::string message = "secured provider unavailable, the deployment's secrets are missing or unusable: " +
                                    identity.error();
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalDataSecurityKeySecretRetrieval, message);
        completion(platform::err(MoyaProviderFactoryError{MoyaProviderFactoryError::Kind::secretsUnusable, message}));
        return;
    }
    MoyaPlugins plugins = MoyaPluginUtility::defaultPlugins();
    // Appended after the defaults, so the identity is set last during preparation, yet before any
    // willSend runs.
    plugins.push_back(clientCertificateCredential(std::move(identity).value()));
    // Built outside the lock, so it may turn out to be surplus: if calls A and B both miss and A
    // stores first, B drops its own and both completions receive A's.
    auto provider = std::make_shared<MoyaProvider>(m_transport, m_callbackQueue, m_clock, std::move(plugins));
    {
        std::lock_guard lock(m_mutex);
        // A concurrent first request may have finished first; everyone shares its provider.
        if (m_cachedSecuredProvider) {
            provider = m_cachedSecuredProvider;
        } else {
            m_cachedSecuredProvider = provider;
        }
    }
    completion(platform::ok(provider));
}

// Goes from pass phrase to archive to import and stops at the first failure, returning its reason
// as text.
platform::Result<platform::ClientIdentity, std::string> MoyaProviderFactory::clientIdentity(
    const std::string& passphrase) const {
    if (passphrase.empty()) {
        // The key reader only says "empty"; the secrets say why.
        auto probe = m_secrets->text(SecurityKeyDataSource::kClientCertificatePassphraseName);
        // The probe may also succeed, for instance when the stored text itself is empty; the fixed
        // message then stands in for the missing error.
        return platform::err(probe.isFailure() ? probe.error().message
                                               : std::string("the client certificate's pass phrase is empty"));
    }
    auto archive = m_secrets->resourceData(kClientCertificateName, kClientCertificateExtension);
    if (archive.isFailure()) return platform::err(archive.error().message);
    // Importing here proves that the pass phrase opens the archive before a provider is built, so
    // a bad certificate fails now and not at the first challenge.
    auto imported = platform::Pkcs12Identity::import(archive.value(), passphrase);
    if (imported.isFailure()) return platform::err(describe(imported.error()));
    return platform::ok(platform::ClientIdentity{imported.value().pkcs12(), imported.value().passphrase()});
}

}  // namespace quorva
