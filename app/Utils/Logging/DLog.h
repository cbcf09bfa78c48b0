#pragma once

#include "app/Utils/Logging/LogErrorDomain.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// Where a log call was made; captured by the DLOG_* macros.
struct LogCallSite {
    const char* file = "";
    const char* function = "";
    std::uint32_t line = 0;
};

#define QUORVA_LOG_SITE \
    ::quorva::LogCallSite { __FILE__, __func__, static_cast<std::uint32_t>(__LINE__) }

// The app's logging front end. Verbose and debug messages are deferred so nothing is
// built when the gate is closed; info and warning also go to the crash reporter's
// breadcrumbs; errors are written synchronously and recorded as non-fatal errors.
class DLog {
public:
    using Message = std::function<std::string()>;

    static void verbose(const Message& message, LogCallSite site,
                        std::optional<std::uint32_t> level = std::nullopt, std::int64_t context = 0);
    static void debug(const Message& message, LogCallSite site,
                      std::optional<std::uint32_t> level = std::nullopt, std::int64_t context = 0);
    static void info(const std::string& message, LogCallSite site,
                     std::optional<std::uint32_t> level = std::nullopt, std::int64_t context = 0);
    static void warning(const std::string& message, LogCallSite site,
                        std::optional<std::uint32_t> level = std::nullopt, std::int64_t context = 0);
    static void error(LogErrorDomain identifier, const std::optional<std::string>& message,
                      LogCallSite site);
    static void logBreadcrumb(std::string_view levelWord, const std::string& message,
                              LogCallSite site);

    // Launch step: the console sink with the app's line format, warnings and errors only.
    static void setUpConsoleLogging();
};

}  // namespace quorva

#define DLOG_VERBOSE(expr) ::quorva::DLog::verbose([&]() -> std::string { return (expr); }, QUORVA_LOG_SITE)
#define DLOG_DEBUG(expr) ::quorva::DLog::debug([&]() -> std::string { return (expr); }, QUORVA_LOG_SITE)
#define DLOG_INFO(expr) ::quorva::DLog::info((expr), QUORVA_LOG_SITE)
#define DLOG_WARNING(expr) ::quorva::DLog::warning((expr), QUORVA_LOG_SITE)
#define DLOG_ERROR(identifier) ::quorva::DLog::error((identifier), std::nullopt, QUORVA_LOG_SITE)
#define DLOG_ERROR_MESSAGE(identifier, expr) \
    ::quorva::DLog::error((identifier), std::optional<std::string>(expr), QUORVA_LOG_SITE)
