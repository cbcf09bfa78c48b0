// Gallery entry: the home tab, with and without adverts, and with an event expanded.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPagingViewController.h"
#include "app/Feature/Home/Presentation/HomeViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"
#include "app/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <chrono>

namespace quorva::gallery {
namespace {

using namespace std::chrono;

const platform::Date kNow = sys_days{year{2026} / December / 3} + hours(9);

MarketEventDomainModel market(std::int64_t id, EventTemplate layout, std::string lib,
                              std::vector<std::pair<std::string, double>> outcomes) {
    MarketEventDomainModel m;
    m.marketId = id;
    m.index = id % 100;
    m.lib = std::move(lib);
    m.eventTemplate = layout;
    m.pariTypeId = layout == EventTemplate::threeColumns1Line ? 1 : 2;
    std::int64_t pos = 0;
    for (auto& [label, odds] : outcomes) {
        ++pos;
        m.outcomes.push_back({odds, label, pos, true, OutcomeWinner::other, false, std::nullopt});
    }
    return m;
}

EventDomainModel event(std::int64_t id, std::string match, std::string comp, std::string flag, std::int64_t sportId,
                       platform::Date end, std::vector<MarketEventDomainModel> markets) {
    EventDomainModel e;
    e.eventId = id;
    e.match = std::move(match);
    e.finTs = end;
    e.index = id;
    e.marketCount = static_cast<std::int64_t>(markets.size()) + 12;
    e.competition = {id, std::move(comp), std::move(flag), {sportId, "", ""}};
    e.markets = std::move(markets);
    return e;
}

std::vector<OfferEventSection> homeEvents() {
    const auto oneN2 = [](std::int64_t id, double a, double b, double c) {
        return market(id, EventTemplate::threeColumns1Line, "Résultat du match", {{"1", a}, {"N", b}, {"2", c}});
    };
    const auto two = [](std::int64_t id, std::string lib, double a, double b) {
        return market(id, EventTemplate::twoColumns1Line, std::move(lib), {{"Oui", a}, {"Non", b}});
    };
    auto lyon = event(1042, "Lyon - Marseille", "Ligue 1", "fr", 100, kNow + hours(10),
                      {oneN2(101, 1.85, 3.4, 4.1), two(102, "Les deux équipes marquent", 1.72, 2.05),
                       two(103, "Plus de 2,5 buts", 1.9, 1.88), oneN2(104, 2.5, 3.1, 2.8)});
    lyon.markets[0].outcomes[0].isSelected = true;
    lyon.isFavorite = true;
    const std::vector<EventDomainModel> events = {
        lyon,
        event(1043, "Real Madrid - FC Barcelone", "Liga", "es", 100, kNow + hours(12), {oneN2(201, 2.2, 3.6, 3.05)}),
        event(2001, "Sinner - Alcaraz", "ATP Finals", "it", 600, kNow + hours(30),
              {market(301, EventTemplate::twoColumns1Line, "Vainqueur", {{"Sinner", 1.95}, {"Alcaraz", 1.85}})}),
    };
    std::vector<OfferEventSection> sections;
    for (const auto& e : events) {
        if (auto section = OddsBettingOfferUIMapping::eventSection(e, std::nullopt, false)) sections.push_back(*section);
    }
    return sections;
}

std::vector<AdvertUIModel> adverts() {
    return {{"cote", "Le choc du week-end : Lyon - Marseille", std::nullopt,
             OutcomeAdvertUIModel{OutcomeUIModel{"2,45", "", 1, true, false, OutcomeWinner::leftWinner, std::nullopt}, 101,
                                  1042}},
            {"web", "Tous nos paris sportifs", std::nullopt,
             AdvertActionUIModel{"Je découvre", AdvertTargetType::webView,
                                 platform::Url::fromString("https://www.quorva.example")}}};
}

// States: "with-adverts" (the carousel over the list), "without-adverts" (the short header),
// "expanded" (the first event's further markets shown, "Voir moins" below them).
QWidget* home(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto screen = std::make_shared<HomeViewController>(
        nullptr, std::make_shared<AdvertsPagingViewController>(stillQueue(), std::make_shared<platform::NotificationBroadcaster>()));
    auto navigation = std::make_shared<ZNTNavigationController>(screen);
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 844);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    HomeViewProtocol& view = *screen;
    view.setFullData(homeEvents());
    if (state == "expanded") screen->expandedEventIds().push_back(1042);
    view.reloadTableView({}, homeVisibleSections(view.fullData(), view.expandedEventIds()), false);
    view.updateArjelFooter(ArjelState::first);
    view.setFavoriteEventsCount(2);
    view.showAdverts(state == "with-adverts" ? adverts() : std::vector<AdvertUIModel>{});
    navigation->layoutIfNeeded();
    screen->tableView()->layoutIfNeeded();
    QObject::connect(window, &QObject::destroyed, [navigation] {});
    return window;
}

const GalleryRegistration registration{{"Home", "HomeViewController", {"with-adverts", "without-adverts", "expanded"}, home}};

}  // namespace
}  // namespace quorva::gallery
