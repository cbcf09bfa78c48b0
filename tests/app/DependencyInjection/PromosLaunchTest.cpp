// The promotions of the launched app against quorva-backend: the screen opened by its deep
// link, its filters and links touched as a person does, the new-promotion badge and the
// start-up download of the promotion pages.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewController.h"
#include "app/Feature/Promos/Domain/PromosUseCaseProtocol.h"
#include "app/Feature/Promos/Presentation/PromoTableViewCell.h"
#include "app/Feature/Promos/Presentation/PromosViewController.h"
#include "app/Feature/PromosPages/Data/PromosPagesRepositoryProtocol.h"
#include "app/Navigation/WebView/ZNTWebViewController.h"
#include "app/Utils/Images/RemoteImage.h"
#include "platform/net/CurlHttpTransport.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/PumpedQueue.h"
#include "tests/Support/TemporaryDirectory.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

constexpr std::size_t kHomeTab = 0;

// A test route of the backend, asked directly.
nlohmann::json backendGet(const std::string& backendUrl, const std::string& path) {
    auto queue = std::make_shared<testsupport::PumpedQueue>();
    auto curl = std::make_shared<platform::CurlHttpTransport>();
    platform::HttpRequest request;
    request.url = backendUrl + path;
    std::optional<platform::HttpResult> result;
    curl->send(request, queue, [&](platform::HttpResult r) { result = std::move(r); });
    if (!queue->runUntil([&] { return result.has_value(); }) || !result->isSuccess()) return {};
    return nlohmann::json::parse(result->value().body, nullptr, false);
}

std::vector<std::string> promoIds(const std::vector<PromosListSection>& sections, PromoSection which) {
    std::vector<std::string> ids;
    for (const auto& section : sections) {
        if (section.model.section != which) continue;
        for (const auto& row : section.elements) {
            if (const auto* promo = std::get_if<PromoUIModel>(&row.value)) ids.push_back(promo->id);
        }
    }
    return ids;
}

class PromosLaunch : public ::testing::Test {
protected:
    PromosLaunch() {
        // A promotion's page opens in a web view, whose engine refuses its sandbox to root.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs()); }

    PromosViewController* promos() const {
        auto* stack = app.tabStack(kHomeTab);
        return stack ? dynamic_cast<PromosViewController*>(stack->topViewController()) : nullptr;
    }
    // The screen opened by its link, its list answered.
    void openByDeepLink(const std::string& link) {
        app.launch->delegate()->openUrl(platform::Url(link));
        ASSERT_TRUE(app.runUntil([&] { return promos() != nullptr && !promos()->data().empty() && !promos()->isLoaderShown(); }))
            << "the promotions screen shows its list";
    }
    // The shown image of a promotion, by its position among the promotion rows.
    PromoTableViewCell* promoCell(const std::string& id) {
        auto* screen = promos();
        const auto& sections = screen->data();
        for (std::size_t s = 0; s < sections.size(); ++s) {
            for (std::size_t r = 0; r < sections[s].elements.size(); ++r) {
                const auto* promo = std::get_if<PromoUIModel>(&sections[s].elements[r].value);
                if (!promo || promo->id != id) continue;
                screen->tableView()->scrollToRow({static_cast<int>(s), static_cast<int>(r)},
                                                 platform::ui::TableViewScrollPosition::middle, false);
                return dynamic_cast<PromoTableViewCell*>(screen->tableView()->cellForRow({static_cast<int>(s), static_cast<int>(r)}));
            }
        }
        return nullptr;
    }
    std::size_t promotionRequests() { return backendGet(backend.url(), "/_test/promos/requests")["promotions"].size(); }

    testsupport::BackendProcess backend{{"--db-profile", "small"}};
    TemporaryDirectory data;
    AppRun app{data.path(), backend.url()};
    SportsTabWalk sports{app};
};

TEST_F(PromosLaunch, DeepLinkOpensThePromotionsAndEachFilterKeepsItsCategory) {
    ASSERT_NO_FATAL_FAILURE(openByDeepLink("quorvasport://promos"));
    EXPECT_EQ(promoIds(promos()->data(), PromoSection::active),
              (std::vector<std::string>{"promo-bienvenue", "promo-favoris", "promo-ligue1", "promo-partenaire", "promo-jeu"}))
        << "the one without picture is left out";
    EXPECT_EQ(promoIds(promos()->data(), PromoSection::inactive), (std::vector<std::string>{"promo-noel", "promo-anciens"}));
    EXPECT_EQ(app.countShown("vod.evidavozide.promos.filter.icon"), 5U);
    const auto requestsAfterOpening = promotionRequests();
    EXPECT_EQ(requestsAfterOpening, 1U);

    const struct {
        const char* filter;
        std::vector<std::string> active;
        std::vector<std::string> inactive;
    } rows[] = {
        {"offers", {"promo-bienvenue"}, {"promo-noel"}},
        {"products", {"promo-favoris"}, {"promo-anciens"}},
        {"news", {"promo-ligue1"}, {}},
        {"partners", {"promo-partenaire"}, {}},
        {"all", {"promo-bienvenue", "promo-favoris", "promo-ligue1", "promo-partenaire", "promo-jeu"}, {"promo-noel", "promo-anciens"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.filter);
        ASSERT_TRUE(app.click(std::string("vod.evidavozide.promos.filter.") + row.filter));
        ASSERT_TRUE(app.runUntil([&] { return promoIds(promos()->data(), PromoSection::active) == row.active; }));
        EXPECT_EQ(promoIds(promos()->data(), PromoSection::inactive), row.inactive);
        EXPECT_FALSE(promos()->isLoaderShown()) << "a filter tap shows no loader";
    }
    EXPECT_EQ(promotionRequests(), requestsAfterOpening) << "a filter tap downloads nothing";
}

TEST_F(PromosLaunch, DeepLinkCategoryIsSelectedAndAWebViewPromotionOpensTheSharedWebView) {
    ASSERT_NO_FATAL_FAILURE(openByDeepLink("quorvasport://promos?category=offers"));
    EXPECT_EQ(promos()->category(), PromoCategory::offers);
    EXPECT_EQ(promoIds(promos()->data(), PromoSection::active), std::vector<std::string>{"promo-bienvenue"});

    auto* cell = promoCell("promo-bienvenue");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.promos.promo.image") != nullptr; }));
    QTest::mouseClick(cell->promoImage(), Qt::LeftButton, {}, cell->promoImage()->rect().center());
    ASSERT_TRUE(app.runUntil([&] {
        const auto root = app.launch->window().rootViewController();
        return root && std::dynamic_pointer_cast<ZNTWebViewController>(root->presentedViewController()) != nullptr;
    })) << "the promotion's page in the shared web view";
    EXPECT_NE(promos(), nullptr) << "the promotions stay underneath";
}

TEST_F(PromosLaunch, ADeepLinkPromotionOpensItsDestinationFromTheTabsRoot) {
    ASSERT_NO_FATAL_FAILURE(openByDeepLink("quorvasport://promos?category=products"));
    auto* cell = promoCell("promo-favoris");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.promos.promo.image") != nullptr; }));
    QTest::mouseClick(cell->promoImage(), Qt::LeftButton, {}, cell->promoImage()->rect().center());
    ASSERT_TRUE(app.runUntil([&] {
        auto* stack = app.tabStack(kHomeTab);
        return stack && dynamic_cast<FavoriteEventsViewController*>(stack->topViewController()) != nullptr;
    })) << "the favourites, its link";
    EXPECT_EQ(app.tabStack(kHomeTab)->viewControllers().size(), 2U) << "pushed on the tab's root, the promotions popped";
}

TEST_F(PromosLaunch, TheNewPromotionBadgeIsOnUntilTheNewestIsMarkedSeen) {
    // The menu's entry asks and marks; its screen comes with the menu.
    const auto useCase = ServiceLocator::require<PromosUseCaseProtocol>();
    const auto badge = [&] {
        std::optional<bool> shown;
        useCase->hasNewPromo([&](bool value) { shown = value; });
        EXPECT_TRUE(app.runUntil([&] { return shown.has_value(); }));
        return shown.value_or(false);
    };
    EXPECT_TRUE(badge()) << "nothing seen yet";
    useCase->saveLastPromoId();
    ASSERT_TRUE(app.runUntil([&] { return !badge(); })) << "seen";
    backendGet(backend.url(), "/_test/promos/last?id=promo-nouvelle");
    EXPECT_TRUE(badge()) << "a newer promotion";
}

// The pages download at start-up, beside the other downloads; failures are tried again.
class PromosPagesLaunch : public ::testing::Test {
protected:
    PromosPagesLaunch() { backendGet(backend.url(), "/_test/promos/pages/answer?failures=2"); }

    testsupport::BackendProcess backend{{"--db-profile", "small"}};
    TemporaryDirectory data;
    AppRun app{data.path(), backend.url()};
    SportsTabWalk sports{app};
};

TEST_F(PromosPagesLaunch, TheBackendFailsTwiceThenThePagesArriveOnTheThirdAttempt) {
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    const auto repository = ServiceLocator::require<PromosPagesRepositoryProtocol>();
    ASSERT_TRUE(app.runUntil([&] { return repository->promos().has_value(); }));
    const auto requests = backendGet(backend.url(), "/_test/promos/requests")["pages"];
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_NE(requests[0].get<std::string>().find("channel=ios"), std::string::npos);
    EXPECT_NE(requests[0].get<std::string>().find("appVersion="), std::string::npos);
    EXPECT_EQ(repository->promos()->size(), 3U) << "the ended page is downloaded too; the choice leaves it out";
}

}  // namespace
}  // namespace quorva::test
