/*
 * Checks where each DLog level ends up: on the console, in the crash reporter, or nowhere. Info
 * and warnings leave breadcrumbs, an error is recorded as a non-fatal without a breadcrumb, and
 * only warnings and errors pass the sink's level. Logger and CrashReporter are shared by the whole
 * process, so the fixture resets them before each test and takes its sink and clock out
 * afterwards. Warnings are read through console(), which flushes first.
 */
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Logging/LogFormatter.h"
#include "platform/logging/Logger.h"
#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorva {
namespace {

using platform::CrashReporter;
using platform::Logger;

class FixedClock final : public platform::ClockProtocol {
public:
    platform::TimePoint now() const override { return {}; }
    // 1,700,000,000 seconds after the epoch is 2023-11-14 22:13:20 UTC, the stamp the expected
    // console lines start with.
    platform::Date date() const override { return platform::Date{} + std::chrono::seconds(1'700'000'000); }
};

// The console as launch sets it up, written to a stream.
class DLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected stamps are in UTC. tzset makes the C library take up the new TZ value, so
        // local time does not depend on the machine.
        setenv("TZ", "UTC", 1);
        tzset();
        // Sinks left in the shared logger are dropped first, so that m_sink is the only one when a
        // test starts.
        Logger::shared().removeAllSinks();
        Logger::shared().setClock(std::make_shared<FixedClock>());
        m_sink = platform::LogSink::stream(m_console);
        m_sink->setFormatter(std::make_shared<LogFormatter>());
        Logger::shared().addSink(m_sink, platform::LogLevel::warning);
        CrashReporter::shared().reset();
    }
    void TearDown() override {
        // The sink writes to m_console, which dies with the fixture, so it has to leave the shared
        // logger before that.
        Logger::shared().removeAllSinks();
        Logger::shared().setClock(std::make_shared<platform::SystemClock>());
    }
    std::string console() {
        Logger::shared().flush();
        return m_console.str();
    }

    std::ostringstream m_console;
    std::shared_ptr<platform::LogSink> m_sink;
};

// Each symbol is two code points, the warning sign and the variation selector U+FE0F, and the pair
// is repeated 42 times.
const std::string kWarn42 = [] {
    std::string s;
    for (int i = 0; i < 42; ++i) s += "\u26A0\uFE0F";
    return s;
}();
// Unlike the warning symbol, the cross is a single code point without a selector.
const std::string kErr42 = [] {
    std::string s;
    for (int i = 0; i < 42; ++i) s += "\u274C";
    return s;
}();

TEST_F(DLogTest, Info_WritesBreadcrumbOnlyWithExtension) {
    // The breadcrumb drops the directory but keeps the extension, so "/src/A.cpp" becomes "A.cpp".
    // The console stays empty because info lies below the sink's warning level.
    DLog::info("hello", LogCallSite{"/src/A.cpp", "f", 42});
    EXPECT_EQ(console(), "");
    EXPECT_EQ(CrashReporter::shared().breadcrumbs(), std::vector<std::string>{"INFO [A.cpp:f:42] hello"});
}

TEST_F(DLogTest, Warning_ConsoleBlockOfFourLinesAndWarnBreadcrumb) {
    DLog::warning("careful", LogCallSite{"/src/Cart.cpp", "save", 7});
    // The console drops the extension as well, "Cart" against "Cart.cpp" in the breadcrumb. The
    // blank between WARNING and the line break is part of the format.
    EXPECT_EQ(console(), "2023-11-14 22:13:20 [Cart:save:7]: WARNING \n" + kWarn42 + "\ncareful\n" + kWarn42 + "\n");
    EXPECT_EQ(CrashReporter::shared().breadcrumbs(), std::vector<std::string>{"WARN [Cart.cpp:save:7] careful"});
}

// Each launch sets the console up; a second launch in one process must not double every line.
TEST_F(DLogTest, AConsoleSetUpAgain_StillWritesEachLineOnce) {
    // SetUp has already added this same sink object, so this is a second registration of it and
    // not a second sink.
    Logger::shared().addSink(m_sink, platform::LogLevel::warning);
    DLog::warning("careful", LogCallSite{"/src/Cart.cpp", "save", 7});
    EXPECT_EQ(console(), "2023-11-14 22:13:20 [Cart:save:7]: WARNING \n" + kWarn42 + "\ncareful\n" + kWarn42 + "\n");
}

TEST_F(DLogTest, Error_RecordsNonFatalWithUserInfo) {
    struct Case {
        const char* name;
        std::optional<std::string> message;
        std::string logText;
        bool hasDescription;
    };
    // An absent message and an empty one differ: nullopt logs the bare domain and stores no
    // description, while an empty string still adds the " - " separator and a description entry.
    const Case cases[] = {
        {"no message", std::nullopt, "Znt.RecuChecker.Api.Status", false},
        {"empty message", std::string(), "Znt.RecuChecker.Api.Status - ", true},
        {"message", std::string("boom"), "Znt.RecuChecker.Api.Status - boom", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture; without clearing both places the second case would find two
        // console blocks and two recorded errors.
        m_console.str("");
        CrashReporter::shared().reset();
        DLog::error(LogErrorDomain::scanApiStatus, c.message, LogCallSite{"dir/W.cpp", "check", 3});
        // Synchronous: the console already has it without a flush.
        EXPECT_EQ(m_console.str(), "2023-11-14 22:13:20 [W:check:3]: ERROR \n" + kErr42 + "\n" + c.logText + "\n" + kErr42 + "\n");
        const auto errors = CrashReporter::shared().recordedErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].domain, "Znt.RecuChecker.Api.Status");
        EXPECT_EQ(errors[0].code, 1);
        EXPECT_EQ(std::get<std::string>(errors[0].userInfo.at("file")), "W.cpp");
        // std::get needs the exact stored type, so this also pins the line number as a 64-bit
        // unsigned value.
        EXPECT_EQ(std::get<std::uint64_t>(errors[0].userInfo.at("line")), 3u);
        EXPECT_EQ(errors[0].userInfo.contains("NSLocalizedDescription"), c.hasDescription);
        EXPECT_TRUE(CrashReporter::shared().breadcrumbs().empty());
    }
}

TEST_F(DLogTest, VerboseAndDebug_DeferredAndNotOnConsole) {
    int evaluated = 0;
    // The comma expression counts how often the message is built and then yields it. This call
    // accounts for the single evaluation expected below, although nothing is printed.
    DLOG_DEBUG((++evaluated, std::string("x")));
    DLog::verbose([&] { ++evaluated; return std::string("y"); }, QUORVA_LOG_SITE, platform::LogLevel::off);
    EXPECT_EQ(evaluated, 1);  // the closed gate never builds its message
    EXPECT_EQ(console(), "");
    EXPECT_TRUE(CrashReporter::shared().breadcrumbs().empty());
}

TEST_F(DLogTest, ConsoleLineWithoutFunctionKeepsBothColons) {
    platform::LogMessage record;
    record.fileName = "A";
    record.line = 9;
    record.message = "m";
    record.timestamp = FixedClock().date();
    // The function name's place stays empty between its two colons, giving "A::9" and not "A:9".
    EXPECT_EQ(LogFormatter().format(record), "2023-11-14 22:13:20 [A::9]: m");
}

TEST(LogErrorDomainTest, RawValuesComeFromTheTableNotTheCaseNames) {
    // The case name spells "Deserialization" with a z and the raw value with an s, so a raw value
    // cannot be derived from its case name.
    EXPECT_EQ(rawValue(LogErrorDomain::technicalApiServerDateDeserialization),
              "Znt.Technical.Api.ServerDate.Deserialisation");
    EXPECT_EQ(rawValue(LogErrorDomain::scanApiStatus), "Znt.RecuChecker.Api.Status");
    EXPECT_EQ(rawValue(LogErrorDomain::liveNotificationsSettings), "Znt.NotificationsLive.Configuration");
}

}  // namespace
}  // namespace quorva
