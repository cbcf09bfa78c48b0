/*
 * Turns a slip status into its raw text, parses that text back, and gives the text shown to the
 * player. Parsing has no table of its own: it compares the input with what rawValue returns for
 * each listed status, so the two directions agree.
 */
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsUIResultStatus.h"

#include "app/Utils/Resources/R.h"

#include <array>

namespace quorva {

namespace {

// A status left out of this array would still have a raw value but could not be parsed back, so a
// new enumerator belongs here as well as in both switches.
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

std::string localizedText(MyBetsUIResultStatus status) {
    switch (status) {
    case MyBetsUIResultStatus::ongoing: return R::string::cart::myBetsResultStatusOngoing();
    case MyBetsUIResultStatus::canceled: return R::string::cart::myBetsResultStatusCanceled();
    case MyBetsUIResultStatus::lost: return R::string::cart::myBetsResultStatusLost();
    case MyBetsUIResultStatus::won: return R::string::cart::myBetsResultStatusWon();
    }
    return {};
}

}  // namespace quorva
