/*
 * Declares the analytics side of widget tracking: public methods take a widget kind with its
 * details, and a shared private method builds the screen from them.
 */
#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Widget/Domain/WidgetTrackingRepositoryProtocol.h"

#include <map>
#include <memory>
#include <optional>

namespace quorva {

class WidgetTrackingRepository final : public WidgetTrackingRepositoryProtocol {
public:
    explicit WidgetTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource);

    void trackQrCodes(ZNTWidgetCommon::WidgetKind widgetKind, std::int64_t count) override;
    void trackEvent(ZNTWidgetCommon::WidgetKind widgetKind, const std::string& sport, const std::string& competition,
                    const std::string& event) override;
    void trackFavorites(ZNTWidgetCommon::WidgetKind widgetKind, std::int64_t count) override;
    void trackBets(ZNTWidgetCommon::WidgetKind widgetKind, std::int64_t count) override;
    void trackHome(ZNTWidgetCommon::WidgetKind widgetKind) override;
    void trackInstallEvents(const std::vector<ZNTWidgetCommon::WidgetKind>& installed,
                            const std::vector<ZNTWidgetCommon::WidgetKind>& uninstalled) override;

private:
    // An optional extra tracker property: `property` is the key, and `value` becomes its decimal
    // text.
    struct Count {
        std::string property;
        std::int64_t value = 0;
    };
    // The texts that describe a match; they fill the optional fields of the screen model.
    struct Event {
        std::string sport;
        std::string competition;
        std::string name;
    };

    // Common path of the screen methods. `event` defaults to absent, so that callers with a count,
    // or with neither, can leave it out.
    void sendScreen(ZNTWidgetCommon::WidgetKind widgetKind, const std::string& name, const std::optional<Count>& count,
                    const std::optional<Event>& event = std::nullopt);

    // Used without a null check, so a data source must be given at construction.
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
