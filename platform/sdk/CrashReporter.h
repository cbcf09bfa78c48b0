#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A non-fatal error as the crash reporter records it.
struct RecordedError {
    using UserInfoValue = std::variant<std::string, std::int64_t, std::uint64_t>;

    std::string domain;
    std::int64_t code = 0;
    std::map<std::string, UserInfoValue> userInfo;

    bool operator==(const RecordedError&) const = default;
};

// Stand-in of the crash-reporting service client: keeps the breadcrumb log and the
// recorded non-fatal errors so they can be read back (the last 1000 of each).
class CrashReporter {
public:
    static CrashReporter& shared();

    void log(const std::string& breadcrumb);
    void record(const RecordedError& error);
    // Custom keys travel with the next report; a key keeps its last value.
    void setCustomValue(const std::string& value, const std::string& key);
    std::map<std::string, std::string> customValues() const;

    std::vector<std::string> breadcrumbs() const;
    std::vector<RecordedError> recordedErrors() const;
    void reset();

    // Starts a session kept in `directory` (the app container): from then on breadcrumbs and
    // errors are also appended to "report.log" there. A session that was never ended means
    // the previous run crashed.
    void startSession(const std::filesystem::path& directory);
    // Marks a normal end of the run.
    void endSession();
    bool didCrashDuringPreviousExecution() const;

private:
    mutable std::mutex m_mutex;
    // The oldest entry leaves as each new one comes once full: at the front of a deque, not a
    // vector's shift of every entry under the lock on each log line.
    std::deque<std::string> m_breadcrumbs;
    std::deque<RecordedError> m_errors;
    std::map<std::string, std::string> m_customValues;
    std::optional<std::filesystem::path> m_sessionDirectory;
    // Open for the whole session: every log line lands here.
    std::ofstream m_report;
    bool m_crashedPreviously = false;

    void appendLocked(const std::string& line);
};

}  // namespace platform
