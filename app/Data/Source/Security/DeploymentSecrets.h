#pragma once

#include "app/Data/Source/Security/DeploymentSecretsProtocol.h"
#include "platform/storage/Bundle.h"

#include <filesystem>
#include <optional>

namespace quorva {

// The secrets file of the deployment: a JSON object whose texts are secrets by name, and whose
// entries named like "mobile_client_certificate.p12" hold the path of that file, relative to
// the secrets file's folder and inside it. The secrets file and the files it names must be
// readable by their owner only; anything more open is refused. Read at each call: callers
// cache what they need.
class DeploymentSecrets final : public DeploymentSecretsProtocol {
public:
    static constexpr const char* kEnvironmentVariable = "QUORVA_SECRETS_FILE";
    static constexpr const char* kBundleKeyPath = "ProjectConfiguration.SecretsFile";

    explicit DeploymentSecrets(std::optional<std::filesystem::path> file);

    // QUORVA_SECRETS_FILE, else the bundle's "ProjectConfiguration"/"SecretsFile" (a relative
    // path is taken from the app's data folder, `dataRoot`); absent when neither is set.
    static std::optional<std::filesystem::path> configuredFile(const platform::Bundle& bundle,
                                                               const std::filesystem::path& dataRoot);

    platform::Result<std::string, DeploymentSecretsError> text(std::string_view name) const override;
    platform::Result<std::string, DeploymentSecretsError> resourceData(std::string_view name,
                                                                     std::string_view ext) const override;

private:
    platform::Result<std::string, DeploymentSecretsError> entry(const std::string& name) const;

    std::optional<std::filesystem::path> m_file;
};

}  // namespace quorva
