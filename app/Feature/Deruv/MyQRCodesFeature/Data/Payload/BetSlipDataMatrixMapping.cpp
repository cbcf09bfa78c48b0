/*
 * Builds what is sent to get a code for a slip: a compact text payload and the structured request
 * body around it. Each getDataMatrix first gets the payload from getDatamatrixString, which checks
 * the stakes, or the grid and picks, and then asks getHead for the common start; a failure at any
 * step returns an error and no body. The body then repeats the slip with its stakes, times and
 * bets. Both pool-game forms take their picks from getOutcomesCode, so they agree. Instances share
 * only the time zone, which is loaded once.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/BetSlipDataMatrixMapping.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/DataMatrixDecimal.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/Iso8601DateFormatter.h"
#include "app/Utils/Logging/DLog.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace quorva {

namespace {

// Start of the payloads of all slip kinds; getHead appends the validity end and the type code.
constexpr const char* kHead = "2;KRX;WYB;";
// Singles and boosted slips use 13, combined and multiple slips 43, both in the payload head and
// as the body's typeId. The pool game uses its grid's barcodeId in both places instead.
constexpr std::int64_t kSingleTypeCode = 13;
constexpr std::int64_t kCombinedTypeCode = 43;

BetSlipDataMatrixError failure(BetSlipDataMatrixError::Kind kind, std::string message) {
    return BetSlipDataMatrixError{kind, std::move(message)};
}

// One pick as list index and outcome position: indexList 214 with outcomePos 2 gives 214P2.
std::string selection(const CartBetDomainModel& bet) {
    return std::to_string(bet.indexList) + "P" + std::to_string(bet.outcomePos);
}

// The separator stands between parts only, so an empty list gives an empty text and a single part
// stands alone.
std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

// A whole stake of at least one euro; a slip is never coded with a stake it does not carry.
std::optional<BetSlipDataMatrixError> checkStakes(const OddsBettingBetSlipDomainModel& slip) {
    const auto invalid = [](const std::string& what, std::int64_t stake) {
        return failure(BetSlipDataMatrixError::Kind::invalidStake, what + " stake " + std::to_string(stake));
    };
    // Checked for every list type up front, because the loop over singles would accept an empty
    // list and the payload would then hold no pick.
    if (slip.betList.empty()) return failure(BetSlipDataMatrixError::Kind::invalidStake, "slip without bets");
    switch (slip.betListType) {
        case BetListType::single:
            // The stake checked is the one the payload will carry: each bet's own for singles, the
            // slip's for the other types.
            for (const auto& bet : slip.betList) {
                if (bet.stake < 1) return invalid("single bet " + bet.id, bet.stake);
            }
            break;
        case BetListType::combined:
            if (slip.combinedStake < 1) return invalid("combined", slip.combinedStake);
            break;
        case BetListType::multiple:
            if (slip.multipleStake < 1) return invalid("multiple", slip.multipleStake);
            if (slip.multipleType < 1) return invalid("multiple type", slip.multipleType);
            break;
    }
    return std::nullopt;
}

// The grid fields the pool-game payload reads, from the shown grid.
TombraSportsEventDataModel eventData(const TombraSportsEventDomainModel& event) {
    TombraSportsEventDataModel data;
    data.id = event.id;
    data.eventId = event.eventId;
    for (const auto& outcome : event.outcomes) data.outcomes.push_back({outcome.position, outcome.label, outcome.percent});
    return data;
}

// events stays unset when the shown grid has no list, so that getDatamatrixString can tell a
// missing list from an empty one.
TombraSportsGridDataModel gridData(const TombraSportsGridDomainModel& grid) {
    TombraSportsGridDataModel data;
    data.id = grid.id;
    data.numtirInterne = grid.numtirInterne;
    data.type.id = grid.type.id;
    data.type.eventsCount = grid.type.eventsCount;
    data.type.barcodeId = grid.type.barcodeId;
    if (grid.events) {
        data.events.emplace();
        for (const auto& event : *grid.events) data.events->push_back(eventData(event));
    }
    return data;
}

// Whatever is neither Weighted nor Gambling becomes secured, so a mode added to the variant needs
// its own branch here.
const char* quickPickText(const TombraSportsQuickPickMode& mode) {
    if (std::holds_alternative<TombraSportsQuickPickMode::Weighted>(mode.value)) return "weighted";
    if (std::holds_alternative<TombraSportsQuickPickMode::Gambling>(mode.value)) return "gambling";
    return "secured";
}

}  // namespace

// The static is set up once, on first use, and concurrent first callers wait for it. It keeps the
// outcome either way: a failed load is remembered and not tried again, and getHead then fails for
// each mapping built on it.
const BetSlipDataMatrixMapping::ZoneResult& BetSlipDataMatrixMapping::centralEuropeanZone() {
    static const ZoneResult zone = [] () -> ZoneResult {
        auto loaded = platform::TimeZone::load(kTimeZoneName);
        if (loaded.isFailure()) return platform::err(loaded.error());
        return platform::ok(std::make_shared<const platform::TimeZone>(std::move(loaded).value()));
    }();
    return zone;
}

BetSlipDataMatrixMapping::BetSlipDataMatrixMapping(DeviceProvider device)
    : BetSlipDataMatrixMapping(centralEuropeanZone(), std::move(device)) {}

// Takes the zone result from outside. A failed one is kept as it is and comes to light in getHead,
// not here.
BetSlipDataMatrixMapping::BetSlipDataMatrixMapping(ZoneResult zone, DeviceProvider device)
    : m_zone(std::move(zone)), m_device(std::move(device)) {}

// Writes the validity end as a local day number and time. An end at 23:30 UTC on 1 January 2024 is
// 00:30 on 2 January in Paris, day 19724, so type code 13 gives the fixed start followed by
// 19724,0030;13; and the bets come after it.
BetSlipDataMatrixMapping::PayloadResult BetSlipDataMatrixMapping::getHead(platform::Date validityDate,
                                                                          std::int64_t typeCode) const {
    if (m_zone.isFailure()) {
        return platform::err(failure(BetSlipDataMatrixError::Kind::timeZoneUnavailable,
                                     "no Central European time zone: " + m_zone.error().message));
    }
    const platform::TimeZone& zone = *m_zone.value();
    // Calendar days between the Paris dates of the epoch and of the validity end.
    const auto local = zone.localDateTime(validityDate);
    // Both sides are local dates, so the difference counts calendar days and is not thrown off by
    // the hour that daylight saving adds or removes.
    const std::int64_t days = local.daysSince1970 - zone.localDateTime(platform::Date{}).daysSince1970;
    DLOG_DEBUG("days by calendar: " + std::to_string(days));
    char time[8];
    // Padded to two digits each, as the payload has no separator between hour and minute: 9:05
    // becomes 0905.
    std::snprintf(time, sizeof(time), "%02d%02d", local.hour, local.minute);
    return platform::ok(std::string(kHead) + std::to_string(days) + "," + time + ";" + std::to_string(typeCode) + ";");
}

// Picks 214P2 and 87P1 give S;214P2M5,87P1M10 as singles with stakes 5 and 10, C;214P2,87P1;10 as
// a combined slip with stake 10, and, with a third pick 30P3, M2,3;214P2,87P1,30P3;4 as a multiple
// of type 2 with stake 4. It checks nothing itself and relies on checkStakes having run.
std::string BetSlipDataMatrixMapping::getBetsString(const OddsBettingBetSlipDomainModel& betSlip) {
    std::vector<std::string> selections;
    for (const auto& bet : betSlip.betList) {
        // Singles carry a stake on each pick, which is why their text has no slip stake at the
        // end.
        selections.push_back(betSlip.betListType == BetListType::single
                                 ? selection(bet) + "M" + std::to_string(bet.stake)
                                 : selection(bet));
    }
    switch (betSlip.betListType) {
        case BetListType::single: return "S;" + joined(selections, ",");
        case BetListType::combined: return "C;" + joined(selections, ",") + ";" + std::to_string(betSlip.combinedStake);
        case BetListType::multiple:
            return "M" + std::to_string(betSlip.multipleType) + "," + std::to_string(betSlip.betList.size()) + ";" +
                   joined(selections, ",") + ";" + std::to_string(betSlip.multipleStake);
    }
    // Reached only by a value outside the enumerators; it gives every path a return.
    return {};
}

BetSlipDataMatrixMapping::PayloadResult BetSlipDataMatrixMapping::getDatamatrixString(
    const OddsBettingBetSlipDomainModel& betSlip) const {
    // Comes before the head, so a slip with a bad stake reports that even when the time zone is
    // missing too.
    if (auto invalid = checkStakes(betSlip)) return platform::err(*invalid);
    auto head = getHead(betSlip.validityDate(),
                        betSlip.betListType == BetListType::single ? kSingleTypeCode : kCombinedTypeCode);
    if (head.isFailure()) return head;
    std::string payload = head.value() + getBetsString(betSlip);
    DLOG_DEBUG("**********   : " + payload);
    return platform::ok(std::move(payload));
}

BetSlipDataMatrixMapping::PayloadResult BetSlipDataMatrixMapping::getDatamatrixString(
    const BoostedOddsBetSlipDomainModel& betSlip) const {
    // checkStakes takes odds-betting slips only, so the same rule is applied here: at least one
    // bet, and at least 1 staked on each.
    if (betSlip.betList.empty()) return platform::err(failure(BetSlipDataMatrixError::Kind::invalidStake, "slip without bets"));
    std::vector<std::string> bets;
    for (const auto& bet : betSlip.betList) {
        if (bet.stake < 1) {
            return platform::err(failure(BetSlipDataMatrixError::Kind::invalidStake,
                                         "boosted bet " + bet.id + " stake " + std::to_string(bet.stake)));
        }
        // A boosted bet is written with outcome 1 whatever its offers hold: indexList 12 with
        // stake 5 gives 12P1M5.
        bets.push_back(std::to_string(bet.indexList) + "P1M" + std::to_string(bet.stake));
    }
    // Boosted slips use the layout and the type code of singles, however many bets they have.
    auto head = getHead(betSlip.validityDate(), kSingleTypeCode);
    if (head.isFailure()) return head;
    std::string payload = head.value() + "S;" + joined(bets, ",");
    DLOG_DEBUG("**********   : " + payload);
    return platform::ok(std::move(payload));
}

// Encodes the picks on one match as a sum of bits: positions 1, 2 and 3 count 1, 2 and 4. Picks at
// positions 1 and 3 give 5. The result stays between 0 and 7, so it takes exactly one digit in the
// payload.
platform::Result<std::int64_t, BetSlipDataMatrixError> BetSlipDataMatrixMapping::getOutcomesCode(
    const LinePicks& line, const TombraSportsEventDataModel& event) {
    const auto found = line.find(event.eventId);
    // 0 stands for a match without a pick: absent from the line, canceled, or listed without
    // outcomes.
    if (found == line.end() || found->second.isCanceled() || event.outcomes.empty()) return platform::ok(std::int64_t{0});
    // The dereference relies on the isCanceled test just above and has to stay after it.
    const std::vector<std::string>& labels = *found->second.labels();
    const auto invalidPick = [&event](const std::string& why) {
        return platform::err(failure(BetSlipDataMatrixError::Kind::invalidPoolGamePick,
                                     "event " + std::to_string(event.eventId) + ": " + why));
    };
    std::int64_t code = 0;
    std::set<std::string> matched;
    for (const auto& outcome : event.outcomes) {
        if (std::find(labels.begin(), labels.end(), outcome.label) == labels.end()) continue;
        // An outcome without a position counts as position 1, so two picked outcomes that both
        // lack one collide and are refused below.
        const std::int64_t position = outcome.position.value_or(1);
        if (position < 1 || position > 3) {
            return invalidPick("outcome \"" + outcome.label + "\" at position " + std::to_string(position));
        }
        const std::int64_t bit = std::int64_t{1} << (position - 1);
        // Setting the same bit twice would leave the code unchanged and hide one of the picks, so
        // the clash is an error.
        if ((code & bit) != 0) return invalidPick("two picked outcomes at position " + std::to_string(position));
        code |= bit;
        matched.insert(outcome.label);
    }
    // The loop above walks the outcomes, so a picked label that matches none of them would drop
    // out of the code unnoticed. This pass makes it an error.
    for (const auto& label : labels) {
        if (matched.count(label) == 0) return invalidPick("picked \"" + label + "\" is not an outcome of the match");
    }
    return platform::ok(code);
}

BetSlipDataMatrixMapping::PayloadResult BetSlipDataMatrixMapping::getDatamatrixString(
    platform::Date validityDate, const TombraSportsGridDataModel& grid,
    const std::vector<TombraSportsBetDataModel>& lines) const {
    // A missing list and a list of the wrong length are separate errors of the same kind. Each
    // line needs one digit per match, so nothing can be encoded without the full list.
    if (!grid.events) {
        return platform::err(failure(BetSlipDataMatrixError::Kind::invalidPoolGameGrid,
                                     "grid " + std::to_string(grid.numtirInterne) + " has no event list"));
    }
    const std::size_t eventCount = grid.events->size();
    // max turns a negative count into 0 before the cast, which would otherwise wrap it to a huge
    // unsigned number. The second test is still needed, since an empty grid would match that 0.
    if (eventCount != static_cast<std::size_t>(std::max<std::int64_t>(grid.type.eventsCount, 0)) ||
        grid.type.eventsCount < 0) {
        return platform::err(failure(BetSlipDataMatrixError::Kind::invalidPoolGameGrid,
                                     "grid " + std::to_string(grid.numtirInterne) + " has " +
                                         std::to_string(eventCount) + " events, its type " +
                                         std::to_string(grid.type.eventsCount)));
    }
    std::vector<std::string> lineTexts;
    for (const auto& line : lines) {
        // getOutcomesCode looks picks up from the grid's side and would never see one for a match
        // that is not on the grid, so the line's picks are checked against the grid first.
        for (const auto& [eventId, pick] : line.events) {
            const bool known = std::any_of(grid.events->begin(), grid.events->end(),
                                           [id = eventId](const auto& event) { return event.eventId == id; });
            if (!known) {
                return platform::err(failure(BetSlipDataMatrixError::Kind::invalidPoolGamePick,
                                             "line " + line.id + " picks event " + std::to_string(eventId) +
                                                 " that is not on the grid"));
            }
        }
        // One digit per match in the grid's order, not in the order of the line's picks. Three
        // matches picked at position 1, at positions 2 and 3, and not at all give 160.
        std::string text;
        for (const auto& event : *grid.events) {
            const auto code = getOutcomesCode(line.events, event);
            if (code.isFailure()) return platform::err(code.error());
            text += std::to_string(code.value());
        }
        lineTexts.push_back(std::move(text));
    }
    auto head = getHead(validityDate, grid.type.barcodeId);
    if (head.isFailure()) return head;
    // Lines are separated by commas, so two lines on a three-match grid could read 160,421.
    std::string payload = head.value() + joined(lineTexts, ",");
    DLOG_DEBUG("**********   : " + payload);
    return platform::ok(std::move(payload));
}

// Copies the shown slip into the data models that the overload above reads, so the checks and the
// encoding exist once for both.
BetSlipDataMatrixMapping::PayloadResult BetSlipDataMatrixMapping::getDatamatrixString(
    const TombraSportsBetSlipDomainModel& betSlip) const {
    std::vector<TombraSportsBetDataModel> lines;
    lines.reserve(betSlip.bets.size());
    for (const auto& bet : betSlip.bets) lines.push_back({bet.id, bet.creationDate, bet.quickPickMode, bet.events});
    return getDatamatrixString(betSlip.validityDate(), gridData(betSlip.grid), lines);
}

// Describes one played line, with its own stake and its counts of doubles and triples. An entry is
// made for each match, including those without a pick, whose outcomeId is 0.
platform::Result<SportDetails, BetSlipDataMatrixError> BetSlipDataMatrixMapping::getSportDetails(
    const TombraSportsBetSlipBetDomainModel& tombraSportsBet, const TombraSportsGridDomainModel& grid) {
    SportDetails details;
    details.gridId = grid.gridNumber;
    details.doubleCount = tombraSportsBet.summary.doublesCount;
    details.tripleCount = tombraSportsBet.summary.triplesCount;
    details.sportId = grid.type.sportId;
    details.marketTypeId = grid.type.id;
    details.baseStakeAmount = static_cast<double>(tombraSportsBet.summary.stake);
    details.currency = "eur";
    // Through getDataMatrix the payload has already refused a grid without a list. Called on its
    // own, this leaves bets unset instead of failing.
    if (grid.events) {
        std::vector<Bets> bets;
        for (const auto& event : *grid.events) {
            const auto code = getOutcomesCode(tombraSportsBet.events, eventData(event));
            if (code.isFailure()) return platform::err(code.error());
            Bets entry;
            entry.sporteventId = event.eventId;
            entry.sporteventDesc = event.team1 + " - " + event.team2;
            entry.outcomeId = code.value();
            if (event.date) entry.sportEventDate = Iso8601DateFormatter::string(*event.date);
            bets.push_back(std::move(entry));
        }
        details.bets = std::move(bets);
    }
    // Left unset for a line that has no quick-pick mode.
    if (tombraSportsBet.quickPickMode) details.quickpickMode = quickPickText(*tombraSportsBet.quickPickMode);
    return platform::ok(std::move(details));
}

BetSlipDataMatrixMapping::BodyResult BetSlipDataMatrixMapping::getDataMatrix(
    const TombraSportsBetSlipDomainModel& betSlip) const {
    // A pool-game slip that stakes nothing has no line to play.
    if (betSlip.summary.totalStake < 1) {
        return platform::err(failure(BetSlipDataMatrixError::Kind::invalidStake,
                                     "pool-game slip " + betSlip.id() + " stake " +
                                         std::to_string(betSlip.summary.totalStake)));
    }
    // Built before the body because its checks on the grid and the picks also cover what is read
    // below.
    auto payload = getDatamatrixString(betSlip);
    if (payload.isFailure()) return platform::err(payload.error());

    // Neither a bet type nor winnings are set for the pool game.
    Betslips slip;
    slip.typeId = betSlip.grid.type.barcodeId;
    slip.expiresAt = Iso8601DateFormatter::string(betSlip.validityDate());
    slip.stakeAmount = static_cast<double>(betSlip.summary.totalStake);
    slip.gameName = betSlip.grid.type.deeplink;
    slip.boostedOdds = false;
    slip.combiBoost = false;
    std::vector<SportDetails> details;
    // One entry per played line, each listing all matches of the grid.
    for (const auto& bet : betSlip.bets) {
        auto entry = getSportDetails(bet, betSlip.grid);
        if (entry.isFailure()) return platform::err(entry.error());
        details.push_back(std::move(entry).value());
    }
    slip.sportDetails = std::move(details);

    // The provider is asked anew for each body; without one, a default DataMatrixDevice is sent.
    DataMatrix body(m_device ? m_device() : DataMatrixDevice{});
    body.datamatrixContent = std::move(payload).value();
    body.betslips = std::vector<Betslips>{std::move(slip)};
    return platform::ok(std::move(body));
}

// Type 2 on three bets gives 2/3. The payload writes the same pair as M2,3.
std::string BetSlipDataMatrixMapping::getMultipleType(const OddsBettingBetSlipDomainModel& betSlip) {
    return std::to_string(betSlip.multipleType) + "/" + std::to_string(betSlip.betList.size());
}

SportDetails BetSlipDataMatrixMapping::getSportDetails(const CartBetDomainModel& bet,
                                                       const OddsBettingBetSlipDomainModel& betSlip) {
    SportDetails details;
    details.sportId = bet.sportId;
    details.leagueId = bet.compId;
    details.marketTypeId = bet.marketType;
    // The stake follows the list type: the bet's own for singles, the slip's multipleStake
    // repeated on each bet for multiples. A combined stake belongs to the slip as a whole, so its
    // bets carry neither stake nor currency.
    switch (betSlip.betListType) {
        case BetListType::single: details.baseStakeAmount = static_cast<double>(bet.stake); break;
        case BetListType::multiple: details.baseStakeAmount = static_cast<double>(betSlip.multipleStake); break;
        case BetListType::combined: break;
    }
    if (betSlip.betListType != BetListType::combined) details.currency = "eur";
    details.marketIndex = bet.indexList;
    Bets bets;
    bets.sporteventId = bet.eventId;
    bets.sporteventDesc = bet.eventName;
    bets.price = DataMatrixDecimal::roundedToCents(bet.odds);
    bets.outcomeId = bet.outcomePos;
    bets.sportEventDate = Iso8601DateFormatter::string(bet.finTs);
    details.bets = std::vector<Bets>{bets};
    return details;
}

BetSlipDataMatrixMapping::BodyResult BetSlipDataMatrixMapping::getDataMatrix(
    const OddsBettingBetSlipDomainModel& betSlip) const {
    // Also runs checkStakes, so the stakes read below are at least 1 and there is at least one
    // bet.
    auto payload = getDatamatrixString(betSlip);
    if (payload.isFailure()) return platform::err(payload.error());

    Betslips slip;
    // The same choice as for the payload head; the two have to change together.
    slip.typeId = betSlip.betListType == BetListType::single ? kSingleTypeCode : kCombinedTypeCode;
    slip.expiresAt = Iso8601DateFormatter::string(betSlip.validityDate());
    // Filled from a different field for each list type, so that one check after the switch covers
    // them all.
    std::optional<double> winnings;
    switch (betSlip.betListType) {
        case BetListType::single: {
            // The slip's stake is the sum over its bets: stakes of 5 and 10 give 15.
            std::int64_t total = 0;
            for (const auto& bet : betSlip.betList) total += bet.stake;
            slip.stakeAmount = static_cast<double>(total);
            slip.betType = "simple";
            winnings = betSlip.singleTotalWinnings;
            break;
        }
        case BetListType::combined:
            slip.stakeAmount = static_cast<double>(betSlip.combinedStake);
            slip.betType = "combined";
            winnings = betSlip.combinedWinningsWithBoost;
            break;
        case BetListType::multiple:
            // The payload carries multipleStake, but the body needs multipleTotalStake, a separate
            // value that may be absent and that checkStakes does not look at.
            if (!betSlip.multipleTotalStake) {
                return platform::err(failure(BetSlipDataMatrixError::Kind::invalidStake,
                                             "multiple slip " + betSlip.id() + " without its total stake"));
            }
            slip.stakeAmount = static_cast<double>(*betSlip.multipleTotalStake);
            slip.betType = "multiple";
            slip.multipleType = getMultipleType(betSlip);
            winnings = betSlip.multipleWinnings;
            break;
    }
    // Only a slip whose winnings were computed is sent: a 0 would tell the shop a wrong amount.
    if (!winnings) {
        return platform::err(failure(BetSlipDataMatrixError::Kind::missingWinnings,
                                     "slip " + betSlip.id() + " without computed winnings"));
    }
    slip.potentialWinAmount = DataMatrixDecimal::roundedToCents(*winnings);
    slip.boostedOdds = false;
    slip.combiBoost = betSlip.combinedBoost.has_value();
    // The boost's scale id and its additional winnings are independent: a boost without computed
    // additional winnings still sends its scale.
    if (betSlip.combinedBoost) {
        slip.combiBoostScaleId = betSlip.combinedBoost->gridId;
        if (betSlip.combinedBoost->additionalWinnings) {
            // Rounded down, unlike the winnings above. The tiny addition makes up for binary
            // fractions: 1.15 is held as 1.1499999999999999, which a plain cut would turn into
            // 1.14, while with the addition it stays 1.15.
            slip.potentialAdditionalWinnings = std::vector<CartAdditionalWinningsDataModel>{
                {CartAdditionalWinningsDataModel::Nature::combiboost,
                 DataMatrixDecimal::roundedDownToCents(*betSlip.combinedBoost->additionalWinnings + 0.0000001)}};
        }
    }
    std::vector<SportDetails> details;
    // One entry per bet, in the same order as the picks in the payload.
    for (const auto& bet : betSlip.betList) details.push_back(getSportDetails(bet, betSlip));
    slip.sportDetails = std::move(details);

    DataMatrix body(m_device ? m_device() : DataMatrixDevice{});
    body.datamatrixContent = std::move(payload).value();
    body.betslips = std::vector<Betslips>{std::move(slip)};
    return platform::ok(std::move(body));
}

BetSlipDataMatrixMapping::BodyResult BetSlipDataMatrixMapping::getDataMatrix(
    const BoostedOddsBetSlipDomainModel& betSlip) const {
    auto payload = getDatamatrixString(betSlip);
    if (payload.isFailure()) return platform::err(payload.error());
    // Winnings are checked after the payload, so a slip with a bad stake reports the stake first.
    if (!betSlip.winnings) {
        return platform::err(failure(BetSlipDataMatrixError::Kind::missingWinnings,
                                     "boosted slip " + betSlip.id() + " without computed winnings"));
    }
    Betslips slip;
    // Described as a simple slip with the singles' type code, in line with the payload;
    // boostedOdds is what sets it apart.
    slip.typeId = kSingleTypeCode;
    slip.expiresAt = Iso8601DateFormatter::string(betSlip.validityDate());
    slip.stakeAmount = static_cast<double>(betSlip.totalStake());
    slip.betType = "simple";
    slip.boostedOdds = true;
    slip.combiBoost = false;
    slip.potentialWinAmount = DataMatrixDecimal::roundedToCents(*betSlip.winnings);
    std::vector<SportDetails> details;
    // The stake and the market index belong to the boosted bet, so they sit on the entry and not
    // on its lines.
    for (const auto& bet : betSlip.betList) {
        SportDetails entry;
        entry.sportId = bet.sportId;
        entry.leagueId = bet.compId;
        entry.marketTypeId = bet.marketTypeId;
        entry.baseStakeAmount = static_cast<double>(bet.stake);
        entry.currency = "eur";
        entry.marketIndex = bet.indexList;
        std::vector<Bets> lines;
        // Each offer becomes a line of its own: a boosted bet on two matches gives one entry with
        // two Bets. They differ in event, price and outcome but share the end time of the bet,
        // finTs.
        for (const auto& offer : bet.offerBonusList) {
            Bets line;
            line.sporteventId = offer.eventId;
            line.sporteventDesc = offer.match;
            line.price = DataMatrixDecimal::roundedToCents(offer.cote);
            line.outcomeId = offer.outcomePos;
            line.sportEventDate = Iso8601DateFormatter::string(bet.finTs);
            lines.push_back(std::move(line));
        }
        entry.bets = std::move(lines);
        details.push_back(std::move(entry));
    }
    slip.sportDetails = std::move(details);

    DataMatrix body(m_device ? m_device() : DataMatrixDevice{});
    body.datamatrixContent = std::move(payload).value();
    body.betslips = std::vector<Betslips>{std::move(slip)};
    return platform::ok(std::move(body));
}

// Any state other than optin becomes false, so a choice not yet made counts as a refusal.
// Personalization and social are fixed to false, as no matching choice is read here.
RGPDConsents BetSlipDataMatrixMapping::rgpdConsents(const PrivacyOptins& consents) {
    RGPDConsents result;
    result.optinMeasure = consents.audienceMeasure == OptinState::optin;
    result.optinAdvertising = consents.adOptimization == OptinState::optin;
    result.optinPush = consents.pushAdaptation == OptinState::optin;
    result.optinPersonalization = false;
    result.optinSocial = false;
    return result;
}

}  // namespace quorva
