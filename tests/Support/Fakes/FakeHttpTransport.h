#pragma once

#include "platform/net/HttpTransportProtocol.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorva::test {

// Keeps every request and answers each on its completion queue, never inside the call: with
// the response set by respond() (an empty 200 until then), or with the error that
// failNextWith() set for the next request only. holdAnswers() keeps answers back until
// answerHeld(); forwardTo() passes every request on to another transport (a real one, in
// end-to-end tests) and counts the exchanges still in flight. Safe from any thread.
class FakeHttpTransport final : public platform::HttpTransportProtocol {
public:
    std::shared_ptr<platform::HttpTask> send(platform::HttpRequest request,
                                             std::shared_ptr<platform::DispatchQueueProtocol> completionQueue,
                                             platform::HttpCompletion completion) override {
        std::shared_ptr<platform::HttpTransportProtocol> inner;
        std::optional<platform::HttpResult> answer;
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
            inner = m_inner;
            if (!inner) {
                answer = m_nextError ? platform::HttpResult(platform::err(*std::exchange(m_nextError, std::nullopt)))
                                     : platform::HttpResult(platform::ok(m_response));
                if (m_holding) {
                    m_held.push_back({std::move(completionQueue), std::move(completion), std::move(*answer)});
                    return nullptr;
                }
            }
        }
        if (inner) {
            ++m_inFlight;
            return inner->send(std::move(request), std::move(completionQueue),
                               [this, completion = std::move(completion)](platform::HttpResult result) {
                                   completion(std::move(result));
                                   --m_inFlight;
                               });
        }
        completionQueue->async([completion = std::move(completion), answer = std::move(*answer)]() mutable {
            completion(std::move(answer));
        });
        return nullptr;
    }

    // The answer to every later request.
    void respond(platform::HttpResponse response) {
        std::lock_guard lock(m_mutex);
        m_response = std::move(response);
    }
    void respond(int statusCode, std::string body = {}) {
        platform::HttpResponse response;
        response.statusCode = statusCode;
        response.body = std::move(body);
        respond(std::move(response));
    }
    // The next request fails with `error`; later ones get the response again.
    void failNextWith(platform::HttpError error) {
        std::lock_guard lock(m_mutex);
        m_nextError = std::move(error);
    }

    // Answers wait until answerHeld(), so a test sees the state while a request is in flight.
    void holdAnswers() {
        std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    // Posts every held answer to its queue, in the order of the requests.
    void answerHeld() {
        std::vector<Held> held;
        {
            std::lock_guard lock(m_mutex);
            held.swap(m_held);
        }
        for (auto& [queue, completion, answer] : held) {
            queue->async([completion = std::move(completion), answer = std::move(answer)]() mutable {
                completion(std::move(answer));
            });
        }
    }

    void forwardTo(std::shared_ptr<platform::HttpTransportProtocol> inner) {
        std::lock_guard lock(m_mutex);
        m_inner = std::move(inner);
    }
    // Exchanges forwarded whose completion has not run yet.
    int inFlight() const { return m_inFlight; }

    std::vector<platform::HttpRequest> requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    std::vector<std::string> urls() const {
        std::vector<std::string> out;
        for (const auto& request : requests()) out.push_back(request.url);
        return out;
    }

private:
    struct Held {
        std::shared_ptr<platform::DispatchQueueProtocol> queue;
        platform::HttpCompletion completion;
        platform::HttpResult answer;
    };

    mutable std::mutex m_mutex;
    std::vector<platform::HttpRequest> m_requests;
    platform::HttpResponse m_response{200, {}, {}, {}};
    std::optional<platform::HttpError> m_nextError;
    bool m_holding = false;
    std::vector<Held> m_held;
    std::shared_ptr<platform::HttpTransportProtocol> m_inner;
    std::atomic<int> m_inFlight{0};
};

}  // namespace quorva::test
