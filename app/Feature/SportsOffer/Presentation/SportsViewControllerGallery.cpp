// Gallery entry: the sports tab's root list in a navigation bar, as it opens, with a sport
// open to all its competitions, and with favourite competitions first.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/SportsOffer/Presentation/SportsPresenter.h"
#include "app/Feature/SportsOffer/Presentation/SportsViewController.h"
#include "app/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

CompetDomainModel competition(std::int64_t id, std::string name, std::string flag, EventSportDomainModel sport,
                              bool isFavorite = false) {
    return {ActualCompetitionId{id}, std::move(name), 1, std::move(flag), std::move(sport), isFavorite};
}

std::vector<SportCompetDomainModel> sports(bool withFavorites) {
    const EventSportDomainModel football{100, "Football", "FOOT"};
    const EventSportDomainModel tennis{600, "Tennis", "TEN"};
    const CompetDomainModel topFoot{TopFootCompetitionId{{241, 243, 255}}, R::string::sports::topEuropeanName(), 0,
                                    R::string::sports::topEuropeanFlag(), football, withFavorites};
    auto ligue1 = competition(241, "Ligue 1", "france", football, withFavorites);
    auto atp = competition(601, "ATP Finals", "italy", tennis, withFavorites);
    std::vector<SportCompetDomainModel> list{
        {100,
         "Football",
         "FOOT",
         {topFoot, ligue1, competition(243, "Liga", "spain", football), competition(255, "Premier League", "england", football),
          competition(256, "Serie A", "italy", football), competition(257, "Bundesliga", "germany", football),
          competition(258, "Eredivisie", "netherlands", football), competition(259, "Liga Portugal", "portugal", football),
          competition(260, "Ligue des Champions", "europe", football)}},
        {600, "Tennis", "TEN", {atp, competition(602, "WTA Finals", "mexico", tennis)}},
        {1200, "Basketball", "BASK", {competition(1201, "NBA", "usa", {1200, "Basketball", "BASK"})}},
        {1100, "Rugby", "RUG", {competition(1101, "Top 14", "france", {1100, "Rugby", "RUG"})}},
        {200, "Handball", "HAND", {competition(201, "Starligue", "france", {200, "Handball", "HAND"})}},
    };
    if (withFavorites) list.insert(list.begin(), {0, R::string::favoriteCompetitions::myCompetitions(), "", {ligue1, topFoot, atp}});
    return list;
}

// Shows fixed content: the screen draws exactly what the sections give it.
class StillSportsPresenter final : public SportsPresenterProtocol {
public:
    StillSportsPresenter(std::vector<SportCompetDomainModel> list, std::vector<std::int64_t> expanded, std::int64_t count)
        : m_list(std::move(list)), m_expanded(std::move(expanded)), m_count(count) {}

    void viewWillAppear(SportsViewProtocol* view) override { m_view = view; }
    void loadData(const std::optional<std::vector<std::int64_t>>&, bool) override {
        if (!m_view) return;
        std::vector<SportsFullSection> sections;
        for (const auto& sport : m_list) sections.push_back(SportsPresenter::makeSection(sport));
        m_view->display(sections, m_expanded);
        m_view->showFavoriteEventsCount(m_count);
    }
    void viewDidDisappear() override { m_view = nullptr; }
    void didSelectCompetition(const CompetUIModel&) override {}
    void didTapAllOffer(std::int64_t, const std::string&) override {}
    void didTapFavoriteEvents() override {}
    void didChangeFavoriteCompetition(bool, const CompetitionId&, const std::string&, const std::string&,
                                      const std::vector<std::int64_t>&) override {}

private:
    std::vector<SportCompetDomainModel> m_list;
    std::vector<std::int64_t> m_expanded;
    std::int64_t m_count;
    SportsViewProtocol* m_view = nullptr;
};

// States: "collapsed" (every section closed), "expanded" (the first three open, football cut
// with its show-more row), "all-competitions" (football showing all of them), "favorites"
// (favourite competitions first, three favourite events counted).
QWidget* sportsList(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    const bool withFavorites = state == "favorites";
    std::vector<std::int64_t> expanded;
    if (state == "expanded" || state == "all-competitions") expanded = {100, 600, 1200};
    if (withFavorites) expanded = {0, 100, 600};
    auto screen = std::make_shared<SportsViewController>(
        std::make_shared<StillSportsPresenter>(sports(withFavorites), expanded, withFavorites ? 3 : 0));
    auto navigation = std::make_shared<ZNTNavigationController>(screen);
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 844);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    if (state == "all-competitions") screen->showMoreOrLessTapped(100);
    navigation->layoutIfNeeded();
    screen->tableView()->layoutIfNeeded();
    QObject::connect(window, &QObject::destroyed, [navigation] {});
    return window;
}

const GalleryRegistration registration{
    {"SportsOffer", "SportsList", {"collapsed", "expanded", "all-competitions", "favorites"}, sportsList}};

}  // namespace
}  // namespace quorva::gallery
