#pragma once

#include "app/Utils/Configuration/AdvertsPreviewIdRepositoryProtocol.h"
#include "app/Utils/Configuration/EnvironmentUseCase.h"
#include "platform/core/Url.h"
#include "platform/storage/Bundle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

class DeeplinkLauncherUseCaseProtocol {
public:
    virtual ~DeeplinkLauncherUseCaseProtocol() = default;
    virtual void handle(const std::optional<platform::Url>& url) = 0;
};

// Consumes the "launcher" links (quorvasport://launcher/<environment>?preview=<id>) before
// any navigation: the environment switch, then the advert preview. A link may switch the
// environment only where the project configuration allows setting links, and only to an
// environment the bundle declares; otherwise that part is ignored with a log line.
class DeeplinkLauncherUseCase final : public DeeplinkLauncherUseCaseProtocol {
public:
    DeeplinkLauncherUseCase(std::shared_ptr<AdvertsPreviewIdRepositoryProtocol> advertsPreviewIdRepository,
                            std::shared_ptr<EnvironmentUseCaseProtocol> environmentUseCase,
                            std::function<bool()> allowsSettingLinks, std::vector<std::string> knownEnvironments)
        : m_advertsPreviewIdRepository(std::move(advertsPreviewIdRepository)),
          m_environmentUseCase(std::move(environmentUseCase)),
          m_allowsSettingLinks(std::move(allowsSettingLinks)),
          m_knownEnvironments(std::move(knownEnvironments)) {}

    void handle(const std::optional<platform::Url>& url) override;

    // The bundle's environments: "ProjectConfiguration.Environment.Default" and the texts of
    // "ProjectConfiguration.Environment.Available".
    static std::vector<std::string> knownEnvironments(const platform::Bundle& bundle);

private:
    std::shared_ptr<AdvertsPreviewIdRepositoryProtocol> m_advertsPreviewIdRepository;
    std::shared_ptr<EnvironmentUseCaseProtocol> m_environmentUseCase;
    std::function<bool()> m_allowsSettingLinks;
    std::vector<std::string> m_knownEnvironments;
};

}  // namespace quorva
