/*
 * Checks what the app reports about its widgets: the screen tracked when a widget link is opened,
 * and the creations and removals found by comparing the widgets shown now with a stored list. Each
 * case builds a new fixture, feeds it a link or a set of widgets, then reads the recording
 * analytics source and the captured log. The repositories are the app's own; analytics, the offer
 * and the widget centre are fakes, and the stored list lives in a temporary folder. Log text must
 * be flushed before it is read.
 */
#include "app/Feature/Widget/Domain/WidgetTrackingUseCase.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepository.h"
#include "app/Feature/Widget/Data/WidgetInstallRepository.h"
#include "app/Feature/Widget/Data/WidgetTrackingRepository.h"
#include "platform/logging/LogSink.h"
#include "platform/logging/Logger.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferDataSource.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tools/widgets/WidgetLinks.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

using ZNTWidgetCommon::WidgetKind;
using Properties = std::map<std::string, std::string>;

// Answers with the identifiers a test puts in shown, or with an error once failure is set. Both
// can be changed after the use case is built, because the fixture shares the same object with it.
class FakeWidgetCenter final : public platform::WidgetCenterProtocol {
public:
    void reloadTimelines(const std::string&) override {}
    platform::Result<std::vector<std::string>, std::string> currentConfigurations() const override {
        // An error is different from an empty list: an empty list would mean that the stored
        // widgets were removed.
        if (failure) return platform::err(std::string("the widget centre does not answer"));
        return platform::ok(shown);
    }
    std::vector<std::string> shown;
    bool failure = false;
};

struct Fixture {
    // Stores one known event, 12345, so links to it can be filled in while a link to 999 finds
    // nothing. The logger is shared by the process, so existing sinks are dropped before this
    // fixture's stream is added; otherwise lines could also go to another sink.
    Fixture() {
        EventDataModel event;
        event.eventId = 12345;
        event.match = "Lyon - Marseille";
        event.competition.comp = "Ligue 1";
        event.competition.sport.sport = "Football";
        offer->eventsById[12345] = event;
        platform::Logger::shared().removeAllSinks();
        platform::Logger::shared().addSink(platform::LogSink::stream(console), platform::LogLevel::info);
    }
    // Runs before the members are destroyed, so the shared logger lets go of console while the
    // stream still exists.
    ~Fixture() { platform::Logger::shared().removeAllSinks(); }

    // The flush makes pending lines reach the stream before its text is copied.
    std::string logged() {
        platform::Logger::shared().flush();
        return console.str();
    }

    // Declared before defaults, which takes its path, and so removed after the store is destroyed.
    TemporaryDirectory folder;
    std::ostringstream console;
    std::shared_ptr<platform::KeyValueStore> defaults = std::make_shared<platform::KeyValueStore>(folder.path(), "standard");
    std::shared_ptr<RecordingAnalyticsDataSource> analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<FakeOddsBettingOfferDataSource> offer = std::make_shared<FakeOddsBettingOfferDataSource>();
    std::shared_ptr<FakeWidgetCenter> center = std::make_shared<FakeWidgetCenter>();
    WidgetTrackingUseCase useCase{std::make_shared<WidgetTrackingRepository>(analytics),
                                  std::make_shared<OddsBettingOfferRepository>(offer),
                                  std::make_shared<WidgetInstallRepository>(
                                      std::make_shared<UserDefaultsDataSource>(defaults), center)};
};

// What one link sends: the screen's name and chapters with the properties set just before.
struct Hit {
    std::string screen;
    std::vector<std::string> chapters;
    Properties properties;
    std::optional<std::string> event;  // the event name among the custom variables
};

// A link has three possible outcomes: a tracked screen, a log line because tracking details are
// missing, or silence because it is not a widget link the use case handles. The hit and logged
// columns together say which, and silence is an empty hit with logged false.
TEST(WidgetTrackingUseCase, WidgetLinks_TrackTheirScreenOrLogWhatIsMissing) {
    struct Case {
        std::string link;
        std::optional<Hit> hit;
        bool logged;  // the INFO line naming the link
    };
    // Properties that each tracked link carries; "small" gives src_campaign "widget_small".
    const auto campaign = [](const char* family) {
        return Properties{{"src_medium", "Widget"}, {"src_campaign", std::string("widget_") + family}};
    };
    // Takes the map by value and returns the changed copy, so each row adds its count without
    // touching another row's properties.
    const auto with = [](Properties properties, const char* key, const char* value) {
        properties[key] = value;
        return properties;
    };
    // The kind is looked at first: missing, unknown or wrongly cased ("Small"), it means silence
    // even when a count is there. With a known kind, a count that is absent, empty, or not wholly
    // digits ("3x", "1.5") is logged, while 0 is a valid count. Paths are matched exactly for
    // selections, but mybets accepts any/path. Home needs no count, so "oops" does no harm there.
    // Some links come from WidgetLinks, which ties the links the widgets build to the ones
    // understood here.
    const std::vector<Case> cases{
        {"quorvasport://selections/details?w_kind=small&w_count=3",
         Hit{"mes_qr_codes", {"widget", "small"}, with(campaign("small"), "widget_qr_codes", "3"), std::nullopt}, false},
        {widgets::WidgetLinks::codes(WidgetKind::mediumQuickAccess, 0),
         Hit{"mes_qr_codes", {"widget", "medium"}, with(campaign("medium"), "widget_qr_codes", "0"), std::nullopt},
         false},
        {"quorvasport://selections/details?w_kind=small", std::nullopt, true},
        {"quorvasport://selections/details?w_kind=small&w_count=three", std::nullopt, true},
        {"quorvasport://selections/details?w_kind=small&w_count=", std::nullopt, true},
        {"quorvasport://selections/details?w_kind=small&w_count=3x", std::nullopt, true},
        {"quorvasport://selections/other?w_kind=small&w_count=3", std::nullopt, true},
        {"quorvasport://selections/details/more?w_kind=small&w_count=3", std::nullopt, true},
        {"quorvasport://selections/details?w_kind=Small&w_count=3", std::nullopt, false},
        {"quorvasport://selections/details?w_kind=tiny&w_count=3", std::nullopt, false},
        {"quorvasport://selections/details?w_count=3", std::nullopt, false},
        {"otherscheme://selections/details?w_kind=small&w_count=3", std::nullopt, false},
        {"quorvasport://selections/details", std::nullopt, false},
        {widgets::WidgetLinks::event(WidgetKind::largeTopEvents, 12345),
         Hit{"page_match", {"widget", "large"}, campaign("large"), "Lyon - Marseille"}, false},
        {"quorvasport://event/abc?w_kind=large", std::nullopt, true},
        {"quorvasport://event/999?w_kind=large", std::nullopt, true},
        {"quorvasport://event?w_kind=large", std::nullopt, true},
        {widgets::WidgetLinks::favorites(WidgetKind::mediumQuickAccess, 12),
         Hit{"mes_favoris", {"widget", "medium"}, with(campaign("medium"), "widget_favoris", "12"), std::nullopt},
         false},
        {"quorvasport://favorites/events?w_kind=medium&w_count=12", std::nullopt, true},
        {"quorvasport://favorites/matchs?w_kind=medium&w_count=1.5", std::nullopt, true},
        {"quorvasport://mybets/any/path?w_kind=medium&w_count=0",
         Hit{"mes_paris", {"widget", "medium"}, with(campaign("medium"), "widget_mes_paris", "0"), std::nullopt}, false},
        {widgets::WidgetLinks::bets(WidgetKind::mediumQuickAccess, 2),
         Hit{"mes_paris", {"widget", "medium"}, with(campaign("medium"), "widget_mes_paris", "2"), std::nullopt}, false},
        {"quorvasport://mybets?w_kind=medium", std::nullopt, true},
        {"quorvasport://home?w_kind=large&w_count=oops",
         Hit{"top_des_paris", {"widget", "large"}, campaign("large"), std::nullopt}, false},
        {widgets::WidgetLinks::home(WidgetKind::smallQrCodes),
         Hit{"top_des_paris", {"widget", "small"}, campaign("small"), std::nullopt}, false},
        {"quorvasport://sports?w_kind=large&w_count=1", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        Fixture fixture;
        fixture.useCase.handleWidgetUrl(platform::Url(c.link));
        // Read once and kept, so the text that is searched is also the text printed on failure.
        const auto logged = fixture.logged();
        // The search includes the whole link, so a log line about something else does not count.
        // Comparing with c.logged also checks that tracked and ignored links stay out of the log.
        EXPECT_EQ(logged.find("Unable to retrieve all tracking info in " + c.link) != std::string::npos, c.logged)
            << logged;
        if (!c.hit) {
            EXPECT_TRUE(fixture.analytics->screens.empty());
            // Properties are checked as well as screens: leaving them set without a screen could
            // attach the campaign to a later one.
            EXPECT_TRUE(fixture.analytics->trackerProperties.empty());
            continue;
        }
        // Both sizes are asserted before front() is used, and they also show that one link sends
        // one screen and sets its properties once.
        ASSERT_EQ(fixture.analytics->screens.size(), 1u);
        ASSERT_EQ(fixture.analytics->trackerProperties.size(), 1u);
        const auto& screen = fixture.analytics->screens.front();
        EXPECT_EQ(screen.name, c.hit->screen);
        EXPECT_EQ(screen.chapters, c.hit->chapters);
        EXPECT_EQ(screen.level2, 5);
        EXPECT_EQ(screen.pageType, std::optional<std::string>("widget"));
        EXPECT_EQ(fixture.analytics->trackerProperties.front(), c.hit->properties);
        // Only event links carry custom variables, filled from the offer's event and not from the
        // link, which holds just the id. Other screens must have none.
        if (c.hit->event) {
            EXPECT_EQ(screen.appCustomVars.at(AnalyticsAppCustomVar::event), *c.hit->event);
            EXPECT_EQ(screen.appCustomVars.at(AnalyticsAppCustomVar::competition), "Ligue 1");
            EXPECT_EQ(screen.appCustomVars.at(AnalyticsAppCustomVar::sport), "Football");
        } else {
            EXPECT_TRUE(screen.appCustomVars.empty());
        }
    }
}

// The comparison is by kind, not by number of widgets: two large widgets against one stored large
// one report nothing. Creations come before removals, and both travel in a single dispatch.
TEST(WidgetTrackingUseCase, InstalledWidgets_SendCreationsAndRemovalsSinceTheLastCheck) {
    // Turns a kind into the full identifier the widget centre reports; the stored JSON uses the
    // short names, such as "smallQrCodes".
    const auto id = [](WidgetKind kind) { return ZNTWidgetCommon::kindIdentifier(kind); };
    struct Case {
        const char* name;
        std::vector<std::string> shown;
        std::optional<std::string> stored;  // the stored JSON, none for no value
        std::vector<std::string> actions;   // none: nothing sent
        std::optional<std::string> storedAfter;
    };
    // When something changed, the list is stored as shown, in order and with duplicates, and
    // removing the last widget leaves "[]". When nothing changed the stored value is untouched:
    // "the same set" keeps one entry although two are shown, and "none then and now" stays without
    // a value. An unknown kind on either side gives no event.
    const std::vector<Case> cases{
        {"a first check", {id(WidgetKind::mediumQuickAccess)}, std::nullopt, {"creation_widget_medium"},
         R"(["mediumQuickAccess"])"},
        {"one small added beside two large",
         {id(WidgetKind::largeTopEvents), id(WidgetKind::smallQrCodes), id(WidgetKind::largeTopEvents)},
         R"(["largeTopEvents"])",
         {"creation_widget_small"},
         R"(["largeTopEvents","smallQrCodes","largeTopEvents"])"},
        {"the last medium removed", {}, R"(["mediumQuickAccess"])", {"suppression_widget_medium"}, "[]"},
        {"one added, one removed", {id(WidgetKind::largeTopEvents)}, R"(["smallQrCodes"])",
         {"creation_widget_large", "suppression_widget_small"}, R"(["largeTopEvents"])"},
        {"the same set", {id(WidgetKind::largeTopEvents), id(WidgetKind::largeTopEvents)}, R"(["largeTopEvents"])", {},
         R"(["largeTopEvents"])"},
        {"none then and now", {}, std::nullopt, {}, std::nullopt},
        {"kinds of no known widget are left out", {"fr.krx.quorvasport.ZNTWidget.hugeThing"}, R"(["hugeThing"])", {},
         R"(["hugeThing"])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture fixture;
        fixture.center->shown = c.shown;
        // Written as raw bytes under the key the app reads. Without a stored value the key stays
        // absent, which is the first-check case.
        if (c.stored) fixture.defaults->setData("znt.installedWidgets", std::vector<std::uint8_t>(c.stored->begin(), c.stored->end()));
        fixture.useCase.trackWidgetUnInstallations();
        if (c.actions.empty()) {
            EXPECT_TRUE(fixture.analytics->events.empty());
        } else {
            // The outer vector has one entry per dispatch, so two events sent separately would
            // fail here even if the actions were right.
            ASSERT_EQ(fixture.analytics->events.size(), 1u) << "one dispatch";
            std::vector<std::string> actions;
            // Actions are collected in the order sent, so the comparison also fixes creation
            // before suppression.
            for (const auto& event : fixture.analytics->events.front()) {
                EXPECT_EQ(event.name, "widget");
                actions.push_back(event.data.at("action"));
            }
            EXPECT_EQ(actions, c.actions);
        }
        // Compared as text and with absence kept apart from an empty list, so nullopt and "[]" are
        // different results.
        const auto after = fixture.defaults->data("znt.installedWidgets");
        EXPECT_EQ(after ? std::optional<std::string>(std::string(after->begin(), after->end())) : std::nullopt,
                  c.storedAfter);
    }
}

// When either side of the comparison cannot be known, reporting would invent creations or
// removals, so nothing is sent and nothing is overwritten.
TEST(WidgetTrackingUseCase, AStoredListThatCannotBeRead_OrNoWidgetCentre_IsLoggedAndKept) {
    // Three ways to be unreadable: valid JSON that is not a list, a list whose element is not a
    // string, and text that is not JSON.
    for (const std::string& stored : std::vector<std::string>{"{\"kinds\": []}", "[1]", "not json"}) {
        SCOPED_TRACE(stored);
        Fixture fixture;
        // A small widget is shown, so treating the unreadable list as empty would send a creation
        // and fail the check on events.
        fixture.center->shown = {ZNTWidgetCommon::kindIdentifier(WidgetKind::smallQrCodes)};
        fixture.defaults->setData("znt.installedWidgets", std::vector<std::uint8_t>(stored.begin(), stored.end()));
        fixture.useCase.trackWidgetUnInstallations();
        EXPECT_TRUE(fixture.analytics->events.empty());
        const auto kept = fixture.defaults->data("znt.installedWidgets");
        // Asserted first because the next line dereferences the optional.
        ASSERT_TRUE(kept);
        EXPECT_EQ(std::string(kept->begin(), kept->end()), stored);
        EXPECT_NE(fixture.logged().find("Znt.Widget.Data.UnInstall"), std::string::npos);
    }
    // The second half starts with no stored value and a failing centre; an empty list must not be
    // written, since no answer does not mean no widgets.
    Fixture fixture;
    fixture.center->failure = true;
    fixture.useCase.trackWidgetUnInstallations();
    EXPECT_TRUE(fixture.analytics->events.empty());
    EXPECT_FALSE(fixture.defaults->data("znt.installedWidgets"));
    // The centre's own error text has to reach the log, not just a general failure message.
    EXPECT_NE(fixture.logged().find("the widget centre does not answer"), std::string::npos);
}

}  // namespace
}  // namespace quorva::test
