#include "platform/sdk/CrashReporter.h"

namespace platform {

namespace {
// Keeps memory bounded in a long run; the oldest lines go first.
constexpr std::size_t kMaxBreadcrumbs = 1000;
}

CrashReporter& CrashReporter::shared() {
    static CrashReporter reporter;
    return reporter;
}

void CrashReporter::log(const std::string& breadcrumb) {
    std::lock_guard lock(m_mutex);
    if (m_breadcrumbs.size() == kMaxBreadcrumbs) m_breadcrumbs.erase(m_breadcrumbs.begin());
    m_breadcrumbs.push_back(breadcrumb);
}

void CrashReporter::record(const RecordedError& error) {
    std::lock_guard lock(m_mutex);
    m_errors.push_back(error);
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
    return m_breadcrumbs;
}

std::vector<RecordedError> CrashReporter::recordedErrors() const {
    std::lock_guard lock(m_mutex);
    return m_errors;
}

void CrashReporter::reset() {
    std::lock_guard lock(m_mutex);
    m_breadcrumbs.clear();
    m_errors.clear();
    m_customValues.clear();
}

}  // namespace platform
