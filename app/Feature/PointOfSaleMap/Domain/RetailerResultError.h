#pragma once

namespace quorva {

// Why a retailer search gave no list; the map shows a message for the first three only.
enum class RetailerResultError { apiStatus, noInternet, malformedJson, notFarEnough };

}  // namespace quorva
