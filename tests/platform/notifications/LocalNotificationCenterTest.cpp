#include "platform/notifications/LocalNotificationCenter.h"
#include "platform/notifications/NotificationCalendar.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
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
