#pragma once

#include <string_view>

namespace platform {

enum class HttpMethod { get, head, post, put, patch, delete_ };

// The method as written on the request line ("GET", "POST"...).
constexpr std::string_view httpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::get: return "GET";
        case HttpMethod::head: return "HEAD";
        case HttpMethod::post: return "POST";
        case HttpMethod::put: return "PUT";
        case HttpMethod::patch: return "PATCH";
        case HttpMethod::delete_: return "DELETE";
    }
    return "GET";
}

}  // namespace platform
