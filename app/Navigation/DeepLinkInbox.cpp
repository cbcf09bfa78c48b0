/*
 * Passes each link straight to the attached handler or, without one, queues it for the next
 * attach.
 */
#include "app/Navigation/DeepLinkInbox.h"

namespace quorva {

DeepLinkInbox& DeepLinkInbox::shared() {
    static DeepLinkInbox inbox;
    return inbox;
}

void DeepLinkInbox::receive(const std::string& link) {
    if (m_handler) {
        m_handler(link);
        return;
    }
    if (m_waiting.size() == kMaximumWaiting) m_waiting.erase(m_waiting.begin());
    m_waiting.push_back(link);
}

void DeepLinkInbox::attach(Handler handler) {
    m_handler = std::move(handler);
    // The queue is emptied before the first call, so a later attach does not deliver these links
    // again.
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto& link : waiting) m_handler(link);
}

}  // namespace quorva
