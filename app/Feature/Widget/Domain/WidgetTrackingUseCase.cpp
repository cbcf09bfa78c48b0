/*
 * Reports two things about widgets: the links opened from them, and which kinds were added or
 * removed since the last check. A link is filtered by scheme, widget kind and host, then handed to
 * a handler that checks the rest and sends one hit, or logs that information is missing. The
 * installation check compares the current kinds with the stored ones, reports the differences and
 * then saves the current list.
 */
#include "app/Feature/Widget/Domain/WidgetTrackingUseCase.h"

#include "app/Utils/Extensions/UrlHelpers.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Logging/LogErrorDomain.h"
#include "widgetshared/AppConstants.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <set>

namespace quorva {

using ZNTWidgetCommon::WidgetKind;
namespace Constants = ZNTWidgetCommon::AppConstants;

namespace {

void logIncomplete(const platform::Url& url) {
    DLOG_INFO("Unable to retrieve all tracking info in " + url.absoluteString());
}

// Accepts the text only if all of it is one decimal number in 64-bit range. "12" gives 12 and "-3"
// gives -3; "12a", "+5", " 7", the empty text and an overflowing number give nothing.
std::optional<std::int64_t> decimal(const std::string& text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // `next != end` catches trailing characters, which `from_chars` doesn't count as an error: for
    // "12a" it reads 12 and stops at the "a".
    if (text.empty() || error != std::errc() || next != end) return std::nullopt;
    return value;
}

// The root and exactly one component `component`.
bool isSingleComponentPath(const platform::Url& url, std::string_view component) {
    const auto components = url.pathComponents();
    return components.size() == 2 && components[0] == "/" && components[1] == component;
}

}  // namespace

WidgetTrackingUseCase::WidgetTrackingUseCase(std::shared_ptr<WidgetTrackingRepositoryProtocol> trackingRepository,
                                             std::shared_ptr<OddsBettingOfferRepositoryProtocol> offerRepository,
                                             std::shared_ptr<WidgetInstallRepositoryProtocol> widgetInstallRepository)
    : m_trackingRepository(std::move(trackingRepository)),
      m_offerRepository(std::move(offerRepository)),
      m_widgetInstallRepository(std::move(widgetInstallRepository)) {}

// Gives nothing when the parameter is missing or not a whole number, so the handlers treat both
// cases alike. A count of 0 is a value and is reported.
std::optional<std::int64_t> WidgetTrackingUseCase::count(const platform::Url& url) {
    const auto parameters = queryParameters(url);
    if (!parameters) return std::nullopt;
    const auto found = parameters->find(std::string(Constants::DeepLinkParams::wCount));
    if (found == parameters->end()) return std::nullopt;
    return decimal(found->second);
}

void WidgetTrackingUseCase::handleWidgetUrl(const platform::Url& url) {
    // A link without a scheme compares unequal as well and is ignored.
    if (url.scheme() != std::optional<std::string>(Constants::urlScheme)) return;
    const auto parameters = queryParameters(url);
    // Links without a known widget kind end here or just below, with neither a hit nor a log
    // entry. The kind is needed by every hit, so it is settled before the host is looked at.
    if (!parameters || parameters->empty()) return;
    const auto kindText = parameters->find(std::string(Constants::DeepLinkParams::wKind));
    if (kindText == parameters->end()) return;
    const auto kind = ZNTWidgetCommon::widgetKindFromFamilyName(kindText->second);
    if (!kind) return;
    const auto host = url.host();
    if (!host) return;
    // An unknown host falls through the whole chain and sends nothing.
    if (*host == Constants::DeeplinkHosts::selections) {
        handleQrCodeUrl(url, *kind);
    } else if (*host == Constants::DeeplinkHosts::event) {
        handleEventUrl(url, *kind);
    } else if (*host == Constants::DeeplinkHosts::favorites) {
        handleFavoriteUrl(url, *kind);
    } else if (*host == Constants::DeeplinkHosts::myBets) {
        handleBetUrl(url, *kind);
    } else if (*host == Constants::DeeplinkHosts::home) {
        m_trackingRepository->trackHome(*kind);
    }
}

void WidgetTrackingUseCase::handleQrCodeUrl(const platform::Url& url, WidgetKind widgetKind) {
    const auto linkCount = count(url);
    if (!isSingleComponentPath(url, Constants::DeepLinkPaths::details) || !linkCount) return logIncomplete(url);
    m_trackingRepository->trackQrCodes(widgetKind, *linkCount);
}

void WidgetTrackingUseCase::handleEventUrl(const platform::Url& url, WidgetKind widgetKind) {
    const auto components = url.pathComponents();
    // The path must be the root and one number: "/123" splits into "/" and "123" and gives 123,
    // while "/123/x" has three components and gives nothing.
    const auto eventId = components.size() == 2 && components[0] == "/" ? decimal(components[1]) : std::nullopt;
    if (!eventId) return logIncomplete(url);
    const auto event = m_offerRepository->getEvent(*eventId);
    // A failed lookup and an event that wasn't found are handled alike: no hit, just the log line.
    if (event.isFailure() || !event.value()) return logIncomplete(url);
    // A reference into `event`, valid because that result lives until the end of the method.
    const auto& found = *event.value();
    m_trackingRepository->trackEvent(widgetKind, found.competition.sport.sport, found.competition.comp, found.match);
}

void WidgetTrackingUseCase::handleFavoriteUrl(const platform::Url& url, WidgetKind widgetKind) {
    const auto linkCount = count(url);
    if (!isSingleComponentPath(url, Constants::DeepLinkPaths::matchs) || !linkCount) return logIncomplete(url);
    m_trackingRepository->trackFavorites(widgetKind, *linkCount);
}

void WidgetTrackingUseCase::handleBetUrl(const platform::Url& url, WidgetKind widgetKind) {
    const auto linkCount = count(url);
    // Only the count is required here; unlike the code and favourite links, the path is not
    // checked.
    if (!linkCount) return logIncomplete(url);
    m_trackingRepository->trackBets(widgetKind, *linkCount);
}

void WidgetTrackingUseCase::trackWidgetUnInstallations() {
    const auto fail = [](const std::string& message) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::widgetDataUnInstallation, message);
    };
    // Both lists are read before anything is sent or saved, so a failed read leaves the stored
    // list as it was for the next run.
    const auto current = m_widgetInstallRepository->getCurrentInstalledWidgets();
    if (current.isFailure()) return fail(current.error());
    const auto stored = m_widgetInstallRepository->getInstalledWidgets();
    if (stored.isFailure()) return fail(stored.error());

    // Sets drop duplicates and keep the kinds sorted, which `set_difference` requires. A second
    // widget of a kind already present therefore counts as no change.
    const std::set<WidgetKind> now(current.value().begin(), current.value().end());
    const std::set<WidgetKind> before(stored.value().begin(), stored.value().end());
    // Also skips the save, so the stored list may differ from the current one in order or in
    // repeats, which this comparison ignores.
    if (now == before) return;
    std::vector<WidgetKind> added;
    std::vector<WidgetKind> removed;
    // With kinds A and B now and B and C before, `added` is A and `removed` is C. With nothing
    // stored yet, every current kind counts as added.
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(added));
    std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(removed));
    m_trackingRepository->trackInstallEvents(added, removed);
    // Sent before the save: a failed save sends them again on the next run.
    if (const auto saved = m_widgetInstallRepository->saveInstalledWidgets(current.value()); saved.isFailure()) {
        // Only logged: the hits have already been handed over at this point.
        fail(saved.error());
    }
}

}  // namespace quorva
