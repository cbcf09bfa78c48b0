/*
 * Holds the downloaded promotion pages in memory, so that readers get them without a request of
 * their own. Fetching fills the list through the data source.
 */
#pragma once

#include "app/Feature/PromosPages/Data/PromosPagesRepositoryProtocol.h"

#include <memory>

namespace quorva {

// One shared instance; read and written on the main queue only.
class PromosPagesRepository final : public PromosPagesRepositoryProtocol,
                                    public std::enable_shared_from_this<PromosPagesRepository> {
public:
    explicit PromosPagesRepository(std::shared_ptr<PromosPagesDataSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    // Returns a reference to the stored list, not a copy: a later successful fetch replaces its
    // contents, so pointers into it must not be kept across fetches.
    const std::optional<std::vector<PromotionPageDataModel>>& promos() const override { return m_promos; }
    void fetchPromosPages(const std::string& appVersion, std::function<void(PromosPagesFetchResult)> completion) override;

private:
    std::shared_ptr<PromosPagesDataSourceProtocol> m_dataSource;
    std::optional<std::vector<PromotionPageDataModel>> m_promos;
};

}  // namespace quorva
