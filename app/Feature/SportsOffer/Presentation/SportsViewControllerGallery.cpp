// Gallery entry: the sports tab's root list in a navigation bar, as it opens, with a sport
// open to all its competitions, and with favourite competitions first.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/SportsOffer/Presentation/SportsPresenter.h"
#include "app/Feature/SportsOffer/Presentation/SportsViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

// Builds one real competition: the single id is wrapped as an ActualCompetitionId, while the
// grouped entry in sports() carries a set of ids in a TopFootCompetitionId.
CompetDomainModel competition(std::int64_t id, std::string name, std::string flag, EventSportDomainModel sport,
                              bool isFavorite = false) {
    return {ActualCompetitionId{id}, std::move(name), 1, std::move(flag), std::move(sport), isFavorite};
}

// The backend stand-in's sports, competitions and flags.
std::vector<SportCompetDomainModel> sports(bool withFavorites) {
    // These sport ids come back in the list below and in the expanded ids that sportsList picks,
    // so an id changed here has to be changed in those places too, or the section stays closed.
    const EventSportDomainModel football{100, "Football", "FOOT"};
    const EventSportDomainModel tennis{600, "Tennis", "TENN"};
    const EventSportDomainModel basketball{1100, "Basketball", "BASK"};
    const EventSportDomainModel rugby{1200, "Rugby", "RUGB"};
    const EventSportDomainModel handball{1300, "Handball", "HAND"};
    // A grouped entry: ids 1001, 1003 and 1004 are Ligue 1, Premier League and LaLiga of the
    // football list below, which also appear there one by one.
    const CompetDomainModel topFoot{TopFootCompetitionId{{1001, 1003, 1004}}, R::string::sports::topEuropeanName(), 0,
                                    R::string::sports::topEuropeanFlag(), football, withFavorites};
    // Ligue 1 and the Paris tournament are kept in variables because they are used twice, in their
    // own sport and in the favourites section, and must carry the same favourite flag in both.
    auto ligue1 = competition(1001, "Ligue 1", "fr", football, withFavorites);
    auto parisMasters = competition(6001, "Rolex Paris Masters", "fr", tennis, withFavorites);
    std::vector<SportCompetDomainModel> list{
        {100,
         "Football",
         "FOOT",
         {topFoot, ligue1, competition(1002, "Ligue 2", "fr", football), competition(1003, "Premier League", "gb", football),
          competition(1004, "LaLiga", "es", football), competition(1005, "Serie A", "it", football),
          competition(1006, "Bundesliga", "de", football), competition(1007, "Ligue des Champions", "eu", football)}},
        {600, "Tennis", "TENN", {parisMasters, competition(6002, "WTA Finals", "sa", tennis)}},
        {1100,
         "Basketball",
         "BASK",
         {competition(11001, "Betclic Élite", "fr", basketball), competition(11002, "NBA", "us", basketball),
          competition(11003, "Euroligue", "eu", basketball)}},
        {1200,
         "Rugby",
         "RUGB",
         {competition(12001, "Top 14", "fr", rugby), competition(12002, "Pro D2", "fr", rugby),
          competition(12003, "Tournoi des Six Nations", "eu", rugby)}},
        {1300,
         "Handball",
         "HAND",
         {competition(13001, "Liqui Moly Starligue", "fr", handball), competition(13002, "EHF Ligue des Champions", "eu", handball)}},
    };
    if (withFavorites) {
        // The favourites come first under id 0, which none of the sports uses; sportsList opens
        // this section by putting 0 among the expanded ids. The competitions inside keep their own
        // sport, football or tennis.
        list.insert(list.begin(), {0, R::string::favoriteCompetitions::myCompetitions(), "", {ligue1, topFoot, parisMasters}});
    }
    return list;
}

// Shows fixed content: the screen draws exactly what the sections give it.
class StillSportsPresenter final : public SportsPresenterProtocol {
public:
    StillSportsPresenter(std::vector<SportCompetDomainModel> list, std::vector<std::int64_t> expanded, std::int64_t count)
        : m_list(std::move(list)), m_expanded(std::move(expanded)), m_count(count) {}

    // Has to run before loadData, which shows nothing while no view is set.
    void viewWillAppear(SportsViewProtocol* view) override { m_view = view; }
    // Both arguments are ignored, so a repeated load shows the same content again.
    void loadData(const std::optional<std::vector<std::int64_t>>&, bool) override {
        if (!m_view) return;
        std::vector<SportsFullSection> sections;
        // The rows come from the real presenter's makeSection, so the gallery shows the layout the
        // app builds and not a copy of it.
        for (const auto& sport : m_list) sections.push_back(SportsPresenter::makeSection(sport));
        m_view->display(sections, m_expanded);
        m_view->showFavoriteEventsCount(m_count);
    }
    void viewDidDisappear() override { m_view = nullptr; }
    // Taps that would navigate or store a favourite do nothing here, which keeps the picture in
    // the state asked for.
    void didSelectCompetition(const CompetUIModel&) override {}
    void didTapAllOffer(std::int64_t, const std::string&) override {}
    void didTapFavoriteEvents() override {}
    void didChangeFavoriteCompetition(bool, const CompetitionId&, const std::string&, const std::string&,
                                      const std::vector<std::int64_t>&) override {}

private:
    std::vector<SportCompetDomainModel> m_list;
    std::vector<std::int64_t> m_expanded;
    std::int64_t m_count;
    // Not owned. Null until the screen appears and again once it has disappeared.
    SportsViewProtocol* m_view = nullptr;
};

// States: "collapsed" (every section closed), "expanded" (the first three open, football cut
// with its show-more row), "all-competitions" (football showing all of them), "favorites"
// (favourite competitions first, three favourite events counted).
QWidget* sportsList(const std::string& state) {
    // Switched off before the screen exists, so that opening rows does not leave the picture
    // halfway through a change.
    platform::ui::Animations::setEnabled(false);
    const bool withFavorites = state == "favorites";
    std::vector<std::int64_t> expanded;
    // The ids are football, tennis and basketball. The "collapsed" state matches none of these
    // tests and keeps the list empty, so all its sections stay closed.
    if (state == "expanded" || state == "all-competitions") expanded = {100, 600, 1100};
    if (withFavorites) expanded = {0, 100, 600};
    auto screen = std::make_shared<SportsViewController>(
        std::make_shared<StillSportsPresenter>(sports(withFavorites), expanded, withFavorites ? 3 : 0));
    auto navigation = std::make_shared<ZNTNavigationController>(screen);
    // Created without a parent and handed to the caller as the returned widget.
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 844);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    // Being among the expanded ids is not enough to show all of football: visibleSection cuts an
    // open section to five rows until its sport id is in the show-more ids as well. The state is
    // reached through the same call as a tap on the show-more row.
    if (state == "all-competitions") screen->showMoreOrLessTapped(100);
    // Laid out from the outside in: the table's own pass comes after the navigation has placed the
    // screen that holds it.
    navigation->layoutIfNeeded();
    screen->tableView()->layoutIfNeeded();
    // The empty slot is there for its capture. The connection holds a share of the navigation
    // controller, and so keeps it alive until the window is destroyed.
    QObject::connect(window, &QObject::destroyed, [navigation] {});
    return window;
}

// A namespace-scope object, so the entry registers itself when the program starts. The state names
// must match the strings compared in sportsList: a misspelt one would quietly show the collapsed
// list.
const GalleryRegistration registration{
    {"SportsOffer", "SportsList", {"collapsed", "expanded", "all-competitions", "favorites"}, sportsList}};

}  // namespace
}  // namespace quorva::gallery
