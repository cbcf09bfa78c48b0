#pragma once

#include "platform/reactive/Cancellable.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// Shared state of the subjects: the subscriber list and, for a current-value subject,
// the value. Subscribers are called on the sending thread with no lock held, so they
// may send, subscribe or cancel (themselves or others) while being called.
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    using Subscriber = std::function<void(const T&)>;

    // With a value the core replays it to new subscribers and keeps values in order:
    // a subscriber never gets a value older than one it already got (concurrent or
    // nested sends may skip straight to the newest).
    explicit SubjectCore(std::optional<T> current)
        : m_keepsValue(current.has_value()), m_current(std::move(current)) {}

    Cancellable subscribe(Subscriber subscriber) {
        auto entry = std::make_shared<Entry>(std::move(subscriber));
        std::optional<T> initial;
        std::uint64_t sequence = 0;
        {
            std::lock_guard lock(m_mutex);
            m_entries.push_back(entry);
            if (m_keepsValue) {
                initial = m_current;
                sequence = m_sequence;
            }
        }
        std::weak_ptr<SubjectCore> weakCore = this->shared_from_this();
        std::weak_ptr<Entry> weakEntry = entry;
        Cancellable token([weakCore, weakEntry] {
            auto entry = weakEntry.lock();
            if (!entry) return;
            entry->active.store(false);
            if (auto core = weakCore.lock()) core->remove(entry);
        });
        if (initial) deliver(*entry, *initial, sequence);
        return token;
    }

    void send(const T& value) {
        std::vector<std::shared_ptr<Entry>> entries;
        std::uint64_t sequence = 0;
        {
            std::lock_guard lock(m_mutex);
            if (m_keepsValue) m_current = value;
            sequence = ++m_sequence;
            entries = m_entries;
        }
        for (const auto& entry : entries) deliver(*entry, value, sequence);
    }

    // Only for a core made with a value.
    T value() const {
        std::lock_guard lock(m_mutex);
        return *m_current;
    }

    std::size_t subscriberCount() const {
        std::lock_guard lock(m_mutex);
        return m_entries.size();
    }

private:
    struct Entry {
        explicit Entry(Subscriber s) : subscriber(std::move(s)) {}
        Subscriber subscriber;
        std::atomic<bool> active{true};
        std::atomic<std::uint64_t> lastSequence{0};
    };

    void deliver(Entry& entry, const T& value, std::uint64_t sequence) {
        if (!entry.active.load()) return;
        if (m_keepsValue) {
            std::uint64_t last = entry.lastSequence.load();
            do {
                if (last >= sequence) return;
            } while (!entry.lastSequence.compare_exchange_weak(last, sequence));
        }
        entry.subscriber(value);
    }

    void remove(const std::shared_ptr<Entry>& entry) {
        std::shared_ptr<Entry> released;
        {
            std::lock_guard lock(m_mutex);
            for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
                if (*it == entry) {
                    released = std::move(*it);
                    m_entries.erase(it);
                    break;
                }
            }
        }
        // The subscriber and what it captured are released here, outside the lock.
    }

    const bool m_keepsValue;
    mutable std::mutex m_mutex;
    std::optional<T> m_current;
    // The value held at construction counts as the first.
    std::uint64_t m_sequence = 1;
    std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace platform
