/*
 * Checks how the match page turns an event's markets into ordered sections, filter chips, scroll
 * targets and tracking hits. The section tests call the static makeSections with hand-made
 * markets, and the label test drives the tracking repository alone. The other tests wire a real
 * presenter, tracking use case and tracking repository to fakes, then read what reached the
 * recording view and the recorded hits. The fakes are shared with the presenter, so a test changes
 * them between calls to steer the next one. A test that hands a section header or event back to
 * the presenter must load the match first, because the view keeps them from that load.
 */
#include "app/Feature/Match/OfferFeature/Presentation/MatchPresenter.h"

#include "app/Feature/Match/OfferFeature/Data/MatchTrackingRepository.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchTrackingUseCase.h"
#include "tests/Support/Fakes/FakeMatchUseCase.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferTrackingUseCase.h"
#include "tests/Support/Fakes/FakePromosPagesUseCase.h"
#include "tests/Support/Fakes/RecordingPromosCoordinator.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/RecordingView.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace quorva {
namespace {

using test::FakeCartMarkets;
using test::FakeFavoriteMarketTypes;
using test::FakeMarketGroups;
using test::FakeMatchUseCase;
using test::market;
using test::FakeOddsBettingOfferTrackingUseCase;
using test::RecordingAnalyticsDataSource;
using test::RecordingPromosCoordinator;
using test::RecordingPromosPagesTracking;

// ---- fakes of the presenter's collaborators ----

struct DisplayMarkets {
    // The identifiers of the section headers in display order, which is enough to check sorting
    // and filtering; the complete sections stay in lastSections.
    std::vector<std::int64_t> sectionTypes;
    // An index into the sections, not a market id; empty when the list is not asked to scroll.
    std::optional<std::size_t> scrollTo;
    bool operator==(const DisplayMarkets&) const = default;
};
struct DisplayChips {
    std::vector<ChipFilterUIModel> chips;
    // The uuid of the chosen group, such as "g-buts", not its label.
    std::optional<std::string> selected;
    bool operator==(const DisplayChips&) const = default;
};
struct PresentToolTip {
    std::string title;
    bool operator==(const PresentToolTip&) const = default;
};

// Records a small comparable value for each call, so that a test can compare the whole sequence,
// and keeps the full arguments of the latest one for tests that need more.
class RecordingMatchView final : public MatchViewProtocol,
                                 public test::RecordingView<DisplayMarkets, DisplayChips, PresentToolTip> {
public:
    void displayMarkets(const std::vector<MatchMarketSection>& sections, const EventMatchUIModel& event,
                        std::optional<std::size_t> scrollTo) override {
        std::vector<std::int64_t> types;
        for (const auto& s : sections) types.push_back(s.model.identifier);
        lastSections = sections;
        lastEvent = event;
        record(DisplayMarkets{types, scrollTo});
    }
    void displayChipFilters(const std::vector<ChipFilterUIModel>& chips, const std::optional<std::string>& selected) override {
        record(DisplayChips{chips, selected});
    }
    // Left out of the record, so the tests that compare the complete list of calls do not depend
    // on this message.
    void displayArjelMessage(ArjelState) override {}
    // The callbacks are kept, not run: the test decides when the tooltip counts as shown and when
    // as closed. The description is not recorded.
    void presentToolTip(const std::string& title, const std::string&, std::function<void()> onShow,
                        std::function<void()> onDismiss) override {
        record(PresentToolTip{title});
        show = std::move(onShow);
        dismiss = std::move(onDismiss);
    }
    // Replaced at each display, so a test that needs a header after a further load has to copy it
    // first.
    std::vector<MatchMarketSection> lastSections;
    std::optional<EventMatchUIModel> lastEvent;
    std::function<void()> show;
    std::function<void()> dismiss;
};

// ---- sample offer ----


std::vector<std::int64_t> typesOf(const MatchPresenter::Sections& built) {
    std::vector<std::int64_t> types;
    for (const auto& s : built.sections) types.push_back(s.model.identifier);
    return types;
}

// The first three arguments of market() are the market id, its type and its position. Types 5, 8
// and 3 at positions 30, 10 and 20 therefore come out as 8, 3, 5.
TEST(MatchPresenterSections, Order_FavouritesFirstThenPositionThenMarketOrderThenTypeId) {
    struct Row {
        const char* name;
        std::vector<MarketEventDomainModel> markets;
        std::set<std::int64_t> favorites;
        std::vector<std::int64_t> expected;
    };
    // Favourites form a block in front, and position still decides inside each block: with 5 and 3
    // as favourites, 3 (20) precedes 5 (30), and 8 comes last although its position is the lowest.
    const std::vector<Row> rows{
        {"by position", {market(1, 5, 30), market(2, 8, 10), market(3, 3, 20)}, {}, {8, 3, 5}},
        {"a favourite first", {market(1, 5, 30), market(2, 8, 10), market(3, 3, 20)}, {5}, {5, 8, 3}},
        {"two favourites by position", {market(1, 5, 30), market(2, 8, 10), market(3, 3, 20)}, {5, 3}, {3, 5, 8}},
        {"a tie on position keeps the market order", {market(1, 9, 10), market(2, 4, 10), market(3, 6, 10)}, {}, {9, 4, 6}},
        {"a type's later markets do not move it", {market(1, 9, 10), market(2, 4, 10), market(3, 9, 1)}, {}, {9, 4}},
        {"no markets", {}, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(typesOf(MatchPresenter::makeSections(row.markets, row.favorites, 1, std::nullopt, std::nullopt)),
                  row.expected);
    }
}

// Sections are made by type, not by title: types 5 and 6 are both called "Buteur" and must stay
// apart. The identity is checked on the header model and again on the list row that wraps it,
// since equal values would make the two headers look like one to code that compares rows by it.
TEST(MatchPresenterSections, TwoTypesOfOneTitle_AreTwoSectionsWithTheirOwnIdentity) {
    const auto built = MatchPresenter::makeSections({market(1, 5, 10, 3, "Buteur"), market(2, 6, 20, 3, "Buteur")}, {},
                                                    1, std::nullopt, std::nullopt);
    ASSERT_EQ(built.sections.size(), 2u);
    EXPECT_NE(built.sections[0].model.differenceIdentifier(), built.sections[1].model.differenceIdentifier());
    EXPECT_NE(OfferListRow(built.sections[0].model).differenceIdentifier(),
              OfferListRow(built.sections[1].model).differenceIdentifier());
}

TEST(MatchPresenterSections, Split_ThreeOutcomeRowsBeforeTheExpandZoneAndTheBannerInTheSecondSection) {
    const PromoPageUIModel promo{"77", "Promo", "https://img.test/p.png", "https://promo.test", PromoActionType::browser, 0.4};
    struct Row {
        const char* name;
        std::vector<MarketEventDomainModel> markets;
        std::optional<PromoPageUIModel> promotion;
        // per section: rows before (header included), rows inside, rows after
        std::vector<std::array<std::size_t, 3>> shape;
        // The index of the section that carries the banner: the second one, or the first when
        // there is no other.
        std::optional<std::size_t> bannerSection;
    };
    // The header counts as a row, and each market adds a title row and its outcome rows. Three
    // markets of one outcome row give 1 + 3 x 2 = 7 rows before the zone. A fourth puts its 2 rows
    // inside and adds the show-more row after. The last case has five outcome rows: header, title
    // and three outcomes make 5, and two outcomes go inside.
    const std::vector<Row> rows{
        // three markets of one outcome row each stay visible; a fourth's title row goes inside
        {"four one-row markets", {market(1, 5, 1), market(2, 5, 2), market(3, 5, 3), market(4, 5, 4)}, std::nullopt,
         {{7, 2, 1}}, std::nullopt},
        {"three rows, no show-more", {market(1, 5, 1), market(2, 5, 2), market(3, 5, 3)}, std::nullopt, {{7, 0, 0}},
         std::nullopt},
        {"one section carries the banner", {market(1, 5, 1)}, promo, {{3, 0, 1}}, 0},
        {"the second of three carries it", {market(1, 5, 1), market(2, 6, 2), market(3, 7, 3)}, promo,
         {{3, 0, 0}, {3, 0, 1}, {3, 0, 0}}, 1},
        {"a one-outcome-per-line market", {market(1, 5, 1, 5)}, std::nullopt, {{5, 2, 1}}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto built = MatchPresenter::makeSections(row.markets, {}, 1, row.promotion, std::nullopt);
        // Stops the test on a mismatch, because the loop below indexes the expected shapes by the
        // built sections.
        ASSERT_EQ(built.sections.size(), row.shape.size());
        for (std::size_t i = 0; i < built.sections.size(); ++i) {
            const auto& s = built.sections[i];
            EXPECT_EQ((std::array<std::size_t, 3>{s.elementsBeforeExpandZone.size(), s.elementsInsideExpandZone.size(),
                                                  s.elementsAfterExpandZone.size()}),
                      row.shape[i]);
            // as() gives a null pointer for a row of another kind, so this requires the header to
            // be the first row.
            EXPECT_TRUE(s.elementsBeforeExpandZone.front().as<MarketSectionHeaderUIModel>());
            const bool hasBanner = std::any_of(s.elementsAfterExpandZone.begin(), s.elementsAfterExpandZone.end(),
                                               [](const auto& r) { return r.template as<PromoPageUIModel>(); });
            // An empty bannerSection equals no index, so the cases without a promotion require
            // that no section has a banner.
            EXPECT_EQ(hasBanner, row.bannerSection == i);
            // The show-more row is looked for at the front of the zone, ahead of a possible
            // banner, and must be there exactly when some rows are hidden inside.
            const bool hasShowMore = !s.elementsAfterExpandZone.empty() &&
                                     s.elementsAfterExpandZone.front().as<ShowMoreOrLessUIModel>() != nullptr;
            EXPECT_EQ(hasShowMore, !s.elementsInsideExpandZone.empty());
        }
    }
}

// The results are indexes after sorting. The order is 8, 3, 5, so market 1 (type 5) is in section
// 2 and market 2 (type 8) in section 0. An id that no market has gives no target.
TEST(MatchPresenterSections, ScrollTarget_IsTheFirstSectionHoldingTheMarket) {
    const std::vector<MarketEventDomainModel> markets{market(1, 5, 30), market(2, 8, 10), market(3, 3, 20)};
    EXPECT_EQ(MatchPresenter::makeSections(markets, {}, 1, std::nullopt, 1).scrollToSection, 2u);
    EXPECT_EQ(MatchPresenter::makeSections(markets, {}, 1, std::nullopt, 2).scrollToSection, 0u);
    EXPECT_EQ(MatchPresenter::makeSections(markets, {}, 1, std::nullopt, 99).scrollToSection, std::nullopt);
}

// Labels are lowercased and lose their accents; spaces, parentheses and apostrophes become
// underscores, one for each character. The space and the parenthesis before "1ère" thus give two
// in a row, which are not merged. Hyphens, colons and the euro sign are kept, and full-width
// letters become plain ones.
TEST(MatchTrackingLabels, FoldedSplitAndJoined) {
    struct Row {
        const char* title;
        const char* sent;
    };
    const std::vector<Row> rows{
        {"Buteur (1ère mi-temps)", "buteur__1ere_mi-temps_"},
        {"Total buts €", "total_buts_€"},
        {"Score exact : 2-1", "score_exact_:_2-1"},
        {"L'équipe qui marque", "l_equipe_qui_marque"},
        {"ＡＢＣ", "abc"},
    };
    auto analytics = std::make_shared<RecordingAnalyticsDataSource>();
    MatchTrackingRepository repository(analytics);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        // The same title goes out by two routes, as a custom variable of a screen hit and as the
        // name of a click, and both must carry the same folded label.
        repository.trackFavoriteMarket(true, row.title, "Football", "Ligue 1", "Lyon - Nantes");
        repository.trackTooltipClick(row.title);
        const auto& screen = analytics->screens.back();
        EXPECT_EQ(screen.name, "ajout_market_favori");
        // The variables are optional and are dereferenced on the next line, so a missing set has
        // to stop the test here.
        ASSERT_TRUE(screen.screenCustomVars);
        EXPECT_EQ(std::get<std::string>(screen.screenCustomVars->at(0)), row.sent);
        EXPECT_EQ(analytics->clicks.back().name, row.sent);
    }
}

// ---- the presenter with a recording view ----

struct MatchPresenterTest : ::testing::Test {
    // The three markets sort to the types 8, 3, 5, the order that the tests below rely on. The
    // group "g-buts" holds type 8 alone, so choosing its chip leaves one section.
    MatchPresenterTest() {
        useCase->event.eventId = 42;
        useCase->event.match = "Lyon - Nantes";
        useCase->event.competition = {1, "Ligue 1", "fr", {100, "Football", "FOOT"}};
        useCase->event.finTs = platform::Date{} + std::chrono::hours(24 * 20434 + 12);
        useCase->event.markets = {market(1, 5, 30), market(2, 8, 10), market(3, 3, 20)};
        useCase->groups["g-buts"] = {8};
        groups->groups = {{"Buts", "g-buts"}, {"Mi-temps", "g-mt"}};
        offerTracking->addEvent(42);
        presenter->attachView(&view);
    }
    // The names of all screen hits since the fixture was built, in order. Tests compare the whole
    // list, so an unexpected extra hit fails too.
    std::vector<std::string> screenNames() const {
        std::vector<std::string> names;
        for (const auto& s : analytics->screens) names.push_back(s.name);
        return names;
    }

    std::shared_ptr<FakeMatchUseCase> useCase = std::make_shared<FakeMatchUseCase>();
    std::shared_ptr<FakeFavoriteMarketTypes> favorites = std::make_shared<FakeFavoriteMarketTypes>();
    std::shared_ptr<FakeCartMarkets> cartMarkets = std::make_shared<FakeCartMarkets>();
    std::shared_ptr<FakeMarketGroups> groups = std::make_shared<FakeMarketGroups>();
    std::shared_ptr<RecordingAnalyticsDataSource> analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<FakeOddsBettingOfferTrackingUseCase> offerTracking = std::make_shared<FakeOddsBettingOfferTrackingUseCase>();
    // Read by the toggle callback at each tap, so a test can switch from accepted to refused
    // without building a new presenter.
    bool cartAccepts = true;
    std::vector<std::pair<std::int64_t, std::int64_t>> toggles;
    // Asked for through a callback, so a test may set it after the presenter exists, as long as it
    // does so before the load.
    std::optional<PromoPageUIModel> banner;
    std::shared_ptr<RecordingPromosPagesTracking> pagesTracking = std::make_shared<RecordingPromosPagesTracking>();
    // Members are initialised in declaration order, and this initialiser copies the pointers above
    // it, so it has to stay below them. The callbacks capture the fixture itself and see its
    // current values.
    std::shared_ptr<MatchPresenter> presenter = std::make_shared<MatchPresenter>(MatchPresenter::Dependencies{
        useCase,
        [this](std::int64_t marketId, std::int64_t pos, MatchPresenter::ToggleCompletion completion) {
            // The tap is noted before the answer, and the answer comes within the same call, so
            // whatever a refusal causes has happened by the time didSelectOutcome returns.
            toggles.emplace_back(marketId, pos);
            completion(cartAccepts);
        },
        std::make_shared<MatchTrackingUseCase>(std::make_shared<MatchTrackingRepository>(analytics), offerTracking, nullptr,
                                               favorites->store(), cartMarkets),
        nullptr, favorites, groups,
        [this](std::int64_t eventId) { return eventId == 42 ? banner : std::nullopt; }, pagesTracking});
    RecordingMatchView view;
};

TEST_F(MatchPresenterTest, PromotionBanner_ShownWithItsImpressionThenTapsTrackedAndOpened) {
    const auto coordinator = std::make_shared<RecordingPromosCoordinator>();
    presenter->setPromosCoordinator(coordinator);
    banner = PromoPageUIModel{"page-7", "Cote boostée", "https://cdn.quorva.example/p.png", "https://www.quorva.example/p",
                              PromoActionType::webView, 0};
    presenter->loadMatch(42, std::nullopt, std::nullopt);
    // Gathers the banners of all sections, so that a second copy in another section would fail the
    // comparison as well.
    std::vector<PromoPageUIModel> shown;
    for (const auto& section : view.lastSections) {
        for (const auto& row : section.elementsAfterExpandZone) {
            if (const auto* model = row.as<PromoPageUIModel>()) shown.push_back(*model);
        }
    }
    EXPECT_EQ(shown, std::vector<PromoPageUIModel>{*banner});
    const std::string impression = "impression Cote boostée/Football/Ligue 1/Lyon - Nantes";
    EXPECT_EQ(pagesTracking->hits, std::vector<std::string>{impression});

    // Each load of the markets shows the banner again and counts it: a chip chosen, a refused
    // bet-slip change; an accepted one loads nothing.
    const struct {
        const char* name;
        std::function<void()> act;
        // How many impressions this single action adds. An accepted bet-slip change adds none
        // because it does not reload the markets.
        std::size_t impressions;
    } loads[] = {
        {"chip chosen", [&] { presenter->didSelectChipFilter({"Buts", "g-buts", ChipFilterStyle::plain}, 42, std::nullopt); }, 1},
        {"bet-slip change accepted", [&] { presenter->didSelectOutcome(2, 42, 1, true, std::nullopt); }, 0},
        {"bet-slip change refused", [&] {
             // Refuses this one change, then accepts again so that the next case starts from the
             // usual state.
             cartAccepts = false;
             presenter->didSelectOutcome(2, 42, 2, true, std::nullopt);
             cartAccepts = true;
         }, 1},
        {"page loaded again", [&] { presenter->loadMatch(42, std::nullopt, std::nullopt); }, 1},
    };
    for (const auto& load : loads) {
        SCOPED_TRACE(load.name);
        // Hits are cleared before each action, otherwise the impression of the first load would be
        // counted again.
        pagesTracking->hits.clear();
        load.act();
        EXPECT_EQ(pagesTracking->hits, std::vector<std::string>(load.impressions, impression));
    }

    // A link type and a link are both needed for anything to happen. The title decides only about
    // the hit: without one the page still opens, but nothing is tracked.
    const struct {
        const char* name;
        std::string title;
        std::optional<PromoActionType> type;
        std::string url;
        std::vector<std::string> hits;
        bool opens;
    } taps[] = {
        {"titled: tracked and opened", "Cote boostée", PromoActionType::webView, "https://www.quorva.example/p",
         {"click Cote boostée/Football/Ligue 1/Lyon - Nantes"}, true},
        {"untitled: opened without a hit", "", PromoActionType::webView, "https://www.quorva.example/p", {}, true},
        {"no link type: nothing", "Cote boostée", std::nullopt, "https://www.quorva.example/p", {}, false},
        {"no link: nothing", "Cote boostée", PromoActionType::webView, "", {}, false},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.name);
        pagesTracking->hits.clear();
        coordinator->destinations.clear();
        // The event comes from the load above, and its sport, competition and match names end up
        // in the expected hit.
        presenter->didTapPromo({"page-7", tap.title, "https://cdn.quorva.example/p.png", tap.url, tap.type, 0}, *view.lastEvent);
        EXPECT_EQ(pagesTracking->hits, tap.hits);
        EXPECT_EQ(coordinator->destinations.size(), tap.opens ? 1U : 0U);
        // EXPECT_EQ lets the test go on after a failure, so the list is checked again before
        // front() is called. The link type is dereferenced only in the cases that open, which all
        // have one.
        if (tap.opens && !coordinator->destinations.empty()) {
            EXPECT_EQ(coordinator->destinations.front(),
                      PromosCoordinatorDestination(PromosDestination::PromoAction{*tap.type, platform::Url(tap.url)}));
        }
    }
}

// Market 3 is of type 3, which is second in 8, 3, 5, so the scroll target is 1.
TEST_F(MatchPresenterTest, Load_ShowsSectionsThenChipsAndSendsThePageView) {
    presenter->loadMatch(42, std::nullopt, 3);
    const std::vector<ChipFilterUIModel> chips{{"Buts", "g-buts", ChipFilterStyle::plain},
                                               {"Mi-temps", "g-mt", ChipFilterStyle::plain}};
    // Compares the complete sequence: the markets come before the chips, and nothing else is
    // recorded.
    EXPECT_EQ(view.calls(), (std::vector<RecordingMatchView::Record>{DisplayMarkets{{8, 3, 5}, 1}, DisplayChips{chips, std::nullopt}}));
    EXPECT_EQ(screenNames(), (std::vector<std::string>{"page_match"}));
    const auto& page = analytics->screens.front();
    EXPECT_EQ(page.level2, 2);
    // No favourite is stored yet, which gives 0; the favourites test finds 1 in the same place
    // after storing one.
    EXPECT_EQ(std::get<std::int64_t>(page.screenCustomVars->at(0)), 0);
    EXPECT_EQ(page.appCustomVars.at(AnalyticsAppCustomVar::event), "Lyon - Nantes");
    ASSERT_TRUE(view.lastEvent);
    // Checks the prefix and the length (14 + 11 = 25), leaving the digits of the date and time
    // open.
    EXPECT_TRUE(view.lastEvent->validityEndText().starts_with("Fin de valid. "));
    EXPECT_EQ(view.lastEvent->validityEndText().size(), std::string("Fin de valid. dd/MM HHhmm").size());
}

TEST_F(MatchPresenterTest, Chips_ASelectedChipTappedAgainClearsTheFilterWithoutAHit) {
    presenter->loadMatch(42, std::nullopt, std::nullopt);
    // Drops the calls of the first load, so the exact comparison below sees the chip's effect
    // alone.
    view.clearCalls();
    const ChipFilterUIModel buts{"Buts", "g-buts", ChipFilterStyle::plain};
    // No chip is selected yet, so this tap sets the filter: one section remains, its chip is
    // redrawn as selected, and one grouping hit goes out with the folded label.
    presenter->didSelectChipFilter(buts, 42, std::nullopt);
    EXPECT_EQ(view.callsOf<DisplayMarkets>(), (std::vector<DisplayMarkets>{{{8}, std::nullopt}}));
    EXPECT_EQ(view.lastOf<DisplayChips>()->selected, std::optional<std::string>("g-buts"));
    EXPECT_EQ(view.lastOf<DisplayChips>()->chips.front().style, ChipFilterStyle::selected);
    EXPECT_EQ(screenNames(), (std::vector<std::string>{"page_match", "filtre_grouping_market"}));
    EXPECT_EQ(std::get<std::string>(analytics->screens.back().screenCustomVars->at(0)), "buts");

    // The same chip as it looks once selected, together with the current filter. Tapping it again
    // clears the filter and brings all three sections back.
    presenter->didSelectChipFilter({"Buts", "g-buts", ChipFilterStyle::selected}, 42, std::string("g-buts"));
    EXPECT_EQ(view.callsOf<DisplayMarkets>().back(), (DisplayMarkets{{8, 3, 5}, std::nullopt}));
    EXPECT_EQ(view.lastOf<DisplayChips>()->selected, std::nullopt);
    // No page view on a chip change, no grouping hit when the filter goes.
    EXPECT_EQ(screenNames(), (std::vector<std::string>{"page_match", "filtre_grouping_market"}));
}

TEST_F(MatchPresenterTest, Outcome_ARefusedToggleReloadsTheMarketsWithoutAPageView) {
    presenter->loadMatch(42, std::string("g-buts"), std::nullopt);
    view.clearCalls();
    // An accepted change leaves the view alone: no call at all is recorded.
    presenter->didSelectOutcome(2, 42, 1, true, std::string("g-buts"));
    EXPECT_TRUE(view.calls().empty());
    cartAccepts = false;
    // A refusal displays the markets again, but not the chips. The filter is passed along with the
    // tap, so the reload still shows type 8 alone.
    presenter->didSelectOutcome(2, 42, 2, true, std::string("g-buts"));
    EXPECT_EQ(view.calls(), (std::vector<RecordingMatchView::Record>{DisplayMarkets{{8}, std::nullopt}}));
    EXPECT_EQ(toggles, (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 1}, {2, 2}}));
    EXPECT_EQ(screenNames(), (std::vector<std::string>{"page_match"}));
    // Both taps are tracked, including the one that the bet slip refused.
    EXPECT_EQ(offerTracking->hits.size(), 2u);
}

TEST_F(MatchPresenterTest, Favourite_StoredTrackedAndFirstAtTheNextLoad) {
    presenter->loadMatch(42, std::nullopt, std::nullopt);
    // A copy, because the next load replaces lastSections and the header is used again at the end.
    // Index 2 is type 5, the last in 8, 3, 5; the next line makes sure of it.
    auto header = view.lastSections.at(2).model;
    ASSERT_EQ(header.identifier, 5);
    // The header is handed over with its new state already set: true stores the type as a
    // favourite, and false removes it.
    header.isFavorite = true;
    presenter->toggleFavorite(header, view.lastEvent);
    EXPECT_EQ(favorites->ids, (std::set<std::int64_t>{5}));
    EXPECT_EQ(analytics->screens.back().name, "ajout_market_favori");
    // The new favourite takes effect at a load: type 5 moves from last to first.
    presenter->loadMatch(42, std::nullopt, std::nullopt);
    EXPECT_EQ(view.callsOf<DisplayMarkets>().back().sectionTypes, (std::vector<std::int64_t>{5, 8, 3}));
    EXPECT_EQ(std::get<std::int64_t>(analytics->screens.back().screenCustomVars->at(0)), 1);

    // An outcome of a favourite type, as the cart reads its market, is tracked under its chapter;
    // a market the cart cannot read, or of another type, under none.
    MarketDataModel favourite;
    // Market 1 is of type 5, the stored favourite, and market 2 of type 8, which is not one.
    favourite.marketId = 1;
    favourite.pariTypeRef = 5;
    MarketDataModel other = favourite;
    other.marketId = 2;
    other.pariTypeRef = 8;
    cartMarkets->rows = {favourite, other};
    // The false argument reads as "removed" in the hit and true as "added"; the numbers before it
    // are the event, the market and the outcome's position.
    presenter->didSelectOutcome(1, 42, 1, false, std::nullopt);
    EXPECT_EQ(offerTracking->hits.back(), "tap 42 1 1 removed page_match [market_favoris]");
    presenter->didSelectOutcome(2, 42, 1, true, std::nullopt);
    EXPECT_EQ(offerTracking->hits.back(), "tap 42 2 1 added page_match []");
    // Market 1 is still of a favourite type, but without a row from the cart its type cannot be
    // found, so the chapter list is empty.
    cartMarkets->rows.clear();
    presenter->didSelectOutcome(1, 42, 1, true, std::nullopt);
    EXPECT_EQ(offerTracking->hits.back(), "tap 42 1 1 added page_match []");

    header.isFavorite = false;
    // Taking the favourite away empties the store. The latest screen hit is still the page view of
    // the second load, so this step sent none.
    presenter->toggleFavorite(header, std::nullopt);
    EXPECT_TRUE(favorites->ids.empty());
    EXPECT_EQ(analytics->screens.back().name, "page_match");
}

TEST_F(MatchPresenterTest, Tooltip_WithoutDescriptionDoesNothingAndItsShowAndCloseAreTracked) {
    // Without a description there is nothing to explain, so neither the view nor the tracking is
    // touched.
    presenter->showTooltip("Buteur", std::nullopt);
    EXPECT_TRUE(view.calls().empty());
    EXPECT_TRUE(analytics->clicks.empty());
    presenter->showTooltip("Buteur", std::string("Le joueur qui marque"));
    EXPECT_EQ(view.calls(), (std::vector<RecordingMatchView::Record>{PresentToolTip{"Buteur"}}));
    // Plays the part of the tooltip's own show and close. Afterwards there is one screen hit and
    // two clicks: the folded title first, then "fermer".
    view.show();
    view.dismiss();
    EXPECT_EQ(screenNames(), (std::vector<std::string>{"explications"}));
    ASSERT_EQ(analytics->clicks.size(), 2u);
    EXPECT_EQ(analytics->clicks[0].name, "buteur");
    EXPECT_EQ(analytics->clicks[1].name, "fermer");
}

// Takes away the view that the fixture attached, then goes through a load, a chip, a refused tap
// and a tooltip. The screen hits are the same as with a view.
TEST_F(MatchPresenterTest, Detached_NoViewCallButTrackingAndStoreStillHappen) {
    presenter->detachView();
    presenter->loadMatch(42, std::nullopt, std::nullopt);
    presenter->didSelectChipFilter({"Buts", "g-buts", ChipFilterStyle::plain}, 42, std::nullopt);
    // A refusal is the case that would display the markets again, so it is the one worth trying
    // without a view.
    cartAccepts = false;
    presenter->didSelectOutcome(1, 42, 1, true, std::nullopt);
    presenter->showTooltip("Buteur", std::string("x"));
    EXPECT_TRUE(view.calls().empty());
    EXPECT_EQ(screenNames(), (std::vector<std::string>{"page_match", "filtre_grouping_market"}));
    EXPECT_EQ(toggles.size(), 1u);
}

// The fixture's event is 42, so 7 has no markets to show and no page view is sent. The chips are
// still displayed, once.
TEST_F(MatchPresenterTest, UnknownEvent_NoMarketsNoPageViewButChips) {
    presenter->loadMatch(7, std::nullopt, std::nullopt);
    EXPECT_TRUE(view.callsOf<DisplayMarkets>().empty());
    EXPECT_EQ(view.callsOf<DisplayChips>().size(), 1u);
    EXPECT_TRUE(analytics->screens.empty());
}

}  // namespace
}  // namespace quorva
