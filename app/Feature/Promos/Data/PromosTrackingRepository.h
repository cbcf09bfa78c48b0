#pragma once

#include "app/Feature/Promos/Domain/PromosTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>
#include <string_view>

namespace quorva {

// The promotions screen's hits in level 2 section 5, chapter "promos_et_actus", page named
// after the category.
class PromosTrackingRepository final : public PromosTrackingRepositoryProtocol {
public:
    explicit PromosTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackPromosPage(PromoCategory category) override;
    // The title becomes the click's name: folded, every character outside letters, digits and
    // "./€-_~:" an "_".
    void trackPromoClick(const std::string& title, bool isActive, PromoCategory category) override;

    // "tous", "promos", "produits", "actus", "partenaires".
    static std::string_view pageName(PromoCategory category);

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
