#pragma once

namespace quorva {

// Why a quick pick left the line as it was.
enum class TombraSportsQuickPickDomainError {
    // The draw, its pool, the draft or the line is gone.
    notFound,
    // The pool has too few wagers for the request.
    notEnoughWagers,
    technical,
};

}  // namespace quorva
