#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/reactive/Cancellable.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform {

// A source of values of T that never fails. A value type: copies subscribe to the same
// source. Each sink is a subscription of its own (operators keep their state, such as
// the last value seen, per subscription) that lasts as long as the returned token.
template <class T>
class Publisher {
public:
    using Output = T;
    using Subscriber = std::function<void(const T&)>;
    using Subscribe = std::function<Cancellable(Subscriber)>;

    explicit Publisher(Subscribe subscribe) : m_subscribe(std::move(subscribe)) {}

    [[nodiscard]] Cancellable sink(Subscriber subscriber) const {
        return m_subscribe(std::move(subscriber));
    }

    // Delivers the value to each subscriber as it subscribes.
    static Publisher just(T value) {
        return Publisher([value](Subscriber subscriber) {
            subscriber(value);
            return Cancellable();
        });
    }

    template <class F>
    auto map(F transform) const -> Publisher<std::decay_t<std::invoke_result_t<F&, const T&>>> {
        using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
        auto upstream = *this;
        return Publisher<U>([upstream, transform](std::function<void(const U&)> subscriber) {
            return upstream.sink([transform, subscriber](const T& value) mutable {
                subscriber(transform(value));
            });
        });
    }

    Publisher filter(std::function<bool(const T&)> isIncluded) const {
        auto upstream = *this;
        return Publisher([upstream, isIncluded](Subscriber subscriber) {
            return upstream.sink([isIncluded, subscriber](const T& value) {
                if (isIncluded(value)) subscriber(value);
            });
        });
    }

    // Drops a value equal to the one delivered just before it.
    Publisher removeDuplicates() const {
        return removeDuplicates([](const T& a, const T& b) { return a == b; });
    }

    Publisher removeDuplicates(std::function<bool(const T&, const T&)> same) const {
        auto upstream = *this;
        return Publisher([upstream, same](Subscriber subscriber) {
            struct Last {
                std::mutex mutex;
                std::optional<T> value;
            };
            auto last = std::make_shared<Last>();
            return upstream.sink([last, same, subscriber](const T& value) {
                {
                    std::lock_guard lock(last->mutex);
                    if (last->value && same(*last->value, value)) return;
                    last->value = value;
                }
                subscriber(value);
            });
        });
    }

    // Delivers the value first, then the upstream's values.
    Publisher prepend(T value) const {
        auto upstream = *this;
        return Publisher([upstream, value](Subscriber subscriber) {
            subscriber(value);
            return upstream.sink(std::move(subscriber));
        });
    }

    // Pairs of the latest value of each side, on every value of either side once both
    // sides have delivered one.
    template <class U>
    Publisher<std::pair<T, U>> combineLatest(const Publisher<U>& other) const {
        using Pair = std::pair<T, U>;
        auto upstream = *this;
        return Publisher<Pair>([upstream, other](std::function<void(const Pair&)> subscriber) {
            struct Latest {
                std::mutex mutex;
                std::optional<T> first;
                std::optional<U> second;
            };
            auto latest = std::make_shared<Latest>();
            auto first = upstream.sink([latest, subscriber](const T& value) {
                std::optional<Pair> out;
                {
                    std::lock_guard lock(latest->mutex);
                    latest->first = value;
                    if (latest->second) out.emplace(*latest->first, *latest->second);
                }
                if (out) subscriber(*out);
            });
            auto second = other.sink([latest, subscriber](const U& value) {
                std::optional<Pair> out;
                {
                    std::lock_guard lock(latest->mutex);
                    latest->second = value;
                    if (latest->first) out.emplace(*latest->first, *latest->second);
                }
                if (out) subscriber(*out);
            });
            auto tokens = std::make_shared<std::pair<Cancellable, Cancellable>>(std::move(first),
                                                                                 std::move(second));
            return Cancellable([tokens] {
                tokens->first.cancel();
                tokens->second.cancel();
            });
        });
    }

    // Delivers each value on the queue.
    Publisher receiveOn(std::shared_ptr<DispatchQueueProtocol> queue) const {
        auto upstream = *this;
        return Publisher([upstream, queue](Subscriber subscriber) {
            auto state = std::make_shared<Downstream>(std::move(subscriber));
            std::weak_ptr<Downstream> weak = state;
            return Downstream::attach(state, upstream.sink([weak, queue](const T& value) {
                queue->async([weak, value] {
                    if (auto state = weak.lock()) state->deliver(value);
                });
            }));
        });
    }

    // At most one value per interval, delivered on the queue. A value that comes when no
    // interval is running is delivered at once (on the queue's next turn) and starts an
    // interval; values that come during an interval are held, and when it ends the latest
    // (or, with latest false, the first) of them is delivered and starts the next
    // interval. An interval that ends with nothing held lets the next value through at once.
    Publisher throttle(Duration interval, std::shared_ptr<DispatchQueueProtocol> queue,
                       bool latest = true) const {
        auto upstream = *this;
        return Publisher([upstream, interval, queue, latest](Subscriber subscriber) {
            auto state = std::make_shared<Throttle>(std::move(subscriber), queue, interval, latest);
            std::weak_ptr<Throttle> weak = state;
            return Downstream::attach(state, upstream.sink([weak](const T& value) {
                if (auto state = weak.lock()) Throttle::receive(state, value);
            }));
        });
    }

    // Delivers a value on the queue once `dueTime` has passed with no newer value.
    Publisher debounce(Duration dueTime, std::shared_ptr<DispatchQueueProtocol> queue) const {
        auto upstream = *this;
        return Publisher([upstream, dueTime, queue](Subscriber subscriber) {
            auto state = std::make_shared<Debounce>(std::move(subscriber));
            std::weak_ptr<Debounce> weak = state;
            return Downstream::attach(state, upstream.sink([weak, dueTime, queue](const T& value) {
                auto state = weak.lock();
                if (!state) return;
                std::uint64_t generation = 0;
                {
                    std::lock_guard lock(state->mutex);
                    state->pending = value;
                    generation = ++state->generation;
                }
                queue->asyncAfter(queue->now() + dueTime, [weak, generation] {
                    auto state = weak.lock();
                    if (!state) return;
                    std::optional<T> out;
                    {
                        std::lock_guard lock(state->mutex);
                        if (generation != state->generation || !state->pending) return;
                        out = std::move(state->pending);
                        state->pending.reset();
                    }
                    state->deliver(*out);
                });
            }));
        });
    }

private:
    // The subscriber end of an operator that delivers later, on a queue: deliveries
    // already queued are dropped once the subscription is cancelled.
    struct Downstream {
        explicit Downstream(Subscriber s) : subscriber(std::move(s)) {}

        void deliver(const T& value) {
            if (!cancelled.load()) subscriber(value);
        }

        // The returned token keeps the state alive and ends the upstream subscription.
        static Cancellable attach(std::shared_ptr<Downstream> state, Cancellable upstream) {
            auto token = std::make_shared<Cancellable>(std::move(upstream));
            return Cancellable([state = std::move(state), token] {
                state->cancelled.store(true);
                token->cancel();
            });
        }

        Subscriber subscriber;
        std::atomic<bool> cancelled{false};
    };

    struct Debounce : Downstream {
        explicit Debounce(Subscriber s) : Downstream(std::move(s)) {}
        std::mutex mutex;
        std::optional<T> pending;
        std::uint64_t generation = 0;
    };

    struct Throttle : Downstream {
        Throttle(Subscriber s, std::shared_ptr<DispatchQueueProtocol> q, Duration i, bool l)
            : Downstream(std::move(s)), queue(std::move(q)), interval(i), latest(l) {}

        static void receive(const std::shared_ptr<Throttle>& state, const T& value) {
            {
                std::lock_guard lock(state->mutex);
                if (state->open) {
                    if (state->latest || !state->held) state->held = value;
                    return;
                }
                state->open = true;
            }
            std::weak_ptr<Throttle> weak = state;
            state->queue->async([weak, value] {
                auto state = weak.lock();
                if (!state) return;
                scheduleEnd(state);
                state->deliver(value);
            });
        }

        static void scheduleEnd(const std::shared_ptr<Throttle>& state) {
            std::weak_ptr<Throttle> weak = state;
            state->queue->asyncAfter(state->queue->now() + state->interval, [weak] {
                auto state = weak.lock();
                if (!state) return;
                std::optional<T> out;
                {
                    std::lock_guard lock(state->mutex);
                    if (!state->held) {
                        state->open = false;
                        return;
                    }
                    out = std::move(state->held);
                    state->held.reset();
                }
                scheduleEnd(state);
                state->deliver(*out);
            });
        }

        std::shared_ptr<DispatchQueueProtocol> queue;
        Duration interval;
        bool latest;
        std::mutex mutex;
        bool open = false;
        std::optional<T> held;
    };

    Subscribe m_subscribe;
};

template <class A, class B>
Publisher<std::pair<A, B>> combineLatest(const Publisher<A>& first, const Publisher<B>& second) {
    return first.combineLatest(second);
}

}  // namespace platform
