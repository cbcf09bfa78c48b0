/*
 * Reads the service's code out of a refused quick pick's body, so that the caller can tell one
 * refusal from another.
 */
#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickErrorDataModel.h"

#include "app/Feature/TombraSports/Data/Remote/TombraSportsPoolServiceRequest.h"

#include <nlohmann/json.hpp>

namespace quorva {

std::optional<TombraSportsQuickPickErrorDataModel> TombraSportsQuickPickErrorDataModel::decode(std::string_view body) {
    std::string error;
    // The parse reason is dropped: a caller that gets none falls back to its general status error.
    const auto json = TombraSportsPoolServiceRequest::parse(body, kMaxBodyBytes, 4, error);
    if (!json) return std::nullopt;
    auto code = TombraSportsPoolServiceRequest::text(*json, "code");
    if (!code) return std::nullopt;
    return TombraSportsQuickPickErrorDataModel{std::move(*code)};
}

}  // namespace quorva
