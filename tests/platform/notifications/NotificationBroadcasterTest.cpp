/*
 * Exercises a broadcaster that keeps observers per protocol type and calls them through a lambda
 * given to notify. Observers append to a log owned by the fixture, so one vector comparison checks
 * who was called, how often and in which order. The cases cover duplicates, expired observers,
 * changes made from inside a callback, and registration racing with notification. The broadcaster
 * is expected to hold its observers weakly, so a test must keep its shared_ptrs for as long as it
 * wants calls.
 */
#include "platform/notifications/NotificationBroadcaster.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

class LifecycleObserving {
public:
    virtual ~LifecycleObserving() = default;
    virtual void appDidBecomeActive() = 0;
};

class ThemeObserving {
public:
    virtual ~ThemeObserving() = default;
    virtual void themeChanged() = 0;
};

// Adopts two protocols, with the second base at a non-zero offset.
class Observer : public ThemeObserving, public LifecycleObserving {
public:
    Observer(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void appDidBecomeActive() override { m_log.push_back(m_name + " active"); }
    void themeChanged() override { m_log.push_back(m_name + " theme"); }

private:
    std::string m_name;
    // A reference, so the vector must outlive the observer; in this fixture it is usually m_log.
    std::vector<std::string>& m_log;
};

class NotificationBroadcasterTest : public ::testing::Test {
protected:
    NotificationBroadcaster m_broadcaster;
    std::vector<std::string> m_log;

    std::shared_ptr<Observer> make(const std::string& name) { return std::make_shared<Observer>(name, m_log); }
    void notifyActive() {
        m_broadcaster.notify<LifecycleObserving>([](LifecycleObserving& o) { o.appDidBecomeActive(); });
    }
};

TEST_F(NotificationBroadcasterTest, Notify_CallsObserversOfThatProtocolInRegistrationOrder) {
    auto a = make("a");
    auto b = make("b");
    auto c = make("c");
    m_broadcaster.registerObserver<LifecycleObserving>(b);
    m_broadcaster.registerObserver<LifecycleObserving>(a);
    m_broadcaster.registerObserver<ThemeObserving>(c);
    // Registering b again must neither call it twice nor move it behind a: the log holds "b
    // active" once, still first.
    m_broadcaster.registerObserver<LifecycleObserving>(b);

    notifyActive();

    EXPECT_EQ(m_log, (std::vector<std::string>{"b active", "a active"}));
}

TEST_F(NotificationBroadcasterTest, Notify_SkipsAndForgetsADeadObserver) {
    auto a = make("a");
    auto b = make("b");
    m_broadcaster.registerObserver<LifecycleObserving>(a);
    m_broadcaster.registerObserver<LifecycleObserving>(b);

    // Drops the sole strong reference. The expired entry is skipped by the next round and no
    // longer counted after it, so the count goes from 2 to 1.
    a.reset();
    notifyActive();

    EXPECT_EQ(m_log, (std::vector<std::string>{"b active"}));
    EXPECT_EQ(m_broadcaster.observerCount<LifecycleObserving>(), 1u);
}

TEST_F(NotificationBroadcasterTest, Unregister_OnlyForThatProtocol) {
    auto a = make("a");
    m_broadcaster.registerObserver<LifecycleObserving>(a);
    m_broadcaster.registerObserver<ThemeObserving>(a);

    // The same object stays registered for ThemeObserving, so removal has to match the protocol as
    // well as the pointer.
    m_broadcaster.unregisterObserver<LifecycleObserving>(a.get());
    notifyActive();
    m_broadcaster.notify<ThemeObserving>([](ThemeObserving& o) { o.themeChanged(); });

    EXPECT_EQ(m_log, (std::vector<std::string>{"a theme"}));
}

TEST_F(NotificationBroadcasterTest, UnregisterDuringNotify_LaterObserverIsNotCalled) {
    auto a = make("a");
    auto b = make("b");
    m_broadcaster.registerObserver<LifecycleObserving>(a);
    m_broadcaster.registerObserver<LifecycleObserving>(b);

    // Runs for a first, which removes b while the round is still under way; b must then be skipped
    // although it was registered when the round began.
    m_broadcaster.notify<LifecycleObserving>([&](LifecycleObserving& o) {
        o.appDidBecomeActive();
        m_broadcaster.unregisterObserver<LifecycleObserving>(b.get());
    });

    EXPECT_EQ(m_log, (std::vector<std::string>{"a active"}));
}

TEST_F(NotificationBroadcasterTest, RegisterDuringNotify_WaitsForTheNextRound) {
    auto a = make("a");
    auto late = make("late");
    m_broadcaster.registerObserver<LifecycleObserving>(a);

    // An entry added from inside the callback must not join the running round; the plain
    // notifyActive() below reaches it.
    m_broadcaster.notify<LifecycleObserving>([&](LifecycleObserving& o) {
        o.appDidBecomeActive();
        m_broadcaster.registerObserver<LifecycleObserving>(late);
    });
    EXPECT_EQ(m_log, (std::vector<std::string>{"a active"}));

    m_log.clear();
    notifyActive();
    EXPECT_EQ(m_log, (std::vector<std::string>{"a active", "late active"}));
}

TEST_F(NotificationBroadcasterTest, ConcurrentRegistrationAndNotify_KeepsEveryLiveObserver) {
    std::vector<std::shared_ptr<Observer>> observers;
    // Stays empty, since the notify lambda calls nothing on the observer; the threads therefore
    // share no log.
    std::vector<std::string> ignored;
    for (int i = 0; i < 200; ++i) observers.push_back(std::make_shared<Observer>("o", ignored));

    std::thread notifier([&] {
        for (int i = 0; i < 200; ++i) m_broadcaster.notify<ThemeObserving>([](ThemeObserving&) {});
    });
    std::thread registrar([&] {
        for (auto& observer : observers) m_broadcaster.registerObserver<ThemeObserving>(observer);
    });
    notifier.join();
    registrar.join();

    // The observers vector still owns the 200 objects here, so a lower count would mean a
    // registration was lost to a concurrent round.
    EXPECT_EQ(m_broadcaster.observerCount<ThemeObserving>(), 200u);
}

}  // namespace
}  // namespace platform
