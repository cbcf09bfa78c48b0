// Gallery entry: the match screen of one event, its markets loaded, filtered by a group, a
// section open, a market type's explanation, the new-type badge, the promotion banner.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Match/OfferFeature/Presentation/MatchPresenter.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTableHeaderView.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsPresenter.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsInnerCoordinator.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewController.h"
#include "app/Feature/Promos/Presentation/PromoGalleryPicture.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewController.h"
#include "app/Feature/Promos/Presentation/PromoPageTableViewCell.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Resources/LocalizedStringLookup.h"

#include "platform/ui/Animations.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>

#include <map>
#include <set>

namespace quorva::gallery {
namespace {

// Every getter answers from a copy, so dropping markets for a filter or a header never changes
// `event`, and the next unfiltered request gets all seven markets back. The requested id is
// ignored.
class SampleMatchUseCase final : public MatchUseCaseProtocol {
public:
    std::optional<EventDomainModel> getEventForMatch(std::int64_t, const std::optional<std::string>& group) override {
        auto copy = event;
        // Any group at all, whatever its identifier, keeps the markets of type 3. Of the sample's
        // seven, that leaves ids 2 to 5, the four "Plus/Moins de buts" lines.
        if (group) std::erase_if(copy.markets, [](const auto& m) { return m.pariTypeId != 3; });
        return copy;
    }
    std::vector<MarketEventDataModel> getMarketsForEvent(std::int64_t, const std::optional<std::string>&) override { return {}; }
    std::optional<EventDomainModel> getEventWithoutMarket(std::int64_t) override {
        auto copy = event;
        copy.markets.clear();
        return copy;
    }
    // Filled by matchScreen before the presenters that share this use case are built.
    EventDomainModel event;
};

// Football's three statistics pages.
class SampleStatsWidgets final : public StatsWidgetUseCaseProtocol {
public:
    std::vector<WidgetParams> availableWidgets(std::int64_t) override {
        const WidgetTrackingInfo info{"stats", "Lyon - Marseille", "Ligue 1", "Football", std::nullopt};
        // matchScreen selects page 1 and treats it as a statistics page, so this list must hold at
        // least one widget.
        return {{WidgetType::headToHeadNew, "https://widgets.example/loader", "head-to-head", "4511", info},
                {WidgetType::matchLineups, "https://widgets.example/loader", "match-lineups", "4511", info},
                {WidgetType::liveTable, "https://widgets.example/loader", "live-table", "4511", info}};
    }
};

// A page that never loads: the gallery sets its state by hand.
class IdleStatsPresenter final : public StatsWidgetPresenterProtocol {
public:
    void setView(StatsWidgetViewProtocol* view) override { m_view = view; }
    StatsWidgetViewProtocol* view() const override { return m_view; }
    void onViewWillAppear(StatsWidgetViewState, WidgetType, const WidgetTrackingInfo&) override {}
    void onNetworkUnavailable(WidgetType, const WidgetTrackingInfo&) override {}
    void onWidgetDisplayed() override {}
    void onRetry(const WidgetTrackingInfo&) override {}
    void onPageLoadFailed(WidgetType, const WidgetTrackingInfo&) override {}
    void onTemplateUnavailable(WidgetType, const std::string&) override {}

private:
    // Not owned. It stays null until setView is called.
    StatsWidgetViewProtocol* m_view = nullptr;
};

// Toggles are dropped and the list stays empty, so no earlier tap can change what a gallery state
// shows.
class SampleFavoriteTypes final : public FavoriteMarketTypeUseCaseProtocol {
public:
    std::vector<FavoriteMarketTypeDomainModel> getFavoriteMarketTypes() override { return {}; }
    void toggleFavoriteMarketType(std::int64_t, bool) override {}
};

// With `none` set there are no groups to offer as chips, which the "validity-only" state uses to
// empty the header.
class SampleGroups final : public MarketGroupingUseCaseProtocol {
public:
    explicit SampleGroups(bool none = false) : m_none(none) {}
    std::vector<MarketGroupDomainModel> getMarketGroups(std::int64_t) override {
        if (m_none) return {};
        // The "filtered" state builds its own chip from "Buts" and "g-2", so a change to that pair
        // has to be made in both places.
        return {{"Résultat", "g-1"}, {"Buts", "g-2"}, {"Mi-temps", "g-3"}, {"Joueurs", "g-4"}};
    }

private:
    bool m_none;
};

// One object plays both the use case and its repository and discards every hit. trackingRepository
// returns a reference to the object itself, so that reference is valid only as long as the use
// case lives.
class SilentTracking final : public MatchTrackingUseCaseProtocol, public MatchTrackingRepositoryProtocol {
public:
    MatchTrackingRepositoryProtocol& trackingRepository() override { return *this; }
    std::shared_ptr<ArjelTrackingRepositoryProtocol> arjelTrackingRepository() override { return nullptr; }
    void trackMatchPage(const EventDomainModel&, std::int64_t) override {}
    void trackOutcomeSelection(std::int64_t, std::int64_t, std::int64_t, bool) override {}
    void trackMatchPage(const std::string&, const std::string&, const std::string&, std::int64_t) override {}
    void trackFavoriteMarket(bool, const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void trackMarketGroupFilter(const std::string&) override {}
    void trackTooltipPage() override {}
    void trackTooltipClick(const std::string&) override {}
    void trackTooltipClose() override {}
    void trackSectionToggle(bool) override {}
    void trackForumPage(const WidgetTrackingInfo&) override {}
};

// Takes the label before the odds, while the model stores the odds first. Positions in the sample
// data start at 1.
OutcomeDomainModel outcome(const std::string& lib, double odds, std::int64_t pos, bool valid = true, bool selected = false) {
    return {odds, lib, pos, valid, OutcomeWinner::other, selected, std::nullopt};
}

// The one `id` fills three identifier fields of the model. `type` comes before `lib` here but
// after it in the model, and both are strings, so swapping them at a call compiles and only shows
// up on screen.
MarketEventDomainModel market(std::int64_t id, std::int64_t typeId, std::string type, std::string lib, EventTemplate layout,
                              std::vector<OutcomeDomainModel> outcomes, bool isNew = false,
                              std::optional<std::string> description = std::nullopt) {
    return {id, id, std::move(lib), id, layout, std::move(type), typeId, isNew, std::move(description), "", std::move(outcomes)};
}

EventDomainModel sampleEvent(bool withNewType) {
    EventDomainModel event;
    event.eventId = 4001;
    event.match = "Lyon - Nantes";
    event.competition = {4, "Ligue 1", "fr", {100, "Football", "FOOT"}};
    // A fixed moment, 20434 days and 20 hours after a default Date, so the event's end does not
    // move with the day the gallery is run.
    event.finTs = platform::Date{} + std::chrono::hours(24 * 20434 + 20);
    event.isBoostEnabled = true;
    event.edito = "<p>Lyon reste sur <b>cinq victoires</b> à domicile.</p>";
    const auto t3 = EventTemplate::threeColumns1Line;
    const auto t2 = EventTemplate::twoColumns1Line;
    const auto x = EventTemplate::columnXLines;
    // The data covers the cases the states need: market 1 has a selected outcome, market 4 an
    // outcome that is not valid, and ids 2 to 5 share type 3 so that they can be grouped. Within
    // that type only market 2 carries the description and the new flag.
    event.markets = {
        market(1, 1, "1N2", "Résultat du match", t3, {outcome("Lyon", 1.85, 1, true, true), outcome("Nul", 3.4, 2), outcome("Nantes", 4.1, 3)},
               false, "<p>Le résultat à la fin du temps réglementaire.</p>"),
        market(2, 3, "Plus/Moins de buts", "Plus/Moins 1,5 but", t2, {outcome("Plus", 1.3, 1), outcome("Moins", 3.2, 2)}, withNewType,
               "<p>Le nombre de buts marqués dans le match, prolongations exclues.</p>"),
        market(3, 3, "Plus/Moins de buts", "Plus/Moins 2,5 buts", t2, {outcome("Plus", 1.9, 1), outcome("Moins", 1.8, 2)}),
        market(4, 3, "Plus/Moins de buts", "Plus/Moins 3,5 buts", t2, {outcome("Plus", 3.1, 1), outcome("Moins", 1.3, 2, false)}),
        market(5, 3, "Plus/Moins de buts", "Plus/Moins 4,5 buts", t2, {outcome("Plus", 6.5, 1), outcome("Moins", 1.08, 2)}),
        market(6, 8, "Buteur", "Buteur (1ère mi-temps)", x,
               {outcome("Lacazette", 3.5, 1), outcome("Cherki", 4.75, 2), outcome("Mohamed", 6.0, 3), outcome("Aucun buteur", 2.9, 4)}),
        market(7, 4, "Double chance", "Double chance", t3, {outcome("1N", 1.22, 1), outcome("12", 1.3, 2), outcome("N2", 1.9, 3)}),
    };
    return event;
}

// The match screen's tabs with the gallery's own markets presenter and idle statistics pages.
class SampleTabs final : public MatchTabsInnerCoordinator {
public:
    // The factory is stored after the base constructor has finished, so it can only serve calls
    // made once the object is complete.
    SampleTabs(const std::shared_ptr<MatchTabsViewController>& screen, std::shared_ptr<platform::ManualQueue> queue,
               std::function<std::shared_ptr<MatchPresenter>()> markets)
        : MatchTabsInnerCoordinator(nullptr, screen, std::move(queue), nullptr), m_markets(std::move(markets)) {}

protected:
    std::shared_ptr<MatchPresenter> makeMarketsPresenter() override { return m_markets(); }
    std::shared_ptr<platform::ui::ViewController> makeStatsPage(const WidgetParams& widget) override {
        // Replaces the base's page, whose presenter comes from the service locator, so the gallery
        // needs no registration and the page keeps the state it is given.
        return std::make_shared<StatsWidgetViewController>(widget, std::make_shared<IdleStatsPresenter>());
    }

private:
    std::function<std::shared_ptr<MatchPresenter>()> m_markets;
};

// Builds the same screen for each state, lets it load, then applies what the state adds. A name
// that matches no branch, such as "loaded", leaves the plain screen.
QWidget* matchScreen(const std::string& state) {
    // Switched off before anything is shown, so that the screen is not captured halfway through a
    // transition.
    platform::ui::Animations::setEnabled(false);
    auto useCase = std::make_shared<SampleMatchUseCase>();
    useCase->event = sampleEvent(state == "new-badge");
    // The header's validity line with nothing under it.
    const bool validityOnly = state == "validity-only";
    if (validityOnly) useCase->event.edito.reset();
    auto tracking = std::make_shared<SilentTracking>();
    const std::optional<PromoPageUIModel> promo =
        state == "banner" ? std::optional<PromoPageUIModel>(PromoPageUIModel{"9", "Cote boostée sur Lyon", "https://cdn.quorva.example/p.png", "https://www.quorva.example/match", PromoActionType::webView, 0})
                          : std::nullopt;
    // True when the name starts with "stats": "stats-loader" passes, "loaded" does not. Without it
    // the tabs presenter gets no widget use case, hence no statistics tabs.
    const bool statsTabs = state.rfind("stats", 0) == 0;
    auto tabsPresenter = std::make_shared<MatchTabsPresenter>(
        useCase, nullptr, nullptr, statsTabs ? std::make_shared<SampleStatsWidgets>() : nullptr);
    auto screen = std::make_shared<MatchTabsViewController>(4001, std::nullopt, std::nullopt);
    // The markets load in the turn after the push.
    auto queue = std::make_shared<platform::ManualQueue>();
    // The lambda captures by value, so the shared objects live as long as the factory does. Each
    // call makes a new presenter over the same event and tracker.
    auto tabs = std::make_shared<SampleTabs>(screen, queue, [useCase, tracking, promo, validityOnly] {
        return std::make_shared<MatchPresenter>(MatchPresenter::Dependencies{
            useCase, {}, tracking, nullptr, std::make_shared<SampleFavoriteTypes>(),
            std::make_shared<SampleGroups>(validityOnly), [promo](std::int64_t) { return promo; }});
    });
    // Coordinator, presenter and screen are linked before the screen is pushed, because showing it
    // starts the loading that goes through these links.
    tabs->setMatchTabsViewController(screen);
    tabsPresenter->setInnerCoordinator(tabs);
    screen->setPresenter(tabsPresenter);
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 844);
    // An empty controller sits at the root, so the match screen is pushed on top of something as
    // it is in navigation.
    auto stack = std::make_shared<ZNTNavigationController>(std::make_shared<platform::ui::ViewController>());
    window->setRootViewController(stack);
    stack->pushViewController(screen, false);
    window->makeKeyAndVisible();
    // A manual queue runs its work only when told to. This must come before pages() is read below,
    // since the pages come from that loading; the Qt events that follow settle the widgets.
    queue->runUntilIdle();
    QCoreApplication::processEvents();
    // The markets page is expected in first place in every state, the statistics ones included.
    auto* markets = dynamic_cast<MatchViewController*>(screen->pages().front().get());
    if (state == "filtered") {
        markets->headerView()->didTouchChipFilter({"Buts", "g-2", ChipFilterStyle::plain});
    }
    if (state == "expanded") markets->toggleExpandedEvent(3);
    if (state == "tooltip") {
        // The text is a copy of market 2's description and has to be kept in step with it by hand.
        markets->didTapToolTip("Plus/Moins de buts", "<p>Le nombre de buts marqués dans le match, prolongations exclues.</p>");
    }
    // "stats-tabs" stops at the tab row with the markets page in front. The other statistics
    // states first move to page 1.
    if (statsTabs && state != "stats-tabs") {
        screen->selectPage(1);
        // Lets the page finish appearing before its state is set, so that nothing pending on its
        // display comes after the call below.
        QCoreApplication::processEvents();
        auto* stats = dynamic_cast<StatsWidgetViewController*>(screen->pages()[1].get());
        const auto message = LocalizedStringLookup::string("StatsWidget", "error.stats.message", std::nullopt);
        if (state == "stats-loader") stats->showLoadingView();
        if (state == "stats-unavailable") stats->showUnavailable(message);
        if (state == "stats-network-error") stats->showNetworkError(message);
    }
    QCoreApplication::processEvents();
    // The table has to be laid out before the search below, which finds only cells that already
    // exist and reads the size of their picture.
    markets->tableView()->layoutIfNeeded();
    // The banner's picture as downloaded.
    for (auto* widget : markets->view()->findChildren<QWidget*>()) {
        auto* banner = dynamic_cast<PromoPageTableViewCell*>(widget);
        if (!banner) continue;
        // The drawn picture takes the place of the download and is made at the image view's
        // current size.
        banner->promoImage()->setImage(promoGalleryPicture(banner->promoImage()->size(), QString::fromUtf8("Cote boostée sur Lyon")));
    }
    // The empty handler exists for its captures: they keep the screen and its navigation stack
    // alive until the window is destroyed, when the connection and its references go too.
    QObject::connect(window, &QObject::destroyed, [screen, stack] {});
    return window;
}

// Constructing this constant registers the entry at program start. The state names must match the
// strings matchScreen compares, or the state falls back to the plain screen.
const GalleryRegistration registration{
    {"Match", "MatchScreen", {"loaded", "filtered", "expanded", "tooltip", "new-badge", "banner", "one-tab", "validity-only", "stats-tabs",
      "stats-loader", "stats-unavailable", "stats-network-error"}, matchScreen}};

}  // namespace
}  // namespace quorva::gallery
