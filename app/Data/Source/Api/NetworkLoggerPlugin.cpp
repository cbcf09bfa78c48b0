/*
 * Writes one INFO line when a request leaves and one when its result arrives, with the details in
 * separate DEBUG entries. It overrides only the two watching hooks, so it never alters a request,
 * and it keeps no state between them: the URL in the response line comes from the request passed
 * along with the result. The static helpers decide how header values and bodies appear.
 */
#include "app/Data/Source/Api/NetworkLoggerPlugin.h"

#include "app/Utils/Logging/DLog.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace quorva {

namespace {

// Counted in bytes, not characters. A text of exactly this size is still logged whole.
constexpr std::size_t kMaxLoggedBody = 4096;

// Text that can be logged as it is: UTF-8 without NUL bytes.
bool isUtf8Text(std::string_view bytes) {
    return bytes.find('\0') == std::string_view::npos && platform::isValidUtf8(bytes);
}

std::string describeHeaders(const platform::HttpHeaders& headers) {
    std::string text;
    for (const auto& [name, value] : headers) {
        text += "\n  " + name + ": " + NetworkLoggerPlugin::loggedHeaderValue(name, value);
    }
    return text;
}

// Query values may carry tokens; the INFO line, which also reaches the crash reports, shows
// the URL without them.
std::string withoutQuery(const std::string& url) {
    const auto mark = url.find('?');
    return mark == std::string::npos ? url : url.substr(0, mark) + "?...";
}

}  // namespace

// Matches the words anywhere in the lowercased name, so "X-Api-Token" is masked as well as
// "Authorization". A header that carries a credential under a name with none of these words needs
// its word added here.
std::string NetworkLoggerPlugin::loggedHeaderValue(const std::string& name, const std::string& value) {
    static constexpr std::array<std::string_view, 6> kSecretWords{"authorization", "signature", "token",
                                                                  "key",           "cookie",    "secret"};
    const std::string lower = platform::asciiLowercased(name);
    for (std::string_view word : kSecretWords) {
        if (lower.find(word) != std::string::npos) return "<masked>";
    }
    return value;
}

std::string NetworkLoggerPlugin::loggedBody(const std::string& body) {
    if (body.empty()) return "<empty>";
    // The text check precedes the length check, so a binary body of any size shows only its count,
    // such as "<5000 bytes>". A text of 5000 bytes shows its first 4096 followed by "... (5000
    // bytes)".
    if (!isUtf8Text(body)) return "<" + std::to_string(body.size()) + " bytes>";
    if (body.size() > kMaxLoggedBody) return body.substr(0, kMaxLoggedBody) + "... (" + std::to_string(body.size()) + " bytes)";
    return body;
}

void NetworkLoggerPlugin::willSend(const platform::HttpRequest& request, const ZNTApiTarget&) const {
    DLOG_INFO("Request: " + std::string(platform::httpMethodName(request.method)) + " " + withoutQuery(request.url));
    DLOG_DEBUG("Request URL: " + request.url + "\nRequest headers:" + describeHeaders(request.headers) + "\nRequest body: " + loggedBody(request.body));
}

void NetworkLoggerPlugin::didReceive(const platform::HttpResult& result, const platform::HttpRequest& request,
                                     const ZNTApiTarget&) const {
    if (result.isFailure()) {
        DLOG_INFO("Response: " + withoutQuery(request.url) + " failed with " + std::to_string(result.error().code) + " " +
                  result.error().message);
        // A failed result holds an error and no response, so value() below must not be reached.
        return;
    }
    const platform::HttpResponse& response = result.value();
    DLOG_INFO("Response: " + std::to_string(response.statusCode) + " " + withoutQuery(request.url));
    DLOG_DEBUG("Response body: " + loggedBody(response.body));
}

}  // namespace quorva
