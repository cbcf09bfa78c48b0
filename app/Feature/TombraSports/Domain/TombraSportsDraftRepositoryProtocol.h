#pragma once

#include "app/Feature/SplashScreen/Domain/TombraSportsDraftCleaningProtocol.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftDataModel.h"
#include "platform/core/Result.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/WriteTransaction.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace quorva {

// The player's stored drafts, one per draw; the start-up clean-up deletes the expired ones.
class TombraSportsDraftRepositoryProtocol : public TombraSportsDraftCleaningProtocol {
public:
    virtual ~TombraSportsDraftRepositoryProtocol() = default;

    // None when the store cannot be opened or holds no draft of the draw.
    virtual std::optional<TombraSportsDraftDataModel> getDraft(std::int64_t numtirInterne) = 0;
    // Replaces the stored draft of the same draw in one write; false when nothing was written.
    virtual bool saveDraft(const TombraSportsDraftDataModel& draft) = 0;
    // Deletes the draft and the lines nothing refers to any more, in one write.
    virtual void deleteDraft(std::int64_t numtirInterne) = 0;
    // The same, in one write with `alongside`: both happen or neither does.
    virtual platform::Result<platform::Unit, platform::ObjectStoreError> deleteDraft(
        std::int64_t numtirInterne, const std::function<void(platform::WriteTransaction&)>& alongside) = 0;
};

}  // namespace quorva
