// The JSON body of an odds-betting slip, read back as JSON and checked key by key.
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/BetSlipDataMatrixMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/DataMatrixDecimal.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/Iso8601DateFormatter.h"

#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/SlipSamples.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quorva {
namespace {

using Kind = BetSlipDataMatrixError::Kind;
using test::exampleBets;
using test::oddsSlip;
using test::utc;
using nlohmann::json;

// Builds slips, maps them with BetSlipDataMatrixMapping and parses the resulting JSON again, so
// key order and spacing play no part. Most checks go through bodyOf, which injects a device, maps
// the slip, adds the consents and serialises. The sample slips come without computed winnings, so
// a test has to set them before it can expect a body; the refusals are told apart by their error
// kind. The date below is in UTC: the body sends it as 18:45Z, while the payload text inside the
// same body shows 20:45, the Paris time.
const platform::Date kMay1 = utc(2024, 5, 1, 18, 45);

// The device is handed over as a function, as the mapping expects. A refused slip is reported with
// its message and gives an empty object, so value() is not called on a failure.
json bodyOf(const OddsBettingBetSlipDomainModel& slip, DataMatrixDevice device = {false, "VENDOR-ID", "AD-ID"},
            PrivacyOptins consents = {}) {
    const BetSlipDataMatrixMapping mapping([device] { return device; });
    auto body = mapping.getDataMatrix(slip);
    EXPECT_TRUE(body.isSuccess()) << body.error().message;
    if (body.isFailure()) return json::object();
    // getDataMatrix leaves the consents to its caller: they are converted by a static function and
    // set on the body before it is serialised.
    body.value().rgpdConsents = BetSlipDataMatrixMapping::rgpdConsents(consents);
    return json::parse(body.value().toJson());
}

TEST(BetSlipDataMatrixBody, CombinedWithCombiBoost_TheWorkedExample) {
    auto slip = oddsSlip(BetListType::combined, exampleBets(), kMay1, 10);
    // Winnings and boost are sent as the slip holds them, not recomputed: 10 at 2.1 and 2.2 gives
    // 46.2, and adding 2.31 would make 48.51, yet 48.5 is what goes out.
    slip->combinedWinningsWithBoost = 48.5;
    slip->combinedBoost = CombinedBoostDomainModel{10.0, 2.31, std::string("GRID-7")};
    PrivacyOptins consents;
    consents.audienceMeasure = OptinState::optin;
    consents.pushAdaptation = OptinState::optin;
    consents.adOptimization = OptinState::optout;
    // This opt-in does not turn on optin_personalization, which is expected to be false below;
    // audienceMeasure and pushAdaptation are the two that turn a flag on.
    consents.experiencePersonalization = OptinState::optin;

    const json expected = json::parse(R"({
      "datamatrix_content": "2;KRX;WYB;19844,2045;43;C;12P1,345P3;10",
      "created_by_app": "qsznt_ios", "status": "pending", "device_type": "mobile/ios",
      "device_id": "VENDOR-ID", "device_advertisers_id": "AD-ID",
      "betslips": [{
        "type_id": 43, "expires_at": "2024-05-01T18:45:00.000Z", "enabled": true, "type": "sport",
        "stake_amount": 10, "currency": "eur", "bet_type": "combined", "combi_bonus": false,
        "combi_boost": true, "combi_boost_scale_id": "GRID-7", "potential_win_amount": 48.5,
        "potential_additional_winnings": [{"nature": "combiboost", "amount": 2.31}],
        "sport_details": [
          {"sport_id": 100, "league_id": 200, "market_type_id": 1, "market_index": 12,
           "bets": [{"sportevent_id": 1001, "sportevent_desc": "Alpha - Beta", "price": 2.1, "outcome_id": 1,
                     "sport_event_date": "2024-05-01T18:45:00.000Z"}]},
          {"sport_id": 100, "league_id": 200, "market_type_id": 1, "market_index": 345,
           "bets": [{"sportevent_id": 1002, "sportevent_desc": "Gamma - Delta", "price": 2.2, "outcome_id": 3,
                     "sport_event_date": "2024-05-01T18:45:00.000Z"}]}]
      }],
      "rgpd_consents": {"optin_measure": true, "optin_advertising": false, "optin_push": true,
                        "optin_personalization": false, "optin_social": false}
    })");
    // Whole objects are compared, so an extra key fails as surely as a missing one. Numbers
    // compare by value, hence 10 matches 10.0.
    EXPECT_EQ(bodyOf(*slip, {false, "VENDOR-ID", "AD-ID"}, consents), expected);
}

TEST(BetSlipDataMatrixBody, SingleAndMultiple_StakesPerEntry) {
    auto single = oddsSlip(BetListType::single, exampleBets(), kMay1);
    single->singleTotalWinnings = 32.0;
    const json singleBody = bodyOf(*single)["betslips"][0];
    // The total is the sum of the stakes of the bets, 10 + 5; each stake is also sent with its own
    // entry below.
    EXPECT_EQ(singleBody["stake_amount"], 15);
    EXPECT_EQ(singleBody["bet_type"], "simple");
    EXPECT_EQ(singleBody["type_id"], 13);
    EXPECT_EQ(singleBody["sport_details"][0]["base_stake_amount"], 10);
    EXPECT_EQ(singleBody["sport_details"][1]["base_stake_amount"], 5);
    EXPECT_EQ(singleBody["sport_details"][1]["currency"], "eur");
    EXPECT_EQ(singleBody["combi_boost"], false);
    // Absence is asked with contains, because operator[] on a const json needs the key to exist.
    EXPECT_FALSE(singleBody.contains("combi_boost_scale_id"));
    EXPECT_FALSE(singleBody.contains("potential_additional_winnings"));
    EXPECT_FALSE(singleBody.contains("multiple_type"));

    // Stake 4 per combination and 2 bets out of 3: there are three pairs, so the total set by hand
    // below is 3 x 4 = 12. The 10 does not show up in the amounts checked here.
    auto multiple = oddsSlip(BetListType::multiple, exampleBets(true), kMay1, 10, 4, 2);
    multiple->multipleWinnings = 25.35;
    multiple->multipleTotalStake = 12;
    const json multipleBody = bodyOf(*multiple)["betslips"][0];
    EXPECT_EQ(multipleBody["multiple_type"], "2/3");
    EXPECT_EQ(multipleBody["stake_amount"], 12);
    EXPECT_EQ(multipleBody["bet_type"], "multiple");
    EXPECT_EQ(multipleBody["potential_win_amount"], 25.35);
    // The entries carry the stake of one combination, not a share of the total of 12.
    for (const auto& details : multipleBody["sport_details"]) EXPECT_EQ(details["base_stake_amount"], 4);

    auto combined = oddsSlip(BetListType::combined, exampleBets(), kMay1, 10);
    combined->combinedWinningsWithBoost = 46.2;
    for (const auto& details : bodyOf(*combined)["betslips"][0]["sport_details"]) {
        EXPECT_FALSE(details.contains("base_stake_amount"));
        EXPECT_FALSE(details.contains("currency"));
    }
}

TEST(BetSlipDataMatrixBody, BoostedOdds_OneEntryPerOfferLine) {
    const BetSlipDataMatrixMapping mapping([] { return DataMatrixDevice{false, "V", "A"}; });
    // The bet with two offer lines becomes one sport_details entry with two bets inside, and the
    // other bet an entry of its own. The stake counts once per cart bet, whatever its number of
    // lines: 5 + 12 = 17.
    auto slip = test::boostedSlip({test::boostedBet(901, 5, 2), test::boostedBet(77, 12)}, 55.555);
    auto body = mapping.getDataMatrix(*slip);
    ASSERT_TRUE(body.isSuccess()) << body.error().message;
    const json betslip = json::parse(body.value().toJson())["betslips"][0];
    EXPECT_EQ(betslip["type_id"], 13);
    EXPECT_EQ(betslip["bet_type"], "simple");
    EXPECT_EQ(betslip["combi_bonus"], true);
    EXPECT_EQ(betslip["combi_boost"], false);
    EXPECT_EQ(betslip["stake_amount"], 17);
    // The slip's 55.555 is rounded to the nearest cent here, unlike the additional winnings of a
    // combined boost, which are rounded down.
    EXPECT_EQ(betslip["potential_win_amount"], 55.56);
    ASSERT_EQ(betslip["sport_details"].size(), 2u);
    const json first = betslip["sport_details"][0];
    EXPECT_EQ(first["league_id"], 300);
    EXPECT_EQ(first["market_type_id"], 9);
    // The id given to the boosted bet is what goes out as the market index.
    EXPECT_EQ(first["market_index"], 901);
    EXPECT_EQ(first["base_stake_amount"], 5);
    EXPECT_EQ(first["currency"], "eur");
    ASSERT_EQ(first["bets"].size(), 2u);
    EXPECT_EQ(first["bets"][1], json::parse(R"({"sportevent_id":2001,"sportevent_desc":"Team 1 - Other","price":2.51,
        "outcome_id":2,"sport_event_date":"2024-05-01T18:45:00.000Z"})"));
    EXPECT_EQ(mapping.getDataMatrix(*test::boostedSlip({test::boostedBet(901, 5)}, std::nullopt)).error().kind,
              Kind::missingWinnings);
}

TEST(BetSlipDataMatrixBody, WithoutComputedWinningsOrTotalStake_NoBodyIsBuilt) {
    const BetSlipDataMatrixMapping mapping([] { return DataMatrixDevice{}; });
    auto single = oddsSlip(BetListType::single, exampleBets(), kMay1);
    // The sample bets have odds and stakes, but the mapping does not work the winnings out from
    // them: the slip must bring them.
    EXPECT_EQ(mapping.getDataMatrix(*single).error().kind, Kind::missingWinnings);
    auto combined = oddsSlip(BetListType::combined, exampleBets(), kMay1);
    combined->combinedWinningsBeforeBoost = 46.2;  // the boosted total is what is sent
    EXPECT_EQ(mapping.getDataMatrix(*combined).error().kind, Kind::missingWinnings);
    auto multiple = oddsSlip(BetListType::multiple, exampleBets(true), kMay1, 10, 4, 2);
    // The winnings are set so that the missing total stake is what stops the mapping; the stake of
    // 4 per combination does not stand in for it.
    multiple->multipleWinnings = 20.0;
    EXPECT_EQ(mapping.getDataMatrix(*multiple).error().kind, Kind::invalidStake);
}

TEST(BetSlipDataMatrixBody, Device_TypeAndIdentifiersReadForEachBody) {
    auto slip = oddsSlip(BetListType::single, exampleBets(), kMay1);
    slip->singleTotalWinnings = 32.0;
    const json tablet = bodyOf(*slip, {true, std::nullopt, "AD-ID"});
    EXPECT_EQ(tablet["device_type"], "tablette/ios");
    // An identifier the device does not give leaves its key out instead of sending null.
    EXPECT_FALSE(tablet.contains("device_id"));
    EXPECT_EQ(tablet["device_advertisers_id"], "AD-ID");
    EXPECT_TRUE(tablet.contains("rgpd_consents"));
    // Consents nobody answered are sent as false, with their keys present.
    for (const auto& [key, value] : tablet["rgpd_consents"].items()) EXPECT_EQ(value, false) << key;

    int reads = 0;
    // The counter gives a new identifier at each read. V1 then V2 means one read per body: a
    // device kept from the first call would give V1 twice, and a second read within a call would
    // skip a number.
    const BetSlipDataMatrixMapping mapping([&reads] { return DataMatrixDevice{false, "V" + std::to_string(++reads), "A"}; });
    EXPECT_EQ(mapping.getDataMatrix(*slip).value().deviceId, "V1");
    EXPECT_EQ(mapping.getDataMatrix(*slip).value().deviceId, "V2");
}

TEST(BetSlipDataMatrixBody, Amounts_RoundedOnTheirDecimalForm) {
    struct Case {
        double value;
        double nearest;
        double down;
    };
    // 1.005 is stored slightly below its written value, so rounding the binary number would give
    // 1.0; 1.01 is expected because the decimal form is rounded. Halves go away from zero, hence
    // -1.01 for -1.005. Rounding down goes towards minus infinity and not towards zero, so -1.005
    // gives -1.01 there as well.
    for (const Case& c : {Case{48.5, 48.5, 48.5}, Case{2.345, 2.35, 2.34}, Case{1.005, 1.01, 1.0},
                          Case{2.3149999, 2.31, 2.31}, Case{10, 10, 10}, Case{0.004, 0.0, 0.0}, Case{-1.005, -1.01, -1.01},
                          Case{199999.995, 200000.0, 199999.99}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DataMatrixDecimal::roundedToCents(c.value), c.nearest);
        EXPECT_EQ(DataMatrixDecimal::roundedDownToCents(c.value), c.down);
    }
    auto slip = oddsSlip(BetListType::combined, exampleBets(), kMay1);
    slip->combinedWinningsWithBoost = 48.5;
    // Additional winnings are cut down to the cent: 2.319 gives 2.31. An exact amount must not
    // lose a cent on the way, and 0.1 + 0.2, which is 0.30000000000000004 as a double, must come
    // out as 0.3.
    for (const auto& [additional, sent] : {std::pair{2.319, 2.31}, std::pair{2.32, 2.32}, std::pair{0.1 + 0.2, 0.3}}) {
        SCOPED_TRACE(additional);
        slip->combinedBoost = CombinedBoostDomainModel{5.0, additional, std::nullopt};
        const json body = bodyOf(*slip)["betslips"][0];
        EXPECT_EQ(body["potential_additional_winnings"][0]["amount"], sent);
        // The boost has no scale identifier here, so the key is left out although the boost itself
        // is sent.
        EXPECT_FALSE(body.contains("combi_boost_scale_id"));
    }
    // Milliseconds are padded to three digits: 7 becomes .007.
    EXPECT_EQ(Iso8601DateFormatter::string(utc(2024, 5, 1, 18, 45) + std::chrono::milliseconds(7)),
              "2024-05-01T18:45:00.007Z");
}

}  // namespace
}  // namespace quorva
