#pragma once

#include "platform/net/HttpTransportProtocol.h"

#include <memory>

namespace fuzz {

// Answers every request with `response`, on the completion queue, as a transport must.
class ScriptedTransport final : public platform::HttpTransportProtocol {
public:
    platform::HttpResponse response;

    std::shared_ptr<platform::HttpTask> send(platform::HttpRequest, std::shared_ptr<platform::DispatchQueueProtocol> queue,
                                             platform::HttpCompletion completion) override {
        queue->async([completion = std::move(completion), answer = response] { completion(platform::ok(answer)); });
        return nullptr;
    }
};

}  // namespace fuzz
