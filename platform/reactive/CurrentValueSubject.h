#pragma once

#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"
#include "platform/reactive/SubjectCore.h"

#include <functional>
#include <memory>
#include <utility>

namespace platform {

// Holds a value; a new subscriber gets it at once, then every value sent. Any thread may
// send and subscribe; subscribers run on the sending thread with no lock held.
template <class T>
class CurrentValueSubject {
public:
    explicit CurrentValueSubject(T initial)
        : m_core(std::make_shared<SubjectCore<T>>(std::optional<T>(std::move(initial)))) {}

    CurrentValueSubject(const CurrentValueSubject&) = delete;
    CurrentValueSubject& operator=(const CurrentValueSubject&) = delete;

    T value() const { return m_core->value(); }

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
