/*
 * Turns a target into a sent request in three steps, each built on the one before: endpoint() maps
 * the target, urlRequest() runs the plug-ins' prepare over the result, and request() announces it
 * with willSend and hands it to the transport. The methods are const and build a fresh HttpRequest
 * per call, so the Date header reflects the injected clock at that moment.
 */
#include "app/Data/Source/Api/MoyaProvider.h"

#include "app/Data/Source/Api/ApiAnswerLimit.h"

namespace quorva {

namespace {

// An empty component leaves the base untouched, without even a trailing slash. Otherwise exactly
// one slash is ensured before it: "a?b=1" with "c" gives "a/c?b=1", and "a/" gives "a/c".
std::string appendPathComponent(const std::string& base, const std::string& component) {
    if (component.empty()) return base;
    // The component goes before any query or fragment of the base.
    const auto end = base.find_first_of("?#");
    std::string head = end == std::string::npos ? base : base.substr(0, end);
    const std::string tail = end == std::string::npos ? std::string() : base.substr(end);
    if (head.empty() || head.back() != '/') head += '/';
    return head + platform::Url::percentEncodePathSegment(component) + tail;
}

std::string appendQuery(const std::string& url, const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (parameters.empty()) return url;
    std::string query;
    for (const auto& [name, value] : parameters) {
        if (!query.empty()) query += '&';
        query += platform::Url::percentEncodeQueryComponent(name) + "=" + platform::Url::percentEncodeQueryComponent(value);
    }
    const auto fragment = url.find('#');
    std::string head = fragment == std::string::npos ? url : url.substr(0, fragment);
    const std::string tail = fragment == std::string::npos ? std::string() : url.substr(fragment);
    // Joins to a query the URL may already have: "a?b=1#c" with d=2 becomes "a?b=1&d=2#c". A URL
    // ending in "?" or "&" gets no second separator.
    const auto mark = head.find('?');
    if (mark == std::string::npos) {
        head += '?';
    } else if (mark + 1 != head.size() && head.back() != '&') {
        head += '&';
    }
    return head + query + tail;
}

}  // namespace

MoyaProvider::MoyaProvider(std::shared_ptr<platform::HttpTransportProtocol> transport,
                           std::shared_ptr<platform::DispatchQueueProtocol> callbackQueue,
                           std::shared_ptr<const platform::ClockProtocol> clock, MoyaPlugins plugins)
    : m_transport(std::move(transport)),
      m_callbackQueue(std::move(callbackQueue)),
      m_clock(std::move(clock)),
      m_plugins(std::move(plugins)) {}

platform::HttpRequest MoyaProvider::endpoint(const ZNTApiTarget& target) const {
    platform::HttpRequest request;
    const ApiTask task = target.task();
    request.url = appendQuery(appendPathComponent(target.baseURL().absoluteString(), target.path()), task.parameters);
    request.method = target.method();
    request.headers = target.headers(m_clock->date());
    request.body = task.body;
    // The limit travels with the request, so the transport can apply it while the answer arrives.
    request.maxBodySize = ApiAnswerLimit::forTarget(target);
    if (const auto* sqlite = std::get_if<ZNTApiTarget::Sqlite>(&target.api)) {
        // The archive is compressed already: it must come as it is, whole and in time.
        request.acceptedEncodings.clear();
        request.bodySink = sqlite->archive;
        if (sqlite->deadline) request.deadline = *sqlite->deadline;
    }
    return request;
}

platform::HttpRequest MoyaProvider::urlRequest(const ZNTApiTarget& target) const {
    platform::HttpRequest request = endpoint(target);
    // Plug-ins run after the mapping, so a value they set replaces the one from endpoint(), and a
    // later plug-in sees what earlier ones changed.
    for (const auto& plugin : m_plugins) plugin->prepare(request, target);
    return request;
}

std::shared_ptr<platform::HttpTask> MoyaProvider::request(const ZNTApiTarget& target,
                                                          platform::HttpCompletion completion) const {
    platform::HttpRequest request = urlRequest(target);
    for (const auto& plugin : m_plugins) plugin->willSend(request, target);
    // The callback captures copies of the plug-in list, request and target instead of this, so an
    // answer can still be delivered after the provider is destroyed.
    auto plugins = m_plugins;
    return m_transport->send(request, m_callbackQueue,
                             [plugins = std::move(plugins), request, target,
                              completion = std::move(completion)](platform::HttpResult result) {
                                 // The plug-ins must see the result first, because the completion
                                 // receives it by move.
                                 for (const auto& plugin : plugins) plugin->didReceive(result, request, target);
                                 if (completion) completion(std::move(result));
                             });
}

}  // namespace quorva
