/*
 * Turns the configuration flags into the side menu's list of sections and each tap into a
 * navigation. A build goes out to the view through display, while taps come back through the two
 * didSelect overloads, one for rows and one for headings, which record a click for tracking and
 * pass a destination to the coordinator. View and coordinator are held weakly, so a build or a
 * navigation is dropped without error once its receiver is gone.
 */
#include "app/Feature/Menu/Presentation/MenuPresenter.h"

namespace quorva {

namespace {

constexpr const char* kMenu = "menu_burger";

}  // namespace

// The order of the push_back calls is the order on screen. Map, settings, legal and help do not
// depend on a flag, so with every flag off the list still holds those four.
void MenuPresenter::buildSections(bool isNewPromoAvailable) {
    using Section = MenuTableViewSection;
    const auto& configuration = *m_deps.configurationUseCase;
    std::vector<Section> sections;
    if (configuration.isRcdEnabled()) sections.push_back(Section::plain(Section::Kind::scan));
    sections.push_back(Section::plain(Section::Kind::map));
    if (configuration.isPromosEnabled()) sections.push_back(Section::promos(isNewPromoAvailable));
    if (configuration.isForumMenuBurgerEnabled()) sections.push_back(Section::plain(Section::Kind::forum));
    // The forum's notifications are offered wherever the forum is reachable.
    const bool forumNotifications = configuration.isForumMenuBurgerEnabled() || configuration.isForumMatchTabEnabled();
    // Settings is added whatever the flags say; they are passed on to the section instead. With
    // the forum off in the menu but on in the match tab, there is no forum section, yet the second
    // argument is still true.
    sections.push_back(Section::settings(configuration.isLiveNotificationsMenuBurgerEnabled(), forumNotifications,
                                         configuration.isRcdEnabled()));
    // The flag alone is not enough: without an address to show, the section is left out.
    if (configuration.isKowletEnabled() && m_deps.kowUseCase->kowUrl()) sections.push_back(Section::plain(Section::Kind::kow));
    sections.push_back(Section::plain(Section::Kind::legalAndRules));
    sections.push_back(Section::help(configuration.isBoostEnabled()));
    if (configuration.isDebugMenuEnabled()) sections.push_back(Section::plain(Section::Kind::debug));
    if (const auto view = m_view.lock()) view->display(sections);
}

void MenuPresenter::refreshMenu() {
    buildSections(false);
    // The build without the badge has to come before this request: if the answer came back at
    // once, a later build with false would wipe the badge. The weak pointer lets a late answer
    // find the presenter gone and do nothing, and it needs the presenter to be owned by a
    // shared_ptr.
    m_deps.promosUseCase->hasNewPromo([weak = weak_from_this()](bool isNew) {
        if (const auto self = weak.lock()) self->buildSections(isNew);
    });
}

void MenuPresenter::navigate(const AppCoordinatorDestination& destination) {
    if (const auto coordinator = m_coordinator.lock()) coordinator->navigate(destination);
}

void MenuPresenter::didSelect(MenuTableViewItem item) {
    using Item = MenuTableViewItem;
    namespace D = AppDestination;
    struct Route {
        AppCoordinatorDestination destination;
        const char* chapter;
        const char* name;
    };
    // One table keeps destination and tracking names together. A tap on settingsCamera, for
    // example, is tracked as "camera" under "menu_burger" and "parametres", then opens
    // CameraSettings.
    const Route route = [&]() -> Route {
        switch (item) {
        case Item::helpHowToBet: return {D::HowToBet{}, "aide", "comment_parier"};
        case Item::helpUnderstandOdds: return {D::UnderstandOdds{}, "aide", "comprendre_le_pari_a_cote"};
        case Item::helpUnderstandCombiBoost: return {D::UnderstandCombiBoost{}, "aide", "comprendre_le_combi_booste"};
        case Item::helpUnderstandTombraSports: return {D::UnderstandTombraSports{}, "aide", "comprendre_le_tombra_sport"};
        case Item::helpPlayResponsible: return {D::PlayResponsible{}, "aide", "jeu_responsable"};
        case Item::helpContact: return {D::Contact{}, "aide", "contact"};
        case Item::settingsForumNotifications: return {D::ForumNotificationsConfig{}, "parametres", "notifications_forum"};
        case Item::settingsLiveNotifications:
            return {D::LiveNotificationsConfig{std::nullopt}, "parametres", "notifications_live"};
        case Item::settingsCamera: return {D::CameraSettings{}, "parametres", "camera"};
        case Item::settingsDarkMode: return {D::DarkMode{}, "parametres", "mode_sombre"};
        case Item::legalAndRulesLegal: return {D::Legal{}, "mentions_legales", "cgu_et_reglements"};
        case Item::legalAndRulesManageCookies: return {D::ManageCookies{}, "mentions_legales", "gerer_mes_cookies"};
        case Item::legalAndRulesPrivateLifeCharter: return {D::PrivateLifeCharter{}, "mentions_legales", "charte_vie_privee"};
        }
        // Reached for a value that no case lists; leaving out a default label lets the compiler
        // warn when a new item is not handled above.
        return {D::Home{}, "", ""};
    }();
    m_deps.trackingUseCase->trackClick({kMenu, route.chapter}, route.name);
    navigate(route.destination);
}

// Serves headings that open something themselves. Debug navigates without recording a click.
void MenuPresenter::didSelect(const MenuTableViewSection& section) {
    using Kind = MenuTableViewSection::Kind;
    namespace D = AppDestination;
    const auto click = [this](const char* name) { m_deps.trackingUseCase->trackClick({kMenu}, name); };
    switch (section.kind) {
    case Kind::promos:
        m_deps.promosUseCase->saveLastPromoId();
        click("promos_et_actus");
        return navigate(D::Promos{std::nullopt, std::nullopt});
    case Kind::scan: click("scan"); return navigate(D::Scan{});
    case Kind::map: click("carte_des_zentrovas"); return navigate(D::Map{});
    case Kind::forum: click("forum"); return navigate(D::Forum{});
    case Kind::kow: click("kowlet"); return navigate(D::KowPage{});
    case Kind::debug: return navigate(D::Debug{});
    // These headings have rows that fold and unfold in the view, so there is nothing to open here.
    case Kind::settings:
    case Kind::help:
    case Kind::legalAndRules: return;
    }
}

void MenuPresenter::openSocial(platform::Url (MenuUseCaseProtocol::*address)() const, const char* clickName) {
    // The inner parentheses are required because a call binds tighter than the member pointer
    // operator. The address is fetched after both checks have passed, so a detached menu does not
    // ask for it.
    if (!m_view.expired() && m_deps.openUrl) m_deps.openUrl((*m_deps.menuUseCase.*address)());
    m_deps.trackingUseCase->trackClick({kMenu}, clickName);
}

void MenuPresenter::openNewsletter() { openSocial(&MenuUseCaseProtocol::newsletterUrl, "newsletter"); }

void MenuPresenter::openTwitter() { openSocial(&MenuUseCaseProtocol::twitterUrl, "twitter"); }

void MenuPresenter::openFacebook() { openSocial(&MenuUseCaseProtocol::facebookUrl, "facebook"); }

}  // namespace quorva
