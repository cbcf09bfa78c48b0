#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Result.h"
#include "platform/net/HttpError.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/HttpTask.h"

#include <functional>
#include <memory>

namespace platform {

using HttpResult = Result<HttpResponse, HttpError>;
using HttpCompletion = std::function<void(HttpResult)>;

// Sends HTTP requests. Every send completes exactly once, always through the given queue
// and never inside the call: with the response (whatever its status), or with an error
// (cancelled requests with HttpErrorCode::cancelled).
class HttpTransportProtocol {
public:
    virtual ~HttpTransportProtocol() = default;

    virtual std::shared_ptr<HttpTask> send(HttpRequest request,
                                           std::shared_ptr<DispatchQueueProtocol> completionQueue,
                                           HttpCompletion completion) = 0;
};

}  // namespace platform
