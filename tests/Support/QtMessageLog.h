#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// Keeps the Qt warnings (and worse) written while it lives, and hands every message on to the
// handler before it, so the run's log stays whole. One at a time.
class QtMessageLog {
public:
    QtMessageLog() {
        s_current = this;
        m_previous = qInstallMessageHandler(&record);
    }
    ~QtMessageLog() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QtMessageLog(const QtMessageLog&) = delete;
    QtMessageLog& operator=(const QtMessageLog&) = delete;

    std::vector<std::string> warnings() const {
        std::lock_guard lock(m_mutex);
        return m_warnings;
    }
    // The warnings so far that contain any of `parts`.
    std::vector<std::string> containing(const std::vector<std::string>& parts) const {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> found;
        for (const auto& message : m_warnings) {
            for (const auto& part : parts) {
                if (message.find(part) != std::string::npos) {
                    found.push_back(message);
                    break;
                }
            }
        }
        return found;
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_warnings.clear();
    }

private:
    // Qt's web engine writes from its own threads.
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        QtMessageLog* log = s_current;
        if (log != nullptr && type != QtDebugMsg && type != QtInfoMsg) {
            std::lock_guard lock(log->m_mutex);
            log->m_warnings.push_back(message.toStdString());
        }
        if (log != nullptr && log->m_previous != nullptr) log->m_previous(type, context, message);
    }

    inline static QtMessageLog* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_warnings;
};

}  // namespace testsupport
