/*
 * Checks which texts are read as 64-bit identifiers and what is logged about those refused. The
 * fixture replaces the shared logger's sinks with a string stream, and `logged()` hands over and
 * empties what has gathered there, so each call shows just the warnings since the one before.
 */
#include "app/Utils/Extensions/IdentifierReading.h"

#include "platform/logging/Logger.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace quorva {
namespace {

// The warnings written while `read` runs.
class IdentifierReadingTest : public ::testing::Test {
protected:
    // The logger is shared by the process, so sinks left from elsewhere go first; below warning
    // level nothing reaches the stream.
    IdentifierReadingTest() {
        platform::Logger::shared().removeAllSinks();
        platform::Logger::shared().addSink(platform::LogSink::stream(m_console), platform::LogLevel::warning);
    }
    // Runs before `m_console` is destroyed, so the logger does not keep a sink on a stream that is
    // gone.
    ~IdentifierReadingTest() override { platform::Logger::shared().removeAllSinks(); }

    std::string logged() {
        // Flushed first, so that messages still pending are in the stream when it is read.
        platform::Logger::shared().flush();
        std::string text = m_console.str();
        m_console.str("");
        return text;
    }

private:
    std::ostringstream m_console;
};

TEST_F(IdentifierReadingTest, OnlyWholeDecimalIntegersInRange_OthersLogged) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> expected;
    };
    // Leading zeros and one sign are accepted, blanks are not. The largest signed 64-bit value
    // passes and the next one up is refused, not wrapped. The last row holds digits outside ASCII,
    // which do not count as decimal here.
    const Case cases[] = {
        {"12", 12},
        {"012", 12},
        {"+12", 12},
        {"-1", -1},
        {"9223372036854775807", 9223372036854775807},
        {"12a", std::nullopt},
        {"", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"1.0", std::nullopt},
        {"0x1F", std::nullopt},
        {"+-1", std::nullopt},
        {"-", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"١٢", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(IdentifierReading::read(c.text, "sport id"), c.expected);
        const std::string line = logged();
        if (c.expected) {
            EXPECT_EQ(line, "");
        } else {
            EXPECT_NE(line.find("Ignoring sport id \""), std::string::npos) << line;
            EXPECT_NE(line.find("not a whole decimal integer"), std::string::npos) << line;
        }
    }
}

TEST_F(IdentifierReadingTest, LoggedTextIsShortAndPrintable) {
    // A refused text may be long and hold control characters: the quoted part ends after 40
    // characters with "...", and finding no run of 41 sevens shows that the rest is nowhere else
    // in the line.
    EXPECT_EQ(IdentifierReading::read(std::string(5000, '7') + "x\n\x01", "competition id"), std::nullopt);
    const std::string line = logged();
    EXPECT_NE(line.find("\"" + std::string(40, '7') + "...\""), std::string::npos) << line;
    EXPECT_EQ(line.find(std::string(41, '7')), std::string::npos) << "the rest of the text is left out";
    // The line break becomes "?", so a refused text cannot start a log line of its own.
    EXPECT_EQ(IdentifierReading::read("1\n2", "competition id"), std::nullopt);
    EXPECT_NE(logged().find("\"1?2\""), std::string::npos);
}

}  // namespace
}  // namespace quorva
