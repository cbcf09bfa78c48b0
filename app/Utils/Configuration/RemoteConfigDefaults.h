#pragma once

#include "app/Utils/Configuration/DeploymentConfiguration.h"
#include "platform/storage/JsonValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// The in-app default of every remote-configuration key. URLs of the backend and of the cart
// service hang off the deployment's backend base URL; the other hosts are the operator's.
class RemoteConfigDefaults {
public:
    explicit RemoteConfigDefaults(const DeploymentConfiguration& deployment);

    // Key to value: Booleans, integers, texts and arrays, as registered with the client.
    const platform::JsonValue& values() const { return *m_values; }
    // The default as text (arrays as JSON text); absent for a key without a default.
    std::optional<std::string> text(std::string_view key) const;
    // The default list of texts; empty for a key without a list default.
    std::vector<std::string> stringList(std::string_view key) const;

    // The keys in their registration order.
    static const std::vector<std::string>& keys();

private:
    platform::JsonHolder m_values;
};

}  // namespace quorva
