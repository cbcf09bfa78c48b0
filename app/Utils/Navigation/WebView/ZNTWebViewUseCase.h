#pragma once

#include "app/Utils/Navigation/WebView/ZNTWebViewUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>
#include <string>
#include <vector>

namespace quorva {

// The remote allow-list of hosts: a listed host allows its https pages and those of the
// hosts below it, compared without case. Of those, the operator's own pages get the
// identifiers.
class ZNTWebViewUseCase final : public ZNTWebViewUseCaseProtocol {
public:
    struct Settings {
        // For end-to-end tests against the local backend: plain http on 127.0.0.1 counts as
        // secure when that host is listed. Never on in the app.
        bool trustsPlainLoopback = false;
        // The operator's own hosts (each with the hosts below it), whose allowed pages get the
        // tracking identifiers; none when empty. Fixed in the app, not by the remote list.
        std::vector<std::string> operatorHosts;
    };

    explicit ZNTWebViewUseCase(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase);
    ZNTWebViewUseCase(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase, Settings settings);

    bool isAllowed(const platform::Url& url) const override;
    bool mayReceiveIdentifiers(const platform::Url& url) const override;

private:
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
    Settings m_settings;
};

}  // namespace quorva
