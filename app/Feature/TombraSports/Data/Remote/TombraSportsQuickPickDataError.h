/*
 * The reasons a quick pick can fail, as its data source reports them.
 */
#pragma once

namespace quorva {

enum class TombraSportsQuickPickDataError {
    noServerUrl,
    noInternet,
    malformedJson,
    apiStatus,
    notEnoughWagers,
};

}  // namespace quorva
