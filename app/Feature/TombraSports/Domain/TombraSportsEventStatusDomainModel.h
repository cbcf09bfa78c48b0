/*
 * Lists the match states; open and pending share one value.
 */
#pragma once

namespace quorva {

enum class TombraSportsEventStatusDomainModel {
    openOrPending,
    canceled,
    resulted,
};

}  // namespace quorva
