// The ticket scan's pages and push events, sent through its tracking use case: the permission
// page and its refused form, the scanner's visit, each scanned result with its two labels and
// the camera-failure error page.
#include "app/Feature/Scan/Data/ScanTrackingRepository.h"
#include "app/Feature/Scan/Domain/ScanTrackingUseCase.h"

#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingBatchTrackingDataSource.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorva::test {
namespace {

// Gives each case its own empty recorders. The repository receives both of them, so one tracking
// call can leave a page in analytics and an event in batch. They are declared first because the
// tracking's initializer uses them.
struct Tracked {
    std::shared_ptr<RecordingAnalyticsDataSource> analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<RecordingBatchTrackingDataSource> batch = std::make_shared<RecordingBatchTrackingDataSource>();
    ScanTrackingUseCase tracking{std::make_shared<ScanTrackingRepository>(analytics, batch)};
};

// The scanner's page as every result shares it. Only the wager type tells one result from another,
// and the plain visit must carry no such variable at all, which is why it is set only when given.
AnalyticsScreenDataModel scannerPage(std::optional<std::string> wagerType = std::nullopt) {
    AnalyticsScreenDataModel page(4, {"scanner"}, "scanner", std::nullopt, "resultats");
    if (wagerType) page.appCustomVars[AnalyticsAppCustomVar::wagerType] = *wagerType;
    return page;
}

TEST(ScanTracking, EachOperationSendsItsPage_AndItsPushEventWhenItHasOne) {
    // One operation with the page it must send. An empty event means that no push event may be
    // sent, not that the event is left unchecked.
    struct Case {
        const char* name;
        std::function<void(ScanTrackingUseCaseProtocol&)> track;
        AnalyticsScreenDataModel page;
        std::optional<std::pair<std::string, std::string>> event;
    };
    using Kind = ScannedWagerStatus::Kind;
    // Turns a status into an operation for the table. The inner lambda copies the status, since
    // the parameter is gone by the time the case runs.
    const auto scanned = [](ScannedWagerStatus status) {
        return [status](ScanTrackingUseCaseProtocol& t) { t.trackScannedWager(status); };
    };
    // The page variable is finer than the event label: both kinds of win share "gagnant", while
    // expired, canceled, wrong ticket and service error all become "autre" but keep different page
    // values. The amount 1250 appears in neither. A capture error uses its message as the page
    // name and sends no event.
    const std::vector<Case> cases{
        {"first request", [](auto& t) { t.trackCameraAuthorizationScreen(false); },
         AnalyticsScreenDataModel(4, {"scanner"}, "autorisation_acces_appareil_photo", std::nullopt, "resultats"), std::nullopt},
        {"refused", [](auto& t) { t.trackCameraAuthorizationScreen(true); },
         AnalyticsScreenDataModel(4, {"scanner"}, "autorisation_acces_appareil_photo_bis", std::nullopt, "resultats"), std::nullopt},
        {"scanner", [](auto& t) { t.trackScannerScreen(); }, scannerPage(), std::pair{"visited_page", "scan"}},
        {"win", scanned(ScannedWagerStatus::win(1250)), scannerPage("recu_gagnant_avec_affichage_gain"),
         std::pair{"scanned_code", "gagnant"}},
        {"win with no gain", scanned(ScannedWagerStatus::of(Kind::winWithNoGain)), scannerPage("recu_gagnant_sans_affichage_gain"),
         std::pair{"scanned_code", "gagnant"}},
        {"lose", scanned(ScannedWagerStatus::of(Kind::lose)), scannerPage("recu_perdant"), std::pair{"scanned_code", "perdant"}},
        {"expired", scanned(ScannedWagerStatus::of(Kind::expired)), scannerPage("recu_expire"), std::pair{"scanned_code", "autre"}},
        {"canceled", scanned(ScannedWagerStatus::of(Kind::canceled)), scannerPage("recu_annule"), std::pair{"scanned_code", "autre"}},
        {"ongoing", scanned(ScannedWagerStatus::of(Kind::ongoing)), scannerPage("recu_en_attente"), std::pair{"scanned_code", "en_cours"}},
        {"wrong ticket", scanned(ScannedWagerStatus::of(Kind::wrongTicket)), scannerPage("recu_en_erreur_ticket_tombra"),
         std::pair{"scanned_code", "autre"}},
        {"service error", scanned(ScannedWagerStatus::of(Kind::error)), scannerPage("recu_en_erreur_service"),
         std::pair{"scanned_code", "autre"}},
        {"capture error", [](auto& t) { t.trackCaptureError("Caméra indisponible"); },
         AnalyticsScreenDataModel(6, {"erreur", "scanner"}, "Caméra indisponible"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tracked tracked;
        c.track(tracked.tracking);
        // Exactly one page must be sent, so a page sent twice fails here, as does a missing one,
        // before the first is read.
        ASSERT_EQ(tracked.analytics->screens.size(), 1u);
        EXPECT_EQ(tracked.analytics->screens[0], c.page);
        // Cases without an event stop after this check, as there is no event to read below.
        if (!c.event) {
            EXPECT_TRUE(tracked.batch->events.empty());
            continue;
        }
        ASSERT_EQ(tracked.batch->events.size(), 1u);
        EXPECT_EQ(tracked.batch->events[0].name, c.event->first);
        EXPECT_EQ(tracked.batch->events[0].label, c.event->second);
        // The name and the label carry everything: no extra data may go along with the event.
        EXPECT_TRUE(tracked.batch->events[0].data.empty());
    }
}

// The argument tells whether access was already refused. It changes both the page on which the
// click is reported and the button's label: "continuer" on the first request, "parametres" after a
// refusal.
TEST(ScanTracking, ThePermissionButtonSendsItsClickOnThePageItIsOn) {
    Tracked tracked;
    tracked.tracking.trackCameraAuthorizationClick(false);
    tracked.tracking.trackCameraAuthorizationClick(true);
    using Click = RecordingAnalyticsDataSource::Click;
    // Comparing the whole list checks the order as well, and that each call sends one click and no
    // more.
    EXPECT_EQ(tracked.analytics->clicks,
              (std::vector<Click>{{{"scanner", "autorisation_acces_appareil_photo"}, 4, "continuer"},
                                  {{"scanner", "autorisation_acces_appareil_photo_bis"}, 4, "parametres"}}));
    // A click must not count as another visit to the page.
    EXPECT_TRUE(tracked.analytics->screens.empty());
}

}  // namespace
}  // namespace quorva::test
