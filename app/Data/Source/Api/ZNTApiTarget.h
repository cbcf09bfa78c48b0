#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Url.h"
#include "platform/net/CachePolicy.h"
#include "platform/net/HttpBodySink.h"
#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpMethod.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quorva {

// What a request sends besides its headers: nothing, query parameters, a body, or both.
struct ApiTask {
    enum class Kind { plain, queryString, rawBodyWithQuery, jsonBody };

    Kind kind = Kind::plain;
    // Already written as text (Booleans as "1"/"0", numbers in decimal), ascending by name.
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string body;

    bool operator==(const ApiTask&) const = default;
};

// The description of one backend request: the full endpoint URL and which endpoint it is.
struct ZNTApiTarget {
    struct Adverts {
        std::optional<std::string> previewId;
        std::string appVersion;
        bool operator==(const Adverts&) const = default;
    };
    struct Sqlite {
        std::optional<std::string> etag;
        // Takes the archive as it arrives (kept in memory when null).
        std::shared_ptr<platform::HttpBodySink> archive;
        // Largest archive accepted (0: the API's bound), and the longest the download may take.
        std::uint64_t maxBytes = 0;
        std::optional<platform::Duration> deadline;
        bool operator==(const Sqlite&) const = default;
    };
    struct Retailers {
        double latitude = 0;
        double longitude = 0;
        bool operator==(const Retailers&) const = default;
    };
    struct PostCart {
        std::string dataMatrixData;  // raw bytes
        std::int64_t size = 0;
        bool operator==(const PostCart&) const = default;
    };
    struct GetCart {
        std::string id;
        bool operator==(const GetCart&) const = default;
    };
    struct TombraReportEstimator {
        std::string marks;
        bool operator==(const TombraReportEstimator&) const = default;
    };
    struct TombraQuickPick {
        std::string mode;
        std::string formula;
        bool operator==(const TombraQuickPick&) const = default;
    };
    struct Wagers {
        std::string wagerNums;
        std::string token;
        std::string formattedDate;
        std::string userAgent;
        bool operator==(const Wagers&) const = default;
    };
    struct Promos {
        std::optional<std::string> previewId;
        bool operator==(const Promos&) const = default;
    };
    struct PromosPages {
        std::string appVersion;
        bool operator==(const PromosPages&) const = default;
    };
    struct PromosLastNew {
        bool operator==(const PromosLastNew&) const = default;
    };
    struct Maintenance {
        bool operator==(const Maintenance&) const = default;
    };
    struct ServerDate {
        bool operator==(const ServerDate&) const = default;
    };
    struct Georestriction {
        bool operator==(const Georestriction&) const = default;
    };

    using Api = std::variant<Adverts, Sqlite, Retailers, PostCart, GetCart, TombraReportEstimator, TombraQuickPick,
                             Wagers, Promos, PromosPages, PromosLastNew, Maintenance, ServerDate, Georestriction>;

    platform::Url url;
    Api api;

    const platform::Url& baseURL() const { return url; }
    // Appended to the base URL as one more path component when not empty.
    std::string path() const;
    platform::HttpMethod method() const;
    std::string sampleData() const { return {}; }
    ApiTask task() const;
    // The three common headers with "Date" written for `now`, then the case's changes.
    platform::HttpHeaders headers(platform::Date now) const;
    // Seconds.
    double timeoutInterval() const;
    platform::CachePolicy cachePolicy() const;

    bool operator==(const ZNTApiTarget&) const = default;
};

// What the time-out and cache-policy plug-ins ask of a target.
template <class T>
concept TimeoutGettable = requires(const T& target) {
    { target.timeoutInterval() } -> std::convertible_to<double>;
};
template <class T>
concept CachePolicyGettable = requires(const T& target) {
    { target.cachePolicy() } -> std::convertible_to<platform::CachePolicy>;
};
static_assert(TimeoutGettable<ZNTApiTarget> && CachePolicyGettable<ZNTApiTarget>);

}  // namespace quorva
