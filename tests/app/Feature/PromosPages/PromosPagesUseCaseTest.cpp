/*
 * Checks which downloaded promotion page is chosen for a match or a competition. Pages are built
 * with end dates relative to a manual clock, stored in the repository by download, then looked up
 * through the use case by identifier. The choice depends on the end date against the server's
 * time, the identifier lists, the feature flags and the page's image.
 */
#include "app/Feature/PromosPages/Data/PromosPagesRepository.h"
#include "app/Feature/PromosPages/Domain/PromosPagesUseCase.h"
#include "tests/Support/ConfigurationChain.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/Fakes/FakePromosPagesDataSource.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"

#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

struct Pages {
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    ConfigurationChain configuration{"https://backend.test/", std::make_shared<FakeHttpTransport>(), queue};
    // The same clock dates the pages, feeds the server date and serves the use case, so "now" is
    // one fixed instant for them all and the limit cases are exact.
    std::shared_ptr<platform::ManualClock> clock = queue->clock();
    std::shared_ptr<FakeServerDateRepository> serverDate = std::make_shared<FakeServerDateRepository>(clock);
    std::shared_ptr<FakePromosPagesDataSource> dataSource = std::make_shared<FakePromosPagesDataSource>();
    std::shared_ptr<PromosPagesRepository> repository = std::make_shared<PromosPagesRepository>(dataSource);
    PromosPagesUseCase useCase{repository, configuration.configuration, serverDate, clock};

    // Builds a page that can be shown, with a valid image and link, so that a test only changes
    // the detail it is about. Without endsIn the page has no end date, and a negative endsIn gives
    // one that has already ended.
    PromotionPageDataModel page(std::string id, std::optional<platform::Duration> endsIn, std::set<std::int64_t> events,
                                std::set<std::int64_t> competitions = {}) const {
        PromotionPageDataModel model;
        model.id = id;
        model.title = "Page " + id;
        if (endsIn) model.endDate = clock->date() + std::chrono::duration_cast<platform::Date::duration>(*endsIn);
        model.eventIds = std::move(events);
        model.competitionIds = std::move(competitions);
        model.asset = PromoAsset{"https://cdn.quorva.example/" + id + ".png"};
        model.linkApp = LinkApp{PromoActionType::deeplink, "quorvasport://promos"};
        return model;
    }
    // Stores the pages through the repository's real fetch. The result callback is ignored because
    // the tests read the repository through the use case, right after this returns.
    void download(std::vector<PromotionPageDataModel> pages) {
        dataSource->answers = {platform::ok(std::move(pages))};
        repository->fetchPromosPages("1", [](PromosPagesFetchResult) {});
    }
    // Reduces the result to the page's id, so that "no page" and "the wrong page" both show up in
    // one comparison.
    std::optional<std::string> matchPage(std::int64_t eventId) const {
        const auto found = useCase.getMatchPromoPage(eventId);
        return found ? std::optional(found->id) : std::nullopt;
    }
};

TEST(PromosPagesUseCase, ChoosesTheEarliestEndingPageStillRunning) {
    const struct {
        const char* name;
        std::vector<std::tuple<const char*, std::optional<platform::Duration>>> pages;
        // Moves the server's time against the local clock. With 120, a page ending in 60 s is
        // already over, while one ending in an hour is still running.
        double serverDelta;
        std::optional<std::string> chosen;
    } rows[] = {
        {"no end date comes first", {{"A", 48h}, {"B", 24h}, {"C", std::nullopt}}, 0, "C"},
        {"earliest end first", {{"A", 48h}, {"B", 24h}}, 0, "B"},
        {"ended page dropped", {{"old", -1s}, {"A", 48h}}, 0, "A"},
        {"ending exactly now is ended", {{"now", 0s}}, 0, std::nullopt},
        {"server clock ahead", {{"soon", 60s}, {"later", 1h}}, 120, "later"},
        {"equal ends keep their order", {{"first", 1h}, {"second", 1h}}, 0, "first"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Pages pages;
        pages.serverDate->delta = row.serverDelta;
        std::vector<PromotionPageDataModel> list;
        // All pages carry the same event 7, so only their end dates and their order in the list
        // can decide.
        for (const auto& [id, endsIn] : row.pages) list.push_back(pages.page(id, endsIn, {7}));
        pages.download(list);
        EXPECT_EQ(pages.matchPage(7), row.chosen);
    }
}

TEST(PromosPagesUseCase, IdentifiersFlagsAndUnusableImages) {
    Pages pages;
    EXPECT_EQ(pages.matchPage(7), std::nullopt) << "nothing downloaded yet";
    auto competitionOnly = pages.page("comp", 1h, {}, {7});
    auto noEvents = pages.page("none", 1h, {});
    // The list is absent here, not just empty, and the lookup must treat that as no match.
    noEvents.eventIds.reset();
    pages.download({competitionOnly, noEvents});
    EXPECT_EQ(pages.matchPage(7), std::nullopt) << "listed as a competition only";
    // The same number 7 is found as a competition, so the two kinds of identifier are kept apart.
    EXPECT_EQ(pages.useCase.getCompetitionPromoPage(7)->id, "comp");

    auto brokenImage = pages.page("broken", 1h, {7});
    // The address is well formed but is not a web one, which makes the image unusable.
    brokenImage.asset = PromoAsset{"ftp://cdn/x.png"};
    pages.download({brokenImage, pages.page("later", 2h, {7})});
    EXPECT_EQ(pages.matchPage(7), std::nullopt) << "the earliest page's image decides; the others are not tried";

    // One page serves both the match and the competition 7, so turning off the match flag must
    // hide it from the first lookup only.
    pages.download({pages.page("p", 1h, {7}, {7})});
    pages.configuration.setValue("promos_isPageMatchEnabled", false);
    EXPECT_EQ(pages.matchPage(7), std::nullopt);
    const auto competition = pages.useCase.getCompetitionPromoPage(7);
    ASSERT_TRUE(competition.has_value());
    EXPECT_TRUE(competition->active);
    EXPECT_EQ(competition->title, "Page p");
    EXPECT_EQ(competition->actionType, PromoActionType::deeplink);
    EXPECT_EQ(competition->actionURL, platform::Url("quorvasport://promos"));
}

}  // namespace
}  // namespace quorva::test
