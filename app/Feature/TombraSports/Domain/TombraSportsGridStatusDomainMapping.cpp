/*
 * Merges the offer's and the results' status codes into one status through ordered tests. The
 * offer's open and pending codes count only while no results code is present.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsGridStatusDomainMapping.h"

#include "app/Utils/Logging/DLog.h"

#include <string>

namespace quorva {

namespace {

// The two fields number their states separately: 1 means open in `statusId` but resulted in
// `statusRef`.
constexpr std::int64_t gridStatusOpen = 1;
constexpr std::int64_t gridStatusPending = 3;
constexpr std::int64_t gridStatusCanceled = 7;
constexpr std::int64_t gridStatusRefResulted = 1;

std::string describe(const std::optional<std::int64_t>& value) {
    return value ? "Optional(" + std::to_string(*value) + ")" : std::string("nil");
}

}  // namespace

TombraSportsGridStatusDomainModel TombraSportsGridStatusDomainMapping::map(const TombraSportsGridDataModel& sourceObject) {
    const auto& statusId = sourceObject.statusId;
    const auto& statusRef = sourceObject.statusRef;
    // With 1 in both fields this test fails because a reference is present, and the grid ends up
    // resulted.
    if (!statusRef && statusId == gridStatusOpen) return TombraSportsGridStatusDomainModel::open;
    if (!statusRef && statusId == gridStatusPending) return TombraSportsGridStatusDomainModel::pending;
    if (statusId == gridStatusCanceled || statusRef == gridStatusCanceled) return TombraSportsGridStatusDomainModel::canceled;
    if (statusRef == gridStatusRefResulted) return TombraSportsGridStatusDomainModel::resulted;
    DLog::warning("    Unknown tombra grid status :     (statusId: " + describe(statusId) + ", statusRef: " + describe(statusRef),
                  LogCallSite{__FILE__, "map(sourceObject:)", static_cast<std::uint32_t>(__LINE__)});
    // Reached, for example, by `statusId` 3 with `statusRef` 2.
    return TombraSportsGridStatusDomainModel::open;
}

}  // namespace quorva
