// From a validated cart to a stored code, against quorva-backend: the code store, the remote
// cart client and the payload together, with every failing answer of the service.
#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostIncentiveUseCase.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTypeUseCase.h"
#include "app/Feature/Deruv/CartFeature/Data/CartDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepository.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/CartBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/OddsBettingBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainMapping.h"

#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/CartServiceBackend.h"
#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/CodeImageDecoder.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/app/Feature/Deruv/CartFeature/FakeCartOfferDB.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

std::string bytesText(const std::optional<BaseBetSlipDataModel::ImageData>& data) {
    return data ? std::string(data->begin(), data->end()) : std::string();
}

// Wires the cart use case and the code repository to one service backend. m_codes is shared: the
// cart reaches it through its slip repository, and the tests call it directly to save slips, start
// generation and read back what was stored. Service answers are handled on the queue in
// m_service.stack, so a test has to run that queue before it looks at an outcome.
class CodeGenerationEndToEndTest : public ::testing::Test {
protected:
    CodeGenerationEndToEndTest() {
        auto deleteHelper = std::make_shared<DeleteRealmBetChildrenHelper>();
        // The same fake offer fills both offer parameters, so a selection added to m_offer is seen
        // by each of them.
        m_cart = std::make_shared<CartRepository>(std::make_shared<CartDataSource>(deleteHelper), m_offer, m_offer);
        m_codes = std::make_shared<MyQRCodesRepository>(std::make_shared<MyQRCodesDataSource>(deleteHelper),
                                                        m_service.dataSource, [] { return PrivacyOptins{}; });
        auto gain = std::make_shared<CartGainUseCase>(m_grid, m_configuration);
        // Built on the same m_codes that the tests read, which is how a code created by
        // validateCart can be found there under the cart id. The last two dependencies are null,
        // so these tests run without them.
        auto slips = std::make_shared<CartBetSlipRepository>(
            CartBetSlipRepository::Dependencies{m_codes, m_configuration, gain, nullptr, nullptr});
        // The use case gets the queue of the service stack, so a single runUntil drives both the
        // validation and the requests that follow it.
        m_useCase = std::make_unique<CartUseCase>(CartUseCase::Dependencies{
            m_cart,
            std::make_shared<BoostedOddsCartRepository>(
                std::make_shared<BoostedOddsCartRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()), m_offer),
            std::make_shared<CartTypeUseCase>(), gain,
            std::make_shared<CartErrorUseCase>(m_configuration, m_serverDate), slips, m_configuration, std::make_shared<CombiBoostIncentiveUseCase>(std::make_shared<FakeCombiBoostRepository>(), m_configuration), m_serverDate,
            m_service.stack.queue});
    }

    // A stored combined slip of two bets with its winnings, ready to be coded.
    std::shared_ptr<BaseBetSlipDomainModel> storedSlip(const std::string& id, std::int64_t firstEvent) {
        // The event and market numbers derive from firstEvent: 100 gives 100 and 1000 for the
        // first bet, 101 and 1001 for the second. Callers that store several slips step firstEvent
        // by 10, so no two slips share a number.
        const OddsBettingBetSlipDataModel data(id, CartDataType::combined,
                                               {dataBet(id + "-A", firstEvent, firstEvent * 10, 1, 2.0),
                                                dataBet(id + "-B", firstEvent + 1, firstEvent * 10 + 1, 2, 1.5)},
                                               10, 10, 2, cartNow() + std::chrono::hours(24), std::nullopt,
                                               std::nullopt, cartNow());
        // Saved before any code is requested, because the tests look the slip up by its id
        // afterwards, even when generation has failed.
        EXPECT_TRUE(m_codes->save(data).isSuccess());
        auto slip = OddsBettingBetSlipDomainModel::fromDataModel(data, 1.1);
        // Set by hand because no gain computation runs on this path: 10 x 2.0 x 1.5 = 30. A slip
        // without this value is refused before any request, as
        // SlipWithoutComputedWinnings_IsNeverSent shows.
        slip->combinedWinningsWithBoost = 30.0;
        return slip;
    }

    // Starts generation for the given slips and runs the queue until each has reported. Outcomes
    // are keyed by slip id, so the ids passed in must differ: two slips with one id would leave
    // the map short and the wait would end in its timeout. After a timeout the map is returned
    // incomplete, and a caller's at() then throws for the absent id.
    std::map<std::string, QRCodeStatus> generate(std::vector<std::shared_ptr<BaseBetSlipDomainModel>> slips) {
        std::map<std::string, QRCodeStatus> outcomes;
        // Read before the vector is moved into the call, after which its size can no longer be
        // relied on.
        const std::size_t expected = slips.size();
        m_codes->generateQRCodes(std::move(slips), [&outcomes](QRCodeStatus status, auto slip) {
            // Checked before the assignment, since a second outcome for the same slip would simply
            // overwrite the first and go unnoticed.
            EXPECT_EQ(outcomes.count(slip->id()), 0u) << "one outcome per slip";
            outcomes[slip->id()] = status;
        });
        // The callbacks fill the map while this thread runs the queue. The wait ends as soon as
        // the last slip has reported, so the 30 seconds are spent only on a failure.
        EXPECT_TRUE(m_service.stack.queue->runUntil([&] { return outcomes.size() == expected; },
                                                    std::chrono::seconds(30)));
        return outcomes;
    }

    // Declared first so that it is built before the repositories and destroyed after them, members
    // being destroyed in reverse order.
    RealmTestEnvironment m_environment;
    CartServiceBackend m_service;
    std::shared_ptr<FakeCartOfferDB> m_offer = std::make_shared<FakeCartOfferDB>();
    test::InMemoryConfiguration m_settings;
    // Initialised from m_settings, so it has to stay declared below it.
    std::shared_ptr<ConfigurationUseCase> m_configuration = m_settings.configuration;
    std::shared_ptr<FakeCombiBoostGrid> m_grid = std::make_shared<FakeCombiBoostGrid>();
    // The clock stands at cartNow(), the moment from which the slips and selections of these tests
    // count their dates.
    std::shared_ptr<FakeServerDateRepository> m_serverDate = std::make_shared<FakeServerDateRepository>(cartNow());
    std::shared_ptr<CartRepository> m_cart;
    std::shared_ptr<MyQRCodesRepository> m_codes;
    std::unique_ptr<CartUseCase> m_useCase;
};

TEST_F(CodeGenerationEndToEndTest, ValidatedCart_IsStoredWithItsIdAndAnImageOfThePayloadSent) {
    // The odds 1.5 and 2.0 are chosen for a round result: with the 10 that ends the payload they
    // give the 30 expected as potential win.
    m_offer->addSelection(1, 11, 1, 1.5);
    m_offer->addSelection(2, 21, 2, 2.0, 2, cartNow() + std::chrono::hours(2));
    for (std::int64_t market : {11, 21}) {
        std::optional<bool> added;
        // The result is checked right after the call without running the queue, so toggleBet has
        // to report before it returns. validateCart below is waited for instead.
        m_useCase->toggleBet(market, market == 11 ? 1 : 2, [&](auto result) { added = result.isSuccess(); });
        ASSERT_TRUE(added.value_or(false));
    }
    // The code is stored under the cart's own id, so the id is taken before validation and serves
    // as the key for the wait and the later reads.
    const std::string cartId = m_cart->getCart()->id;
    std::optional<bool> validated;
    m_useCase->validateCart(BetListType::combined, [&](auto result) { validated = result.isSuccess(); });
    // Two things are awaited: the answer of the validation and the service id on the stored slip.
    // Waiting for the first alone could read the slip before the service has answered.
    ASSERT_TRUE(m_service.stack.queue->runUntil([&] {
        const auto stored = m_codes->getBetSlip(cartId);
        return validated.has_value() && stored && stored->serviceCartUId().has_value();
    }));
    EXPECT_TRUE(*validated);

    // The backend keeps each request body as text, hence the second parse to reach the fields that
    // were sent.
    const auto carts = m_service.carts();
    ASSERT_EQ(carts["carts"].size(), 1u);
    const auto sent = nlohmann::json::parse(carts["carts"][0]["body"].get<std::string>());
    // Valid until the earlier event ends: 2025-12-18T02:00Z, 03:00 in Paris, day 20440.
    EXPECT_EQ(sent["datamatrix_content"], "2;KRX;WYB;20440,0300;43;C;12P1,12P2;10");
    EXPECT_EQ(sent["betslips"][0]["potential_win_amount"], 30);
    // The same instant as 20440,0300 in the payload, written in UTC here and in Paris time there,
    // one hour ahead in winter.
    EXPECT_EQ(sent["betslips"][0]["expires_at"], "2025-12-18T02:00:00.000Z");

    const auto stored = m_codes->getBetSlip(cartId);
    EXPECT_EQ(stored->serviceCartUId(), carts["carts"][0]["id"].get<std::string>());
    // The image is decoded and compared with the text that was posted, which ties the stored
    // picture to this very payload. A missing image becomes an empty string in bytesText and fails
    // here too.
    EXPECT_EQ(test::decodeDataMatrixPng(bytesText(stored->qrCodeImageData())), sent["datamatrix_content"]);
}

TEST_F(CodeGenerationEndToEndTest, FiveSlipsAtOnce_TwoInFlightAndEachStored) {
    // Slow answers keep the requests open long enough to overlap. With quick ones the peak
    // measured below could stay at 1 even if parallel sending works.
    m_service.setAnswer("slow", 250);
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> slips;
    // First events are 100, 110, 120, 130 and 140, and each slip uses two consecutive numbers, so
    // the five slips have no bet in common.
    for (int i = 0; i < 5; ++i) slips.push_back(storedSlip("SLIP-" + std::to_string(i), 100 + 10 * i));
    const auto outcomes = generate(slips);
    ASSERT_EQ(outcomes.size(), 5u);
    for (const auto& [id, status] : outcomes) EXPECT_EQ(status, QRCodeStatus::success) << id;

    const auto stats = m_service.carts();
    EXPECT_EQ(stats["posts"], 5);
    // An exact 2 checks both directions: a lower peak would mean the slips go one after the other,
    // a higher one that the limit is not kept.
    EXPECT_EQ(stats["maxInFlight"], 2);
    std::set<std::string> ids;
    for (const auto& slip : slips) {
        const auto stored = m_codes->getBetSlip(slip->id());
        ASSERT_TRUE(stored && stored->serviceCartUId()) << slip->id();
        // The set drops duplicates, so a final size of 5 proves that no two slips were given the
        // same service id.
        ids.insert(*stored->serviceCartUId());
        const auto payload = test::decodeDataMatrixPng(bytesText(stored->qrCodeImageData()));
        ASSERT_TRUE(payload.has_value());
        // Only the tail of the payload is compared, which leaves the validity field in front of it
        // out of this test.
        EXPECT_NE(payload->find(";43;C;12P1,12P2;10"), std::string::npos) << *payload;
    }
    EXPECT_EQ(ids.size(), 5u);
    // Once each slip has its service id, none may remain listed as pending.
    EXPECT_TRUE(m_codes->pendingBetSlipIdentifiers().empty());
}

TEST_F(CodeGenerationEndToEndTest, FailingAnswers_AreReportedAndNothingIsHalfStored) {
    struct Case {
        const char* name;
        const char* mode;
        QRCodeStatus status;
    };
    // Each mode makes the service fail in a different way, yet the caller sees one status for all
    // of them. Only a missing connection, tried after the loop, is told apart as networkFailure.
    const Case cases[] = {
        {"server error", "500", QRCodeStatus::serverFailure},
        {"200 instead of 201", "status-200", QRCodeStatus::serverFailure},
        {"no body", "empty", QRCodeStatus::serverFailure},
        {"no object id", "no-id", QRCodeStatus::serverFailure},
        {"object id leaving its segment", "bad-id", QRCodeStatus::serverFailure},
        {"body that is no PNG", "not-png", QRCodeStatus::serverFailure},
        {"body over 1 MB", "oversized", QRCodeStatus::serverFailure},
    };
    int slipNumber = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_service.setAnswer(c.mode);
        // Each case gets a new id and new events (500, 510, up to 560), so nothing stored by an
        // earlier case can influence the checks.
        auto slip = storedSlip("FAIL-" + std::to_string(slipNumber), 500 + 10 * slipNumber);
        ++slipNumber;
        const auto outcomes = generate({slip});
        EXPECT_EQ(outcomes.at(slip->id()), c.status);
        const auto stored = m_codes->getBetSlip(slip->id());
        // The slip itself must survive the failure. Only its code is absent, and the assertion
        // also guards the dereferences below.
        ASSERT_TRUE(stored);
        // Id and image are checked separately, because either one without the other would be a
        // half-stored code.
        EXPECT_FALSE(stored->serviceCartUId().has_value());
        EXPECT_FALSE(stored->qrCodeImageData().has_value());
    }

    // No service at all: a network failure, nothing stored.
    m_service.stack.setValue("demat_serviceCartUrl", "http://127.0.0.1:9/service-cart/v1/carts");
    // 900 lies clear of the events 500 to 561 used in the loop.
    auto offline = storedSlip("OFFLINE", 900);
    EXPECT_EQ(generate({offline}).at("OFFLINE"), QRCodeStatus::networkFailure);
    EXPECT_FALSE(m_codes->getBetSlip("OFFLINE")->serviceCartUId().has_value());
}

TEST_F(CodeGenerationEndToEndTest, SlipWithoutComputedWinnings_IsNeverSent) {
    auto slip = storedSlip("NO-WINNINGS", 700);
    // The cast reaches the field that only the odds betting slip has. storedSlip returns that
    // type, and the change shows in slip because both pointers share one object.
    std::dynamic_pointer_cast<OddsBettingBetSlipDomainModel>(slip)->combinedWinningsWithBoost.reset();
    // serverFailure is also the status of a slip refused locally, so it does not prove that a
    // request was made. The count of posts below settles that.
    EXPECT_EQ(generate({slip}).at("NO-WINNINGS"), QRCodeStatus::serverFailure);
    EXPECT_EQ(m_service.carts()["posts"], 0);
    EXPECT_FALSE(m_codes->getBetSlip("NO-WINNINGS")->serviceCartUId().has_value());
}

// A pool-game draw of three matches with outcomes "1", "N", "2" at positions 1, 2 and 3.
TombraSportsGridDataModel poolGrid(std::int64_t lastPosition = 3) {
    TombraSportsGridDataModel grid;
    // The numbers of the draw and its type all differ (9, 412, 77, 31, 8), so a field of the body
    // filled from the wrong one shows up in the posted values.
    grid.id = 9;
    grid.gridNumber = 412;
    grid.numtirInterne = 77;
    grid.type.id = 31;
    grid.type.eventsCount = 3;
    grid.type.sportId = 1;
    grid.type.barcodeId = 8;
    grid.type.deeplink = "loto3";
    // The matches are optional: a draw read without them has no value here, which is a different
    // state from an empty list.
    grid.events.emplace();
    for (std::int64_t eventId : {11, 12, 13}) {
        TombraSportsEventDataModel event;
        // The match id is ten times the event id, 110 against 11, so the body shows which of the
        // two was sent.
        event.id = eventId * 10;
        event.eventId = eventId;
        event.team1 = "Home" + std::to_string(eventId);
        event.team2 = "Away" + std::to_string(eventId);
        // Only the position of outcome "2" can be moved. Passing 4 puts it outside the three
        // positions a code can hold.
        event.outcomes = {{1, "1", std::nullopt}, {2, "N", std::nullopt}, {lastPosition, "2", std::nullopt}};
        grid.events->push_back(event);
    }
    (*grid.events)[0].date = platform::Date{} + std::chrono::hours(20440 * 24);
    return grid;
}

TombraSportsBetDataModel poolLine(std::string id, std::map<std::int64_t, std::vector<std::string>> picks) {
    TombraSportsBetDataModel line;
    line.id = std::move(id);
    line.creationDate = cartNow();
    // The loop takes the entries by non-const reference so that the labels can be moved out of the
    // map, which the function owns as a by-value parameter.
    for (auto& [eventId, labels] : picks) line.events[eventId] = TombraSportsEventBet::outcomes(std::move(labels));
    return line;
}

class PoolGameCodeEndToEndTest : public CodeGenerationEndToEndTest {
protected:
    // Stored, then shown as the code list shows it: joined with its draw.
    std::shared_ptr<BaseBetSlipDomainModel> storedPoolSlip(const std::string& id,
                                                           std::vector<TombraSportsBetDataModel> lines,
                                                           const TombraSportsGridDataModel& grid = poolGrid()) {
        // 2025-12-18T02:00Z: 03:00 in Paris on day 20440.
        TombraSportsBetSlipDataModel data(id, platform::Date{} + std::chrono::hours(20440 * 24 + 2), std::nullopt,
                                          std::nullopt, cartNow(), 77, std::move(lines));
        // What is saved is the slip data alone. The draw is joined only into the returned object,
        // so a test can pass an unusable draw and still store the slip.
        EXPECT_TRUE(m_codes->save(data).isSuccess());
        return TombraSportsBetSlipDomainMapping::map(data, grid);
    }
};

TEST_F(PoolGameCodeEndToEndTest, PoolGameSlip_PostedWithItsBodyAndStoredWithAnImageOfThePayload) {
    // Outcome "2" is listed before "1" on match 13 on purpose: the code adds the picks up, so
    // their order must not matter.
    auto quickPick = poolLine("L2", {{11, {"2"}}, {12, {"N"}}, {13, {"2", "1"}}});
    quickPick.quickPickMode = TombraSportsQuickPickMode::gambling();
    const auto slip = storedPoolSlip("POOL", {poolLine("L1", {{11, {"1"}}, {12, {"1", "N"}}, {13, {"1", "N", "2"}}}),
                                              quickPick});
    EXPECT_EQ(generate({slip}).at("POOL"), QRCodeStatus::success);

    const auto carts = m_service.carts();
    ASSERT_EQ(carts["carts"].size(), 1u);
    const auto sent = nlohmann::json::parse(carts["carts"][0]["body"].get<std::string>());
    // Each match becomes one digit, the sum of its picks with "1" as 1, "N" as 2 and "2" as 4. The
    // first line picks 1, then 1 and N, then all three: 1, 3, 7. The second picks 2, then N, then
    // 2 and 1: 4, 2, 5.
    EXPECT_EQ(sent["datamatrix_content"], "2;KRX;WYB;20440,0300;8;137,425");
    const auto& betslip = sent["betslips"][0];
    EXPECT_EQ(betslip["type_id"], 8);
    EXPECT_EQ(betslip["expires_at"], "2025-12-18T02:00:00.000Z");
    // The combinations of a line are the product of its picks per match: 1 x 2 x 3 = 6 for the
    // first and 1 x 1 x 2 = 2 for the second.
    EXPECT_EQ(betslip["stake_amount"], 8) << "6 combinations and 2";
    EXPECT_EQ(betslip["game_name"], "loto3");
    EXPECT_EQ(betslip["combi_bonus"], false);
    EXPECT_EQ(betslip["combi_boost"], false);
    // Fields that have no meaning for a pool game are left out entirely, whereas the two combi
    // flags above are sent as false.
    EXPECT_FALSE(betslip.contains("bet_type"));
    EXPECT_FALSE(betslip.contains("potential_win_amount"));
    ASSERT_EQ(betslip["sport_details"].size(), 2u);
    const auto& first = betslip["sport_details"][0];
    // Taken from gridNumber, not from the id 9 or the internal draw number 77.
    EXPECT_EQ(first["grid_id"], 412);
    // Counts the matches with exactly two picks, here match 12. The triple count does the same for
    // three picks, here match 13.
    EXPECT_EQ(first["double_count"], 1);
    EXPECT_EQ(first["triple_count"], 1);
    EXPECT_EQ(first["sport_id"], 1);
    // This is the id of the grid type, 31, while type_id of the whole slip is its barcodeId, 8.
    EXPECT_EQ(first["market_type_id"], 31);
    EXPECT_EQ(first["base_stake_amount"], 6);
    EXPECT_EQ(first["currency"], "eur");
    EXPECT_FALSE(first.contains("league_id"));
    EXPECT_FALSE(first.contains("market_index"));
    // The first line was given no quick pick mode, so the key is absent. The second line carries
    // "gambling".
    EXPECT_FALSE(first.contains("quickpick_mode"));
    ASSERT_EQ(first["bets"].size(), 3u);
    EXPECT_EQ(first["bets"][0]["sportevent_id"], 11);
    EXPECT_EQ(first["bets"][0]["sportevent_desc"], "Home11 - Away11");
    EXPECT_EQ(first["bets"][0]["sport_event_date"], "2025-12-18T00:00:00.000Z");
    // Only the first match of the draw has a date, and a match without one is sent without the
    // key.
    EXPECT_FALSE(first["bets"][1].contains("sport_event_date"));
    EXPECT_FALSE(first["bets"][0].contains("price"));
    // The same sum as in the payload digit: 1 + 2 + 4 = 7 for a match with all three outcomes
    // picked.
    EXPECT_EQ(first["bets"][2]["outcome_id"], 7);
    EXPECT_EQ(betslip["sport_details"][1]["quickpick_mode"], "gambling");
    EXPECT_EQ(betslip["sport_details"][1]["base_stake_amount"], 2);
    EXPECT_EQ(betslip["sport_details"][1]["bets"][2]["outcome_id"], 5);

    const auto stored = m_codes->getBetSlip("POOL");
    EXPECT_EQ(stored->serviceCartUId(), carts["carts"][0]["id"].get<std::string>());
    EXPECT_EQ(test::decodeDataMatrixPng(bytesText(stored->qrCodeImageData())), sent["datamatrix_content"]);
}

TEST_F(PoolGameCodeEndToEndTest, PoolGameSlipThatCannotBeCoded_IsNeverSent) {
    struct Case {
        const char* name;
        std::vector<TombraSportsBetDataModel> lines;
        TombraSportsGridDataModel grid;
    };
    // The matches are reset rather than emptied, which gives the state of a draw whose matches
    // were not read.
    auto withoutMatches = poolGrid();
    withoutMatches.events.reset();
    // Three ways to have no valid code: no line at all, a picked outcome whose position has no
    // place in the digit, and picks that cannot be matched to a draw. The second case picks "2"
    // because that is the outcome poolGrid(4) moves.
    const Case cases[] = {
        {"no line", {}, poolGrid()},
        {"outcome at position 4", {poolLine("L", {{11, {"2"}}})}, poolGrid(4)},
        {"grid read without its matches", {poolLine("L", {{11, {"1"}}})}, withoutMatches},
    };
    int slipNumber = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "REFUSED-" + std::to_string(slipNumber++);
        // Saving has to succeed even for these slips. The refusal is expected only when a code is
        // requested.
        EXPECT_EQ(generate({storedPoolSlip(id, c.lines, c.grid)}).at(id), QRCodeStatus::serverFailure);
        EXPECT_FALSE(m_codes->getBetSlip(id)->serviceCartUId().has_value());
    }
    // Checked once after the loop, so a post made by any of the cases would be caught.
    EXPECT_EQ(m_service.carts()["posts"], 0);
}

}  // namespace
}  // namespace quorva::test
