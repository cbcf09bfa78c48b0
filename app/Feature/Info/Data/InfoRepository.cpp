#include "app/Feature/Info/Data/InfoRepository.h"

namespace quorva {

InfoRepository::InfoRepository(std::shared_ptr<InfoDataSourceProtocol> infoDataSource)
    : m_infoDataSource(std::move(infoDataSource)) {}

std::optional<InfoDataModel> InfoRepository::infoData() {
    std::lock_guard lock(m_mutex);
    if (!m_infoData && m_infoDataSource) {
        // Errors are dropped on purpose: the readers fall back to their defaults.
        auto result = m_infoDataSource->getInfo();
        if (result.isSuccess()) m_infoData = result.value();
    }
    return m_infoData;
}

void InfoRepository::clearInfoData() {
    std::lock_guard lock(m_mutex);
    m_infoData.reset();
}

}  // namespace quorva
