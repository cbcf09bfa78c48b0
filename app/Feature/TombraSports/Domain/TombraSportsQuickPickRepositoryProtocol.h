/*
 * Abstracts the quick pick request from its transport; the answer arrives through a completion of
 * the same type as the remote data source's.
 */
#pragma once

#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickRemoteDataSourceProtocol.h"

namespace quorva {

class TombraSportsQuickPickRepositoryProtocol {
public:
    using Completion = TombraSportsQuickPickRemoteDataSourceProtocol::Completion;

    virtual ~TombraSportsQuickPickRepositoryProtocol() = default;
    virtual void quickPick(std::int64_t gameId, std::int64_t poolId, const TombraSportsQuickPickMode& mode,
                           Completion completion) = 0;
};

}  // namespace quorva
