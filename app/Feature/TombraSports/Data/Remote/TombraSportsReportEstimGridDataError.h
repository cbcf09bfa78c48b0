#pragma once

namespace quorva {

enum class TombraSportsReportEstimGridDataError {
    noServerUrl,
    noInternet,
    malformedJson,
    apiStatus,
    // The server has no statistics for this pool.
    noStatistics,
};

}  // namespace quorva
