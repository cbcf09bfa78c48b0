/*
 * Converts the statuses and filters of my bets between their forms: domain value to display value,
 * display value to raw text and back, and bet status to localized text. It also holds the two
 * ready-made button configurations. Reading a text goes through rawValue, so both directions rest
 * on one set of strings.
 */
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsUIModels.h"

#include "app/Utils/Resources/R.h"

#include <array>

namespace quorva {

namespace {

// The values that the text lookups below try in turn. An enumerator missing here would still have
// a raw value but could not be found from it, so a new one must be added to its array too.
constexpr std::array kFilters{MyBetsFilterUIModel::ongoing, MyBetsFilterUIModel::resulted, MyBetsFilterUIModel::won};
constexpr std::array kBetStatuses{MyBetsUIBetStatus::ongoing,  MyBetsUIBetStatus::live, MyBetsUIBetStatus::finishedWithoutResult,
                                  MyBetsUIBetStatus::canceled, MyBetsUIBetStatus::lost, MyBetsUIBetStatus::won};

}  // namespace

std::string_view rawValue(MyBetsFilterUIModel filter) {
    switch (filter) {
    case MyBetsFilterUIModel::ongoing: return "ongoing";
    case MyBetsFilterUIModel::resulted: return "resulted";
    case MyBetsFilterUIModel::won: return "won";
    }
    // Reached only by a value outside the enumerators; without it such a call would leave the
    // function with no return value.
    return "ongoing";
}

// Compares the text with each filter's raw value: "won" matches at the third try, while "Won" or
// an empty text matches none and gives nothing.
std::optional<MyBetsFilterUIModel> myBetsFilterUIModel(std::string_view text) {
    for (const auto filter : kFilters) {
        if (rawValue(filter) == text) return filter;
    }
    return std::nullopt;
}

// These strings also end the badge's object name, so changing one changes that name as well as
// what the lookup accepts.
std::string_view rawValue(MyBetsUIBetStatus status) {
    switch (status) {
    case MyBetsUIBetStatus::ongoing: return "ongoing";
    case MyBetsUIBetStatus::live: return "live";
    case MyBetsUIBetStatus::finishedWithoutResult: return "finishedWithoutResult";
    case MyBetsUIBetStatus::canceled: return "canceled";
    case MyBetsUIBetStatus::lost: return "lost";
    case MyBetsUIBetStatus::won: return "won";
    }
    return "ongoing";
}

std::optional<MyBetsUIBetStatus> myBetsUIBetStatus(std::string_view text) {
    for (const auto status : kBetStatuses) {
        if (rawValue(status) == text) return status;
    }
    return std::nullopt;
}

// The names match one to one, but the mapping is spelled out, so it does not depend on the two
// enums keeping the same order.
MyBetsUIBetStatus myBetsUIBetStatus(BetStatus status) {
    switch (status) {
    case BetStatus::ongoing: return MyBetsUIBetStatus::ongoing;
    case BetStatus::live: return MyBetsUIBetStatus::live;
    case BetStatus::finishedWithoutResult: return MyBetsUIBetStatus::finishedWithoutResult;
    case BetStatus::canceled: return MyBetsUIBetStatus::canceled;
    case BetStatus::lost: return MyBetsUIBetStatus::lost;
    case BetStatus::won: return MyBetsUIBetStatus::won;
    }
    return MyBetsUIBetStatus::ongoing;
}

// A slip's result has four values only: unlike a single bet it has no live or
// finished-without-result status.
MyBetsUIResultStatus myBetsUIResultStatus(BetSlipResultStatus status) {
    switch (status) {
    case BetSlipResultStatus::ongoing: return MyBetsUIResultStatus::ongoing;
    case BetSlipResultStatus::canceled: return MyBetsUIResultStatus::canceled;
    case BetSlipResultStatus::lost: return MyBetsUIResultStatus::lost;
    case BetSlipResultStatus::won: return MyBetsUIResultStatus::won;
    }
    return MyBetsUIResultStatus::ongoing;
}

std::string localizedText(MyBetsUIBetStatus status) {
    switch (status) {
    case MyBetsUIBetStatus::ongoing: return R::string::cart::myBetsResultStatusOngoing();
    case MyBetsUIBetStatus::live: return R::string::cart::myBetsResultStatusLive();
    // The one status whose key does not repeat its raw value.
    case MyBetsUIBetStatus::finishedWithoutResult: return R::string::cart::myBetsResultStatusFinished();
    case MyBetsUIBetStatus::canceled: return R::string::cart::myBetsResultStatusCanceled();
    case MyBetsUIBetStatus::lost: return R::string::cart::myBetsResultStatusLost();
    case MyBetsUIBetStatus::won: return R::string::cart::myBetsResultStatusWon();
    }
    // A value outside the enumerators gives an empty text here, whereas rawValue falls back to
    // "ongoing".
    return {};
}

// Built on the first call and kept until the program ends, so the reference may be held. The title
// is read from the resources at that first call.
const ButtonConfig& ButtonConfig::myBetsDelete() {
    // No picture for delete: the cell then sets an empty icon.
    static const ButtonConfig config{R::string::cart::actionButtonDelete(), std::nullopt,
                                     "ror.ozerezuzora.ravaz.mybets.deleteAction"};
    return config;
}

// Kept like the delete configuration, but with a picture; a slip's actions offer it only when the
// model's second configuration is set.
const ButtonConfig& ButtonConfig::myBetsShare() {
    static const ButtonConfig config{R::string::cart::myBetsActionsShare(), R::image::betShareShareIcon(),
                                     "ror.ozerezuzora.ravaz.mybets.shareAction"};
    return config;
}

}  // namespace quorva
