#pragma once

namespace quorva {

// Why a draft could not become a bet slip.
enum class TombraSportsGridValidationError {
    expired,
    cancelled,
    // The slip could not be stored; the draft is kept as it was.
    technical,
};

}  // namespace quorva
