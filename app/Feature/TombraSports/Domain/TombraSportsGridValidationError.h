#pragma once

namespace quorva {

// Why a draft could not become a bet slip.
enum class TombraSportsGridValidationError {
    expired,
    cancelled,
};

}  // namespace quorva
