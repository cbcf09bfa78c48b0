/*
 * Collects a header's value by scanning all the fields in order.
 */
#include "platform/net/HttpResponse.h"

namespace platform {

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    // Stays unset until a field matches, which keeps an absent header distinct from an empty one.
    std::optional<std::string> joined;
    for (const auto& [fieldName, value] : headers) {
        if (!headerNamesEqual(fieldName, name)) continue;
        if (joined) {
            joined->append(", ").append(value);
        } else {
            joined = value;
        }
    }
    return joined;
}

}  // namespace platform
