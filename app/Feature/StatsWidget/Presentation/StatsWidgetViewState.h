/*
 * Tells how far a page's load got and how it ended.
 */
#pragma once

namespace quorva {

enum class StatsWidgetViewState {
    notLoadedYet,
    loading,
    didShowSuccessfully,
    networkError,
    availabilityError,
};

}  // namespace quorva
