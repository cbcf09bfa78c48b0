#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorva {

// One page of the code details: the slip's two figures, its combi boost and what stands in
// the place of the code.
struct MyQRCodesDetailUIModel {
    struct State {
        struct Image {
            std::vector<std::uint8_t> data;
            bool operator==(const Image&) const = default;
        };
        struct NetworkError {
            bool operator==(const NetworkError&) const = default;
        };
        struct ServerError {
            bool operator==(const ServerError&) const = default;
        };
        struct Pending {
            bool operator==(const Pending&) const = default;
        };
        // The deployment lacks the secrets the code service needs: a retry cannot help.
        struct SecretsError {
            bool operator==(const SecretsError&) const = default;
        };
        std::variant<Image, NetworkError, ServerError, Pending, SecretsError> value;

        bool isImage() const { return std::holds_alternative<Image>(value); }
        bool isNetworkError() const { return std::holds_alternative<NetworkError>(value); }
        bool operator==(const State&) const = default;
    };

    std::string betSlipId;
    std::string title;
    std::string firstLabelTitle;
    std::string firstLabelValue;
    std::string secondLabelTitle;
    std::string secondLabelValue;
    State state;
    bool isCombiBoostVisible = false;
    std::optional<std::string> combiBoostAdditionalWinnings;
    std::optional<std::string> combiBoostPercent;

    bool operator==(const MyQRCodesDetailUIModel&) const = default;
};

// How a page came into view.
enum class MyQRCodesDetailPageSource { swipe, previousArrow, nextArrow };

}  // namespace quorva
