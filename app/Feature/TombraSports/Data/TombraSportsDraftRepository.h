#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsDraftSourceProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftRepositoryProtocol.h"

#include <memory>

namespace quorva {

// The drafts in the app's object store; main thread only.
class TombraSportsDraftRepository final : public TombraSportsDraftRepositoryProtocol {
public:
    explicit TombraSportsDraftRepository(std::shared_ptr<TombraSportsDraftSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    std::optional<TombraSportsDraftDataModel> getDraft(std::int64_t numtirInterne) override;
    bool saveDraft(const TombraSportsDraftDataModel& draft) override;
    void deleteDraft(std::int64_t numtirInterne) override;
    void deleteExpiredDrafts() override;

private:
    std::shared_ptr<TombraSportsDraftSourceProtocol> m_dataSource;
};

}  // namespace quorva
