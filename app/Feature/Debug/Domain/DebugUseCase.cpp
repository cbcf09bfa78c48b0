/*
 * Logs one fixed message at error level under the debug domain.
 */
#include "app/Feature/Debug/Domain/DebugUseCase.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

void DebugUseCase::sendCrashlyticsLogs() { DLOG_ERROR_MESSAGE(LogErrorDomain::debug, "Debug"); }

}  // namespace quorva
