#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quorva {

// Links that reach the process (at launch, or handed over by a second start) before the
// coordinator can take them wait here; once a handler is attached they go to it in order.
class DeepLinkInbox {
public:
    using Handler = std::function<void(const std::string&)>;
    // A flood of links is cut: beyond this many waiting, the oldest are dropped.
    static constexpr std::size_t kMaximumWaiting = 16;

    static DeepLinkInbox& shared();

    void receive(const std::string& link);
    // Hands the waiting links to the handler, then every later one.
    void attach(Handler handler);
    void detach() { m_handler = nullptr; }

private:
    Handler m_handler;
    std::vector<std::string> m_waiting;
};

}  // namespace quorva
