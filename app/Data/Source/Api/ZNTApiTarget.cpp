/*
 * Describes each backend call as data: every method inspects the alternative held in api and
 * returns one part of the request, namely path, method, parameters and body, headers, time-out or
 * cache policy. MoyaProvider and its plug-ins ask for these parts and assemble them. Nothing here
 * sends or stores anything, and the only outside input is the time given to headers(). A new
 * alternative has to be considered in each method, since most of them fall back to a default.
 */
#include "app/Data/Source/Api/ZNTApiTarget.h"

#include "app/Data/Source/Api/HttpDateFormatter.h"
#include "app/Utils/Helpers/Overloaded.h"
#include "widgetshared/AppConstants.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace quorva {

namespace AppConstants = ZNTWidgetCommon::AppConstants;

namespace {

constexpr const char* kChannel = "ios";

std::string decimal(double value) {
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // always with a point whatever the locale: 48.85 gives "48.85". The longest such text has 24
    // characters, so the buffer suffices. No NUL is written, hence the explicit end pointer.
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

std::string boolean(bool value) { return value ? "1" : "0"; }

ApiTask query(std::vector<std::pair<std::string, std::string>> parameters) {
    // Sorting by name fixes the order in the URL however the caller lists the pairs: the retailer
    // search goes out as d, limit, r, t, x, y. The comparison is bytewise, so capitals precede
    // small letters.
    std::sort(parameters.begin(), parameters.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return ApiTask{ApiTask::Kind::queryString, std::move(parameters), {}};
}

}  // namespace

std::string ZNTApiTarget::path() const {
    // Only this call extends the base URL. The empty path of the others makes the provider use
    // their base URL unchanged.
    if (const auto* cart = std::get_if<GetCart>(&api)) return cart->id;
    return {};
}

platform::HttpMethod ZNTApiTarget::method() const {
    // These two are the calls whose task() carries a body.
    if (std::holds_alternative<PostCart>(api) || std::holds_alternative<TombraQuickPick>(api)) {
        return platform::HttpMethod::post;
    }
    return platform::HttpMethod::get;
}

ApiTask ZNTApiTarget::task() const {
    // There is no catch-all handler here, so an alternative added to the variant does not compile
    // until its task is written.
    return std::visit(
        Overloaded{
            [](const Adverts& a) {
                std::vector<std::pair<std::string, std::string>> p{{"channel", kChannel}, {"appVersion", a.appVersion}};
                // Without a preview id the parameter is left out altogether, not sent empty.
                if (a.previewId) p.emplace_back("preview", *a.previewId);
                return query(std::move(p));
            },
            [](const Sqlite&) { return ApiTask{}; },
            [](const Retailers& r) {
                return query({{"x", decimal(r.latitude)},
                              {"y", decimal(r.longitude)},
                              {"limit", std::to_string(AppConstants::retailerSearchLimit)},
                              {"r", std::to_string(AppConstants::retailerSearchRadius)},
                              {"t", std::string(AppConstants::retailerSearchType)},
                              {"d", boolean(true)}});
            },
            [](const PostCart& c) {
                // query() yields a task of kind queryString, so the kind is corrected afterwards.
                // The size stays in the URL while the data goes out unchanged as the body.
                ApiTask task = query({{"size", std::to_string(c.size)}});
                task.kind = ApiTask::Kind::rawBodyWithQuery;
                task.body = c.dataMatrixData;
                return task;
            },
            [](const GetCart&) { return ApiTask{}; },
            [](const TombraReportEstimator& e) { return query({{"marks", e.marks}, {"winneronly", boolean(true)}}); },
            [](const TombraQuickPick& q) {
                // The pairs start with strings, so nlohmann builds an object from them, not an
                // array; its keys come out in alphabetical order, formula first.
                const nlohmann::json body{{"quickpick_mode", q.mode}, {"formula", q.formula}};
                return ApiTask{ApiTask::Kind::jsonBody, {}, body.dump()};
            },
            [](const Wagers& w) { return query({{"wagerNums", w.wagerNums}, {"token", w.token}}); },
            [](const Promos& p) {
                std::vector<std::pair<std::string, std::string>> params{{"channel", kChannel}, {"limit", "50"}};
                if (p.previewId) params.emplace_back("preview", *p.previewId);
                return query(std::move(params));
            },
            [](const PromosPages& p) { return query({{"channel", kChannel}, {"appVersion", p.appVersion}}); },
            [](const PromosLastNew&) { return query({{"channel", kChannel}}); },
            [](const Maintenance&) { return ApiTask{}; },
            [](const ServerDate&) { return ApiTask{}; },
            [](const Georestriction&) { return ApiTask{}; },
        },
        api);
}

platform::HttpHeaders ZNTApiTarget::headers(platform::Date now) const {
    // Defaults for every call; the visit below replaces or adds to them, so it has to come second.
    platform::HttpHeaders headers{
        {"Accept-Language", "fr-FR"},
        {"Accept", "application/json"},
        {"Date", HttpDateFormatter::shared().string(now)},
    };
    // The generic last handler leaves the defaults alone. An alternative added later compiles
    // without an entry here, so its headers must be checked by hand.
    std::visit(Overloaded{
                   [&](const Sqlite& s) {
                       platform::setHeader(headers, "Accept", "*/zip");
                       // With an ETag the request is conditional, and the server may answer 304
                       // without a body when the archive has not changed.
                       if (s.etag) {
                           platform::setHeader(headers, "If-None-Match", *s.etag);
                       } else {
                           platform::removeHeader(headers, "If-None-Match");
                       }
                   },
                   [&](const PostCart&) {
                       platform::setHeader(headers, "Content-Type", "application/json");
                       platform::setHeader(headers, "Accept", "image/png");
                   },
                   [&](const TombraQuickPick&) { platform::setHeader(headers, "Content-Type", "application/json"); },
                   [&](const Wagers& w) {
                       // The target brings its date already formatted, and that text replaces the
                       // clock's, so the header matches what the caller holds.
                       platform::setHeader(headers, "Date", w.formattedDate);
                       platform::setHeader(headers, "User-Agent", w.userAgent);
                   },
                   [&](const Maintenance&) { platform::setHeader(headers, "Content-Type", "application/json"); },
                   [](const auto&) {},
               },
               api);
    return headers;
}

// In seconds; the calls not named here share the app-wide value.
double ZNTApiTarget::timeoutInterval() const {
    if (std::holds_alternative<Retailers>(api)) return 5.0;
    if (std::holds_alternative<TombraReportEstimator>(api) || std::holds_alternative<TombraQuickPick>(api)) return 3.0;
    return AppConstants::requestTimeout;
}

platform::CachePolicy ZNTApiTarget::cachePolicy() const {
    // The archive is checked for changes through the caller's ETag, so a copy in the local cache
    // must not answer in the server's place.
    return std::holds_alternative<Sqlite>(api) ? platform::CachePolicy::reloadIgnoringLocalCacheData
                                               : platform::CachePolicy::useProtocolCachePolicy;
}

}  // namespace quorva
