// Gallery entry: a whole date-sectioned offer list, as the sport details screen shows it.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"
#include "app/Utils/Loaders/AnimatedLoader.h"
#include "app/Utils/Loaders/LottieAnimationView.h"

#include "platform/ui/Animations.h"

#include <chrono>

namespace quorva::gallery {
namespace {

using namespace std::chrono;

// Thursday 3 December 2026, 10:00 in Paris.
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
    e.marketCount = static_cast<std::int64_t>(markets.size()) + 20;
    e.competition = {id, std::move(comp), std::move(flag), {sportId, "", ""}};
    e.markets = std::move(markets);
    return e;
}

std::vector<EventsSectionUIModel> sections() {
    const auto oneN2 = [](std::int64_t id, double a, double b, double c) {
        return market(id, EventTemplate::threeColumns1Line, "1N2", {{"1", a}, {"N", b}, {"2", c}});
    };
    const auto two = [](std::int64_t id, std::string lib, double a, double b) {
        return market(id, EventTemplate::twoColumns1Line, std::move(lib), {{"Oui", a}, {"Non", b}});
    };
    auto lyon = event(1042, "Lyon - Nice", "Ligue 1", "fr", 100, kNow + hours(10),
                      {oneN2(101, 1.85, 3.4, 4.1), two(102, "Les deux équipes marquent", 1.72, 2.05),
                       two(103, "Plus de 2,5 buts", 1.9, 1.88), oneN2(104, 2.5, 3.1, 2.8)});
    lyon.markets[0].outcomes[0].isSelected = true;
    lyon.isFavorite = true;
    const std::vector<EventDomainModel> events = {
        lyon,
        event(1043, "Real Madrid - FC Barcelone", "Liga", "es", 100, kNow + hours(12), {oneN2(201, 2.2, 3.6, 3.05)}),
        event(2001, "Sinner - Alcaraz", "ATP Finals", "it", 600, kNow + hours(30),
              {market(301, EventTemplate::twoColumns1Line, "Vainqueur", {{"Sinner", 1.95}, {"Alcaraz", 1.85}})}),
        event(1044, "Bayern - Dortmund", "Bundesliga", "de", 100, kNow + hours(80), {oneN2(401, 1.55, 4.5, 5.25)}),
    };
    const OfferListDays days(std::make_shared<platform::ManualClock>(kNow), "Europe/Paris");
    return OddsBettingOfferUIMapping::eventsSections(events, std::nullopt, true, days);
}

// States: "list" (as it opens), "expanded" (the first event's further markets shown),
// "loading" (the statement still running), "error" (the offer could not be read).
QWidget* offerList(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto* view = new DateSectionedOfferListView(nullptr);
    view->setFixedSize(390, 844);
    if (state == "loading") {
        view->show();
        view->showLoader();
        view->loader()->animationView()->advance(12);
        return view;
    }
    if (state == "error") {
        view->showError();
        return view;
    }
    view->updateData(sections());
    view->showCartCount(1);
    if (state == "expanded") view->toggleExpandedEvent(1042);
    return view;
}

const GalleryRegistration registration{
    {"OddsBettingOffer", "DateSectionedOfferList", {"list", "expanded", "loading", "error"}, offerList}};

}  // namespace
}  // namespace quorva::gallery
