/*
 * Turns two carts, the selections and the boosted odds, into sections, rows and summaries for the
 * view, and passes the user's edits on to the use cases. Selections go to section 0 and boosted
 * odds to section 1, either as a whole section or as single models during typing. A stake edit has
 * two stages: a valid change goes to the use case, which hands back a recomputed cart to cache and
 * draw, then the end of editing saves or drops the pending cart. The cached carts start out unset,
 * and a refused stake draws nothing until a load or refresh has filled them. One flag per cart,
 * set by reload and refresh, decides whether its errors are drawn.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartPresenter.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartFormatting.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/core/CurrencyFormatter.h"
#include "designsystem/core/DateFormatter.h"

#include <algorithm>
#include <cmath>

namespace quorva {

namespace {

using CartFormatting::placeholder;

bool containsId(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The bet line: "N°<index> <market>\u00a0: <outcome>", the outcome in green.
CartStyledText betLine(std::int64_t index, const std::string& label, const std::string& outcome, bool isInError) {
    const ZNTTextStyle lineStyle = isInError ? ZNTTextStyle::m_14_semibold_primaryvariant : ZNTTextStyle::m_14_medium_darkblue;
    return CartStyledText{{{"N°" + std::to_string(index) + " " + label + "\u00a0: ", lineStyle},
                           {outcome, ZNTTextStyle::m_14_semibold_darkgreen}}};
}

ZNTTextStyle titleStyle(bool isInError) {
    return isInError ? ZNTTextStyle::m_14_semibold_textternaryvariant : ZNTTextStyle::m_14_semibold_textternary;
}

ZNTTextStyle oddsStyle(bool isInError) {
    return isInError ? ZNTTextStyle::m_14_semibold_primaryvariant : ZNTTextStyle::m_14_semibold_darkblue;
}

// A refused stake has no winnings of its own, so the placeholder replaces the amount worked out
// for the last accepted stake.
std::string winningsUnlessInvalid(const std::optional<double>& winnings, bool isStakeInvalid) {
    return isStakeInvalid ? placeholder() : CartFormatting::winnings(winnings);
}

// The pointer refers to an element of the vector passed in, so it must not outlive or survive a
// change to that vector. Null means no bet has this id.
template <class Bet>
const Bet* findBet(const std::vector<Bet>& bets, const std::string& id) {
    const auto bet = std::find_if(bets.begin(), bets.end(), [&](const Bet& candidate) { return candidate.id == id; });
    return bet == bets.end() ? nullptr : &*bet;
}

// An empty list gives nullopt, which later means no "validate before" row at all. The cart has to
// be validated before its first bet closes, hence the minimum.
template <class Bet>
std::optional<platform::Date> earliestEnd(const std::vector<Bet>& bets) {
    std::optional<platform::Date> earliest;
    for (const auto& bet : bets) {
        if (!earliest || bet.finTs < *earliest) earliest = bet.finTs;
    }
    return earliest;
}

// No decimals, thousands apart with a plain space.
std::string wholeNumber(double value) {
    // The check must come before the rounding: llround has no usable result for NaN, infinity or a
    // value beyond the range of long long.
    if (!std::isfinite(value) || std::fabs(value) > 1e15) return placeholder();
    const auto whole = static_cast<long long>(std::llround(value));
    // The sign is taken off here and put back at the end, so that the grouping below counts digits
    // only: -123 stays "-123" and does not become "- 123".
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    // Works from the right so that earlier positions stay valid after each insert. For "1234567"
    // it inserts at 4, giving "1234 567", then at 1, giving "1 234 567", and stops at -2. The
    // index is signed because an unsigned one would wrap around instead of going below zero.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), " ");
    return (whole < 0 ? "-" : "") + digits;
}

std::string oddsLimitMessage(double minLimit, double maxLimit) {
    return R::string::cart::myCartErrorsOddsLimit(CartFormatting::odds(minLimit), wholeNumber(maxLimit));
}

}  // namespace

// An empty time zone id falls back to the system's zone, so the closing dates are formatted with a
// zone chosen once, at construction.
CartPresenter::CartPresenter(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {
    if (m_dependencies.timeZoneId.empty()) m_dependencies.timeZoneId = ZNTDesignSystem::DateFormatter::systemTimeZoneId();
}

// The branch is picked at compile time for each alternative of the error variant. An alternative
// without a branch of its own compiles too and gets the technical message, so a new error kind
// needs a branch here to have its own text.
std::string CartPresenter::errorMessage(const CartDomainError& error) {
    return std::visit(
        [](const auto& e) -> std::string {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, CartDomainError::Exclusion>) {
                return R::string::cart::myCartErrorsExclusion();
            } else if constexpr (std::is_same_v<E, CartDomainError::TotalGain>) {
                const std::string limit = ZNTDesignSystem::ShortCurrencyFormatter::string(e.limit).value_or(placeholder());
                return e.hasCombiBoost ? R::string::cart::myCartErrorsGainLimitWithBoost(limit)
                                       : R::string::cart::myCartErrorsGainLimit(limit);
            } else if constexpr (std::is_same_v<E, CartDomainError::TotalOdds> || std::is_same_v<E, CartDomainError::BetOdds>) {
                return oddsLimitMessage(e.minLimit, e.maxLimit);
            } else if constexpr (std::is_same_v<E, CartDomainError::ExpiredBets>) {
                return R::string::cart::myCartErrorsExpiredBets();
            } else if constexpr (std::is_same_v<E, CartDomainError::MaxBetsNumber>) {
                // The limit is raised to 0 before the unsigned cast; a limit of -1 would otherwise
                // wrap to a huge number in the message.
                return R::string::cart::myCartErrorsMaxBetsNumber(static_cast<std::uint64_t>(std::max<std::int64_t>(e.limit, 0)));
            } else {
                return R::string::cart::myCartErrorsTechnical();
            }
        },
        error.value);
}

std::optional<CartNoticeUIModel> CartPresenter::validateBeforeNotice(std::optional<platform::Date> date) const {
    if (!date) return std::nullopt;
    const auto& formatter = ZNTDesignSystem::DateFormatter::dayMonthHourMinute(m_dependencies.timeZoneId);
    return CartNoticeUIModel{R::string::cart::myCartValidateBefore() + " " + formatter.string(*date)};
}

// Builds a full row. The stake argument is not displayed: it only tells an empty field (0) from a
// typed one (non-zero), while the amount shown comes from the bet itself.
CartBetUIModel CartPresenter::makeBetUIModel(const CartBetDomainModel& bet, const CartDomainModel& cart,
                                             std::int64_t stake, bool isStakeInvalid) const {
    bool isInError = false;
    // Only the first error counts, because the section shows only that one's message; the
    // highlighted rows and the text therefore speak of the same error. Kinds outside this list,
    // such as a total gain limit, concern the cart as a whole and highlight no row.
    if (m_isMySelectionsErrorsDisplayEnabled && !cart.errorList.empty()) {
        const CartDomainError& first = cart.errorList.front();
        const auto kind = first.errorCase();
        isInError = (kind == CartDomainError::Case::exclusion || kind == CartDomainError::Case::betOdds ||
                     kind == CartDomainError::Case::expiredBets) &&
                    containsId(first.betIds(), bet.id);
    }
    CartBetUIModel model;
    model.id = bet.id;
    model.eventId = bet.eventId;
    // Negative odds count as absent and show the placeholder; 0 is still formatted as odds.
    model.odds = CartStyledText{{{bet.odds >= 0 ? CartFormatting::odds(bet.odds) : placeholder(), oddsStyle(isInError)}}};
    model.title = CartStyledText{{{bet.eventName, titleStyle(isInError)}}};
    model.subtitle = betLine(bet.indexList, bet.marketLabel, bet.selectedOutcome, isInError);
    model.type = uiCartBetType(cart.betListType);
    // The stake figures come from the same builder as the partial updates sent during typing, so a
    // full row and a partial one cannot disagree.
    model.apply(makeBetStakeUIModel(bet, cart, stake, isStakeInvalid));
    model.isInError = isInError;
    model.shouldShowCombiBoost = bet.isBoostEnabled;
    return model;
}

// Builds just the part of a row that changes with its stake. It carries the bet's id and type
// along with the figures, and it reads no presenter state.
CartBetStakeUIModel CartPresenter::makeBetStakeUIModel(const CartBetDomainModel& bet, const CartDomainModel& cart,
                                                       std::int64_t stake, bool isStakeInvalid) {
    CartBetStakeUIModel figures;
    figures.type = uiCartBetType(cart.betListType);
    figures.id = bet.id;
    figures.stake = bet.stake;
    // Winnings belong to a single bet only in a cart of singles. In combined and multiple carts
    // the field stays unset here, and the summary carries the winnings.
    if (cart.betListType == BetListType::single) figures.earnings = winningsUnlessInvalid(bet.winnings, isStakeInvalid);
    // An empty field is not an error, but it cannot be confirmed either: invalid with stake 0
    // gives no error mark and a disabled OK button, invalid with stake 1 gives both the mark and
    // the disabled button.
    figures.isStakeInError = isStakeInvalid && stake != 0;
    figures.isOkButtonEnabled = !isStakeInvalid;
    return figures;
}

// The boosted odds version of a row. It has no partial form, so each stake change rebuilds the
// whole row. The stake argument again only separates empty from typed.
CartBetUIModel CartPresenter::makeBoostedOddsBetUIModel(const BoostedOddsCartBetDomainModel& bet,
                                                        const BoostedOddsCartDomainModel& cart, std::int64_t stake,
                                                        bool isStakeInvalid) const {
    bool isInError = false;
    if (m_isBoostedOddsErrorsDisplayEnabled && !cart.errorList.empty()) {
        const CartDomainError& first = cart.errorList.front();
        // Of the boosted odds errors, only expired bets highlight rows; the others appear just as
        // the section's message.
        isInError = first.errorCase() == CartDomainError::Case::expiredBets && containsId(first.betIds(), bet.id);
    }
    CartBetUIModel model;
    model.type = UICartBetType::boostedodds;
    model.id = bet.id;
    model.stake = bet.stake;
    const std::string& sport = bet.sport;
    const std::string& comp = bet.comp;
    model.title = CartStyledText{{{sport.empty() ? comp : sport + " - " + comp, titleStyle(isInError)}}};
    std::string outcomes;
    // Joins the outcomes with commas, and the separator is left out while the text is still empty:
    // "A" then "B" gives "A, B".
    for (const auto& line : bet.offerBonusList) outcomes += (outcomes.empty() ? "" : ", ") + line.pronostic;
    model.subtitle = betLine(bet.indexList, bet.marketTypeLabel, outcomes, isInError);
    // Negative odds give an empty text here, not the placeholder used for ordinary selections.
    const auto oddsText = [](double odds) { return odds >= 0 ? CartFormatting::odds(odds) : std::string(); };
    model.odds = CartStyledText{{{oddsText(bet.oddsBefore), oddsStyle(isInError), true}}};
    CartStyledText boost;
    // The boost text needs both the final odds and the percentage. With a percentage of 20 it
    // reads "+20% = " followed by the odds; if either value is negative, it has no runs at all.
    if (bet.odds >= 0 && bet.bonusPer >= 0) {
        boost.runs.push_back({"+" + std::to_string(bet.bonusPer) + "% = ", ZNTTextStyle::m_14_semibold_red, false, true});
        boost.runs.push_back({oddsText(bet.odds), oddsStyle(isInError), false, true});
    }
    model.boostedOddsPercentage = boost;
    model.earnings = winningsUnlessInvalid(bet.winnings, isStakeInvalid);
    model.isInError = isInError;
    model.isStakeInError = isStakeInvalid && stake != 0;
    model.isOkButtonEnabled = !isStakeInvalid;
    return model;
}

CartMySelectionsSummaryUIModel CartPresenter::makeSummary(const CartDomainModel& cart, std::int64_t stake,
                                                          bool isStakeInvalid) const {
    return CartMySelectionsSummaryUIModel::make(cart, isStakeInvalid, stake != 0);
}

CartMySelectionsSummaryUIModel CartPresenter::makeBoostedOddsSummary(const BoostedOddsCartDomainModel& cart,
                                                                     std::int64_t stake, bool isStakeInvalid) const {
    CartMySelectionsSummaryUIModel model;
    model.betType = UICartBetType::boostedodds;
    const std::int64_t total = cart.totalStake();
    // A total of 0 shows the placeholder rather than a zero amount.
    model.totalStake = total > 0 ? CartFormatting::money(static_cast<double>(total)) : placeholder();
    model.betEarningsTitle = cart.betList.size() < 2 ? R::string::cart::potentialWinnings()
                                                     : R::string::cart::potentialWinningsMax();
    model.betEarnings = winningsUnlessInvalid(cart.winnings, isStakeInvalid);
    // Any error in the cart blocks validation, even while the display of errors is turned off.
    model.isValidateButtonEnabled = !isStakeInvalid && cart.errorList.empty();
    model.isStakeInError = isStakeInvalid && stake != 0;
    model.isOkButtonEnabled = !isStakeInvalid;
    return model;
}

// Builds the whole section in display order: bet type picker, closing notice, bets, error, boost
// incentive, summary. An empty cart gives a single empty-state row and leaves the bin as the
// header has it by default.
CartSectionUIModel CartPresenter::makeMySelectionsSection(const CartDomainModel& cart) const {
    CartSectionUIModel section;
    section.header.type = CartSectionType::oddsBetting;
    section.header.oddsBettingTitle = R::string::deruv::myCartOddsBettingHeader(cart.betList.size());
    if (cart.betList.empty()) {
        section.rows.push_back(CartEmptySectionUIModel{CartSectionType::oddsBetting});
        return section;
    }
    section.header.isBinVisible = true;
    section.rows.push_back(CartBetTypeUIModel::make(cart));
    if (auto notice = validateBeforeNotice(earliestEnd(cart.betList))) section.rows.push_back(*notice);
    // Stakes already held by the cart are drawn as valid; the refused state is only for a stake
    // being typed or one just restored.
    for (const auto& bet : cart.betList) section.rows.push_back(makeBetUIModel(bet, cart, bet.stake, false));
    if (m_isMySelectionsErrorsDisplayEnabled && !cart.errorList.empty()) {
        const std::string message = errorMessage(cart.errorList.front());
        section.rows.push_back(CartErrorUIModel{message});
        // Tracking happens while the section is built, so each rebuild with a visible error
        // reports it again. Building a section just to look at it would add to the count.
        if (m_dependencies.trackingUseCase) m_dependencies.trackingUseCase->trackCartError(message);
    }
    if (cart.boostIncentive) {
        // Without a percentage that can be formatted the sentence would have a gap, so the whole
        // incentive row is left out.
        if (const auto percent = CartFormatting::percent(cart.boostIncentive->additionalPercentage)) {
            const std::string selections = R::string::deruv::myCartBoostIncentive(cart.boostIncentive->additionalSelections);
            section.rows.push_back(CartCombiBoostIncentiveUIModel{R::string::cart::myCartBoostIncentive(selections, *percent)});
        }
    }
    std::int64_t stake = 0;
    // Each bet type keeps its stake in a different field of the cart. The summary only needs to
    // know whether the chosen one is zero.
    switch (cart.betListType) {
    case BetListType::single: stake = cart.singleTotalStake; break;
    case BetListType::combined: stake = cart.combinedStake; break;
    case BetListType::multiple: stake = cart.multipleStake; break;
    }
    section.rows.push_back(makeSummary(cart, stake, false));
    return section;
}

// Same layout as the selections section, without the bet type picker, the boost incentive and the
// error tracking.
CartSectionUIModel CartPresenter::makeBoostedOddsSection(const BoostedOddsCartDomainModel& cart) const {
    CartSectionUIModel section;
    section.header.type = CartSectionType::boostedOdds;
    if (cart.betList.empty()) {
        section.rows.push_back(CartEmptySectionUIModel{CartSectionType::boostedOdds});
        return section;
    }
    section.header.isBinVisible = true;
    if (auto notice = validateBeforeNotice(earliestEnd(cart.betList))) section.rows.push_back(*notice);
    for (const auto& bet : cart.betList) section.rows.push_back(makeBoostedOddsBetUIModel(bet, cart, bet.stake, false));
    if (m_isBoostedOddsErrorsDisplayEnabled && !cart.errorList.empty()) {
        section.rows.push_back(CartErrorUIModel{errorMessage(cart.errorList.front())});
    }
    section.rows.push_back(makeBoostedOddsSummary(cart, cart.totalStake(), false));
    return section;
}

// Reads the store and replaces the cached cart. The cache points to a const cart, so an update
// swaps the pointer and never alters a cart that someone else still holds.
CartDomainModel CartPresenter::computeMySelectionsCart() {
    m_mySelectionCart = std::make_shared<const CartDomainModel>(m_dependencies.cartStore->currentCart());
    return *m_mySelectionCart;
}

// Boosted odds are optional: without their use case the result is a default cart, and callers need
// no check of their own. The caller stores the result, as this method leaves the cache alone.
BoostedOddsCartDomainModel CartPresenter::computeBoostedOddsCart() const {
    if (!m_dependencies.boostedOddsCartUseCase) return {};
    return m_dependencies.boostedOddsCartUseCase->getCart();
}

void CartPresenter::pushBoostedOdds(const BoostedOddsCartDomainModel& cart) {
    // Section 1 is the position of the boosted odds in the list given to the view's reload;
    // changing one means changing the other.
    if (m_view) m_view->update(makeBoostedOddsSection(cart), 1);
}

// Single, combined and multiple clicks are all reported under the selections label; only boosted
// odds have their own.
void CartPresenter::trackClick(UICartBetType section, const std::string& name) {
    if (!m_dependencies.trackingUseCase) return;
    m_dependencies.trackingUseCase->trackClick(section == UICartBetType::boostedodds ? "cotes_boostees" : "mes_selections",
                                               name);
}

void CartPresenter::pushMySelections(const CartDomainModel& cart) {
    if (m_view) m_view->update(makeMySelectionsSection(cart), 0);
}

void CartPresenter::trackPage() {
    if (m_dependencies.trackingUseCase) m_dependencies.trackingUseCase->trackPage();
}

// Both flags are set before the sections are built, since the builders read them. The caches are
// cleared and refilled from the store and the use case, so a reload never shows an earlier cached
// cart.
void CartPresenter::reloadCarts(bool isErrorsDisplayEnabled) {
    m_isMySelectionsErrorsDisplayEnabled = isErrorsDisplayEnabled;
    m_isBoostedOddsErrorsDisplayEnabled = isErrorsDisplayEnabled;
    m_mySelectionCart.reset();
    m_boostedOddsCart.reset();
    const CartDomainModel mySelections = computeMySelectionsCart();
    m_boostedOddsCart = computeBoostedOddsCart();
    if (m_view) m_view->reload({makeMySelectionsSection(mySelections), makeBoostedOddsSection(*m_boostedOddsCart)});
}

void CartPresenter::refreshMySelections(bool isErrorsDisplayEnabled, bool useCachedCart) {
    m_isMySelectionsErrorsDisplayEnabled = isErrorsDisplayEnabled;
    // The cache is a wish, not a condition: if nothing is cached yet, the store is read even when
    // the caller asked for the cached cart.
    const CartDomainModel cart = useCachedCart && m_mySelectionCart ? *m_mySelectionCart : computeMySelectionsCart();
    pushMySelections(cart);
}

void CartPresenter::refreshBoostedOdds(bool isErrorsDisplayEnabled, bool useCachedCart) {
    m_isBoostedOddsErrorsDisplayEnabled = isErrorsDisplayEnabled;
    if (!useCachedCart || !m_boostedOddsCart) m_boostedOddsCart = computeBoostedOddsCart();
    pushBoostedOdds(*m_boostedOddsCart);
}

// Shows a refused stake without touching the cart: the last cached cart is redrawn with winnings
// hidden and buttons off. With a bet id both its row and the summary change, without one only the
// summary. An unknown id changes nothing.
void CartPresenter::pushInvalidStake(const std::optional<std::string>& betId, const std::optional<std::int64_t>& stake) {
    if (!m_mySelectionCart || !m_view) return;
    // The builders only compare the stake with 0, so the refused amount is reduced to a mark: no
    // value gives 0 and no error, while any typed value, even a typed 0, gives 1 and the error
    // state.
    const std::int64_t marker = stake ? 1 : 0;
    const CartDomainModel& cart = *m_mySelectionCart;
    if (betId) {
        const auto bet = std::find_if(cart.betList.begin(), cart.betList.end(),
                                      [&](const CartBetDomainModel& candidate) { return candidate.id == *betId; });
        if (bet == cart.betList.end()) return;
        m_view->update(makeBetUIModel(*bet, cart, marker, true));
    }
    m_view->update(makeSummary(cart, marker, true));
}

void CartPresenter::didChangeStake(const std::string& betId, std::optional<std::int64_t> stake) {
    if (!isValidStake(stake)) return pushInvalidStake(betId, stake);
    m_dependencies.cartUseCase->updateStake(betId, *stake, [this, &betId, stake](const CartUseCaseProtocol::SharedCart& cart) {
        // The cache is replaced before the early return, so that the end of editing, which redraws
        // from the cache, finds the new stake even if there was no row or view to update now.
        m_mySelectionCart = cart;
        const auto* bet = findBet(cart->betList, betId);
        if (!bet || !m_view) return;
        // A stake moves only the figures of its row; the rest of the row stays as it was built.
        m_view->update(makeBetStakeUIModel(*bet, *cart, *stake, false));
        m_view->update(makeSummary(*cart, *stake, false));
    });
}

void CartPresenter::pushInvalidBoostedOddsStake(const std::string& betId, const std::optional<std::int64_t>& stake) {
    if (!m_boostedOddsCart || !m_view) return;
    const std::int64_t marker = stake ? 1 : 0;
    const BoostedOddsCartDomainModel& cart = *m_boostedOddsCart;
    const auto* bet = findBet(cart.betList, betId);
    if (!bet) return;
    m_view->update(makeBoostedOddsBetUIModel(*bet, cart, marker, true));
    m_view->update(makeBoostedOddsSummary(cart, marker, true));
}

// Follows the same path as an ordinary stake, but without the boosted odds use case even a refused
// stake is ignored.
void CartPresenter::didChangeBoostedOddsStake(const std::string& betId, std::optional<std::int64_t> stake) {
    if (!m_dependencies.boostedOddsCartUseCase) return;
    if (!isValidStake(stake)) return pushInvalidBoostedOddsStake(betId, stake);
    m_dependencies.boostedOddsCartUseCase->updateStake(*stake, betId, [this, &betId, stake](BoostedOddsCartDomainModel cart) {
        m_boostedOddsCart = cart;
        const auto* bet = findBet(cart.betList, betId);
        if (!bet || !m_view) return;
        m_view->update(makeBoostedOddsBetUIModel(*bet, cart, *stake, false));
        m_view->update(makeBoostedOddsSummary(cart, *stake, false));
    });
}

// A combined stake belongs to the whole cart, so no bet row changes and only the summary is sent
// to the view.
void CartPresenter::didChangeCombinedStake(std::optional<std::int64_t> stake) {
    if (!isValidStake(stake)) return pushInvalidStake(std::nullopt, stake);
    m_dependencies.cartUseCase->updateCombinedStake(*stake, [this, stake](const CartUseCaseProtocol::SharedCart& cart) {
        m_mySelectionCart = cart;
        if (m_view) m_view->update(makeSummary(*cart, *stake, false));
    });
}

void CartPresenter::didChangeMultipleStake(std::optional<std::int64_t> stake) {
    if (!isValidStake(stake)) return pushInvalidStake(std::nullopt, stake);
    m_dependencies.cartUseCase->updateMultipleStake(*stake, [this, stake](const CartUseCaseProtocol::SharedCart& cart) {
        m_mySelectionCart = cart;
        if (m_view) m_view->update(makeSummary(*cart, *stake, false));
    });
}

void CartPresenter::trackKey(std::optional<BetInputKeyType> keyType) {
    if (m_dependencies.trackingUseCase) m_dependencies.trackingUseCase->trackStakeKey(keyType);
}

// Handed to the store for the case where it refuses a save or a deletion. The weak pointer lets
// the callback do nothing once the presenter is gone. The error is added to a local copy, so the
// cached cart stays as the store gave it and the message disappears at the next redraw.
std::function<void()> CartPresenter::storeRefusal() {
    // The cart the store kept comes back, with the error that says why.
    return [weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self) return;
        CartDomainModel cart = self->computeMySelectionsCart();
        cart.upsertError(CartDomainError::technical());
        self->pushMySelections(cart);
    };
}

// Closes a stake edit: a valid stake is saved, anything else is dropped and the kept cart is shown
// again. When the user moves straight to another stake, the section is not rebuilt, which leaves
// the field now being typed in alone.
void CartPresenter::didEndEditingStake(const std::string& betId, bool isEditingAnotherStake,
                                       std::optional<BetInputKeyType> keyType, std::optional<std::int64_t> stake) {
    auto& store = *m_dependencies.cartStore;
    if (isValidStake(stake)) {
        // Without a working copy nothing was changed, for example when a field is opened and
        // closed, and there is nothing to save.
        if (store.hasWorkingCopy()) store.saveWorkingCopy(storeRefusal());
        // The cache already holds the cart returned by the last stake change, so it can be drawn
        // without reading the store again. This also turns the display of errors on.
        if (!isEditingAnotherStake) refreshMySelections(true, true);
    } else {
        store.dropWorkingCopy();
        if (isEditingAnotherStake) {
            // Must follow the drop: the store is read again so that the cache, too, loses the
            // abandoned stake.
            const CartDomainModel cart = computeMySelectionsCart();
            const auto bet = std::find_if(cart.betList.begin(), cart.betList.end(),
                                          [&](const CartBetDomainModel& candidate) { return candidate.id == betId; });
            if (bet != cart.betList.end() && m_view) {
                // The row goes back to the kept stake, which is checked in turn because the cart
                // may hold one that is not valid, such as a stake not yet entered.
                m_view->update(makeBetUIModel(*bet, cart, bet->stake, !isValidStake(bet->stake)));
            }
        } else {
            refreshMySelections(true, false);
        }
    }
    trackKey(keyType);
}

void CartPresenter::didEndEditingBoostedOddsStake(const std::string& betId, bool isEditingAnotherStake,
                                                  std::optional<BetInputKeyType> keyType,
                                                  std::optional<std::int64_t> stake) {
    auto* useCase = m_dependencies.boostedOddsCartUseCase.get();
    if (!useCase) return;
    if (isValidStake(stake)) {
        useCase->saveCachedCart();
        if (!isEditingAnotherStake) refreshBoostedOdds(true, true);
    } else {
        useCase->dropCachedCart();
        if (isEditingAnotherStake) {
            m_boostedOddsCart = computeBoostedOddsCart();
            const auto* bet = findBet(m_boostedOddsCart->betList, betId);
            // The lookup runs on the freshly stored cart, not the earlier one, so the row returns
            // to the stake that was kept.
            if (bet && m_view) m_view->update(makeBoostedOddsBetUIModel(*bet, *m_boostedOddsCart, bet->stake, !isValidStake(bet->stake)));
        } else {
            refreshBoostedOdds(true, false);
        }
    }
    trackKey(keyType);
}

// Shared by the combined and multiple stakes. There is only one such field per cart, so there is
// no move to another stake to allow for and the section is always rebuilt.
void CartPresenter::endSummaryEditing(std::optional<BetInputKeyType> keyType, std::optional<std::int64_t> stake) {
    auto& store = *m_dependencies.cartStore;
    if (isValidStake(stake)) {
        if (store.hasWorkingCopy()) store.saveWorkingCopy(storeRefusal());
        refreshMySelections(true, true);
    } else {
        store.dropWorkingCopy();
        refreshMySelections(true, false);
    }
    trackKey(keyType);
}

void CartPresenter::didEndEditingCombinedStake(std::optional<BetInputKeyType> keyType, std::optional<std::int64_t> stake) {
    endSummaryEditing(keyType, stake);
}

void CartPresenter::didEndEditingMultipleStake(std::optional<BetInputKeyType> keyType, std::optional<std::int64_t> stake) {
    endSummaryEditing(keyType, stake);
}

void CartPresenter::didSelectBetType(std::optional<UICartBetType> type) {
    // Boosted odds form a separate cart and not a bet type of this one, so they are ignored here,
    // as is a missing type.
    if (!type || *type == UICartBetType::boostedodds) return;
    trackClick(*type, *type == UICartBetType::combined   ? "combine"
                      : *type == UICartBetType::multiple ? "multiple"
                                                         : "simple");
    const BetListType listType = *type == UICartBetType::combined   ? BetListType::combined
                                 : *type == UICartBetType::multiple ? BetListType::multiple
                                                                    : BetListType::single;
    m_dependencies.cartUseCase->selectBetListType(
        listType, [weak = weak_from_this()](CartDomainModel cart) {
            if (const auto self = weak.lock()) self->pushMySelections(cart);
        });
}

// The index is a position in the multiple types of the cached cart. It is checked while still
// signed, so a negative one is refused before the cast to an unsigned type.
void CartPresenter::didSelectMultipleType(std::int64_t index) {
    if (!m_mySelectionCart) return;
    const auto& list = m_mySelectionCart->possibleMultipleTypeList;
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) return;
    m_dependencies.cartUseCase->updateMultipleType(list[static_cast<std::size_t>(index)],
                                                   [weak = weak_from_this()](CartDomainModel cart) {
                                                       if (const auto self = weak.lock()) self->pushMySelections(cart);
                                                   });
}

// Both paths redraw their section first and open the codes page only on success. Boosted odds go
// through the QR code generation, the other types through the validation of their bet list type.
void CartPresenter::validate(UICartBetType betType) {
    if (betType == UICartBetType::boostedodds) {
        if (!m_dependencies.boostedOddsCartUseCase) return;
        const std::weak_ptr<CartPresenter> weak = weak_from_this();
        m_dependencies.boostedOddsCartUseCase->generateQRCode(
            [weak](BoostedOddsCartDomainModel cart) {
                if (const auto self = weak.lock()) self->pushBoostedOdds(cart);
            },
            [weak](BoostedOddsCartDomainModel cart) {
                const auto self = weak.lock();
                if (!self) return;
                self->pushBoostedOdds(cart);
                if (self->m_routes.showCodesPage) self->m_routes.showCodesPage();
            });
        return;
    }
    const BetListType listType = betType == UICartBetType::combined   ? BetListType::combined
                                 : betType == UICartBetType::multiple ? BetListType::multiple
                                                                      : BetListType::single;
    m_dependencies.cartUseCase->validateCart(
        listType, [weak = weak_from_this()](platform::Result<CartDomainModel, CartValidationError> result) {
            const auto self = weak.lock();
            if (!self) return;
            if (result.isSuccess()) {
                self->pushMySelections(result.value());
                if (self->m_routes.showCodesPage) self->m_routes.showCodesPage();
            } else {
                // A failed validation brings its own cart, which is drawn in place of the current
                // one, and the user stays on this page.
                self->pushMySelections(result.error().cart);
            }
        });
}

void CartPresenter::deleteBet(const std::string& id, std::int64_t eventId, UICartBetType type) {
    if (type == UICartBetType::boostedodds) {
        if (!m_dependencies.boostedOddsCartUseCase) return;
        m_dependencies.boostedOddsCartUseCase->removeBet(id, [weak = weak_from_this()](BoostedOddsCartDomainModel cart) {
            if (const auto self = weak.lock()) self->pushBoostedOdds(cart);
        });
        trackClick(type, "delete_event");
        return;
    }
    // Removal from the cart is tracked with the event id for selections only; a boosted odds
    // removal reports just the click.
    if (m_dependencies.trackingUseCase) m_dependencies.trackingUseCase->trackRemoveFromCart(eventId);
    m_dependencies.cartUseCase->removeBet(id, [weak = weak_from_this()](CartDomainModel cart) {
        if (const auto self = weak.lock()) self->pushMySelections(cart);
    });
    trackClick(type, "delete_event");
}

// Empties the screen at once instead of waiting for the store. If the store refuses the deletion,
// the refusal callback brings the kept cart back with an error.
void CartPresenter::deleteAllMySelections() {
    m_dependencies.cartStore->deleteCart(storeRefusal());
    m_mySelectionCart = std::make_shared<const CartDomainModel>(CartDomainModel::makeEmpty());
    pushMySelections(*m_mySelectionCart);
    trackClick(UICartBetType::single, "delete_all");
}

void CartPresenter::deleteAllBoostedOdds() {
    if (!m_dependencies.boostedOddsCartUseCase) return;
    // Unlike the selections, the boosted odds section is redrawn only when the use case returns
    // its cart.
    m_dependencies.boostedOddsCartUseCase->removeAllBets([weak = weak_from_this()](BoostedOddsCartDomainModel cart) {
        if (const auto self = weak.lock()) self->pushBoostedOdds(cart);
    });
    trackClick(UICartBetType::boostedodds, "delete_all");
}

void CartPresenter::goToHome() {
    if (m_routes.goToHome) m_routes.goToHome();
}

void CartPresenter::goToBoostedOdds() {
    if (m_routes.goToBoostedOdds) m_routes.goToBoostedOdds();
}

void CartPresenter::didTapCombiBoostHelp() {
    if (m_routes.goToCombiBoostGrid) m_routes.goToCombiBoostGrid();
    trackClick(UICartBetType::combined, "grille_de_boost");
}

}  // namespace quorva
