/*
 * Drives the cart presenter as the screen would and checks what it pushes to a recording view,
 * what the repositories keep and which routes and tracking calls follow. Typing a stake changes
 * the cached cart and pushes a row and a summary; the end of the entry saves the stake or goes
 * back to the stored one. Results that come through the environment's queue show up once a test
 * runs that queue, so the order of runUntilIdle and the checks matters. Two sections are shown,
 * odds betting at index 0 and boosted odds at index 1.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartPresenter.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartFormatting.h"
#include "app/Utils/Resources/R.h"

#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/Support/Fakes/RecordingMyCartTabView.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartScreenStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace quorva::test {
namespace {

// Where the screen's routes were taken.
struct RecordingRoutes {
    int codesPages = 0;
    int homes = 0;
};

std::string euros(double amount) { return CartFormatting::money(amount); }

// Copies the rows of one kind out of a section, in their order on the screen. No match gives an
// empty list, so a test that reads at(0) fails with an exception rather than reading a wrong row.
template <class Row>
std::vector<Row> rowsOf(const CartSectionUIModel& section) {
    std::vector<Row> rows;
    for (const auto& row : section.rows) {
        if (const auto* match = std::get_if<Row>(&row)) rows.push_back(*match);
    }
    return rows;
}

// Reduces a section to the variant index of each row, which lets a test compare the whole layout
// in one go.
std::vector<std::size_t> kinds(const CartSectionUIModel& section) {
    std::vector<std::size_t> result;
    for (const auto& row : section.rows) result.push_back(row.index());
    return result;
}

// These are the positions of the alternatives in CartRowUIModel. Reordering that variant means
// changing them here too, or the layout checks compare the wrong kinds.
constexpr std::size_t kEmpty = 0, kBetType = 1, kNotice = 2, kBet = 3, kError = 4, kIncentive = 5, kSummary = 6;

class CartPresenterTest : public ::testing::Test {
protected:
    CartPresenterTest() {
        m_stack.presenter->attachView(&m_view);
        // The routes just count their calls. The third is empty and the fourth, which opens the
        // boost grid, is not set; the test of the boost help installs it itself.
        m_stack.presenter->setRoutes({[this] { ++m_routes.codesPages; }, [this] { ++m_routes.homes; }, {}});
    }

    // Puts three picks from different events in the cart, whose odds multiply to 1.5 x 2.0 x 1.8 =
    // 5.4. The second ends two hours from now, which the notice and expiry tests build on. A
    // failed assertion in here leaves this helper only, not the test that called it.
    void addThree() {
        m_stack.offer->addSelection(1, 11, 1, 1.5);
        m_stack.offer->addSelection(2, 21, 1, 2.0, 2, cartNow() + std::chrono::hours(2));
        m_stack.offer->addSelection(3, 31, 1, 1.8);
        ASSERT_TRUE(m_stack.add(11) && m_stack.add(21) && m_stack.add(31));
        // Three selections make a combined cart; these tests start from singles.
        m_stack.cartUseCase->selectBetListType(BetListType::single, [](const CartDomainModel&) {});
    }
    // An UpdateSection takes precedence over a reload, even over a later one, and its index is not
    // looked at. It therefore suits tests that work on the odds-betting section and read after an
    // update, or that have had no update yet.
    CartSectionUIModel lastSection() {
        if (const auto update = m_view.lastOf<UpdateSection>()) return update->section;
        return m_view.lastOf<ReloadSections>().value().sections.at(0);
    }
    // Needs a cart in the repository, since the pointer is not checked; an index past the last bet
    // throws.
    std::string betId(std::size_t index) { return m_stack.cartRepository->getCart()->betList.at(index).id; }

    // A store opened read-only refuses every write (a deletion too).
    bool m_readOnly = false;
    // The lambda captures this and reads m_readOnly whenever the store is configured, so a test
    // changes the flag and then calls reopen() for it to count. The flag is declared first so that
    // it has its value before the environment is built.
    RealmTestEnvironment m_environment{[this](platform::ObjectStoreConfiguration& c) { c.readOnly = m_readOnly; }};
    std::shared_ptr<FakeServiceCartRemoteDataSource> m_service = std::make_shared<FakeServiceCartRemoteDataSource>();
    // The presenter's stack shares the environment's queue, so running that one queue delivers the
    // results of validations and deletions.
    CartScreenStack m_stack{m_service, m_environment.queue};
    RecordingMyCartTabView m_view;
    RecordingRoutes m_routes;
};

TEST_F(CartPresenterTest, EmptyCarts_HeaderWithoutBinAndOneEmptyRowPerSection) {
    m_stack.presenter->reloadCarts(true);
    // Both sections arrive in a single reload, not one call each.
    ASSERT_EQ(m_view.calls().size(), 1u);
    const auto sections = m_view.lastOf<ReloadSections>()->sections;
    ASSERT_EQ(sections.size(), 2u);
    // The odds-betting header keeps its title with a count of 0, while the boosted one has no
    // title at all. The false in both is the bin, which needs at least one bet.
    EXPECT_EQ(sections[0].header,
              (CartSectionHeaderUIModel{R::string::deruv::myCartOddsBettingHeader(0), false, CartSectionType::oddsBetting}));
    EXPECT_EQ(sections[0].rows, std::vector<CartRowUIModel>{CartEmptySectionUIModel{CartSectionType::oddsBetting}});
    EXPECT_EQ(sections[1].header, (CartSectionHeaderUIModel{std::nullopt, false, CartSectionType::boostedOdds}));
    EXPECT_EQ(sections[1].rows, std::vector<CartRowUIModel>{CartEmptySectionUIModel{CartSectionType::boostedOdds}});
}

TEST_F(CartPresenterTest, ThreeSingles_RowsInOrderWithTheEarliestEndAndTheSumOfStakes) {
    addThree();
    m_stack.presenter->reloadCarts(true);
    const auto section = lastSection();
    EXPECT_EQ(section.header, (CartSectionHeaderUIModel{R::string::deruv::myCartOddsBettingHeader(3), true,
                                                        CartSectionType::oddsBetting}));
    EXPECT_EQ(kinds(section), (std::vector<std::size_t>{kBetType, kNotice, kBet, kBet, kBet, kSummary}));
    // The second bet ends first: two hours after now, 58 minutes past the hour in Paris.
    const auto notice = rowsOf<CartNoticeUIModel>(section).at(0);
    // rfind with position 0 can match at the very start only, so this is a "starts with" check
    // that leaves the time after it free.
    EXPECT_EQ(notice.text.rfind(R::string::cart::myCartValidateBefore(), 0), 0u) << notice.text;
    const auto bets = rowsOf<CartBetUIModel>(section);
    EXPECT_EQ(bets[0].odds.plain(), "1,50");
    EXPECT_EQ(bets[0].subtitle.plain(), "N°12 1N2\u00a0: A");
    // New picks carry a stake of 10, so the first bet shows 1.5 x 10 = 15 and the three singles
    // add up to the 30 checked below.
    EXPECT_EQ(bets[0].earnings, euros(15));
    EXPECT_EQ(bets[0].type, UICartBetType::single);
    const auto summary = rowsOf<CartMySelectionsSummaryUIModel>(section).at(0);
    EXPECT_EQ(summary.totalStake, euros(30));
    EXPECT_EQ(summary.betEarningsTitle, R::string::cart::potentialWinningsMax());
    EXPECT_TRUE(summary.isValidateButtonEnabled);
}

// Typed stakes: only 1 to 100 reach the cart; an empty field disables without marking.
TEST_F(CartPresenterTest, StakeTyping_OutOfRangeMarksTheFieldEmptyOnlyDisables) {
    addThree();
    m_stack.presenter->reloadCarts(true);
    m_stack.presenter->refreshMySelections(false, false);
    const std::string id = betId(0);
    struct Case {
        const char* name;
        std::optional<std::int64_t> stake;
        bool inError;
        bool accepted;
    };
    // The table surrounds both limits: 0 and 101 are refused and marked, 1 and 100 are accepted.
    // An empty field is refused without a mark, since nothing wrong has been typed.
    for (const Case& c : {Case{"zero", 0, true, false}, Case{"over the cap", 101, true, false},
                          Case{"empty", std::nullopt, false, false}, Case{"one", 1, false, true},
                          Case{"the cap", 100, false, true}}) {
        SCOPED_TRACE(c.name);
        m_view.clearCalls();
        m_stack.presenter->didChangeStake(id, c.stake);
        // Each change pushes one bet row and one summary, not the whole section.
        ASSERT_EQ(m_view.calls().size(), 2u);
        const auto bet = m_view.lastOf<UpdateBet>()->bet;
        const auto summary = m_view.lastOf<UpdateSummary>()->summary;
        EXPECT_EQ(bet.isStakeInError, c.inError);
        EXPECT_EQ(summary.isStakeInError, c.inError);
        EXPECT_EQ(bet.isOkButtonEnabled, c.accepted);
        EXPECT_EQ(summary.isValidateButtonEnabled, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(bet.stake, *c.stake);
            // Earnings follow the typed stake at once: at 1.5, a stake of 100 shows 150.
            EXPECT_EQ(bet.earnings, euros(1.5 * static_cast<double>(*c.stake)));
            // An accepted stake is already in the cached cart while typing goes on; saving it
            // waits for the end of the entry, as the next test shows.
            EXPECT_EQ(m_stack.cartRepository->cachedCart()->betList[0].stake, *c.stake);
        } else {
            EXPECT_EQ(bet.earnings, CartFormatting::placeholder());
            EXPECT_EQ(summary.betEarnings, CartFormatting::placeholder());
        }
    }
}

TEST_F(CartPresenterTest, EndOfEntry_ValidStakeIsSavedAndTrackedInvalidOneIsLost) {
    addThree();
    m_stack.presenter->reloadCarts(true);
    const std::string id = betId(0);
    m_stack.presenter->didChangeStake(id, 40);
    m_stack.presenter->didEndEditingStake(id, false, BetInputKeyType::other, 40);
    // Dropping the cached cart forces the next getCart to read the store, so the 40 below proves a
    // write and not just a change in memory.
    m_stack.cartRepository->setCachedCart(nullptr);
    EXPECT_EQ(m_stack.cartRepository->getCart()->betList[0].stake, 40) << "stored";
    const auto section = m_view.lastOf<UpdateSection>()->section;
    EXPECT_EQ(rowsOf<CartBetUIModel>(section).at(0).stake, 40);

    // The 60 is valid and reaches the cached cart, then 600 is refused. Because the entry ends on
    // the refused value, the 60 is lost too and the row returns to the stored 40.
    m_stack.presenter->didChangeStake(id, 60);
    m_stack.presenter->didChangeStake(id, 600);
    m_view.clearCalls();
    // The keypad moves to another row: only that row comes back, from the store.
    m_stack.presenter->didEndEditingStake(id, true, BetInputKeyType::middleStake, 600);
    ASSERT_EQ(m_view.calls().size(), 1u);
    EXPECT_EQ(m_view.lastOf<UpdateBet>()->bet.stake, 40);
    EXPECT_FALSE(m_view.lastOf<UpdateBet>()->bet.isStakeInError);
    // Both ends of entry are tracked with their key, the invalid one included.
    EXPECT_EQ(m_stack.tracking->stakeKeys, (std::vector<BetInputKeyType>{BetInputKeyType::other, BetInputKeyType::middleStake}));
}

TEST_F(CartPresenterTest, BetTypeAndMultipleType_PushTheRecomputedSection) {
    addThree();
    m_stack.presenter->reloadCarts(true);
    m_stack.presenter->didSelectBetType(UICartBetType::multiple);
    auto section = lastSection();
    auto summary = rowsOf<CartMySelectionsSummaryUIModel>(section).at(0);
    EXPECT_EQ(summary.betType, UICartBetType::multiple);
    // Three bets leave 2 as the sole possible size of a multiple, so it is chosen without any tap.
    EXPECT_EQ(summary.selectedMultipleTypeString, "2 sur 3");
    EXPECT_TRUE(rowsOf<CartBetUIModel>(section).at(0).earnings == std::nullopt) << "no own stake in a multiple";
    EXPECT_EQ(rowsOf<CartBetTypeUIModel>(section).at(0).tabStates,
              (std::vector<ControlState>{ControlState::normal, ControlState::normal, ControlState::selected}));

    m_stack.presenter->reloadCarts(true);
    // Counting the calls before and after shows that a size outside the possible list is ignored
    // silently: no push, not even of an unchanged section.
    const auto before = m_view.calls().size();
    m_stack.presenter->didSelectMultipleType(5);
    EXPECT_EQ(m_view.calls().size(), before) << "outside the list";
    m_stack.presenter->didSelectBetType(UICartBetType::combined);
    summary = rowsOf<CartMySelectionsSummaryUIModel>(lastSection()).at(0);
    EXPECT_EQ(summary.betType, UICartBetType::combined);
    // The product of the three odds, 1.5 x 2.0 x 1.8, with two decimals.
    EXPECT_EQ(summary.combinedTotalOdds, "5,40");
}

TEST_F(CartPresenterTest, Validation_CreatedSlipEmptiesTheSectionAndShowsTheCodesPage) {
    addThree();
    m_stack.presenter->reloadCarts(true);
    m_stack.presenter->validate(UICartBetType::combined);
    EXPECT_EQ(m_routes.codesPages, 0) << "waits for the main queue";
    // The result of the validation is delivered here. Until then the route must not have been
    // taken, which the check above pins down.
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(kinds(lastSection()), std::vector<std::size_t>{kEmpty});
    EXPECT_EQ(m_routes.codesPages, 1);
    // One request must give exactly one stored slip; a second post would mean that the cart was
    // submitted twice.
    EXPECT_EQ(m_stack.codesUseCase->getValidBetSlips().size(), 1u);
    EXPECT_EQ(m_service->posts.size(), 1u);
}

TEST_F(CartPresenterTest, Validation_RefusedStaysOnTheCartWithTheErrorRowAndMarkedRows) {
    addThree();
    // Moving the server clock three hours on passes the end of the second bet, which was two hours
    // away, so it is expired when the cart is validated.
    m_stack.serverDate->now = cartNow() + std::chrono::hours(3);  // the second bet has ended
    m_stack.presenter->reloadCarts(true);
    m_stack.presenter->validate(UICartBetType::single);
    m_environment.queue->runUntilIdle();
    const auto section = lastSection();
    EXPECT_EQ(m_routes.codesPages, 0);
    // The error row sits between the last bet and the summary, and the bet rows stay in place.
    EXPECT_EQ(kinds(section), (std::vector<std::size_t>{kBetType, kNotice, kBet, kBet, kBet, kError, kSummary}));
    EXPECT_EQ(rowsOf<CartErrorUIModel>(section).at(0).message, R::string::cart::myCartErrorsExpiredBets());
    const auto bets = rowsOf<CartBetUIModel>(section);
    EXPECT_EQ((std::vector<bool>{bets[0].isInError, bets[1].isInError, bets[2].isInError}),
              (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(rowsOf<CartMySelectionsSummaryUIModel>(section).at(0).isValidateButtonEnabled);
    EXPECT_FALSE(m_stack.tracking->errors.empty()) << "the shown error is tracked";
}

// Only the first error shows, and only exclusions, odds of bets and expired bets mark rows.
TEST_F(CartPresenterTest, Errors_FirstOneShownAndOnlyBetErrorsMarkRows) {
    m_stack.presenter->reloadCarts(true);
    auto cart = CartDomainModel::makeEmpty();
    cart.betList = {domainBet("A", 2.0), domainBet("B", 3.0)};
    struct Case {
        const char* name;
        CartDomainError error;
        std::string message;
        std::vector<bool> marked;
    };
    // Each case pairs an error with the rows it may mark. An exclusion naming B marks the second
    // row, odds out of limits for A mark the first, while a gain or bet count limit concerns the
    // whole cart and marks none. The limits are formatted for reading: 1.1 becomes "1,10" and 1000
    // becomes "1 000".
    for (const Case& c : {Case{"exclusion", CartDomainError::exclusion({"B"}), R::string::cart::myCartErrorsExclusion(), {false, true}},
                          Case{"gain", CartDomainError::totalGain(20000, false),
                               R::string::cart::myCartErrorsGainLimit("20 000\u00a0€"), {false, false}},
                          Case{"bet odds", CartDomainError::betOdds({"A"}, 1.1, 1000), R::string::cart::myCartErrorsOddsLimit("1,10", "1 000"), {true, false}},
                          Case{"max bets", CartDomainError::maxBetsNumber(30), R::string::cart::myCartErrorsMaxBetsNumber(30), {false, false}}}) {
        SCOPED_TRACE(c.name);
        // The technical error comes second in each case and must not produce a row of its own,
        // hence the single error expected below.
        cart.errorList = {c.error, CartDomainError::technical()};
        // Builds the section straight from the cart made by hand, so neither the store nor a
        // validation has a say in which errors it holds.
        const auto section = m_stack.presenter->makeMySelectionsSection(cart);
        const auto errors = rowsOf<CartErrorUIModel>(section);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].message, c.message);
        const auto bets = rowsOf<CartBetUIModel>(section);
        EXPECT_EQ((std::vector<bool>{bets[0].isInError, bets[1].isInError}), c.marked);
    }
}

// The combined summary's boost: its lines while the boost applies, the extra winnings gone
// while a stake out of range is typed.
TEST_F(CartPresenterTest, CombinedSummary_BoostLinesOnlyWhileTheyApply) {
    // The grid has one step, 10 percent from three selections, which the cart of addThree just
    // reaches.
    m_stack.grid->grid = CombiBoostGridDomainModel{"G", {{3, 10.0}}};
    addThree();
    m_stack.cartUseCase->selectBetListType(BetListType::combined, [](const CartDomainModel&) {});
    m_stack.presenter->reloadCarts(true);
    const auto summaries = rowsOf<CartMySelectionsSummaryUIModel>(lastSection());
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_TRUE(summaries[0].isCombiBoostVisible);
    EXPECT_EQ(summaries[0].combiBoostPercent, "10");
    ASSERT_TRUE(summaries[0].combiBoostAdditionalWinnings);
    EXPECT_NE(*summaries[0].combiBoostAdditionalWinnings, R::string::cart::myCartBoostWinningsNoValue());

    // Zero is below the minimum stake. The percentage depends on the number of picks and stays,
    // whereas the extra winnings depend on the stake and go.
    m_stack.presenter->didChangeCombinedStake(0);
    const auto typing = m_view.lastOf<UpdateSummary>();
    ASSERT_TRUE(typing);
    EXPECT_TRUE(typing->summary.isCombiBoostVisible);
    EXPECT_EQ(typing->summary.combiBoostPercent, "10");
    EXPECT_EQ(typing->summary.combiBoostAdditionalWinnings, std::nullopt);
}

// The keypad's banner names the range the presenter applies, and nothing else.
TEST(CartStakeRange, TheBannerNamesTheLimitsApplied) {
    std::string banner = R::string::cart::betKeyboardErrorRange();
    for (const std::string space : {"\u00a0", "\u202f"}) {
        // Replaces the non-breaking and narrow non-breaking spaces by plain ones, so that the
        // pattern below has one kind of separator to handle. The loop ends because the replacement
        // no longer contains what is searched.
        for (auto at = banner.find(space); at != std::string::npos; at = banner.find(space)) banner.replace(at, space.size(), " ");
    }
    std::vector<std::int64_t> numbers;
    // Takes a number with its groups of thousands as one match, so "2 000" is read as 2000 and not
    // as 2 and 0.
    const std::regex number(R"(\d+( \d{3})*)");
    for (auto it = std::sregex_iterator(banner.begin(), banner.end(), number); it != std::sregex_iterator(); ++it) {
        std::string digits = it->str();
        digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
        numbers.push_back(std::stoll(digits));
    }
    // Compares the whole list: a third number in the banner, or the limits in reverse order, fails
    // as well.
    EXPECT_EQ(numbers, (std::vector<std::int64_t>{CartPresenter::minimumStake, CartPresenter::maximumStake})) << banner;
    const std::pair<std::optional<std::int64_t>, bool> cases[] = {
        {std::nullopt, false}, {0, false}, {1, true}, {100, true}, {101, false}, {2000, false}};
    for (const auto& [stake, valid] : cases) {
        // The -1 labels the empty stake in the trace; it is not passed to the check.
        SCOPED_TRACE(stake.value_or(-1));
        EXPECT_EQ(CartPresenter::isValidStake(stake), valid);
    }
}

TEST_F(CartPresenterTest, CombiBoostIncentive_ShownWithTheSelectionsAndPercentage) {
    auto cart = CartDomainModel::makeEmpty();
    cart.betList = {domainBet("A", 2.0), domainBet("B", 3.0)};
    cart.boostIncentive = BoostIncentiveDomainModel{2, 10};
    const auto incentive = rowsOf<CartCombiBoostIncentiveUIModel>(m_stack.presenter->makeMySelectionsSection(cart));
    ASSERT_EQ(incentive.size(), 1u);
    EXPECT_EQ(incentive[0].incentive,
              R::string::cart::myCartBoostIncentive(R::string::deruv::myCartBoostIncentive(2), "10"));
}

TEST_F(CartPresenterTest, CombiBoostHelp_OpensTheGridThenClicks) {
    // No grid route is set at this point, yet the click is tracked: the tap is counted even when
    // nothing can open.
    m_stack.presenter->didTapCombiBoostHelp();
    EXPECT_EQ(m_stack.tracking->clicks, std::vector<std::string>{"mes_selections grille_de_boost"}) << "without a route";
    int grids = 0;
    // Sets the whole group of routes again with the grid in fourth place; the counters installed
    // by the fixture are replaced by empty routes.
    m_stack.presenter->setRoutes({{}, {}, {}, [&grids] { ++grids; }});
    m_stack.presenter->didTapCombiBoostHelp();
    EXPECT_EQ(grids, 1);
    EXPECT_EQ(m_stack.tracking->clicks.size(), 2u);
}

TEST_F(CartPresenterTest, BoostedOddsSection_StruckOddsBoostTextAndOnlyExpiredBetsMark) {
    BoostedOddsCartDomainModel cart;
    BoostedOddsCartBetDomainModel bet;
    bet.id = "B1";
    bet.stake = 5;
    bet.winnings = 12.5;
    bet.sport = "Football";
    // unused
    bet.comp = "Ligue 1";
    bet.oddsBefore = 2.0;
    bet.odds = 2.5;
    bet.bonusPer = 25;
    bet.indexList = 4;
    bet.marketTypeLabel = "Double chance";
    // The subtitle joins the predictions of the bonus list, so these two entries give "A, D" after
    // the market label; the match names are not shown in it.
    bet.offerBonusList = {{.marketId = 1, .cote = 1.5, .match = "A - B", .pronostic = "A", .sortOrder = 1},
                          {.marketId = 2, .cote = 1.4, .match = "C - D", .pronostic = "D", .sortOrder = 2}};
    bet.finTs = cartNow() + std::chrono::hours(5);
    cart.betList = {bet};
    cart.winnings = 12.5;
    // The exclusion names this very bet and still must not mark its row, which separates boosted
    // odds from the odds-betting section, where the same error does mark.
    cart.errorList = {CartDomainError::exclusion({"B1"})};
    m_stack.presenter->reloadCarts(true);
    const auto section = m_stack.presenter->makeBoostedOddsSection(cart);
    EXPECT_EQ(section.header, (CartSectionHeaderUIModel{std::nullopt, true, CartSectionType::boostedOdds}));
    EXPECT_EQ(kinds(section), (std::vector<std::size_t>{kNotice, kBet, kError, kSummary}));
    const auto row = rowsOf<CartBetUIModel>(section).at(0);
    EXPECT_EQ(row.title.plain(), "Football - Ligue 1");
    EXPECT_EQ(row.subtitle.plain(), "N°4 Double chance\u00a0: A, D");
    // The first run of the odds is the old value, struck through; the new one goes with the
    // percentage: 2.0 raised by 25% is 2.5, shown as "+25% = 2,50".
    EXPECT_TRUE(row.odds.runs.at(0).struckThrough);
    EXPECT_EQ(row.boostedOddsPercentage->plain(), "+25% = 2,50");
    EXPECT_EQ(row.earnings, euros(12.5));
    EXPECT_FALSE(row.isInError) << "an exclusion does not mark a boosted bet";
    const auto summary = rowsOf<CartMySelectionsSummaryUIModel>(section).at(0);
    EXPECT_EQ(summary.betType, UICartBetType::boostedodds);
    EXPECT_EQ(summary.totalStake, euros(5));

    // Same bet id with another kind of error: being expired is what marks a boosted row.
    cart.errorList = {CartDomainError::expiredBets({"B1"})};
    EXPECT_TRUE(rowsOf<CartBetUIModel>(m_stack.presenter->makeBoostedOddsSection(cart)).at(0).isInError);
}

TEST_F(CartPresenterTest, DeleteAndDeleteAll_PushTheSectionAndGoHomeAsksTheCoordinator) {
    addThree();
    m_stack.presenter->reloadCarts(true);
    // rowsOf returns copies, so the id and event of the removed row stay usable after the section
    // has been replaced.
    const auto deleted = rowsOf<CartBetUIModel>(lastSection()).at(1);
    m_stack.offerTracking->addEvent(deleted.eventId);
    m_stack.presenter->deleteBet(deleted.id, deleted.eventId, UICartBetType::single);
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(rowsOf<CartBetUIModel>(lastSection()).size(), 2u);
    EXPECT_EQ(m_stack.offerTracking->hits,
              std::vector<std::string>{"remove " + std::to_string(deleted.eventId) + " cart_trash_panier []"});
    m_stack.presenter->deleteAllMySelections();
    EXPECT_EQ(kinds(lastSection()), std::vector<std::size_t>{kEmpty});
    // The cart itself is gone after the deletion of everything; callers get null, not an empty
    // list of bets.
    EXPECT_EQ(m_stack.cartRepository->getCart(), nullptr);
    m_stack.presenter->goToHome();
    EXPECT_EQ(m_routes.homes, 1);
}

// A slow disk: the end of a stake entry and the removal of a pick show on the screen before their
// writes; when the disk then refuses them, the screen comes back to what the store kept, with
// the technical error.
TEST_F(CartPresenterTest, SlowDisk_TheScreenAnswersAtOnceAndARefusalComesBackToIt) {
    // The disk gets a queue of its own, apart from the main one. Writes wait until the test runs
    // it, which makes the moment between the answer on the screen and the write observable.
    auto disk = std::make_shared<platform::ManualQueue>();
    CartScreenStack stack{m_service, m_environment.queue, disk};
    RecordingMyCartTabView view;
    stack.presenter->attachView(&view);
    stack.offer->addSelection(1, 11, 1, 1.5);
    stack.offer->addSelection(2, 21, 1, 2.0);
    stack.cartUseCase->toggleBet(11, 1, {});
    stack.cartUseCase->toggleBet(21, 1, {});
    stack.cartUseCase->selectBetListType(BetListType::single, [](const CartDomainModel&) {});
    // The order counts: the disk queue performs the writes first, then the main queue delivers
    // what they report. After both, the starting cart is stored and nothing is pending.
    disk->runUntilIdle();
    m_environment.queue->runUntilIdle();
    stack.presenter->reloadCarts(true);
    // The odds-betting section as last pushed, by an update or a reload.
    auto section = [&] {
        const auto& calls = view.calls();
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (const auto* update = std::get_if<UpdateSection>(&*call)) return update->section;
            if (const auto* reload = std::get_if<ReloadSections>(&*call)) return reload->sections.at(0);
        }
        return CartSectionUIModel{};
    };
    const auto bets = rowsOf<CartBetUIModel>(section());
    ASSERT_EQ(bets.size(), 2u);

    stack.presenter->didChangeStake(bets[0].id, 40);
    stack.presenter->didEndEditingStake(bets[0].id, false, BetInputKeyType::other, 40);
    stack.presenter->deleteBet(bets[1].id, bets[1].eventId, UICartBetType::single);
    const auto shown = rowsOf<CartBetUIModel>(section());
    ASSERT_EQ(shown.size(), 1u) << "the removal is on the screen before the disk";
    EXPECT_EQ(shown[0].stake, 40);
    // The stake and the removal are both still waiting, so what the view just showed cannot have
    // come from a finished write.
    EXPECT_EQ(disk->pendingCount(), 2u);

    // Takes the store's container away while the two writes run, so that both fail, and brings it
    // back before the main queue delivers the refusals. The presenter can then read again what the
    // store kept.
    m_environment.containerAvailable = false;
    m_environment.reopen();
    disk->runUntilIdle();
    m_environment.containerAvailable = true;
    m_environment.reopen();
    EXPECT_EQ(rowsOf<CartBetUIModel>(section()).size(), 1u) << "the refusals come back on the main queue";
    m_environment.queue->runUntilIdle();
    const auto back = section();
    const auto rows = rowsOf<CartBetUIModel>(back);
    ASSERT_EQ(rows.size(), 2u) << "the refused removal is undone on the screen";
    // The typed 40 was shown but never stored, so the row returns to the 10 it had when the pick
    // was added.
    EXPECT_EQ(rows[0].stake, 10) << "the stake the store kept";
    const auto rowKinds = kinds(back);
    EXPECT_NE(std::find(rowKinds.begin(), rowKinds.end(), kError), rowKinds.end()) << "the technical error is shown";

    // Emptying the cart: empty at once; refused, the stored cart comes back.
    stack.presenter->deleteAllMySelections();
    EXPECT_EQ(kinds(section()), std::vector<std::size_t>{kEmpty});
    // Refuses in another way than above: the container is there but opened read-only, so the
    // deletion of the whole cart fails as a write.
    m_readOnly = true;
    m_environment.reopen();
    disk->runUntilIdle();
    m_readOnly = false;
    m_environment.reopen();
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(rowsOf<CartBetUIModel>(section()).size(), 2u);
    // The repository must agree with the screen: two bets again, not the emptied cart it showed
    // meanwhile.
    EXPECT_EQ(stack.cartRepository->getCart()->betList.size(), 2u);
}

TEST_F(CartPresenterTest, BoostedOddsStakes_TypedMarkedSavedOrRestoredFromTheStore) {
    m_stack.boostedOffer->addCombination(5, 2.4, cartNow() + std::chrono::hours(24));
    m_stack.boostedOffer->addCombination(6, 3.0, cartNow() + std::chrono::hours(24));
    ASSERT_TRUE(m_stack.addBoosted(5) && m_stack.addBoosted(6));
    m_stack.presenter->reloadCarts(true);
    m_stack.presenter->refreshBoostedOdds(false, false);
    const std::string id = m_stack.boostedOddsCartRepository->getCart()->betList.at(0).id;
    struct Case {
        const char* name;
        std::optional<std::int64_t> stake;
        bool inError;
        bool accepted;
    };
    // Uses the same limits as the odds-betting stakes. The cap comes before the refused 101, so
    // the cached cart still holds 100 when the loop ends, which the part after it relies on.
    for (const Case& c : {Case{"zero", 0, true, false}, Case{"empty", std::nullopt, false, false},
                          Case{"the cap", 100, false, true}, Case{"over the cap", 101, true, false}}) {
        SCOPED_TRACE(c.name);
        m_view.clearCalls();
        m_stack.presenter->didChangeBoostedOddsStake(id, c.stake);
        ASSERT_EQ(m_view.calls().size(), 2u);
        const auto bet = m_view.lastOf<UpdateBet>()->bet;
        const auto summary = m_view.lastOf<UpdateSummary>()->summary;
        EXPECT_EQ(bet.type, UICartBetType::boostedodds);
        EXPECT_EQ(summary.betType, UICartBetType::boostedodds);
        EXPECT_EQ(bet.isStakeInError, c.inError);
        EXPECT_EQ(summary.isStakeInError, c.inError);
        EXPECT_EQ(summary.isValidateButtonEnabled, c.accepted);
        EXPECT_EQ(bet.earnings, c.accepted ? euros(2.4 * static_cast<double>(*c.stake)) : CartFormatting::placeholder());
        if (c.accepted) {
            // The summary adds up the whole section: 2.4 x 100 for the typed bet plus 3.0 x 10 for
            // the other, still at its first stake, makes 270.
            EXPECT_EQ(summary.betEarnings, euros(2.4 * 100 + 3.0 * 10));
        }
    }

    // The stake the keypad last accepted (100) is lost with an invalid end of entry; moving to the
    // other row brings the first back from the store.
    m_view.clearCalls();
    m_stack.presenter->didEndEditingBoostedOddsStake(id, true, BetInputKeyType::topStake, 101);
    ASSERT_EQ(m_view.calls().size(), 1u);
    // 10 is the stored stake. Neither the refused 101 nor the accepted 100 was saved, as no valid
    // end of entry came in between.
    EXPECT_EQ(m_view.lastOf<UpdateBet>()->bet.stake, 10);
    // A valid end of entry stores the stake and shows the section with its errors.
    m_stack.presenter->didChangeBoostedOddsStake(id, 30);
    m_stack.presenter->didEndEditingBoostedOddsStake(id, false, BetInputKeyType::other, 30);
    // Without the cached cart the next read comes from the store, which proves that 30 was
    // written.
    m_stack.boostedOddsCartRepository->setCachedCart(nullptr);
    EXPECT_EQ(m_stack.boostedOddsCartRepository->getCart()->betList.at(0).stake, 30);
    const auto section = m_view.lastOf<UpdateSection>();
    ASSERT_TRUE(section.has_value());
    // Boosted odds are the second section, so the update must target index 1 and leave odds
    // betting alone.
    EXPECT_EQ(section->index, 1);
    EXPECT_EQ(rowsOf<CartBetUIModel>(section->section).at(0).stake, 30);
    EXPECT_EQ(m_stack.tracking->stakeKeys, (std::vector<BetInputKeyType>{BetInputKeyType::topStake, BetInputKeyType::other}));
}

TEST_F(CartPresenterTest, BoostedOddsActions_ValidationDeletionsAndTheirClicks) {
    // This combination ended an hour ago. It can still be added, and the refusal comes at
    // validation.
    m_stack.boostedOffer->addCombination(5, 2.4, cartNow() - std::chrono::hours(1));
    m_stack.boostedOffer->addCombination(6, 3.0, cartNow() + std::chrono::hours(24));
    ASSERT_TRUE(m_stack.addBoosted(5) && m_stack.addBoosted(6));
    m_stack.presenter->reloadCarts(true);
    // Collected at once into a list of their own, because the cart they come from is changed and
    // then emptied further down.
    const auto ids = [&] {
        std::vector<std::string> found;
        for (const auto& bet : m_stack.boostedOddsCartRepository->getCart()->betList) found.push_back(bet.id);
        return found;
    }();

    // Refused: the expired bet's error row, the cart kept, no codes page.
    m_stack.presenter->validate(UICartBetType::boostedodds);
    EXPECT_EQ(m_view.lastOf<UpdateSection>()->index, 1);
    EXPECT_EQ(rowsOf<CartErrorUIModel>(m_view.lastOf<UpdateSection>()->section).size(), 1u);
    EXPECT_EQ(m_routes.codesPages, 0);

    // Without the expired bet the cart becomes a slip and the codes page is shown.
    m_stack.presenter->deleteBet(ids.at(0), 0, UICartBetType::boostedodds);
    EXPECT_EQ(rowsOf<CartBetUIModel>(m_view.lastOf<UpdateSection>()->section).size(), 1u);
    m_stack.presenter->validate(UICartBetType::boostedodds);
    EXPECT_EQ(m_routes.codesPages, 1);
    // A created slip empties the section down to its empty row, just as deleting everything does
    // below.
    EXPECT_EQ(m_view.lastOf<UpdateSection>()->section.rows,
              std::vector<CartRowUIModel>{CartEmptySectionUIModel{CartSectionType::boostedOdds}});

    // The slip took the previous content, so the same combination is added again to give the
    // deletion something to remove.
    ASSERT_TRUE(m_stack.addBoosted(6));
    m_stack.presenter->deleteAllBoostedOdds();
    EXPECT_EQ(m_stack.boostedOddsCartRepository->getCart(), nullptr);
    EXPECT_EQ(m_view.lastOf<UpdateSection>()->section.rows,
              std::vector<CartRowUIModel>{CartEmptySectionUIModel{CartSectionType::boostedOdds}});
    // The list is complete: two deletions give two clicks, and the two validations add none to it.
    EXPECT_EQ(m_stack.tracking->clicks,
              (std::vector<std::string>{"cotes_boostees delete_event", "cotes_boostees delete_all"}));
}

TEST(CartUIModels, IdentityAndContentEquality) {
    CartBetUIModel bet;
    bet.id = "A";
    CartBetUIModel okOff = bet;
    okOff.isOkButtonEnabled = false;
    // The button state is content, not identity: the rows are recognised as the same bet and the
    // difference leads to a refresh.
    EXPECT_EQ(differenceIdentifier(CartRowUIModel{bet}), differenceIdentifier(CartRowUIModel{okOff}));
    EXPECT_FALSE(bet.isContentEqual(okOff));

    const CartSectionHeaderUIModel untitled{std::nullopt, true, CartSectionType::boostedOdds};
    // Two absent titles count as equal, while an absent title and a present one do not.
    EXPECT_TRUE(untitled.isContentEqual(CartSectionHeaderUIModel{std::nullopt, true, CartSectionType::boostedOdds}));
    EXPECT_FALSE(untitled.isContentEqual(CartSectionHeaderUIModel{"1 sélection", true, CartSectionType::boostedOdds}));

    // One identity per kind, so an error row whose text changes is reloaded in place.
    EXPECT_EQ(differenceIdentifier(CartRowUIModel{CartErrorUIModel{"a"}}),
              differenceIdentifier(CartRowUIModel{CartErrorUIModel{"b"}}));
    // The notice carries the section's name as its text, yet its identity differs from that of the
    // empty row: rows of different kinds must not be taken for one another.
    EXPECT_NE(differenceIdentifier(CartRowUIModel{CartEmptySectionUIModel{CartSectionType::oddsBetting}}),
              differenceIdentifier(CartRowUIModel{CartNoticeUIModel{"oddsBetting"}}));
}

}  // namespace
}  // namespace quorva::test
