#include "platform/notifications/LocalNotificationCenter.h"
#include "platform/notifications/NotificationCalendar.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono;

Date utc(int y, unsigned m, unsigned d, int hh, int mm) {
    return sys_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm};
}

LocalNotificationRequest request(std::string identifier, NotificationTriggerComponents trigger,
                                 std::string category = "reminders") {
    LocalNotificationRequest made;
    made.identifier = std::move(identifier);
    made.contentBody = "body of " + made.identifier;
    made.contentUserInfo = JsonValue{{"ids", {"a", "b"}}};
    made.contentCategoryIdentifier = std::move(category);
    made.triggerDateComponents = trigger;
    return made;
}

class LocalNotificationCenterTest : public ::testing::Test {
protected:
    std::unique_ptr<LocalNotificationCenter> open() {
        auto calendar = std::make_shared<NotificationCalendar>(TimeZone::load("Europe/Paris").value());
        return std::make_unique<LocalNotificationCenter>(
            file(), clock, [calendar](const NotificationTriggerComponents& c) { return calendar->date(c); });
    }
    std::filesystem::path file() const { return directory / "notifications.json"; }

    quorva::test::TemporaryDirectory directory;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(utc(2024, 5, 1, 10, 0));
};

TEST_F(LocalNotificationCenterTest, PendingRequestsAndRefusalSurviveARestart) {
    {
        auto center = open();
        EXPECT_EQ(center->authorizationStatus(), NotificationAuthorizationStatus::authorized);
        ASSERT_FALSE(center->add(request("one", {2024, 5, 1, 12, 30})));
        ASSERT_FALSE(center->add(request("two", {2024, 5, 1, 13, 0})));
        auto replaced = request("one", {2024, 5, 1, 12, 45});
        replaced.contentTitle = "title";
        ASSERT_FALSE(center->add(replaced));
        ASSERT_FALSE(center->add(request("three", {2024, 5, 2, 9, 0})));
        center->remove({"two", "unknown"});
        center->setRefusedByPlayer(true);
    }
    auto reopened = open();
    EXPECT_FALSE(reopened->loadError());
    auto expectedFirst = request("one", {2024, 5, 1, 12, 45});
    expectedFirst.contentTitle = "title";
    EXPECT_EQ(reopened->pendingRequests(),
              (std::vector<LocalNotificationRequest>{expectedFirst, request("three", {2024, 5, 2, 9, 0})}));
    EXPECT_EQ(reopened->authorizationStatus(), NotificationAuthorizationStatus::denied);
}

TEST_F(LocalNotificationCenterTest, DeliversDueRequestsByTheClockEarliestFirst) {
    auto center = open();
    std::vector<std::string> delivered;
    center->addDeliverer([&](const LocalNotificationRequest& due) { delivered.push_back(due.identifier); });
    // Paris is two hours ahead of UTC in May.
    ASSERT_FALSE(center->add(request("later", {2024, 5, 1, 12, 10})));
    ASSERT_FALSE(center->add(request("sooner", {2024, 5, 1, 12, 5})));
    ASSERT_FALSE(center->add(request("tomorrow", {2024, 5, 2, 12, 0})));
    EXPECT_EQ(center->nextDueDate(), utc(2024, 5, 1, 10, 5));

    center->deliverDue();
    EXPECT_TRUE(delivered.empty());

    clock->advance(minutes(10));
    center->deliverDue();
    EXPECT_EQ(delivered, (std::vector<std::string>{"sooner", "later"}));
    center->deliverDue();
    EXPECT_EQ(delivered.size(), 2u) << "a delivered request is no longer pending";
    EXPECT_EQ(open()->pendingRequests(), (std::vector<LocalNotificationRequest>{request("tomorrow", {2024, 5, 2, 12, 0})}));
}

TEST_F(LocalNotificationCenterTest, ARequestLeavesTheFileOnlyOnceHandedOver) {
    auto center = open();
    ASSERT_FALSE(center->add(request("due", {2024, 5, 1, 11, 0})));
    ASSERT_FALSE(center->add(request("also due", {2024, 5, 1, 11, 30})));
    std::vector<std::string> delivered;
    std::vector<std::size_t> keptWhileHandedOver;
    center->addDeliverer([&](const LocalNotificationRequest& due) {
        delivered.push_back(due.identifier);
        // What a kill at this point would leave behind; and a nested call takes nothing twice.
        keptWhileHandedOver.push_back(LocalNotificationCenter::decode(quorva::test::readTextFile(file()))
                                          .value()
                                          .requests.size());
        center->deliverDue();
    });
    center->deliverDue();
    EXPECT_EQ(delivered, (std::vector<std::string>{"due", "also due"}));
    EXPECT_EQ(keptWhileHandedOver, (std::vector<std::size_t>{2, 1}));
    EXPECT_TRUE(open()->pendingRequests().empty());
}

TEST_F(LocalNotificationCenterTest, TriggerMinutesPastTheClocksRangeAreRefused) {
    const struct {
        int year;
        bool kept;
    } cases[] = {{2262, true}, {2263, false}, {9999, false}};
    const NotificationCalendar calendar(TimeZone::load("Europe/Paris").value());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const NotificationTriggerComponents trigger{c.year, 1, 1, 12, 0};
        EXPECT_EQ(calendar.date(trigger).has_value(), c.kept);
        auto center = open();
        EXPECT_EQ(!center->add(request("r", trigger)), c.kept);
        const std::string stored = R"({"requests":[{"identifier":"a","category":"c","trigger":{"year":)" +
                                   std::to_string(c.year) + R"(,"month":1,"day":1,"hour":12,"minute":0}}]})";
        EXPECT_EQ(LocalNotificationCenter::decode(stored).isSuccess(), c.kept);
        // Nothing refused may fire at once.
        std::vector<std::string> delivered;
        center->addDeliverer([&](const LocalNotificationRequest& due) { delivered.push_back(due.identifier); });
        center->deliverDue();
        EXPECT_TRUE(delivered.empty());
        center->remove({"r"});
    }
}

// Children add and deliver reminders and are killed at random points; each reminder added is
// shown, once, by one of them or by the centre that opens the file afterwards. The only repeat
// allowed is the one a child had just shown when it was killed, before it could mark it.
TEST_F(LocalNotificationCenterTest, KilledDeliveriesLoseNothingAndRepeatNothingElse) {
    const auto added = directory / "added.log";
    const auto shown = directory / "shown.log";
    const auto append = [](const std::filesystem::path& log, const std::string& line) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const std::string text = line + "\n";
        const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (fd >= 0) ::close(fd);
        return written;
    };
    std::mt19937 random(48);
    constexpr int kRounds = 30;
    for (int round = 0; round < kRounds; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(progress[0]);
            auto center = open();
            center->addDeliverer([&](const LocalNotificationRequest& due) {
                if (!append(shown, "S " + due.identifier)) _exit(3);
            });
            if (!append(shown, "R")) _exit(3);
            center->deliverDue();
            for (int i = 0;; ++i) {
                const std::string identifier = std::to_string(round) + "-" + std::to_string(i);
                if (center->add(request(identifier, {2024, 5, 1, 11, 0}))) _exit(4);
                if (!append(added, identifier)) _exit(3);
                if (i % 3 == 2) center->deliverDue();
                const char byte = 'p';
                if (::write(progress[1], &byte, 1) != 1) _exit(5);
            }
        }
        close(progress[1]);
        const int steps = std::uniform_int_distribution<int>(1, 20)(random);
        char byte = 0;
        for (int i = 0; i < steps; ++i) ASSERT_EQ(read(progress[0], &byte, 1), 1) << "the child stopped early";
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(progress[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    }
    {
        auto center = open();
        EXPECT_FALSE(center->loadError());
        center->addDeliverer([&](const LocalNotificationRequest& due) { append(shown, "S " + due.identifier); });
        ASSERT_TRUE(append(shown, "R"));
        center->deliverDue();
        EXPECT_TRUE(center->pendingRequests().empty());
    }

    std::map<std::string, int> timesShown;
    std::vector<std::string> lastShownOfARun;  // what each killed child showed last
    std::string last;
    std::istringstream lines(quorva::test::readTextFile(shown));
    for (std::string line; std::getline(lines, line);) {
        if (line == "R") {
            if (!last.empty()) lastShownOfARun.push_back(last);
            last.clear();
            continue;
        }
        last = line.substr(2);
        ++timesShown[last];
    }
    std::istringstream addedLines(quorva::test::readTextFile(added));
    int addedCount = 0;
    for (std::string identifier; std::getline(addedLines, identifier); ++addedCount)
        EXPECT_GE(timesShown[identifier], 1) << identifier << " was lost";
    EXPECT_GT(addedCount, kRounds);
    for (const auto& [identifier, times] : timesShown) {
        if (times == 1) continue;
        EXPECT_EQ(times, 2) << identifier;
        EXPECT_NE(std::find(lastShownOfARun.begin(), lastShownOfARun.end(), identifier), lastShownOfARun.end())
            << identifier << " was shown twice, though its child went on after showing it";
    }
}

// Starts over one file, each killed at a point of its showing a due reminder: however many
// starts are killed before they show it, it is shown once, by the first that gets that far; a
// start killed after showing it, before the file could record that, shows it once more. A start
// that is not killed leaves nothing pending.
TEST_F(LocalNotificationCenterTest, AReminderIsLostToNoKillAndShownAgainOnlyAfterAKillThatFollowedAShowing) {
    enum class Kill { none, beforeShowing, afterShowing };
    const struct {
        const char* name;
        std::vector<Kill> starts;
        int shown;
    } cases[] = {
        {"one start", {Kill::none}, 1},
        {"killed before showing, then a start", {Kill::beforeShowing, Kill::none}, 1},
        {"killed before showing at two starts", {Kill::beforeShowing, Kill::beforeShowing, Kill::none}, 1},
        {"killed before showing at four starts", {Kill::beforeShowing, Kill::beforeShowing, Kill::beforeShowing,
                                                 Kill::beforeShowing, Kill::none}, 1},
        {"killed after showing, then a start", {Kill::afterShowing, Kill::none}, 2},
        {"killed after, then before showing", {Kill::afterShowing, Kill::beforeShowing, Kill::none}, 2},
        {"killed before, then after showing", {Kill::beforeShowing, Kill::afterShowing, Kill::none}, 2},
    };
    const auto shownLog = directory / "shown.log";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(shownLog);
        ASSERT_FALSE(open()->add(request("expiring", {2024, 5, 1, 11, 0})));
        for (const Kill kill : c.starts) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // Nothing of the child is torn down: it ends as a kill would end it.
                auto center = open();
                center->addDeliverer([&](const LocalNotificationRequest& due) {
                    if (kill == Kill::beforeShowing) _exit(0);
                    std::ofstream(shownLog, std::ios::app) << due.identifier << std::endl;
                    if (kill == Kill::afterShowing) _exit(0);
                });
                // A start with nothing left to show is not killed.
                center->deliverDue();
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start failed";
        }
        std::error_code missing;
        const std::string shown = std::filesystem::exists(shownLog, missing) ? quorva::test::readTextFile(shownLog) : "";
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), c.shown) << shown;
        EXPECT_TRUE(open()->pendingRequests().empty());
    }
}

// What a start killed after recording a showing in the journal, before the file's rewrite,
// leaves behind: the file as it was and the journal's line. The next start takes the journal
// as the record, for that request only; a line cut by the kill records nothing.
TEST_F(LocalNotificationCenterTest, AShowingRecordedInTheJournalIsNotRepeated) {
    const auto expiring = request("expiring", {2024, 5, 1, 11, 0});
    auto replaced = expiring;
    replaced.contentBody = "a later reminder of the same code";
    const auto line = [](const LocalNotificationRequest& shown) {
        return LocalNotificationCenter::encode({{shown}, false}) + "\n";
    };
    const struct {
        const char* name;
        std::string journal;
        std::vector<std::string> shown;
    } cases[] = {
        {"the request recorded", line(expiring), {}},
        {"after another request's line", line(request("other", {2024, 5, 1, 9, 0})) + line(expiring), {}},
        {"an earlier content of its identifier recorded", line(replaced), {"expiring"}},
        {"its line cut", line(expiring).substr(0, 40), {"expiring"}},
        {"a journal too large", std::string(LocalNotificationCenter::kMaxFileBytes + 1, '\n') + line(expiring),
         {"expiring"}},
    };
    const auto journal = LocalNotificationCenter::journalPath(file());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(journal);
        ASSERT_FALSE(open()->add(expiring));
        quorva::test::writeTextFile(journal, c.journal);
        std::vector<std::string> shown;
        {
            auto center = open();
            center->addDeliverer([&](const LocalNotificationRequest& due) { shown.push_back(due.identifier); });
            center->deliverDue();
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(open()->pendingRequests().empty());
    }

    // A line left behind once the file was rewritten takes nothing out of a request added later.
    std::filesystem::remove(journal);
    quorva::test::writeTextFile(journal, line(expiring));
    ASSERT_FALSE(open()->add(expiring));
    EXPECT_EQ(open()->pendingRequests(), std::vector<LocalNotificationRequest>{expiring});
}

// A file of an earlier version counted the starts that began a showing; a request it counted
// twice was never shown if both were killed first, so the count no longer drops it.
TEST_F(LocalNotificationCenterTest, ARequestCountedTwiceByAnEarlierVersionIsStillShown) {
    quorva::test::writeTextFile(file(), R"({"refused":false,"requests":[{"identifier":"counted","category":"reminders",)"
                                        R"("trigger":{"year":2024,"month":5,"day":1,"hour":11,"minute":0},"deliveries":2}]})");
    auto center = open();
    ASSERT_FALSE(center->loadError());
    std::vector<std::string> delivered;
    center->addDeliverer([&](const LocalNotificationRequest& due) { delivered.push_back(due.identifier); });
    center->deliverDue();
    EXPECT_EQ(delivered, (std::vector<std::string>{"counted"}));
    EXPECT_TRUE(open()->pendingRequests().empty());
}

TEST_F(LocalNotificationCenterTest, RefusesAFileItCannotTrust) {
    const std::string valid = R"({"refused":false,"requests":[{"identifier":"a","category":"c","trigger":)"
                              R"({"year":2024,"month":5,"day":1,"hour":12,"minute":0}}]})";
    std::string many = R"({"requests":[)";
    for (std::size_t i = 0; i <= LocalNotificationCenter::kMaxPendingRequests; ++i) {
        if (i) many += ",";
        many += R"({"identifier":"n)" + std::to_string(i) +
                R"(","category":"c","trigger":{"year":2024,"month":5,"day":1,"hour":12,"minute":0}})";
    }
    many += "]}";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"too large", std::string(LocalNotificationCenter::kMaxFileBytes + 1, ' ')},
        {"not JSON", "{\"requests\":"},
        {"too deep", std::string(100, '[') + std::string(100, ']')},
        {"not an object", "[]"},
        {"too many requests", many},
        {"month out of range", std::string(valid).replace(valid.find("\"month\":5"), 9, "\"month\":13")},
        {"empty identifier", std::string(valid).replace(valid.find("\"a\""), 3, "\"\"")},
        {"user info not an object",
         std::string(valid).replace(valid.find("\"category\""), 0, "\"userInfo\":[1],")},
        {"repeated identifier",
         R"({"requests":[{"identifier":"a","category":"c","trigger":{"year":2024,"month":5,"day":1,"hour":1,"minute":0}},)"
         R"({"identifier":"a","category":"c","trigger":{"year":2024,"month":5,"day":1,"hour":2,"minute":0}}]})"},
    };
    ASSERT_TRUE(LocalNotificationCenter::decode(valid).isSuccess());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quorva::test::writeTextFile(file(), c.text);
        auto center = open();
        EXPECT_TRUE(center->loadError());
        EXPECT_TRUE(center->pendingRequests().empty());
        // The centre still works, and its next write replaces the refused file.
        ASSERT_FALSE(center->add(request("fresh", {2024, 5, 1, 12, 0})));
        EXPECT_EQ(open()->pendingRequests().size(), 1u);
    }
}

TEST(NotificationCalendarTest, MinutesRoundTripThroughTheZone) {
    const NotificationCalendar calendar(TimeZone::load("Europe/Paris").value());
    EXPECT_EQ(calendar.components(utc(2024, 5, 1, 16, 30) + seconds(40)), (NotificationTriggerComponents{2024, 5, 1, 18, 30}));
    EXPECT_EQ(calendar.date({2024, 5, 1, 18, 30}), utc(2024, 5, 1, 16, 30));
    EXPECT_EQ(calendar.date({2024, 1, 15, 8, 0}), utc(2024, 1, 15, 7, 0));
    EXPECT_FALSE(calendar.date({2024, 2, 30, 8, 0}));
}

}  // namespace
}  // namespace platform
