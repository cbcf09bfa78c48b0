#pragma once

#include "app/Data/Source/Api/MoyaPluginProtocol.h"
#include "platform/net/ClientIdentity.h"

namespace quorva {

// Answers every client-certificate challenge with one identity, kept in memory only.
class CredentialsPlugin final : public MoyaPluginProtocol {
public:
    explicit CredentialsPlugin(platform::ClientIdentity identity) : m_identity(std::move(identity)) {}

    void prepare(platform::HttpRequest& request, const ZNTApiTarget& target) const override;

private:
    platform::ClientIdentity m_identity;
};

}  // namespace quorva
