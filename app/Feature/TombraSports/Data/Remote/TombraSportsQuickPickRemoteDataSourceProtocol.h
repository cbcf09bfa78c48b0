/*
 * Separates the code that wants a quick pick from the client that fetches it. A pool's two ids and
 * a mode go in, and the completion receives one Result, holding either the labels per match or a
 * TombraSportsQuickPickDataError.
 */
#pragma once

#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickDataError.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickMode.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <functional>

namespace quorva {

class TombraSportsQuickPickRemoteDataSourceProtocol {
public:
    using QuickPickResult = platform::Result<TombraSportsQuickPickDataModel, TombraSportsQuickPickDataError>;
    using Completion = std::function<void(QuickPickResult)>;

    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~TombraSportsQuickPickRemoteDataSourceProtocol() = default;
    // Returns at once; the completion runs on the main queue with the service's answer.
    virtual void quickPick(std::int64_t gameId, std::int64_t poolId, const TombraSportsQuickPickMode& mode,
                           Completion completion) = 0;
};

}  // namespace quorva
