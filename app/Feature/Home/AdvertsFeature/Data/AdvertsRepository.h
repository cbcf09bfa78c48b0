#pragma once

#include "app/Feature/Home/AdvertsFeature/Data/AdvertsDataSourceProtocol.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsRepositoryProtocol.h"

#include <memory>

namespace quorva {

// The process-wide cache of the adverts feed: one instance shared by the start-up download and
// the home screen, read and written on the main queue only.
class AdvertsRepository final : public AdvertsRepositoryProtocol {
public:
    explicit AdvertsRepository(std::shared_ptr<AdvertsDataSourceProtocol> advertsDataSource)
        : m_advertsDataSource(std::move(advertsDataSource)) {}

    const std::optional<std::vector<AdvertDataModel>>& adverts() const override { return m_adverts; }
    std::shared_ptr<Cancellable> fetchAdverts(const std::optional<std::string>& previewId, const std::string& appVersion,
                                              std::function<void()> completion) override;

private:
    std::optional<std::vector<AdvertDataModel>> m_adverts;
    std::shared_ptr<AdvertsDataSourceProtocol> m_advertsDataSource;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace quorva
