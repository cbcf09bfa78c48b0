#pragma once

#include "widgetshared/WidgetKind.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// The web-analytics hits of the widget links and of the widgets added or removed.
class WidgetTrackingRepositoryProtocol {
public:
    virtual ~WidgetTrackingRepositoryProtocol() = default;
    virtual void trackQrCodes(ZNTWidgetCommon::WidgetKind widgetKind, std::int64_t count) = 0;
    virtual void trackEvent(ZNTWidgetCommon::WidgetKind widgetKind, const std::string& sport,
                            const std::string& competition, const std::string& event) = 0;
    virtual void trackFavorites(ZNTWidgetCommon::WidgetKind widgetKind, std::int64_t count) = 0;
    virtual void trackBets(ZNTWidgetCommon::WidgetKind widgetKind, std::int64_t count) = 0;
    virtual void trackHome(ZNTWidgetCommon::WidgetKind widgetKind) = 0;
    // Creations first, then removals; one dispatch.
    virtual void trackInstallEvents(const std::vector<ZNTWidgetCommon::WidgetKind>& installed,
                                    const std::vector<ZNTWidgetCommon::WidgetKind>& uninstalled) = 0;
};

}  // namespace quorva
