/*
 * Records breadcrumbs, errors and custom values in memory and, while a session is open, appends
 * breadcrumbs and errors to a log on disk. A marker file exists from startSession() to
 * endSession(); finding one at the next start is how a crash is detected. One mutex guards all the
 * state.
 */
#include "platform/sdk/CrashReporter.h"

#include <fstream>
#include <system_error>

namespace platform {

namespace {
// Keeps memory bounded in a long run; the oldest entries go first.
constexpr std::size_t kMaxKept = 1000;

// Makes room before appending, so the deque never exceeds the limit: at 1000 entries the oldest
// goes and the new one brings it back to 1000.
template <typename T>
void keepBounded(std::deque<T>& entries, const T& entry) {
    while (entries.size() >= kMaxKept) entries.pop_front();
    entries.push_back(entry);
}
constexpr const char* kSessionMarker = "session.open";
constexpr const char* kReportLog = "report.log";
}

CrashReporter& CrashReporter::shared() {
    static CrashReporter reporter;
    return reporter;
}

void CrashReporter::log(const std::string& breadcrumb) {
    std::lock_guard lock(m_mutex);
    keepBounded(m_breadcrumbs, breadcrumb);
    appendLocked(breadcrumb);
}

void CrashReporter::record(const RecordedError& error) {
    std::lock_guard lock(m_mutex);
    keepBounded(m_errors, error);
    // The log line has only the domain and code, such as "error net -5"; userInfo stays in memory.
    appendLocked("error " + error.domain + " " + std::to_string(error.code));
}

void CrashReporter::setCustomValue(const std::string& value, const std::string& key) {
    std::lock_guard lock(m_mutex);
    m_customValues[key] = value;
}

std::map<std::string, std::string> CrashReporter::customValues() const {
    std::lock_guard lock(m_mutex);
    return m_customValues;
}

std::vector<std::string> CrashReporter::breadcrumbs() const {
    std::lock_guard lock(m_mutex);
    return {m_breadcrumbs.begin(), m_breadcrumbs.end()};
}

std::vector<RecordedError> CrashReporter::recordedErrors() const {
    std::lock_guard lock(m_mutex);
    return {m_errors.begin(), m_errors.end()};
}

void CrashReporter::startSession(const std::filesystem::path& directory) {
    std::lock_guard lock(m_mutex);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // Has to come before the next line, which creates this run's marker; in the other order every
    // run would seem to follow a crash.
    m_crashedPreviously = std::filesystem::exists(directory / kSessionMarker, error);
    std::ofstream(directory / kSessionMarker, std::ios::trunc) << "open\n";
    m_sessionDirectory = directory;
    // open() fails on a stream that is already open, so a second startSession() must close the
    // earlier log first.
    if (m_report.is_open()) m_report.close();
    m_report.open(directory / kReportLog, std::ios::app);
}

void CrashReporter::endSession() {
    std::lock_guard lock(m_mutex);
    if (!m_sessionDirectory) return;
    std::error_code error;
    // Removing the marker is what tells the next startSession() that this run ended normally.
    std::filesystem::remove(*m_sessionDirectory / kSessionMarker, error);
    m_sessionDirectory.reset();
    m_report.close();
}

bool CrashReporter::didCrashDuringPreviousExecution() const {
    std::lock_guard lock(m_mutex);
    return m_crashedPreviously;
}

// The caller must hold m_mutex. Without an open session the line is not written, though log() and
// record() have already kept the entry in memory.
void CrashReporter::appendLocked(const std::string& line) {
    if (!m_report.is_open()) return;
    // Flushed at once so the lines before a crash are on disk.
    m_report << line << '\n' << std::flush;
}

// Clears the state in memory only; the log and any session marker stay on disk.
void CrashReporter::reset() {
    std::lock_guard lock(m_mutex);
    m_breadcrumbs.clear();
    m_errors.clear();
    m_customValues.clear();
    m_sessionDirectory.reset();
    m_report.close();
    m_crashedPreviously = false;
}

}  // namespace platform
