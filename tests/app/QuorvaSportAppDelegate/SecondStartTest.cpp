// The real app, started twice over one data folder: the second start hands over to the first
// and ends, and never opens the folder itself.
#include "tests/Support/AppExecutable.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ChildProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include "platform/net/LocalSocket.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

using testsupport::ChildProcess;
using Clock = std::chrono::steady_clock;

// Generous bounds for a loaded machine; nothing waits for them unless something is wrong.
constexpr auto kStartBound = std::chrono::seconds(90);
constexpr auto kHandOffBound = std::chrono::seconds(30);
// What a flood of links may add to the first instance's memory.
constexpr long kFloodMemoryKiB = 8 * 1024;

// What the first instance prints about another start.
constexpr const char* kOtherStartPrefix = "quorva-sport took a link from another start";
constexpr const char* kBroughtForward = "quorva-sport brought forward by another start";

ChildProcess::Options appOptions(const TemporaryDirectory& home, const std::string& backendUrl,
                                 std::vector<std::string> arguments) {
    ChildProcess::Options options;
    options.arguments = std::move(arguments);
    options.environment = {{"QUORVA_HOME", home.path().string()},
                           {"QUORVA_BACKEND_URL", backendUrl},
                           {"QUORVA_APP_GROUP_DIR", std::nullopt},
                           {"QUORVA_SECRETS_FILE", std::nullopt},
                           {"QT_QPA_PLATFORM", "offscreen"},
                           {"QTWEBENGINE_DISABLE_SANDBOX", "1"}};
    options.captureErrors = true;
    return options;
}

// The next line the first instance prints about another start.
std::string nextHandOffLine(ChildProcess& first) {
    for (;;) {
        std::string line = first.readLine(Clock::now() + kHandOffBound);
        if (line.rfind(kOtherStartPrefix, 0) == 0 || line == kBroughtForward) return line;
    }
}

TEST(SecondStart, HandsItsLinkOrTheRequestToComeForwardToTheFirstAndRefusesWhatCannotTravel) {
    TemporaryDirectory home;
    testsupport::BackendProcess backend({"--db-profile", "small"});
    ChildProcess first(testsupport::appExecutable(), appOptions(home, backend.url(), {}));
    first.readLineStartingWith("quorva-sport started", Clock::now() + kStartBound);

    struct Row {
        const char* name;
        std::optional<std::string> link;
        int status;
        std::string errors;     // part of what the second start says on its error output
        std::string firstSays;  // what the first instance prints, empty when it hears nothing
    };
    const std::vector<Row> rows{
        {"no link", std::nullopt, 0, "", kBroughtForward},
        {"a link too long", "quorvasport://sports/" + std::string(5000 - 21, 'a'), 1,
         "the link was not handed to the running instance: the link is 5000 bytes long, more than 4096", ""},
        {"a link with a line break", "quorvasport://home\nquorvasport://scan", 1,
         "the link was not handed to the running instance: the link holds a line break", ""},
        // The first prints the link as every log shows one: without its query and fragment.
        {"a good link", "quorvasport://sports/sport/12?campaign=mail#top", 0, "",
         std::string(kOtherStartPrefix) + ": quorvasport://sports/sport/12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChildProcess second(testsupport::appExecutable(),
                            appOptions(home, backend.url(), row.link ? std::vector{*row.link} : std::vector<std::string>{}));
        const ChildProcess::Exit exit = second.waitForExit(Clock::now() + kHandOffBound);
        EXPECT_EQ(exit.status, row.status) << exit.errors;
        if (row.errors.empty()) {
            EXPECT_EQ(exit.errors, "");
        } else {
            EXPECT_NE(exit.errors.find(row.errors), std::string::npos) << exit.errors;
        }
        // A second start never gets as far as the launch.
        EXPECT_EQ(exit.output.find("quorva-sport started"), std::string::npos) << exit.output;
        // A refused link reaches nobody: the first's next word about another start is the next row's.
        if (!row.firstSays.empty()) {
            EXPECT_EQ(nextHandOffLine(first), row.firstSays);
        }
    }
}

TEST(SecondStart, AStartThatCannotLockItsDataFolderSaysWhyAndEnds) {
    TemporaryDirectory home;
    writeTextFile(home.path() / "file", "");
    ChildProcess::Options options;
    options.environment = {{"QUORVA_HOME", (home.path() / "file" / "quorva-sport").string()},
                           {"QT_QPA_PLATFORM", "offscreen"}};
    options.captureErrors = true;
    ChildProcess start(testsupport::appExecutable(), options);
    const ChildProcess::Exit exit = start.waitForExit(Clock::now() + kHandOffBound);
    EXPECT_EQ(exit.status, 1);
    EXPECT_NE(exit.errors.find("quorva-sport: the data folder cannot be used: " + (home.path() / "file").string()),
              std::string::npos)
        << exit.errors;
}

// Resident memory of a running process, in KiB.
long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// How many connections the socket's queue holds before a start has to wait for the listener.
int socketQueueLength() {
    std::ifstream limit("/proc/sys/net/core/somaxconn");
    int length = 0;
    return limit >> length ? length : 128;
}

// A flood of links through the socket: the first instance keeps its memory, passes each burst
// on once, as its last link, and still ends on SIGTERM. Each burst is sent while the instance
// is held still, so that all of it waits in the socket's queue whatever the machine's load:
// what the instance makes of it does not depend on how fast either side runs.
TEST(SecondStart, AFloodOfLinksLeavesTheMemoryAsItWasAndTheAppEndsOnSigterm) {
    TemporaryDirectory home;
    testsupport::BackendProcess backend({"--db-profile", "small"});
    ChildProcess first(testsupport::appExecutable(), appOptions(home, backend.url(), {}));
    first.readLineStartingWith("quorva-sport started", Clock::now() + kStartBound);
    const std::string socket = (home.path() / "links.socket").string();
    const auto handOver = [&](const std::string& link) {
        auto connection = platform::LocalSocket::connect(socket, std::chrono::seconds(5));
        return connection && connection->writeAll(link + "\n");
    };
    const auto takes = [&](const std::string& link) {
        return nextHandOffLine(first) == std::string(kOtherStartPrefix) + ": " + link;
    };
    // Both tabs once, so that what they build is there before the count starts.
    for (const std::string link : {"quorvasport://openbets", "quorvasport://home"}) {
        ASSERT_TRUE(handOver(link));
        ASSERT_TRUE(takes(link));
    }
    const long before = residentKiB(first.pid());
    ASSERT_GT(before, 0);

    constexpr int kLinks = 10000;
    // Never more than the queue holds, so no start waits for the instance that is held still.
    const int burstLength = std::min(1000, socketQueueLength() - 1);
    ASSERT_GT(burstLength, 1);
    int handed = 0;
    for (int sent = 0; sent < kLinks;) {
        const int length = std::min(burstLength, kLinks - sent);
        SCOPED_TRACE("the burst after " + std::to_string(sent) + " links");
        first.stop();
        for (int i = 0; i + 1 < length; ++i) handed += handOver("quorvasport://home") ? 1 : 0;
        handed += handOver("quorvasport://openbets") ? 1 : 0;
        first.resume();
        sent += length;
        // The burst goes on as one link, its last: the next word about another start is that one.
        ASSERT_TRUE(takes("quorvasport://openbets"));
    }
    EXPECT_EQ(handed, kLinks);
    const long after = residentKiB(first.pid());
    // Nothing is kept per link; what a link takes is given back before the next.
    EXPECT_LT(after - before, kFloodMemoryKiB) << "from " << before << " KiB to " << after << " KiB";

    ASSERT_EQ(::kill(first.pid(), SIGTERM), 0);
    const ChildProcess::Exit exit = first.waitForExit(Clock::now() + kHandOffBound);
    EXPECT_EQ(exit.status, 0) << exit.errors;
}

}  // namespace
}  // namespace quorva::test
