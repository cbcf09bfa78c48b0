#pragma once

#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "app/Data/Source/Store/ServerCorrectedTimeProtocol.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftSourceProtocol.h"
#include "platform/core/Clock.h"

#include <memory>

namespace quorva {

class TombraSportsDraftDataSource final : public TombraSportsDraftSourceProtocol {
public:
    TombraSportsDraftDataSource(std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper,
                                std::shared_ptr<const ServerCorrectedTimeProtocol> serverDateRepository,
                                std::shared_ptr<const platform::ClockProtocol> clock);

    // None before the server's time is known: the device clock alone could purge drafts of
    // grids that are still open.
    std::vector<TombraSportsDraftDataModel> getExpiredDrafts() override;
    void deleteDrafts(const std::vector<std::int64_t>& numtirInternes, platform::WriteTransaction& realm) override;

private:
    std::shared_ptr<const DeleteRealmBetChildrenHelper> m_deleteHelper;
    std::shared_ptr<const ServerCorrectedTimeProtocol> m_serverDateRepository;
    std::shared_ptr<const platform::ClockProtocol> m_clock;
};

}  // namespace quorva
