/*
 * Turns widget actions into web-analytics screens and events. The screen methods each pick a
 * screen name and, where they have one, a count or an event, then go through `sendScreen`, which
 * sets the tracker properties before sending. Added and removed widgets take another path and
 * leave as one list of events.
 */
#include "app/Feature/Widget/Data/WidgetTrackingRepository.h"

namespace quorva {

using ZNTWidgetCommon::WidgetKind;

namespace {

constexpr int kWidgetLevel2 = 5;

}  // namespace

WidgetTrackingRepository::WidgetTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
    : m_analyticsDataSource(std::move(analyticsDataSource)) {}

void WidgetTrackingRepository::trackQrCodes(WidgetKind widgetKind, std::int64_t count) {
    sendScreen(widgetKind, "mes_qr_codes", Count{"widget_qr_codes", count});
}

void WidgetTrackingRepository::trackEvent(WidgetKind widgetKind, const std::string& sport,
                                          const std::string& competition, const std::string& event) {
    // No count is given here, so the properties hold just the medium and the campaign; the match
    // details travel in the screen model.
    sendScreen(widgetKind, "page_match", std::nullopt, Event{sport, competition, event});
}

void WidgetTrackingRepository::trackFavorites(WidgetKind widgetKind, std::int64_t count) {
    sendScreen(widgetKind, "mes_favoris", Count{"widget_favoris", count});
}

void WidgetTrackingRepository::trackBets(WidgetKind widgetKind, std::int64_t count) {
    sendScreen(widgetKind, "mes_paris", Count{"widget_mes_paris", count});
}

void WidgetTrackingRepository::trackHome(WidgetKind widgetKind) { sendScreen(widgetKind, "top_des_paris", std::nullopt); }

void WidgetTrackingRepository::trackInstallEvents(const std::vector<WidgetKind>& installed,
                                                  const std::vector<WidgetKind>& uninstalled) {
    // One event per list entry, so a kind listed twice is reported twice. Nothing is merged here.
    std::vector<AnalyticsEventDataModel> events;
    for (const auto kind : installed) {
        events.push_back({"widget", {{"action", "creation_widget_" + std::string(familyName(kind))}}});
    }
    for (const auto kind : uninstalled) {
        events.push_back({"widget", {{"action", "suppression_widget_" + std::string(familyName(kind))}}});
    }
    // Called even when both lists are empty; the caller decides whether there is something to
    // report.
    m_analyticsDataSource->sendEvents(events);
}

void WidgetTrackingRepository::sendScreen(WidgetKind widgetKind, const std::string& name,
                                          const std::optional<Count>& count, const std::optional<Event>& event) {
    const std::string family(familyName(widgetKind));
    std::map<std::string, std::string> properties{{"src_medium", "Widget"}, {"src_campaign", "widget_" + family}};
    // The count is sent as text under the caller's key: `trackBets` with 3 adds "widget_mes_paris"
    // = "3". Zero is sent too, since only an absent count is left out.
    if (count) properties[count->property] = std::to_string(count->value);
    // The properties go first so that they are in place when the screen is sent.
    m_analyticsDataSource->setTrackerProperties(properties);
    // Sport, competition and event name are filled together from `event` or all left absent.
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        kWidgetLevel2, {"widget", family}, name, std::nullopt, std::string("widget"),
        event ? std::optional<std::string>(event->sport) : std::nullopt,
        event ? std::optional<std::string>(event->competition) : std::nullopt,
        event ? std::optional<std::string>(event->name) : std::nullopt));
}

}  // namespace quorva
