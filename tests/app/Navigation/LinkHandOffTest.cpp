// Links that second starts hand to the running instance beside peers that connect, send part of
// a line and never finish: no link is lost, whichever connection the instance cuts off.
#include "app/Navigation/LinkHandOff.h"

#include "platform/net/LocalSocket.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

// The next connection of a listening socket, waited for up to `bound`.
std::optional<platform::LocalSocket> nextConnection(platform::LocalSocket& listener, std::chrono::milliseconds bound) {
    for (;;) {
        if (auto peer = listener.accept()) return peer;
        if (!listener.waitReadable(bound)) return std::nullopt;
    }
}

// An instance that cuts a start off before reading it, as the running one does to make room under
// a flood, whatever the start had written by then: the start sends its link again, and the link
// arrives once.
TEST(LinkHandOff, AStartCutOffBeforeItsLinkWasRead_SendsItAgain) {
    TemporaryDirectory folder;
    const std::string path = (folder.path() / "links.socket").string();
    std::string error;
    auto listener = platform::LocalSocket::listen(path, error);
    ASSERT_TRUE(listener) << error;

    std::vector<std::string> taken;
    int connections = 0;
    std::thread instance([&] {
        if (!nextConnection(*listener, 5s)) return;
        ++connections;  // closed unread as it goes out of scope
        auto peer = nextConnection(*listener, 5s);
        if (!peer) return;
        ++connections;
        std::string received;
        while (received.find('\n') == std::string::npos && peer->waitReadable(5s) && peer->readAvailable(received, 4097)) {
        }
        if (received.find('\n') == std::string::npos) return;
        taken.push_back(received.substr(0, received.find('\n')));
        peer->writeAll("+");
        // A third connection would be the link sent twice.
        if (nextConnection(*listener, 300ms)) ++connections;
    });

    LinkHandOff secondStart(QString::fromStdString(path));
    EXPECT_TRUE(secondStart.sendToRunningInstance("quorvasport://openbets"));
    instance.join();
    EXPECT_EQ(taken, std::vector<std::string>{"quorvasport://openbets"});
    EXPECT_EQ(connections, 2);
}

// Starts hand their links over one after another while a flood of peers connects, sends part of a
// line and never finishes, many more than the instance keeps open: every start's link is passed
// on, and no start is told it failed.
TEST(LinkHandOff, PeersThatNeverFinishTheirLine_LoseNoLinkOfTheStartsBesideThem) {
    testsupport::ensureApplication();
    TemporaryDirectory folder;
    const std::string path = (folder.path() / "links.socket").string();
    LinkHandOff::Limits limits;
    // Room for few, and little patience with a peer taken before it wrote: the flood cuts peers
    // off all the time.
    limits.maximumPeers = 4;
    limits.shortestChance = 1ms;
    limits.burst = 0ms;
    limits.longestBurst = 50ms;
    LinkHandOff running(QString::fromStdString(path), limits);
    std::vector<std::string> passedOn;
    std::mutex passing;
    std::condition_variable passed;
    ASSERT_TRUE(running.listen([&](const std::string& link) {
        std::lock_guard lock(passing);
        passedOn.push_back(link);
        passed.notify_all();
    }));

    std::atomic<bool> done{false};
    std::atomic<int> hostileConnections{0};
    std::vector<std::thread> hostile;
    for (int i = 0; i < 3; ++i) {
        hostile.emplace_back([&] {
            std::deque<platform::LocalSocket> open;
            while (!done) {
                auto peer = platform::LocalSocket::connect(path, 2s);
                if (!peer) continue;
                peer->writeAll("quorvasport://sports/sport/");
                ++hostileConnections;
                open.push_back(std::move(*peer));
                if (open.size() > 40) open.pop_front();
            }
        });
    }

    constexpr std::size_t kSentinels = 120;
    std::vector<std::string> sent;
    std::atomic<std::size_t> refusedByTheSender{0};
    std::thread starts([&] {
        for (std::size_t i = 0; i < kSentinels && !done; ++i) {
            const std::string link = "quorvasport://sports/sport/" + std::to_string(i);
            sent.push_back(link);
            LinkHandOff secondStart(QString::fromStdString(path));
            if (!secondStart.sendToRunningInstance(link)) ++refusedByTheSender;
            // One link at a time, so that none is part of another's burst; one that never comes
            // is waited for only so long.
            std::unique_lock lock(passing);
            passed.wait_for(lock, 5s, [&] { return passedOn.size() > i; });
        }
        done = true;
    });

    const bool finished = testsupport::processEventsUntil([&] { return done.load(); }, 240000);
    done = true;
    starts.join();
    for (auto& thread : hostile) thread.join();
    ASSERT_TRUE(finished);
    EXPECT_GT(hostileConnections.load(), static_cast<int>(kSentinels));
    EXPECT_EQ(refusedByTheSender.load(), 0u);
    std::lock_guard lock(passing);
    EXPECT_EQ(passedOn, sent);
}

}  // namespace
}  // namespace quorva::test
