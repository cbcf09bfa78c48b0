/*
 * Turns reload requests into debounced calls to the widget centre: reload() sends into the kind's
 * subject, and the subscription made in the constructor passes the burst on as one call.
 */
#include "widgetshared/WidgetReloadRepository.h"

namespace ZNTWidgetCommon {

WidgetReloadRepository::WidgetReloadRepository(std::shared_ptr<platform::WidgetCenterProtocol> widgetCenter,
                                               std::shared_ptr<platform::DispatchQueueProtocol> mainQueue) {
    for (const auto kind : kAllWidgetKinds) {
        // Requests at 0, 200 and 400 ms give one reload at about 900 ms. The bag holds the
        // subscriptions for as long as this object lives.
        m_cancellables.insert(subject(kind).publisher().debounce(kDebounce, mainQueue).sink(
            [widgetCenter, kind](const platform::Unit&) { widgetCenter->reloadTimelines(kindIdentifier(kind)); }));
    }
}

void WidgetReloadRepository::reload(WidgetKind kind) { subject(kind).send(platform::Unit{}); }

platform::PassthroughSubject<platform::Unit>& WidgetReloadRepository::subject(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::smallQrCodes: return m_smallSubject;
        case WidgetKind::mediumQuickAccess: return m_mediumSubject;
        case WidgetKind::largeTopEvents: return m_largeSubject;
    }
    return m_largeSubject;
}

}  // namespace ZNTWidgetCommon
