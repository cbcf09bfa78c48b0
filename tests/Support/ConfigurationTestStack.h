#pragma once

#include "app/Data/Source/Api/MoyaProvider.h"
#include "platform/net/CurlHttpTransport.h"
#include "tests/Support/ConfigurationChain.h"
#include "tests/Support/PumpedQueue.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace quorva::test {

// Lets a test fail a slow answer quickly: runs after the time-out plug-in.
class ShortTimeoutPlugin final : public MoyaPluginProtocol {
public:
    void prepare(platform::HttpRequest& request, const ZNTApiTarget&) const override {
        request.timeout = std::chrono::milliseconds(400);
    }
};

// The real transport and the queue it completes on; a base so both exist before the chain.
struct RealTransport {
    std::shared_ptr<testsupport::PumpedQueue> queue = std::make_shared<testsupport::PumpedQueue>();
    std::shared_ptr<platform::CurlHttpTransport> transport = std::make_shared<platform::CurlHttpTransport>();
};

// For end-to-end tests: the remote-configuration chain and a provider, on a real transport to
// the given backend, completing on a queue the test pumps.
struct ConfigurationTestStack : RealTransport, ConfigurationChain {
    explicit ConfigurationTestStack(const std::string& backendUrl,
                                    std::optional<std::filesystem::path> storageFile = std::nullopt,
                                    std::shared_ptr<platform::ManualClock> sharedClock = nullptr)
        : ConfigurationChain(backendUrl, transport, queue, std::move(storageFile), std::move(sharedClock)) {}

    std::shared_ptr<MoyaProvider> provider(bool shortTimeout = false) const {
        MoyaPlugins plugins = MoyaPluginUtility::defaultPlugins();
        if (shortTimeout) plugins.push_back(std::make_shared<ShortTimeoutPlugin>());
        return std::make_shared<MoyaProvider>(transport, queue, clock, std::move(plugins));
    }
};

}  // namespace quorva::test
