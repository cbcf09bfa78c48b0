#pragma once

#include "platform/net/CurlHttpTransportConfiguration.h"
#include "platform/net/HttpTransportProtocol.h"

#include <memory>

namespace platform {

// HTTP(S) client on libcurl's multi interface. One worker thread runs every exchange and
// keeps connections open for reuse; completions are posted to the caller's queue.
// Destroying the transport cancels whatever is still in flight (each completes once,
// cancelled) and joins the worker.
class CurlHttpTransport final : public HttpTransportProtocol {
public:
    explicit CurlHttpTransport(CurlHttpTransportConfiguration configuration);
    CurlHttpTransport();
    ~CurlHttpTransport() override;

    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    std::shared_ptr<HttpTask> send(HttpRequest request,
                                   std::shared_ptr<DispatchQueueProtocol> completionQueue,
                                   HttpCompletion completion) override;

    class Engine;

private:
    std::shared_ptr<Engine> m_engine;
};

}  // namespace platform
