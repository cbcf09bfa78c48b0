#pragma once

#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"
#include "platform/reactive/SubjectCore.h"

#include <functional>
#include <memory>
#include <utility>

namespace platform {

// Delivers each value sent to the subscribers present at that moment; keeps nothing.
// Any thread may send and subscribe; subscribers run on the sending thread with no lock held.
template <class T>
class PassthroughSubject {
public:
    PassthroughSubject() : m_core(std::make_shared<SubjectCore<T>>(std::nullopt)) {}

    PassthroughSubject(const PassthroughSubject&) = delete;
    PassthroughSubject& operator=(const PassthroughSubject&) = delete;

    void send(const T& value) {
        // Held for the whole delivery: a subscriber may destroy the subject's owner.
        auto core = m_core;
        core->send(value);
    }

    [[nodiscard]] Cancellable sink(std::function<void(const T&)> subscriber) const {
        return m_core->subscribe(std::move(subscriber));
    }

    // A publisher of this subject that stays valid after the subject is gone.
    Publisher<T> publisher() const {
        auto core = m_core;
        return Publisher<T>([core](std::function<void(const T&)> subscriber) {
            return core->subscribe(std::move(subscriber));
        });
    }

    std::size_t subscriberCount() const { return m_core->subscriberCount(); }

private:
    std::shared_ptr<SubjectCore<T>> m_core;
};

}  // namespace platform
