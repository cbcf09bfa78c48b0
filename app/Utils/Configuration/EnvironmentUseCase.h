#pragma once

#include "app/Utils/Configuration/Configurations.h"
#include "platform/core/Url.h"

#include <functional>
#include <optional>
#include <string>

namespace quorva {

class EnvironmentUseCaseProtocol {
public:
    virtual ~EnvironmentUseCaseProtocol() = default;
    virtual void setEnvironment(const std::optional<platform::Url>& url) = 0;
};

// Switches the environment from a launch URL "<own scheme>://launcher/<name>" and publishes
// the environment name as the analytics user property "environment".
class EnvironmentUseCase final : public EnvironmentUseCaseProtocol {
public:
    // Sets one analytics user property (name, value).
    using UserPropertySetter = std::function<void(const std::string&, const std::string&)>;

    EnvironmentUseCase(Configurations& configurations, UserPropertySetter setUserProperty,
                       const platform::Bundle& bundle = platform::Bundle::main())
        : m_configurations(configurations), m_setUserProperty(std::move(setUserProperty)), m_bundle(bundle) {}

    void setEnvironment(const std::optional<platform::Url>& url) override;

private:
    Configurations& m_configurations;
    UserPropertySetter m_setUserProperty;
    const platform::Bundle& m_bundle;
};

}  // namespace quorva
