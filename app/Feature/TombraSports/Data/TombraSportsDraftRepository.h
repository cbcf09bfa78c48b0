#pragma once

#include "app/Data/Source/Store/ServerCorrectedTimeProtocol.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftSourceProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftRepositoryProtocol.h"

#include <memory>

namespace quorva {

// The drafts in the app's object store; main thread only.
class TombraSportsDraftRepository final : public TombraSportsDraftRepositoryProtocol,
                                          public std::enable_shared_from_this<TombraSportsDraftRepository> {
public:
    TombraSportsDraftRepository(std::shared_ptr<TombraSportsDraftSourceProtocol> dataSource,
                                std::shared_ptr<const ServerCorrectedTimeProtocol> serverTime)
        : m_dataSource(std::move(dataSource)), m_serverTime(std::move(serverTime)) {}

    std::optional<TombraSportsDraftDataModel> getDraft(std::int64_t numtirInterne) override;
    bool saveDraft(const TombraSportsDraftDataModel& draft) override;
    void deleteDraft(std::int64_t numtirInterne) override;
    platform::Result<platform::Unit, platform::ObjectStoreError> deleteDraft(
        std::int64_t numtirInterne, const std::function<void(platform::WriteTransaction&)>& alongside) override;
    // Expiry is judged by the server's clock only: before the server's time is known in this
    // run, the purge waits for it (once, however often it is asked for).
    void deleteExpiredDrafts() override;

private:
    void purgeExpiredDrafts();

    std::shared_ptr<TombraSportsDraftSourceProtocol> m_dataSource;
    std::shared_ptr<const ServerCorrectedTimeProtocol> m_serverTime;
    bool m_isPurgeWaiting = false;
};

}  // namespace quorva
