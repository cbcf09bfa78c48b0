/*
 * Reduces a match's status id and optional result to one of three states through early returns,
 * whose order sets the precedence.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsEventStatusDomainMapping.h"

namespace quorva {

namespace {

constexpr std::int64_t eventStatusCanceled = 5;

}  // namespace

TombraSportsEventStatusDomainModel TombraSportsEventStatusDomainMapping::map(const TombraSportsEventDataModel& sourceObject) {
    if (sourceObject.statusId == eventStatusCanceled) return TombraSportsEventStatusDomainModel::canceled;
    // Must come before the last return, which dereferences the result.
    if (!sourceObject.result) return TombraSportsEventStatusDomainModel::openOrPending;
    return sourceObject.result->isCanceled() ? TombraSportsEventStatusDomainModel::canceled
                                             : TombraSportsEventStatusDomainModel::resulted;
}

}  // namespace quorva
