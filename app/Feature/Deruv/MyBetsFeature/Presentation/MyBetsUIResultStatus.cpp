#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsUIResultStatus.h"

#include <array>

namespace quorva {

namespace {

constexpr std::array kStatuses{MyBetsUIResultStatus::ongoing, MyBetsUIResultStatus::canceled, MyBetsUIResultStatus::lost,
                               MyBetsUIResultStatus::won};

}  // namespace

std::string_view rawValue(MyBetsUIResultStatus status) {
    switch (status) {
    case MyBetsUIResultStatus::ongoing: return "ongoing";
    case MyBetsUIResultStatus::canceled: return "canceled";
    case MyBetsUIResultStatus::lost: return "lost";
    case MyBetsUIResultStatus::won: return "won";
    }
    return "ongoing";
}

std::optional<MyBetsUIResultStatus> myBetsUIResultStatus(std::string_view text) {
    for (const auto status : kStatuses) {
        if (rawValue(status) == text) return status;
    }
    return std::nullopt;
}

}  // namespace quorva
