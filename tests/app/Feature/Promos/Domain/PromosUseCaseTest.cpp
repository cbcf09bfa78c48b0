/*
 * Tests the promotions use case on top of the real repository and a real key-value store, with
 * only the network data source faked. The fake's answers are set first, the use case is called
 * through the Promos helpers, and its answers, request counts and stored id are then checked. The
 * list kept after a successful download and the "lastPromoId" entry are the state carried between
 * calls, so the order of calls within a test matters. The last test checks the page and click
 * names sent to analytics.
 */
#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/Promos/Data/PromosRepository.h"
#include "app/Feature/Promos/Data/PromosTrackingRepository.h"
#include "app/Feature/Promos/Domain/PromosUseCase.h"
#include "tests/Support/Fakes/FakePromosDataSource.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/TemporaryDirectory.h"

#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The https image lets a promotion through the image filter by default; tests that need it refused
// replace the asset. Without an active argument the flag stays absent, which counts as active.
PromotionDataModel promotion(std::string id, std::optional<std::string> category = std::nullopt,
                             std::optional<bool> active = std::nullopt) {
    PromotionDataModel model;
    // Copied, not moved, because id is read again for the title, image and link below.
    model.id = id;
    model.title = "Promo " + id;
    model.category = std::move(category);
    model.active = active;
    model.asset = PromoAsset{"https://cdn.quorva.example/" + id + ".png"};
    model.linkApp = LinkApp{PromoActionType::webView, "https://quorva.example/" + id};
    return model;
}

// Keeps the order of the list, so comparisons on the result check the order as well as the
// content.
std::vector<std::string> ids(const std::vector<PromoDomainModel>& promos) {
    std::vector<std::string> found;
    for (const auto& promo : promos) found.push_back(promo.id);
    return found;
}

struct Promos {
    // Declared before the store that writes in it, so it outlives the fixture's pointers to that
    // store. Each Promos has its own directory and so starts with nothing stored.
    TemporaryDirectory directory;
    std::shared_ptr<UserDefaultsDataSource> defaults =
        std::make_shared<UserDefaultsDataSource>(std::make_shared<platform::KeyValueStore>(directory / "prefs", "standard"));
    std::shared_ptr<FakePromosDataSource> dataSource = std::make_shared<FakePromosDataSource>();
    std::shared_ptr<PromosUseCase> useCase =
        std::make_shared<PromosUseCase>(std::make_shared<PromosRepository>(dataSource, defaults));

    // Relies on the callback running before getPromos returns, since it writes to a local
    // variable.
    PromosDomainResult get(PromoCategory category, bool refresh, std::optional<std::string> previewId = std::nullopt) {
        std::optional<PromosDomainResult> answer;
        useCase->getPromos(category, refresh, previewId, [&](PromosDomainResult result) { answer = std::move(result); });
        EXPECT_TRUE(answer.has_value());
        // Without an answer the check above has already failed the test; this value only lets it
        // run to its end.
        return answer.value_or(platform::err(PromosDomainError::networkError));
    }
    // Also needs the callback to run before hasNewPromo returns; no answer reads as no badge.
    bool hasNew() {
        std::optional<bool> answer;
        useCase->hasNewPromo([&](bool value) { answer = value; });
        return answer.value_or(false);
    }
};

TEST(PromosUseCase, CategoryMatchIsExactAndActiveSplitsTheList) {
    Promos promos;
    promos.dataSource->promos = platform::ok(std::vector<PromotionDataModel>{
        promotion("A", "offers"), promotion("B", "partners"), promotion("C"), promotion("D", "Partners"),
        promotion("E", "partners", false), promotion("F", "offers", true)});

    // B has no active flag and counts as active, E is explicitly false, and D is left out because
    // "Partners" differs in case from "partners".
    const auto partners = promos.get(PromoCategory::partners, true);
    ASSERT_TRUE(partners.isSuccess());
    EXPECT_EQ(ids(partners.value().activePromos), (std::vector<std::string>{"B"}));
    EXPECT_EQ(ids(partners.value().inactivePromos), (std::vector<std::string>{"E"}));

    // The kept list is the unfiltered one: after a partners request, all still finds the offers, C
    // without a category and D with an unknown one.
    const auto all = promos.get(PromoCategory::all, false);
    EXPECT_EQ(ids(all.value().activePromos), (std::vector<std::string>{"A", "B", "C", "D", "F"}));
    EXPECT_EQ(promos.dataSource->promosRequests.size(), 1U) << "a filter change reads the kept list";
}

TEST(PromosUseCase, PromotionsWithoutAUsableImageAreLeftOut) {
    Promos promos;
    auto noAsset = promotion("noAsset");
    noAsset.asset.reset();
    auto badPath = promotion("badPath");
    badPath.asset = PromoAsset{"not a url"};
    auto plainHttp = promotion("plainHttp");
    plainHttp.asset = PromoAsset{"http://cdn.quorva.example/p.png"};
    auto local = promotion("local");
    // Plain http is accepted for this loopback address, although the same scheme on the remote
    // host above is refused.
    local.asset = PromoAsset{"http://127.0.0.1:8080/promos/p.png"};
    // Good promotions stand at both ends, so the result also shows that dropping entries leaves
    // the order alone.
    promos.dataSource->promos =
        platform::ok(std::vector<PromotionDataModel>{promotion("1"), noAsset, badPath, plainHttp, local, promotion("2")});
    const auto result = promos.get(PromoCategory::all, true);
    EXPECT_EQ(ids(result.value().activePromos), (std::vector<std::string>{"1", "local", "2"}));
}

TEST(PromosUseCase, RefreshAndFailures) {
    Promos promos;
    promos.dataSource->promos = platform::err(PromosDataError::apiStatus);
    EXPECT_EQ(promos.get(PromoCategory::all, true), PromosDomainResult(platform::err(PromosDomainError::networkError)));
    promos.dataSource->promos = platform::ok(std::vector<PromotionDataModel>{promotion("1")});
    // No refresh is asked for, but the failed call left no list to reuse, so this makes the second
    // request.
    EXPECT_TRUE(promos.get(PromoCategory::news, false).isSuccess());
    EXPECT_EQ(promos.dataSource->promosRequests.size(), 2U) << "after a failure a filter change downloads";
    promos.get(PromoCategory::all, false, "preview-9");
    EXPECT_EQ(promos.dataSource->promosRequests.size(), 2U) << "the kept list answers whatever the preview id";
    // Only a download can carry the preview id, so it takes a refresh for the id to reach the data
    // source.
    promos.get(PromoCategory::all, true, "preview-9");
    EXPECT_EQ(promos.dataSource->promosRequests.back(), "preview-9");
}

TEST(PromosUseCase, NewPromotionBadgeAgainstTheLastSeenId) {
    // The badge needs a received id that differs from the stored one. A missing id or a failed
    // request gives no badge, even with nothing stored.
    const struct {
        const char* name;
        std::optional<std::string> stored;
        LastPromoResult received;
        bool badge;
    } rows[] = {
        {"same id", "42", platform::ok(LastPromoDataModel{"42"}), false},
        {"newer id", "42", platform::ok(LastPromoDataModel{"43"}), true},
        {"nothing stored", std::nullopt, platform::ok(LastPromoDataModel{"42"}), true},
        {"no id received", "42", platform::ok(LastPromoDataModel{}), false},
        {"request failed", std::nullopt, platform::err(PromosDataError::noInternet), false},
        {"compared as text", "42", platform::ok(LastPromoDataModel{"042"}), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Promos promos;
        // Skipped when the row has no stored id, so the key is truly absent and not an empty text.
        if (row.stored) promos.defaults->set(row.stored, "lastPromoId");
        promos.dataSource->lastPromo = row.received;
        EXPECT_EQ(promos.hasNew(), row.badge);
    }
}

TEST(PromosUseCase, MarkingAsSeenFetchesAgainAndKeepsTheOldIdOffline) {
    Promos promos;
    promos.dataSource->lastPromo = platform::ok(LastPromoDataModel{"7"});
    // Asking does not mark the promotion as seen; only saveLastPromoId stores the id.
    EXPECT_TRUE(promos.hasNew());
    promos.useCase->saveLastPromoId();
    // One request came from hasNew and one from saving, which fetches the id again instead of
    // reusing the first answer.
    EXPECT_EQ(promos.dataSource->lastPromoRequests, 2);
    EXPECT_EQ(promos.defaults->stringForKey("lastPromoId"), "7");
    EXPECT_FALSE(promos.hasNew());

    // A failed fetch must not clear or replace the stored 7, or the badge would come back for a
    // promotion already seen.
    promos.dataSource->lastPromo = platform::err(PromosDataError::noInternet);
    promos.useCase->saveLastPromoId();
    EXPECT_EQ(promos.defaults->stringForKey("lastPromoId"), "7");
}

TEST(PromosTrackingRepository, PageNamesAndCleanedClickNames) {
    auto analytics = std::make_shared<RecordingAnalyticsDataSource>();
    PromosTrackingRepository repository(analytics);
    repository.trackPromosPage(PromoCategory::offers);
    ASSERT_EQ(analytics->screens.size(), 1U);
    EXPECT_EQ(analytics->screens[0].level2, 5);
    EXPECT_EQ(analytics->screens[0].chapters, std::vector<std::string>{"promos_et_actus"});
    EXPECT_EQ(analytics->screens[0].name, "promos");
    EXPECT_EQ(analytics->screens[0].appCustomVars.at(AnalyticsAppCustomVar::pageType), "information");

    // Names are lower-cased and lose their accents, and spaces, "!", "&" and brackets each become
    // an underscore. "Bonus !" therefore ends in two, one for the space and one for the mark,
    // while "€", ":", ".", "/", "-" and "~" stay.
    const struct {
        const char* title;
        const char* name;
    } rows[] = {
        {"Été Génial", "ete_genial"},
        {"Bonus !", "bonus__"},
        {"10€ offerts: ./-~_", "10€_offerts:_./-~_"},
        {"A&B(c)", "a_b_c_"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        // The false flag gives the last chapter, "inactif", and the category gives the one before
        // it through its page name.
        repository.trackPromoClick(row.title, false, PromoCategory::partners);
        EXPECT_EQ(analytics->clicks.back(),
                  (RecordingAnalyticsDataSource::Click{{"promos_et_actus", "partenaires", "inactif"}, 5, row.name}));
    }
    const std::pair<PromoCategory, const char*> names[] = {{PromoCategory::all, "tous"},
                                                           {PromoCategory::offers, "promos"},
                                                           {PromoCategory::products, "produits"},
                                                           {PromoCategory::news, "actus"},
                                                           {PromoCategory::partners, "partenaires"}};
    for (const auto& [category, name] : names) EXPECT_EQ(PromosTrackingRepository::pageName(category), name);
}

}  // namespace
}  // namespace quorva::test
