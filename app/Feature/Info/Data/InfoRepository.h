#pragma once

#include "app/Data/Source/Sqlite/InfoRepositoryProtocol.h"
#include "app/Feature/Info/Data/InfoDataSourceProtocol.h"

#include <memory>
#include <mutex>

namespace quorva {

// Keeps the last info row read so that the many readers of the limits do not query each time.
// A failed read is not kept: the next reader tries again.
class InfoRepository final : public InfoRepositoryProtocol {
public:
    explicit InfoRepository(std::shared_ptr<InfoDataSourceProtocol> infoDataSource);

    std::optional<InfoDataModel> infoData() override;
    void clearInfoData() override;

private:
    std::shared_ptr<InfoDataSourceProtocol> m_infoDataSource;
    std::mutex m_mutex;
    std::optional<InfoDataModel> m_infoData;
};

}  // namespace quorva
