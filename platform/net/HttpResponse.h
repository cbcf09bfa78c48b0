#pragma once

#include "platform/net/HttpHeaders.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct HttpResponse {
    int statusCode = 0;
    HttpHeaders headers;  // of the final response, after any redirect
    std::string body;     // raw bytes, content coding already removed
    std::string url;      // the URL that answered, after any redirect

    // The field's value, name matched without regard to case; repeated fields are
    // joined with ", " as HTTP allows.
    std::optional<std::string> header(std::string_view name) const;

    bool operator==(const HttpResponse&) const = default;
};

}  // namespace platform
