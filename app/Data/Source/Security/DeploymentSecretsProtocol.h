#pragma once

#include "platform/core/Result.h"

#include <string>
#include <string_view>

namespace quorva {

struct DeploymentSecretsError {
    enum class Kind {
        notConfigured,  // no secrets file given to this deployment
        unreadable,     // missing, or cannot be read
        tooOpen,        // group or others may read it
        malformed,      // not a JSON object of texts
        missingName,    // the file has no entry of that name
    };

    Kind kind = Kind::notConfigured;
    std::string message;  // names the file and the entry, never a value

    bool operator==(const DeploymentSecretsError&) const = default;
};

// The secrets of this deployment, by name: texts (pass phrases, signing keys) and files (the
// client certificate). They come from a file outside the app's sources and resources.
class DeploymentSecretsProtocol {
public:
    virtual ~DeploymentSecretsProtocol() = default;

    virtual platform::Result<std::string, DeploymentSecretsError> text(std::string_view name) const = 0;
    // The bytes of the file named `name` "." `ext` in the secrets.
    virtual platform::Result<std::string, DeploymentSecretsError> resourceData(std::string_view name,
                                                                             std::string_view ext) const = 0;
};

}  // namespace quorva
