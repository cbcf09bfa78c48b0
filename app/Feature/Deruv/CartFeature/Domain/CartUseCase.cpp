/*
 * Turns the stored cart into the model the screens show and applies the user's changes to it. A
 * read maps the data, checks errors, settles the type, then computes the figures and clears those
 * the errors make meaningless. Toggles, removals and type choices change the cart in place and
 * queue a write, and the change is undone if the store refuses it. Stake edits touch only the
 * working copy and reuse one computed model for as long as it is current. Validation checks the
 * cart again, then saves the slip and deletes the cart in one write.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCase.h"

#include "app/Data/Source/Store/CartDefaults.h"
#include "app/Data/Source/Store/UuidRealmObject.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainMapping.h"
#include "app/Feature/Deruv/CartFeature/Domain/GainComputableModel.h"
#include "app/Utils/Logging/DLog.h"

#include <algorithm>

namespace quorva {

namespace {

bool hasCase(const std::vector<CartDomainError>& errors, std::initializer_list<CartDomainError::Case> cases) {
    return std::any_of(errors.begin(), errors.end(), [&](const CartDomainError& e) {
        return std::find(cases.begin(), cases.end(), e.errorCase()) != cases.end();
    });
}

// A toggle is told of its change once the store has answered.
std::function<void(bool)> toggleAnswer(CartUseCaseProtocol::ToggleCompletion completion) {
    return [completion = std::move(completion)](bool stored) {
        if (!completion) return;
        if (stored) {
            completion(platform::ok());
        } else {
            completion(platform::err(CartDomainError::technical()));
        }
    };
}

}  // namespace

CartUseCase::CartUseCase(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

// Without a main queue the work runs inline, before dispatch returns, so callers must not count on
// it being deferred.
void CartUseCase::dispatch(std::function<void()> work) const {
    if (m_dependencies.mainQueue) {
        m_dependencies.mainQueue->async(std::move(work));
    } else {
        work();
    }
}

// A new cart is not yet known to the repository: it becomes the working copy only when persist()
// is called, so a failed addBet leaves no empty cart behind.
std::shared_ptr<CartDataModel> CartUseCase::currentOrNewCart() {
    if (auto cart = m_dependencies.cartRepository->getCart()) return cart;
    return std::make_shared<CartDataModel>(CartDataModel::makeNewCart(m_dependencies.serverDateRepository->serverNow()));
}

// Expects `cart` already changed, with `before` copied and `cachedBefore` read ahead of the
// change. The changed cart becomes the working copy first, so reads see it while the write is
// still queued. Only a refused write is rolled back, but any outcome other than stored is answered
// with false.
void CartUseCase::persist(const std::shared_ptr<CartDataModel>& cart, const CartDataModel& before,
                          const std::shared_ptr<CartDataModel>& cachedBefore, std::function<void(bool)> answered) {
    using QueuedWrite = CartRepositoryProtocol::QueuedWrite;
    auto& repository = *m_dependencies.cartRepository;
    repository.setCachedCart(cart);
    // The callback holds the repository and the cart themselves rather than `this`, so the
    // rollback still works if the use case is gone by the time the store answers.
    repository.queueSave([repository = m_dependencies.cartRepository, cart, before, cachedBefore,
                          answered = std::move(answered)](QueuedWrite outcome) {
        if (outcome == QueuedWrite::refused) {
            // Memory and store must not disagree: the change is undone.
            *cart = before;
            repository->setCachedCart(cachedBefore);
        }
        if (answered) answered(outcome == QueuedWrite::stored);
    });
}

// Builds the late answer for changes the screen has already been shown: success stays silent, and
// failure sends the cart as it now stands plus a technical error. The weak m_alive must be checked
// before any member is used, since the use case may have been destroyed in the meantime.
std::function<void(bool)> CartUseCase::reportRefusal(CartCompletion completion) const {
    return [this, alive = std::weak_ptr<int>(m_alive), completion = std::move(completion)](bool stored) {
        if (stored || !alive.lock() || !completion) return;
        const auto cart = m_dependencies.cartRepository->getCart();
        auto model = cart ? getCartDomainModel(*cart) : CartDomainModel::makeEmpty();
        model.upsertError(CartDomainError::technical());
        completion(model);
    };
}

// Adds the outcome if the cart does not hold it, otherwise removes it. Unlike removeBet, taking
// out the last bet here goes through a save, not a deletion.
void CartUseCase::toggleBet(std::int64_t marketId, std::int64_t pos, ToggleCompletion completion) {
    auto cart = currentOrNewCart();
    auto& bets = cart->betList;
    if (!cart->contains(marketId, pos)) {
        addBet(cart, marketId, pos, completion);
        return;
    }
    const CartDataModel before = *cart;
    const auto cachedBefore = m_dependencies.cartRepository->cachedCart();
    bets.erase(std::remove_if(bets.begin(), bets.end(),
                              [&](const CartBetDataModel& bet) {
                                  return bet.market.marketId == marketId && bet.button.pos == pos;
                              }),
               bets.end());
    persist(cart, before, cachedBefore, toggleAnswer(std::move(completion)));
}

// Follows the ids from one record to the next: the market gives the event, whose offer gives the
// competition and the sport, while the button is found by market and position. Each lookup can
// come back empty, and all of them are done before the cart is touched, so a failure needs no
// rollback.
void CartUseCase::addBet(const std::shared_ptr<CartDataModel>& cart, std::int64_t marketId, std::int64_t pos,
                         const ToggleCompletion& completion) {
    auto& repository = *m_dependencies.cartRepository;
    auto fail = [&](const char* message) {
        DLog::error(LogErrorDomain::cartDataOddsBettingGet, std::string(message),
                    LogCallSite{__FILE__, "addBet(dataCart:marketId:pos:completion:)", static_cast<std::uint32_t>(__LINE__)});
        if (completion) completion(platform::err(CartDomainError::technical()));
    };
    auto markets = repository.markets({marketId});
    if (markets.empty()) return fail("Error adding button: components not found");
    auto offers = repository.offers1N2({markets.front().eventId});
    if (offers.empty()) return fail("Error adding button: components not found");
    auto buttons = repository.buttons({ButtonDataModel::makeButtonId(marketId, pos)});
    if (buttons.empty()) return fail("Error adding button: components not found");
    // A suspended or closed outcome cannot be bet, so it never enters the cart.
    if (buttons.front().status != openOutcomeStatus) return fail("Error adding button: outcome not open");
    auto& offer = *m_dependencies.boostedOddsCartRepository;
    auto comps = offer.comps({offers.front().compRef});
    if (comps.empty()) return fail("Error adding button: components not found");
    auto sports = offer.sports({offers.front().sportId});
    if (sports.empty()) return fail("Error adding button: components not found");

    const CartDataModel before = *cart;
    const auto cachedBefore = repository.cachedCart();
    CartBetDataModel bet;
    bet.id = UuidRealmObject::makeId();
    bet.stake = CartDefaults::defaultStake;
    bet.offer = offers.front();
    bet.market = markets.front();
    bet.button = buttons.front();
    bet.comp = comps.front();
    bet.sport = sports.front();
    cart->betList.push_back(std::move(bet));
    persist(cart, before, cachedBefore, toggleAnswer(completion));
}

void CartUseCase::updateGains(CartDomainModel& cart, const CartGainUseCaseProtocol::Limits& limits) const {
    GainsUpdate::updateGains(cart, *m_dependencies.cartGainUseCase, limits);
}

// Blanks figures by kind of error. With only totalGain, the winnings stay and just the boost
// percentage and additional winnings go. With only totalOdds, the winnings and boost figures go
// but combinedTotalOdds stays, so the odds at fault can still be shown.
void CartUseCase::clearFiguresMadeMeaninglessByErrors(CartDomainModel& cart) {
    using C = CartDomainError::Case;
    for (const auto& error : cart.errorList) {
        if (error.errorCase() == C::totalGain && cart.combinedBoost) {
            cart.combinedBoost->percentage = std::nullopt;
            cart.combinedBoost->additionalWinnings = std::nullopt;
        }
    }
    const bool otherThanTotalGain = std::any_of(cart.errorList.begin(), cart.errorList.end(),
                                                [](const CartDomainError& e) { return e.errorCase() != C::totalGain; });
    if (otherThanTotalGain) {
        cart.singleTotalWinnings = std::nullopt;
        cart.combinedWinningsBeforeBoost = std::nullopt;
        cart.combinedWinningsWithBoost = std::nullopt;
        cart.multipleWinnings = std::nullopt;
        if (cart.combinedBoost) {
            cart.combinedBoost->percentage = std::nullopt;
            cart.combinedBoost->additionalWinnings = std::nullopt;
        }
    }
    if (hasCase(cart.errorList, {C::exclusion, C::betOdds, C::expiredBets, C::maxBetsNumber, C::technical})) {
        cart.combinedTotalOdds = std::nullopt;
    }
    // Winnings per bet are cleaned only for the single type. Three error cases blank them for
    // every bet; otherwise only the bets an error names lose theirs, and the rest keep their
    // figures.
    if (cart.betListType != BetListType::single) return;
    if (hasCase(cart.errorList, {C::totalOdds, C::maxBetsNumber, C::technical})) {
        for (auto& bet : cart.betList) bet.winnings = std::nullopt;
        return;
    }
    for (const auto& error : cart.errorList) {
        for (const auto& id : error.betIds()) {
            for (auto& bet : cart.betList) {
                if (bet.id == id) bet.winnings = std::nullopt;
            }
        }
    }
}

// The part of the model that stake edits can reuse. checkErrors must come before
// updateBetListType, which looks for an exclusion in the error list and may remove it.
CartDomainModel CartUseCase::stakeFreeModel(const CartDataModel& data) const {
    const double boostMinimumPrice = m_dependencies.configurationUseCase->boostMinimumPrice();
    auto cart = CartDomainMapping::domainModel(data, boostMinimumPrice);
    m_dependencies.cartErrorUseCase->checkErrors(cart, false);
    m_dependencies.cartTypeUseCase->updateBetListType(cart);
    m_dependencies.cartErrorUseCase->checkMaxBetsNumber(cart);
    return cart;
}

// Clearing comes last because it wipes figures that updateGains has just written; run earlier, it
// would let them reappear next to an error.
void CartUseCase::computeFigures(CartDomainModel& cart, const CartGainUseCaseProtocol::Limits& limits) const {
    updateGains(cart, limits);
    if (m_dependencies.combiBoostIncentiveUseCase) m_dependencies.combiBoostIncentiveUseCase->updateBoostIncentive(cart);
    clearFiguresMadeMeaninglessByErrors(cart);
}

CartDomainModel CartUseCase::getCartDomainModel(const CartDataModel& data) const {
    auto cart = stakeFreeModel(data);
    computeFigures(cart, m_dependencies.cartGainUseCase->getLimits());
    return cart;
}

// The cached model serves only the same cart object, compared by address, at the same repository
// revision and up to the next expiry. That bound is inclusive: with nextExpiry at 1200, the model
// is still reused at 1200 and rebuilt at 1201.
bool CartUseCase::isStakeEditCurrent(const CartDataModel& data) const {
    if (!m_stakeEdit || m_stakeEdit->source != &data) return false;
    if (m_stakeEdit->revision != m_dependencies.cartRepository->revision()) return false;
    return !m_stakeEdit->nextExpiry || m_dependencies.serverDateRepository->serverNow() <= *m_stakeEdit->nextExpiry;
}

// Saves repeating the mapping and error checks on each typed stake. The returned model is shared
// and rewritten in place by the next edit while it stays current, so a caller that wants to keep
// the figures must copy them.
CartUseCase::SharedCart CartUseCase::stakeEditedCart(const CartDataModel& data) {
    if (!isStakeEditCurrent(data)) {
        StakeEdit edit;
        edit.source = &data;
        edit.revision = m_dependencies.cartRepository->revision();
        const auto now = m_dependencies.serverDateRepository->serverNow();
        // Finds the earliest end still to come. With now at 1000 and ends at 900, 1200 and 1500,
        // nextExpiry is 1200; the end at 900 is skipped because that offer was already over when
        // the model was built.
        for (const auto& bet : data.betList) {
            const auto end = bet.offer.finTs;
            if (end >= now && (!edit.nextExpiry || end < *edit.nextExpiry)) edit.nextExpiry = end;
        }
        edit.limits = m_dependencies.cartGainUseCase->getLimits();
        edit.cart = std::make_shared<CartDomainModel>(stakeFreeModel(data));
        // Copied before computeFigures works on the cart, so each later edit starts again from the
        // errors that do not depend on stakes.
        edit.errors = edit.cart->errorList;
        computeFigures(*edit.cart, edit.limits);
        m_stakeEdit = std::move(edit);
        return m_stakeEdit->cart;
    }
    // The same bets in the same order: only stakes and what follows from them move.
    CartDomainModel& cart = *m_stakeEdit->cart;
    // Everything derived from stakes is reset before recomputing, otherwise a figure or error from
    // the previous stake could survive. The bets can be matched by index because a current edit
    // means an unchanged list.
    cart.singleTotalStake = 0;
    for (std::size_t i = 0; i < cart.betList.size(); ++i) {
        cart.betList[i].stake = data.betList[i].stake;
        cart.betList[i].winnings = std::nullopt;
        cart.singleTotalStake += cart.betList[i].stake;
    }
    cart.combinedStake = data.combinedStake;
    cart.multipleStake = data.multipleStake;
    cart.errorList = m_stakeEdit->errors;
    cart.singleTotalWinnings = std::nullopt;
    cart.combinedWinningsBeforeBoost = std::nullopt;
    cart.combinedWinningsWithBoost = std::nullopt;
    cart.combinedTotalOdds = std::nullopt;
    cart.multipleWinnings = std::nullopt;
    cart.multipleTotalStake = std::nullopt;
    cart.combinedBoost = std::nullopt;
    cart.boostIncentive = std::nullopt;
    computeFigures(cart, m_stakeEdit->limits);
    return m_stakeEdit->cart;
}

// The screen is answered at once; a refusal of the store comes back later, through the same
// completion, with the cart as it was.
void CartUseCase::removeBet(const std::string& id, const CartCompletion& completion) {
    using QueuedWrite = CartRepositoryProtocol::QueuedWrite;
    auto& repository = *m_dependencies.cartRepository;
    auto cart = repository.getCart();
    if (!cart) return completion(CartDomainModel::makeEmpty());
    const CartDataModel before = *cart;
    auto& bets = cart->betList;
    bets.erase(std::remove_if(bets.begin(), bets.end(), [&](const CartBetDataModel& b) { return b.id == id; }),
               bets.end());
    if (bets.empty()) {
        completion(CartDomainModel::makeEmpty());
        // A refused deletion puts the cart back as the working copy; its bet comes back with it.
        repository.queueDelete([cart, before, refused = reportRefusal(completion)](QueuedWrite outcome) {
            // The bets are restored before refused() runs, since that callback reads the cart
            // again to build its answer.
            if (outcome == QueuedWrite::refused) *cart = before;
            refused(outcome == QueuedWrite::stored);
        });
        return;
    }
    // Fewer bets can leave the stored multiple type out of bounds, so it is bounded again before
    // the model is computed and saved.
    cart->multipleType = boundedMultipleType(cart->multipleType, bets.size());
    completion(getCartDomainModel(*cart));
    // `cart` is passed as its own earlier working copy: after a refusal its contents are restored
    // from `before` and the same object stays cached.
    persist(cart, before, cart, reportRefusal(completion));
}

// getCart() keeps the cart it reads as the working copy, where the stakes are typed.
void CartUseCase::updateCombinedStake(std::int64_t stake, const SharedCartCompletion& completion) {
    auto cart = m_dependencies.cartRepository->getCart();
    if (!cart) return completion(std::make_shared<const CartDomainModel>(CartDomainModel::makeEmpty()));
    cart->combinedStake = stake;
    // Nothing is written to the store here; the stake lives in the working copy until that is
    // saved or dropped.
    completion(stakeEditedCart(*cart));
}

void CartUseCase::updateMultipleStake(std::int64_t stake, const SharedCartCompletion& completion) {
    auto cart = m_dependencies.cartRepository->getCart();
    if (!cart) return completion(std::make_shared<const CartDomainModel>(CartDomainModel::makeEmpty()));
    cart->multipleStake = stake;
    completion(stakeEditedCart(*cart));
}

void CartUseCase::updateStake(const std::string& betId, std::int64_t stake, const SharedCartCompletion& completion) {
    auto cart = m_dependencies.cartRepository->getCart();
    if (!cart) return completion(std::make_shared<const CartDomainModel>(CartDomainModel::makeEmpty()));
    auto bet = std::find_if(cart->betList.begin(), cart->betList.end(),
                            [&](const CartBetDataModel& b) { return b.id == betId; });
    // An unknown bet changes nothing: the answer is the plainly mapped cart, without error checks
    // or computed winnings, and the cached stake model is left alone.
    if (bet == cart->betList.end()) {
        return completion(std::make_shared<const CartDomainModel>(
            CartDomainMapping::domainModel(*cart, m_dependencies.configurationUseCase->boostMinimumPrice())));
    }
    bet->stake = stake;
    completion(stakeEditedCart(*cart));
}

void CartUseCase::updateMultipleType(std::int64_t multipleType, const CartCompletion& completion) {
    auto cart = m_dependencies.cartRepository->getCart();
    if (!cart) return completion(CartDomainModel::makeEmpty());
    const CartDataModel before = *cart;
    // Stored as given; the bounding to the number of bets happens on the model, in
    // updateBetListType.
    cart->multipleType = multipleType;
    completion(getCartDomainModel(*cart));
    persist(cart, before, cart, reportRefusal(completion));
}

void CartUseCase::selectBetListType(BetListType type, const CartCompletion& completion) {
    auto cart = m_dependencies.cartRepository->getCart();
    if (!cart) return completion(CartDomainModel::makeEmpty());
    // An impossible type is answered with the unchanged cart, and nothing is written.
    if (!isBetListTypePossible(type, cart->betList.size())) return completion(getCartDomainModel(*cart));
    const CartDataModel before = *cart;
    cart->lastUserTypeSelection = cartDataType(type);
    completion(getCartDomainModel(*cart));
    persist(cart, before, cart, reportRefusal(completion));
}

// Uses the type the caller validates, not the one the cart would settle on, so updateBetListType
// is not called and an exclusion error is kept and blocks the validation. An empty cart fails as
// well.
void CartUseCase::validateCart(BetListType type, ValidationCompletion completion) {
    auto fail = [this, &completion](CartDomainModel model) {
        // The inner lambda copies the completion because it may run on the queue after
        // validateCart has returned.
        dispatch([completion, model = std::move(model)] { completion(platform::err(CartValidationError{model})); });
    };
    auto cart = m_dependencies.cartRepository->getCart();
    if (!cart) return fail(CartDomainModel::makeEmpty());

    const auto& configuration = *m_dependencies.configurationUseCase;
    auto model = CartDomainMapping::domainModel(*cart, configuration.boostMinimumPrice());
    model.betListType = type;
    model.multipleType = boundedMultipleType(model.multipleType, model.betList.size());
    m_dependencies.cartErrorUseCase->checkErrors(model, type == BetListType::single);
    m_dependencies.cartErrorUseCase->checkMaxBetsNumber(model);
    const auto limits = m_dependencies.cartGainUseCase->getLimits();
    updateGains(model, limits);
    // The type may have been offered on an older cart: it must still fit the bets validated.
    if (!isBetListTypePossible(type, model.betList.size())) model.upsertError(CartDomainError::technical());
    if (!model.errorList.empty() || model.betList.empty()) return fail(model);

    // Copies the cart before it is deleted, so the slip and didSave do not depend on what becomes
    // of the original.
    const ValidatedCart validated{*cart, cartDataType(type), model.multipleType,
                                  m_dependencies.serverDateRepository->serverNow()};
    auto& slips = *m_dependencies.betSlipRepository;
    // The slip is saved inside the deletion's own write transaction, so that the cart does not
    // disappear without its slip. On failure the caller gets the model with a technical error, and
    // didSave is not called.
    auto written = m_dependencies.cartRepository->deleteCart(
        [&](platform::WriteTransaction& realm) { slips.save(validated, realm); });
    if (written.isFailure()) {
        model.upsertError(CartDomainError::technical());
        return fail(model);
    }
    dispatch([completion] { completion(platform::ok(CartDomainModel::makeEmpty())); });
    slips.didSave(validated);
}

}  // namespace quorva
