#pragma once

#include <string_view>

namespace quorva {

// Why a ticket check gave no wager.
enum class WagerDataError {
    noInternet,
    malformedJson,
    apiStatus,
    // The scanned text does not have the ticket's layout.
    invalidDataMatrixContent,
    // The signing key is missing or the signature could not be made.
    keyNotFound,
    emptyResponse,
};

std::string_view describe(WagerDataError error);

}  // namespace quorva
