#pragma once

#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickErrorDataModel.h"

#include <string_view>

namespace quorva {

// A refused estimate has the same body as a refused quick pick: {"code": "<text>"}.
using TombraSportsReportEstimErrorDataModel = TombraSportsQuickPickErrorDataModel;

// The server has no statistics for this pool.
inline constexpr std::string_view kTombraSportsReportEstimNoStatisticsCode = "1";

}  // namespace quorva
