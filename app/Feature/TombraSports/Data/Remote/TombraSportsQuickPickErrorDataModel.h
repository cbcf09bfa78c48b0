#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// The body of a refused quick pick: {"code": "5"}.
struct TombraSportsQuickPickErrorDataModel {
    static constexpr std::size_t kMaxBodyBytes = 16 * 1024;
    // The pool has too few wagers for the request.
    static constexpr std::string_view kNotEnoughWagersCode = "5";

    std::string code;

    // None when the body is not an object with a text "code".
    static std::optional<TombraSportsQuickPickErrorDataModel> decode(std::string_view body);

    bool operator==(const TombraSportsQuickPickErrorDataModel&) const = default;
};

}  // namespace quorva
