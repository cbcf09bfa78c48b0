// The crash-report keys that name the last screen and the last tap.
#include "app/Feature/Tracking/Service/CrashlyticsUtils.h"

#include "app/Feature/Tracking/Service/CrashlyticsService.h"
#include "tests/Support/TemporaryDirectory.h"

#include <fstream>

#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

const platform::Date kDate = std::chrono::system_clock::from_time_t(1709631000);  // 2024-03-05 09:30:00 UTC

class CrashlyticsUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::CrashReporter::shared().reset(); }
    // Uses at(), which throws when the key was never set, so a missing value fails the test
    // instead of reading as empty text.
    static std::string key(const char* name) { return platform::CrashReporter::shared().customValues().at(name); }
};

// The path is cut to what follows its last slash, then come the line in brackets, the chapters
// joined by ":" and the name after "::". Without chapters the "::" stays, giving "::menu", and a
// file without a slash is kept whole.
TEST_F(CrashlyticsUtilsTest, LastScreenDescription_DateFileLineChaptersAndName) {
    EXPECT_EQ(CrashlyticsUtils::lastScreenDescription({"homepage", "bandeau"}, "top_events",
                                                      "/app/Feature/Tracking/HomeTracking", 12, kDate),
              "2024-03-05 09:30:00 +0000 HomeTracking[12] - homepage:bandeau::top_events");
    EXPECT_EQ(CrashlyticsUtils::lastScreenDescription({}, "menu", "Menu.cpp", 3, kDate),
              "2024-03-05 09:30:00 +0000 Menu.cpp[3] - ::menu");
}

// Each value that is given adds its own bracket, s, c or e, and an absent one leaves no empty
// bracket behind. The second call replaces the text of the first under the same key.
TEST_F(CrashlyticsUtilsTest, SetLastScreen_AppendsGivenSportCompetitionEventInOrder) {
    CrashlyticsUtils::setLastScreen({"page_sport"}, "liste", std::string("Football"), std::nullopt, std::nullopt, "a/S.cpp",
                                    7, kDate);
    EXPECT_EQ(key("ui.lastscreen"), "2024-03-05 09:30:00 +0000 S.cpp[7] - page_sport::liste[s=Football]");
    CrashlyticsUtils::setLastScreen({"page_match"}, "m", std::string("Tennis"), std::string("Roland Garros"),
                                    std::string("Nadal - Federer"), "S.cpp", 8, kDate);
    EXPECT_EQ(key("ui.lastscreen"),
              "2024-03-05 09:30:00 +0000 S.cpp[8] - page_match::m[s=Tennis][c=Roland Garros][e=Nadal - Federer]");
}

TEST_F(CrashlyticsUtilsTest, SetLastClick_TheDescriptionWithoutSuffix) {
    CrashlyticsUtils::setLastClick({"a", "b", "c"}, "ok", "x/y/Z.cpp", 99, kDate);
    EXPECT_EQ(key("ui.lastclick"), "2024-03-05 09:30:00 +0000 Z.cpp[99] - a:b:c::ok");
    // SetUp cleared the shared reporter, so this shows that a click does not touch the screen key.
    EXPECT_FALSE(platform::CrashReporter::shared().customValues().contains("ui.lastscreen"));
}

TEST(CrashlyticsService, PreviousRunCrashed_OnlyWhenItsSessionWasNeverEnded) {
    test::TemporaryDirectory container;
    {
        platform::CrashReporter first;
        first.startSession(container.path());
        // Nothing ran in this container before, and a first launch must not count as a crash.
        EXPECT_FALSE(CrashlyticsService(first).didCrashDuringPreviousExecution());
        first.log("INFO a breadcrumb");
        first.record(platform::RecordedError{"Znt.Test", 3, {}});
        // No endSession: the run dies here.
    }
    platform::CrashReporter second;
    second.startSession(container.path());
    EXPECT_TRUE(CrashlyticsService(second).didCrashDuringPreviousExecution());
    // Ends the session properly, which is what lets the third run report no crash although the
    // second one did.
    second.endSession();

    platform::CrashReporter third;
    third.startSession(container.path());
    EXPECT_FALSE(CrashlyticsService(third).didCrashDuringPreviousExecution());

    // The log outlives the reporter that wrote it. Its lines keep the order of the calls, and a
    // recorded error becomes "error", its domain and its code.
    std::ifstream log(container.path() / "report.log");
    std::string first;
    std::string second_;
    std::getline(log, first);
    std::getline(log, second_);
    EXPECT_EQ(first, "INFO a breadcrumb");
    EXPECT_EQ(second_, "error Znt.Test 3");
}

}  // namespace
}  // namespace quorva
