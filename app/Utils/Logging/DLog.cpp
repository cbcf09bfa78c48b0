/*
 * Builds the text of each log call and routes it to the logger, the crash reporter or both. The
 * logger gets a record only when its flag passes the gate; verbose and debug run their message
 * function after that test, and stop there if it fails. Info and warning leave their breadcrumb,
 * and error records its error, whether the gate is open or not.
 */
#include "app/Utils/Logging/DLog.h"

#include "app/Utils/Logging/LogFormatter.h"
#include "platform/logging/Logger.h"
#include "platform/sdk/CrashReporter.h"

namespace quorva {

namespace {

using platform::Logger;
using platform::LogMessage;
namespace LogFlag = platform::LogFlag;

// `times` must not be negative: the cast would turn it into a huge size to reserve.
std::string repeat(std::string_view piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out.append(piece);
    return out;
}

const std::string kWarningSigns = repeat("\u26A0\uFE0F", 42);
const std::string kErrorMarks = repeat("\u274C", 42);

// The flag must be in both the call's level and the logger's dynamic level. A call can thus narrow
// what is logged but not widen it: passing a level with verbose in it writes nothing while the
// dynamic level lacks verbose.
bool gateOpen(std::uint32_t level, std::uint32_t flag) {
    return (level & flag) != 0 && (Logger::shared().dynamicLevel() & flag) != 0;
}

void hand(std::string text, std::uint32_t level, std::uint32_t flag, std::int64_t context,
          const LogCallSite& site, bool asynchronous) {
    LogMessage record;
    record.message = std::move(text);
    record.level = level;
    record.flag = flag;
    record.context = context;
    // A null file or function becomes an empty string, since a std::string can't be built from a
    // null pointer.
    record.file = site.file ? site.file : "";
    record.function = site.function ? site.function : "";
    record.line = site.line;
    Logger::shared().log(asynchronous, std::move(record));
}

// "app/Cart/Cart.cpp" gives "Cart.cpp". A path without a slash comes back whole, and a null one
// gives an empty string.
std::string lastPathComponent(const char* path) {
    const std::string p = path ? path : "";
    const auto slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

void deferred(const DLog::Message& message, std::string_view prefix, std::uint32_t flag,
              const LogCallSite& site, std::optional<std::uint32_t> level, std::int64_t context) {
    const std::uint32_t lvl = level.value_or(Logger::shared().dynamicLevel());
    if (!gateOpen(lvl, flag)) return;
    // The message is built here on the caller's thread even when logging is asynchronous, so what
    // the macros' lambdas capture by reference is still alive.
    hand(std::string(prefix) + message(), lvl, flag, context, site, Logger::shared().asyncLoggingEnabled());
}

}  // namespace

void DLog::verbose(const Message& message, LogCallSite site, std::optional<std::uint32_t> level,
                   std::int64_t context) {
    deferred(message, "VERBOSE \U0001F4DD\U0001F4DD\U0001F4DD ", LogFlag::verbose, site, level, context);
}

void DLog::debug(const Message& message, LogCallSite site, std::optional<std::uint32_t> level,
                 std::int64_t context) {
    deferred(message, "DEBUG \U0001F50E\U0001F50E\U0001F50E ", LogFlag::debug, site, level, context);
}

void DLog::info(const std::string& message, LogCallSite site, std::optional<std::uint32_t> level,
                std::int64_t context) {
    const std::uint32_t lvl = level.value_or(Logger::shared().dynamicLevel());
    if (gateOpen(lvl, LogFlag::info)) {
        hand("INFO \u2139\uFE0F\u2139\uFE0F\u2139\uFE0F " + message, lvl, LogFlag::info, context, site,
             Logger::shared().asyncLoggingEnabled());
    }
    // Outside the gate, so a crash report keeps the trail even when info logging is off.
    logBreadcrumb("INFO", message, site);
}

// A module links its own definition of this method, which forwards to this one through the
// ModuleHost pointer. The signature must therefore match that pointer's type in both places.
void DLog::warning(const std::string& message, LogCallSite site, std::optional<std::uint32_t> level,
                   std::int64_t context) {
    const std::uint32_t lvl = level.value_or(Logger::shared().dynamicLevel());
    if (gateOpen(lvl, LogFlag::warning)) {
        hand("WARNING \n" + kWarningSigns + "\n" + message + "\n" + kWarningSigns, lvl, LogFlag::warning,
             context, site, Logger::shared().asyncLoggingEnabled());
    }
    logBreadcrumb("WARN", message, site);
}

void DLog::error(LogErrorDomain identifier, const std::optional<std::string>& message, LogCallSite site) {
    platform::RecordedError recorded;
    recorded.domain = std::string(rawValue(identifier));
    recorded.code = 1;
    recorded.userInfo["file"] = lastPathComponent(site.file);
    recorded.userInfo["function"] = std::string(site.function ? site.function : "");
    recorded.userInfo["line"] = static_cast<std::uint64_t>(site.line);

    std::string text = recorded.domain;
    // Without a message the description key is left out and the logged text is the domain alone;
    // with one it reads "domain - message".
    if (message) {
        recorded.userInfo["NSLocalizedDescription"] = *message;
        text += " - " + *message;
    }
    const std::uint32_t lvl = Logger::shared().dynamicLevel();
    if (gateOpen(lvl, LogFlag::error)) {
        // Passes false whatever the logger's asynchronous setting, so the record is handed over
        // synchronously before the crash reporter is called.
        hand("ERROR \n" + kErrorMarks + "\n" + text + "\n" + kErrorMarks, lvl, LogFlag::error, 0, site,
             false);
    }
    platform::CrashReporter::shared().record(recorded);
}

// Gives a line such as "WARN [Cart.cpp:load:42] text", with the file cut to its last path
// component.
void DLog::logBreadcrumb(std::string_view levelWord, const std::string& message, LogCallSite site) {
    platform::CrashReporter::shared().log(std::string(levelWord) + " [" + lastPathComponent(site.file) + ":" +
                                          (site.function ? site.function : "") + ":" +
                                          std::to_string(site.line) + "] " + message);
}

void DLog::setUpConsoleLogging() {
    auto console = platform::LogSink::console();
    if (!console) return;
    // Set before the sink is added, so the logger has no chance to write a line without this
    // format.
    console->setFormatter(std::make_shared<LogFormatter>());
    Logger::shared().addSink(console, platform::LogLevel::warning);
}

}  // namespace quorva
