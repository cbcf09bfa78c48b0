/*
 * Starts a backend process and points a real cart data source at it, so tests go through actual
 * HTTP requests. Configuration values supply the cart address and turn the secured mode off, while
 * the key and secret sources are stubs. Helper calls use the same transport and queue as the
 * client to set the backend's next answers or read back its carts.
 */
#pragma once

#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRemoteDataSource.h"

#include "tests/Support/BackendProcess.h"
#include "tests/Support/ConfigurationTestStack.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva::test {

// Fails each lookup with an error, so code that needs a secret takes its error path instead of
// working with an invented value.
class NoSecrets final : public DeploymentSecretsProtocol {
public:
    platform::Result<std::string, DeploymentSecretsError> text(std::string_view) const override {
        return platform::err(DeploymentSecretsError{});
    }
    platform::Result<std::string, DeploymentSecretsError> resourceData(std::string_view, std::string_view) const override {
        return platform::err(DeploymentSecretsError{});
    }
};

class NoKeys final : public SecurityKeyDataSourceProtocol {
public:
    // Completes before returning, so a caller waiting for the key goes on without the queue being
    // run.
    void get(const std::string&, std::function<void(std::string)> completion) override { completion({}); }
};

// A quorva-backend and the app's remote cart client pointed at it (plain provider), with the
// main queue pumped by the test.
struct CartServiceBackend {
    static constexpr const char* kVendorId = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    static constexpr const char* kAdvertisingId = "00000000-0000-0000-0000-000000000000";

    explicit CartServiceBackend(std::vector<std::string> flags = {}, double screenScale = 2.0)
        : backend(std::move(flags)),
          stack(backend.url()),
          factory(std::make_shared<MoyaProviderFactory>(std::make_shared<NoKeys>(), std::make_shared<NoSecrets>(),
                                                        stack.transport, stack.queue, stack.clock)),
          mapping(std::make_shared<const BetSlipDataMatrixMapping>(
              [] { return DataMatrixDevice{false, kVendorId, kAdvertisingId}; })),
          dataSource(std::make_shared<ServiceCartRemoteDataSource>(stack.configuration, factory, stack.queue, mapping,
                                                                   screenScale)) {
        stack.setValue("demat_serviceCartUrl", cartsUrl());
        stack.setValue("demat_isServiceCartSecured", false);
    }

    std::string cartsUrl() const { return backend.url() + "/service-cart/v1/carts"; }

    // A request to the backend's test endpoints, answered synchronously.
    platform::HttpResponse call(const std::string& path, platform::HttpMethod method = platform::HttpMethod::get) {
        platform::HttpRequest request;
        request.url = backend.url() + path;
        request.method = method;
        std::optional<platform::HttpResult> result;
        stack.transport->send(request, stack.queue, [&result](platform::HttpResult r) { result = std::move(r); });
        // The answer arrives through the queue, so it has to be pumped here. EXPECT is used
        // because ASSERT can't return from a non-void function.
        EXPECT_TRUE(stack.queue->runUntil([&] { return result.has_value(); }));
        // A failed request yields a default response, which setAnswer then reports through its
        // status check.
        if (!result || result->isFailure()) return {};
        return result->value();
    }

    // The mode goes into the query string unescaped, so it must contain URL-safe characters.
    void setAnswer(const std::string& mode, int slowMilliseconds = 3000) {
        EXPECT_EQ(call("/_test/carts/answer?mode=" + mode + "&slowMs=" + std::to_string(slowMilliseconds),
                       platform::HttpMethod::post)
                      .statusCode,
                  200);
    }

    // Parsing throws when the body is not valid JSON, which ends the test there.
    nlohmann::json carts() { return nlohmann::json::parse(call("/_test/carts").body); }

    // Declaration order is construction order: the stack needs the backend's address, and the
    // factory and data source need the stack. Destruction runs backwards, so the process outlives
    // its clients.
    testsupport::BackendProcess backend;
    ConfigurationTestStack stack;
    std::shared_ptr<MoyaProviderFactory> factory;
    std::shared_ptr<const BetSlipDataMatrixMapping> mapping;
    std::shared_ptr<ServiceCartRemoteDataSource> dataSource;
};

}  // namespace quorva::test
