#pragma once

#include "app/Data/Source/Security/DeploymentSecretsProtocol.h"
#include "app/Data/Source/Security/SecurityKeyDataSourceProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace quorva {

// Reads the deployment's secrets by name, one request at a time on its own serial queue, and
// keeps each key it read for the rest of the process. A failed read is not kept, so the next
// request tries again. The extraction runs on a second queue and is waited for with a bound:
// a read that does not answer in time counts as failed.
class SecurityKeyDataSource final : public SecurityKeyDataSourceProtocol {
public:
    static constexpr const char* kQueueLabel = "quorvasport.securityKeyDataSource";
    static constexpr const char* kClientCertificatePassphraseName = "hedv-rz";
    static constexpr const char* kWagerSigningKeyName = "welr-nuhj";

    SecurityKeyDataSource(std::shared_ptr<const DeploymentSecretsProtocol> secrets,
                          std::shared_ptr<platform::DispatchQueueProtocol> queue,
                          std::shared_ptr<platform::DispatchQueueProtocol> extractionQueue,
                          std::chrono::milliseconds extractionTimeout = std::chrono::seconds(5));

    void get(const std::string& name, std::function<void(std::string)> completion) override;

private:
    std::shared_ptr<const DeploymentSecretsProtocol> m_secrets;
    std::shared_ptr<platform::DispatchQueueProtocol> m_queue;
    std::shared_ptr<platform::DispatchQueueProtocol> m_extractionQueue;
    std::chrono::milliseconds m_extractionTimeout;
    // Written and read only on m_queue.
    std::shared_ptr<std::map<std::string, std::string>> m_savedKeysMap;
};

}  // namespace quorva
