// The side menu's sections for each set of flags, and what each tap opens and sends.
#include "app/Feature/Menu/Data/MenuTrackingRepository.h"
#include "app/Feature/Menu/Domain/MenuTrackingUseCase.h"
#include "app/Feature/Menu/Domain/MenuUseCase.h"
#include "app/Feature/Menu/Presentation/MenuPresenter.h"

#include "tests/Support/DestinationPrinting.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingAppCoordinator.h"
#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using Section = MenuTableViewSection;
using Kind = Section::Kind;
using Item = MenuTableViewItem;
using Click = test::RecordingAnalyticsDataSource::Click;

// Keeps a copy of each list it is handed, in order, so a test can count the displays as well as
// compare their contents; builds.back() is the newest one.
class RecordingMenuView final : public MenuViewProtocol {
public:
    void display(const std::vector<MenuTableViewSection>& sections) override { builds.push_back(sections); }
    std::vector<std::vector<MenuTableViewSection>> builds;
};

// Holds the address in a plain optional, so "nothing stored" is simply nullopt and a test can set
// url directly before building the menu.
class StoredKow final : public KOWUseCaseProtocol {
public:
    std::optional<platform::Url> kowUrl() const override { return url; }
    void setKowUrl(const std::optional<platform::Url>& value) override { url = value; }
    std::optional<platform::Url> url;
};

// Answers the promotions check when the test says so, as the network would later.
class PendingPromos final : public MenuPromosUseCaseProtocol {
public:
    // Stores the completion instead of calling it, so the presenter has to show something before
    // the answer exists. A test gives the answer by calling pending[i] with true or false.
    void hasNewPromo(std::function<void(bool)> completion) override { pending.push_back(std::move(completion)); }
    void saveLastPromoId() override { ++saves; }
    std::vector<std::function<void(bool)>> pending;
    int saves = 0;
};

// A presenter wired to recording fakes. Members are initialised in declaration order, so
// configuration, analytics, kow, promos and opened must stay above presenter, whose initialiser
// uses them. The lambda given to the presenter captures this, so a Menu must stay where it was
// built: a copy or a moved instance would leave the lambda writing to the first object's opened
// list.
struct Menu {
    Menu() {
        // The view and coordinator are declared after the presenter, so they can't go into its
        // initialiser; by the time this body runs they exist and can be attached.
        presenter->setView(view);
        presenter->setCoordinator(coordinator);
    }

    // Returns the newest display, or an empty list when the presenter displayed nothing, because
    // back() on an empty vector is undefined. A silent presenter thus shows up as a failed
    // comparison rather than a crash.
    std::vector<Section> build() {
        presenter->buildSections(false);
        return view->builds.empty() ? std::vector<Section>{} : view->builds.back();
    }
    std::vector<std::string> navigations() const { return coordinator->log; }

    test::InMemoryConfiguration configuration;
    std::shared_ptr<test::RecordingAnalyticsDataSource> analytics = std::make_shared<test::RecordingAnalyticsDataSource>();
    std::shared_ptr<StoredKow> kow = std::make_shared<StoredKow>();
    std::shared_ptr<PendingPromos> promos = std::make_shared<PendingPromos>();
    std::vector<std::string> opened;
    std::shared_ptr<MenuPresenter> presenter = std::make_shared<MenuPresenter>(MenuPresenter::Dependencies{
        std::make_shared<MenuTrackingUseCase>(std::make_shared<MenuTrackingRepository>(analytics)), std::make_shared<MenuUseCase>(configuration.configuration),
        configuration.configuration, kow, promos, [this](const platform::Url& url) { opened.push_back(url.absoluteString()); }});
    std::shared_ptr<RecordingMenuView> view = std::make_shared<RecordingMenuView>();
    std::shared_ptr<test::RecordingAppCoordinator> coordinator = std::make_shared<test::RecordingAppCoordinator>();
};

TEST(MenuPresenterTest, SectionsFollowTheFlags) {
    const Section scan = Section::plain(Kind::scan), map = Section::plain(Kind::map), forum = Section::plain(Kind::forum),
                  kow = Section::plain(Kind::kow), legal = Section::plain(Kind::legalAndRules),
                  debug = Section::plain(Kind::debug);
    // One menu: the flags laid over the configuration's defaults, whether a transfer address is
    // stored, the boost setting, and the exact sections in order.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, platform::JsonValue>> flags;
        bool storedKow;
        bool boost;
        std::vector<Section> expected;
    };
    // The kow section needs both the flag and a stored address: either one alone gives the same
    // list as the defaults. The three settings arguments switch the live, forum and camera rows,
    // so turning live scores off gives settings(false, true, true), and the forum row goes once
    // neither the side menu nor the match tab offers the forum.
    const std::vector<Case> cases{
        {"defaults", {}, false, true,
         {scan, map, Section::promos(false), forum, Section::settings(true, true, true), legal, Section::help(true)}},
        {"forum from the match tab only", {{"forum_isMenuBurgerEnabled", false}, {"forum_isMatchTabEnabled", true}}, false,
         true, {scan, map, Section::promos(false), Section::settings(true, true, true), legal, Section::help(true)}},
        {"no forum anywhere", {{"forum_isMenuBurgerEnabled", false}, {"forum_isMatchTabEnabled", false}}, false, true,
         {scan, map, Section::promos(false), Section::settings(true, false, true), legal, Section::help(true)}},
        {"no live scores", {{"livescore_isOddsBettingEnabled", false}}, false, true,
         {scan, map, Section::promos(false), forum, Section::settings(false, true, true), legal, Section::help(true)}},
        {"transfer on, nothing stored", {{"kowlet_isEnabled", true}}, false, true,
         {scan, map, Section::promos(false), forum, Section::settings(true, true, true), legal, Section::help(true)}},
        {"transfer on and stored", {{"kowlet_isEnabled", true}}, true, true,
         {scan, map, Section::promos(false), forum, Section::settings(true, true, true), kow, legal, Section::help(true)}},
        {"transfer stored, flag off", {}, true, true,
         {scan, map, Section::promos(false), forum, Section::settings(true, true, true), legal, Section::help(true)}},
        {"no boost, no scan, no promotions, debug",
         {{"rcd_isEnabled", false}, {"promos_isEnabled", false}, {"menu_isDebugEnabled", true}}, false, false,
         {map, forum, Section::settings(true, true, false), legal, Section::help(false), debug}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Menu for each case, so flags and displays from one case can't leak into the next.
        Menu menu;
        for (const auto& [key, value] : c.flags) menu.configuration.setValue(key, value);
        if (c.storedKow) menu.kow->url = platform::Url("https://kow.example/t/1");
        // Boost sits in the offer limits rather than among the keyed flags, so it is set apart and
        // for each case. It decides the argument of Section::help: false in the last case gives
        // help(false).
        menu.configuration.offerLimits().isBoostEnabled = c.boost;
        EXPECT_EQ(menu.build(), c.expected);
    }
}

// Rows come from the section value itself, so no presenter or configuration is needed here.
TEST(MenuPresenterTest, RowsOfEachUnfoldingSection) {
    EXPECT_EQ(Section::help(true).items(), (std::vector<Item>{Item::helpHowToBet, Item::helpUnderstandOdds,
                                                               Item::helpUnderstandCombiBoost, Item::helpUnderstandTombraSports,
                                                               Item::helpPlayResponsible, Item::helpContact}));
    // One row fewer than the six listed above.
    EXPECT_EQ(Section::help(false).items().size(), 5u);
    EXPECT_EQ(Section::settings(true, true, true).items(),
              (std::vector<Item>{Item::settingsLiveNotifications, Item::settingsForumNotifications, Item::settingsCamera,
                                 Item::settingsDarkMode}));
    // Dark mode depends on none of the three arguments, so a settings section is not left without
    // rows.
    EXPECT_EQ(Section::settings(false, false, false).items(), std::vector<Item>{Item::settingsDarkMode});
    EXPECT_EQ(Section::plain(Kind::legalAndRules).items(),
              (std::vector<Item>{Item::legalAndRulesLegal, Item::legalAndRulesManageCookies,
                                 Item::legalAndRulesPrivateLifeCharter}));
    EXPECT_TRUE(Section::plain(Kind::map).items().empty());
    // Equality must look past the kind: both are help sections, and the section lists compared in
    // the other tests would miss a wrong argument if these two were equal.
    EXPECT_NE(Section::help(true), Section::help(false));
}

// A refresh displays at once without the badge, then again when the promotions check answers.
// Index 2 is the promotions section because the default menu starts with scan and map.
TEST(MenuPresenterTest, RefreshShowsTheBadgeOnlyOnceThePromotionsAnswer) {
    Menu menu;
    menu.presenter->refreshMenu();
    // ASSERT stops the test here when the count is wrong, since the next line indexes into the
    // list.
    ASSERT_EQ(menu.view->builds.size(), 1u);
    EXPECT_EQ(menu.view->builds[0][2], Section::promos(false));
    ASSERT_EQ(menu.promos->pending.size(), 1u);
    menu.promos->pending[0](true);
    ASSERT_EQ(menu.view->builds.size(), 2u);
    EXPECT_EQ(menu.view->builds[1][2], Section::promos(true));

    // An answer after the menu went: nothing to show it on.
    menu.presenter->refreshMenu();
    menu.presenter->setView({});
    // The second refresh queued its own completion, so back() is that one; pending[0] was already
    // answered above.
    menu.promos->pending.back()(true);
    // Two displays from the first refresh and one from the second. The recording view is still
    // alive in menu.view, so a fourth display would be counted; detaching it is what keeps the
    // late answer from adding one.
    EXPECT_EQ(menu.view->builds.size(), 3u);
}

TEST(MenuPresenterTest, RowsNavigateAndSendTheirClicks) {
    namespace D = AppDestination;
    // Each row with the destination it opens and the click it sends. Rows of one section share the
    // second part of the click's path: "aide" for help, "parametres" for settings,
    // "mentions_legales" for legal.
    const std::vector<std::tuple<Item, AppCoordinatorDestination, Click>> cases{
        {Item::helpHowToBet, D::HowToBet{}, {{"menu_burger", "aide"}, 7, "comment_parier"}},
        {Item::helpContact, D::Contact{}, {{"menu_burger", "aide"}, 7, "contact"}},
        {Item::settingsLiveNotifications, D::LiveNotificationsConfig{std::nullopt},
         {{"menu_burger", "parametres"}, 7, "notifications_live"}},
        {Item::settingsDarkMode, D::DarkMode{}, {{"menu_burger", "parametres"}, 7, "mode_sombre"}},
        {Item::settingsCamera, D::CameraSettings{}, {{"menu_burger", "parametres"}, 7, "camera"}},
        {Item::legalAndRulesLegal, D::Legal{}, {{"menu_burger", "mentions_legales"}, 7, "cgu_et_reglements"}},
        {Item::legalAndRulesManageCookies, D::ManageCookies{}, {{"menu_burger", "mentions_legales"}, 7, "gerer_mes_cookies"}},
    };
    for (const auto& [item, destination, click] : cases) {
        SCOPED_TRACE(accessibilityIdentifier(item));
        Menu menu;
        menu.presenter->didSelect(item);
        // The coordinator logs text, so the expected destination is rendered with the same
        // describe(). Comparing whole vectors also proves that one tap gives exactly one
        // navigation and one click.
        EXPECT_EQ(menu.navigations(), std::vector<std::string>{"navigate " + describe(destination)});
        EXPECT_EQ(menu.analytics->clicks, std::vector<Click>{click});
    }
}

// Taps on section headings rather than rows. Four taps share one Menu, so the logs below check
// both what was recorded and in which order.
TEST(MenuPresenterTest, HeadingsNavigate_PromosAreMarkedSeenFirst_DebugSendsNoClick) {
    namespace D = AppDestination;
    Menu menu;
    menu.presenter->didSelect(Section::promos(true));
    EXPECT_EQ(menu.promos->saves, 1);
    menu.presenter->didSelect(Section::plain(Kind::map));
    menu.presenter->didSelect(Section::plain(Kind::debug));
    // The help heading leaves no trace: the lists below hold three navigations and two clicks for
    // the four taps.
    menu.presenter->didSelect(Section::help(true));
    EXPECT_EQ(menu.navigations(), (std::vector<std::string>{"navigate " + describe(D::Promos{std::nullopt, std::nullopt}),
                                                            "navigate " + describe(D::Map{}),
                                                            "navigate " + describe(D::Debug{})}));
    EXPECT_EQ(menu.analytics->clicks, (std::vector<Click>{{{"menu_burger"}, 7, "promos_et_actus"},
                                                          {{"menu_burger"}, 7, "carte_des_zentrovas"}}));

    // Without a coordinator the click still goes.
    Menu orphan;
    // Takes away the coordinator that the Menu constructor attached.
    orphan.presenter->setCoordinator({});
    orphan.presenter->didSelect(Section::plain(Kind::scan));
    EXPECT_EQ(orphan.analytics->clicks, (std::vector<Click>{{{"menu_burger"}, 7, "scan"}}));
}

TEST(MenuPresenterTest, SocialLinksOpenOnlyWithAViewButAlwaysSendTheirClick) {
    Menu menu;
    menu.configuration.setValue("menu_twitterUrl", "https://twitter.example/quorva");
    // Unusable text must give way to another address. The expected value is read back from the
    // configuration, and the check that it differs from the raw text shows a replacement took
    // place.
    menu.configuration.setValue("menu_facebookUrl", "not a url");
    menu.presenter->openTwitter();
    menu.presenter->openFacebook();
    ASSERT_EQ(menu.opened.size(), 2u);
    EXPECT_EQ(menu.opened[0], "https://twitter.example/quorva");
    EXPECT_EQ(menu.opened[1], menu.configuration.configuration->menuFacebookUrl().absoluteString());
    EXPECT_NE(menu.opened[1], "not a url");

    menu.presenter->setView({});
    menu.presenter->openNewsletter();
    // Still the two addresses from before the view was detached: the newsletter opened nothing,
    // yet its click is the newest one recorded.
    EXPECT_EQ(menu.opened.size(), 2u);
    EXPECT_EQ(menu.analytics->clicks.back(), (Click{{"menu_burger"}, 7, "newsletter"}));
}

}  // namespace
}  // namespace quorva
