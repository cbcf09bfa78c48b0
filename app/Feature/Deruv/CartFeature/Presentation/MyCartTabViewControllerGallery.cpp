// Gallery entry: the cart page in each state, from computed carts written out by hand.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/Deruv/CartFeature/GalleryCartStore.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartBetCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartSummaryCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewController.h"
#include "app/Feature/Deruv/CartFeature/Presentation/PickerViewTextField.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetInputView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetTextField.h"
#include "platform/ui/Animations.h"
#include "platform/ui/TableView.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

#include <chrono>

namespace quorva::gallery {
namespace {

// 18 December 2025, 20:45 in Paris.
platform::Date kickOff(int hours) {
    // The base instant is 19:45 UTC, so kickOff(3) falls at 23:45 Paris time on the same evening.
    // A fixed instant instead of the clock keeps the dates in the pictures the same from run to
    // run.
    return platform::Date{} + std::chrono::seconds(1766087100) + std::chrono::hours(hours);
}

// Winnings are always odds times stake, for example 1.65 times 10 gives 16.5, so a caller that
// changes either one afterwards has to set the winnings again.
CartBetDomainModel bet(const std::string& id, const std::string& event, const std::string& market,
                       const std::string& outcome, double odds, std::int64_t stake, bool boost = true) {
    CartBetDomainModel b;
    b.id = id;
    b.eventName = event;
    b.marketLabel = market;
    b.selectedOutcome = outcome;
    // For id A at odds of 1.65 this gives 100 + 7 + 16 = 123, the cast dropping the half of 16.5.
    // The ids here are one letter long, so it is the odds that keep the numbers apart.
    b.indexList = 100 + static_cast<std::int64_t>(id.size()) * 7 + static_cast<std::int64_t>(odds * 10);
    b.odds = odds;
    b.stake = stake;
    b.winnings = odds * static_cast<double>(stake);
    // The length of the event's name picks 0 to 4 hours after the base time: "Lyon - Nice" has 11
    // characters and 11 % 5 is 1, so it starts an hour later. Renaming an event can move its time.
    b.finTs = kickOff(static_cast<int>(event.size() % 5));
    b.isBoostEnabled = boost;
    return b;
}

// The totals for single, combined and multiple bets are all filled in, whichever type is asked
// for. They are written out rather than summed from the bets, so a change to a bet's odds or stake
// must be carried into them by hand.
CartDomainModel threeBets(BetListType type) {
    CartDomainModel cart = CartDomainModel::makeEmpty();
    cart.betListType = type;
    cart.betList = {bet("A", "PSG - Marseille", "1N2", "PSG", 1.65, 10),
                    bet("B", "Lyon - Nice", "Les deux équipes marquent", "Oui", 1.80, 20),
                    bet("C", "Real Madrid - Barcelone", "1N2", "Nul", 3.40, 10, false)};
    // The stakes 10, 20 and 10 add up to 40, and the single winnings below add up to 16.5 + 36 +
    // 34 = 86.5.
    cart.singleTotalStake = 40;
    cart.combinedStake = 10;
    cart.multipleStake = 2;
    cart.multipleType = 2;
    cart.singleTotalWinnings = 16.5 + 36.0 + 34.0;
    cart.combinedTotalOdds = 1.65 * 1.80 * 3.40;
    // The three odds multiply to 10.098, so a stake of 10 returns 100.98, and 5 percent more makes
    // 106.03. The boost's own share, 5.05, goes into combinedBoost and has to use the same
    // percentage.
    cart.combinedWinningsWithBoost = 10 * 1.65 * 1.80 * 3.40 * 1.05;
    cart.combinedBoost = CombinedBoostDomainModel{5, 10 * 1.65 * 1.80 * 3.40 * 0.05, "grid"};
    cart.boostIncentive = BoostIncentiveDomainModel{1, 10};
    cart.possibleMultipleTypeList = {2};
    // Two bets out of three make three pairs with a stake of 2 each, hence 6. The pairs' odds add
    // up to 2.97 + 5.61 + 6.12 = 14.70, which doubled gives winnings of 29.40.
    cart.multipleTotalStake = 6;
    cart.multipleWinnings = 2 * (1.65 * 1.80 + 1.65 * 3.40 + 1.80 * 3.40);
    return cart;
}

BoostedOddsCartDomainModel boostedCart() {
    BoostedOddsCartDomainModel cart;
    BoostedOddsCartBetDomainModel b;
    b.id = "BO1";
    b.stake = 10;
    b.winnings = 45.0;
    b.finTs = kickOff(1);
    b.bonusPer = 50;
    b.oddsBefore = 3.0;
    b.odds = 4.5;
    b.sport = "Football";
    b.comp = "Ligue 1";
    b.indexList = 412;
    b.marketTypeLabel = "Vainqueur et buteur";
    b.offerBonusList = {{.marketId = 1, .cote = 1.6, .match = "PSG - Marseille", .pronostic = "PSG", .sortOrder = 1},
                        {.marketId = 1, .cote = 1.9, .match = "PSG - Marseille", .pronostic = "Mbappé", .sortOrder = 2}};
    cart.betList = {b};
    cart.winnings = 45.0;
    return cart;
}

// A cart together with what cartPage adds to it or acts out on the page. stateNamed fills it by
// position, so new members belong at the end, or the values in its return statements shift.
struct State {
    CartDomainModel cart;
    std::optional<CartDomainError> error{};
    bool boosted = false;
    bool stakeError = false;
    bool pickerOpen = false;
    // Keys typed into the combined stake, clicked open on the page.
    const char* typed = nullptr;
};

// Four bets as a system bet of 3 among 4.
CartDomainModel fourBetsThreeAmongFour() {
    auto cart = threeBets(BetListType::multiple);
    cart.boostIncentive.reset();
    cart.betList.push_back(bet("D", "Lille - Lens", "1N2", "Lens", 2.60, 10, false));
    cart.possibleMultipleTypeList = {2, 3};
    cart.multipleType = 3;
    // Leaving out one bet of four at a time gives four triples, and four times the stake of 2 kept
    // from threeBets is 8.
    cart.multipleTotalStake = 8;
    return cart;
}

// The cart behind an entry typed on the page: the hand-written cart, its stakes taken as typed.
class GalleryCartUseCase final : public CartUseCaseProtocol {
public:
    explicit GalleryCartUseCase(CartDomainModel cart) : m_cart(std::move(cart)) {}
    // The commands with empty bodies also drop their completion, so a caller waiting for one of
    // them gets no answer. Only the combined stake is played out on the page.
    void toggleBet(std::int64_t, std::int64_t, ToggleCompletion) override {}
    // The data passed in is ignored: the answer is the kept cart, with the last combined stake
    // taken.
    CartDomainModel getCartDomainModel(const CartDataModel&) const override { return m_cart; }
    void removeBet(const std::string&, const CartCompletion&) override {}
    // Answers within the call itself and hands out a fresh copy, so a later key cannot alter a
    // cart already delivered. Only the stake changes; the other figures stay as written by hand.
    void updateCombinedStake(std::int64_t stake, const SharedCartCompletion& completion) override {
        m_cart.combinedStake = stake;
        completion(std::make_shared<const CartDomainModel>(m_cart));
    }
    void updateMultipleStake(std::int64_t, const SharedCartCompletion&) override {}
    void updateStake(const std::string&, std::int64_t, const SharedCartCompletion&) override {}
    void updateMultipleType(std::int64_t, const CartCompletion&) override {}
    void selectBetListType(BetListType, const CartCompletion&) override {}
    void validateCart(BetListType, ValidationCompletion) override {}

private:
    CartDomainModel m_cart;
};

// Four bets combined, on a page of a phone's height.
CartDomainModel fourBetsCombined() {
    auto cart = fourBetsThreeAmongFour();
    cart.betListType = BetListType::combined;
    cart.combinedTotalOdds = 1.65 * 1.80 * 3.40 * 2.60;
    // Reads the total set on the line before, so the order matters: the product left by threeBets
    // would give the winnings of three bets. Here 10 times 26.2548 times 1.05 makes 275.68.
    cart.combinedWinningsWithBoost = 10 * *cart.combinedTotalOdds * 1.05;
    cart.combinedBoost = CombinedBoostDomainModel{5, 10 * *cart.combinedTotalOdds * 0.05, "grid"};
    return cart;
}

State stateNamed(const std::string& name) {
    if (name == "empty") return {CartDomainModel::makeEmpty()};
    if (name == "single") {
        auto cart = threeBets(BetListType::single);
        cart.boostIncentive.reset();
        return {cart};
    }
    if (name == "combined-combi-boost") return {threeBets(BetListType::combined)};
    if (name == "multiple-2-among-3") {
        auto cart = threeBets(BetListType::multiple);
        cart.boostIncentive.reset();
        return {cart};
    }
    if (name == "multiple-picker-open") return {fourBetsThreeAmongFour(), std::nullopt, false, false, true};
    if (name == "combined-in-error") {
        // The gain limit clears the boost's figures: the boost block goes.
        auto cart = threeBets(BetListType::combined);
        cart.boostIncentive.reset();
        cart.combinedBoost = CombinedBoostDomainModel{std::nullopt, std::nullopt, "grid"};
        cart.combinedWinningsWithBoost.reset();
        return {cart, CartDomainError::totalGain(20000, true)};
    }
    if (name == "boosted-odds") return {CartDomainModel::makeEmpty(), std::nullopt, true};
    if (name == "combined-four-typing") return {fourBetsCombined(), std::nullopt, false, false, false, "5"};
    if (name == "combined-four-out-of-range") return {fourBetsCombined(), std::nullopt, false, false, false, "500"};
    if (name == "big-winnings") {
        // Six-digit winnings on a row and in the summary.
        auto cart = threeBets(BetListType::single);
        cart.boostIncentive.reset();
        // The reference edits the third bet inside the cart. Its winnings are 1450 times 100, and
        // the totals below follow it: stakes of 10 + 20 + 100 = 130 and winnings of 145052.5.
        auto& big = cart.betList[2];
        big.odds = 1450;
        big.stake = 100;
        big.winnings = 145000.0;
        cart.singleTotalStake = 130;
        cart.singleTotalWinnings = 16.5 + 36.0 + 145000.0;
        return {cart};
    }
    if (name == "stake-invalid") {
        auto cart = threeBets(BetListType::single);
        cart.boostIncentive.reset();
        return {cart, std::nullopt, false, true};
    }
    // The remaining states share the single cart and differ only in their error. The ids given to
    // the errors are those threeBets gives its bets.
    auto cart = threeBets(BetListType::single);
    cart.boostIncentive.reset();
    if (name == "error-exclusion") return {cart, CartDomainError::exclusion({"B"})};
    if (name == "error-gain-limit") return {cart, CartDomainError::totalGain(20000, false)};
    if (name == "error-odds-limit") return {cart, CartDomainError::betOdds({"C"}, 1.1, 1000)};
    if (name == "error-expired") return {cart, CartDomainError::expiredBets({"A"})};
    if (name == "error-max-bets") return {cart, CartDomainError::maxBetsNumber(30)};
    // Reached by error-technical, which has no test of its own, and by a name that matches nothing
    // above.
    return {cart, CartDomainError::technical()};
}

// Works in a fixed order: cart and presenter, then the page's size and rows, then any input, then
// a last layout. Input comes late because it needs cells that exist only once the page is filled
// and shown.
QWidget* cartPage(const std::string& name) {
    // Nothing here turns animations on again. With them off, the picture shows the end state and
    // not a moment on the way to it.
    platform::ui::Animations::setEnabled(false);
    State state = stateNamed(name);
    if (state.error) {
        state.cart.errorList = {*state.error};
        state.cart.singleTotalWinnings.reset();
    }
    CartPresenter::Dependencies dependencies{nullptr, nullptr, nullptr, {}, "Europe/Paris"};
    // Typed keys have to reach a cart and come back as new figures, so these states get a use case
    // and a store built around that same object. The others leave both null.
    if (state.typed) {
        auto useCase = std::make_shared<GalleryCartUseCase>(state.cart);
        dependencies.cartUseCase = useCase;
        dependencies.cartStore = makeGalleryCartStore(useCase);
    }
    auto presenter = std::make_shared<CartPresenter>(dependencies);
    // Comes before the sections are made below, so that they are made with errors on display.
    presenter->setErrorsDisplayEnabled(true);
    auto controller = std::make_shared<MyCartTabViewController>(presenter);
    QWidget* page = controller->view();
    // A phone's window less the area's tabs, where the keypad leaves the list little room.
    page->setFixedSize(390, name == "empty" || name == "boosted-odds" ? 560 : state.typed ? 720 : 900);
    // The position in this list is the section number, so the boosted odds are passed even without
    // a bet.
    controller->reload({presenter->makeMySelectionsSection(state.cart),
                        presenter->makeBoostedOddsSection(state.boosted ? boostedCart() : BoostedOddsCartDomainModel{})});
    controller->layoutIfNeeded();
    if (state.stakeError) {
        // A hidden table makes no cells: the row to type into exists once the page is shown.
        page->show();
        page->layout()->activate();
        controller->layoutIfNeeded();
        // A stake of 0 typed into the first row: no winnings, no validation.
        for (auto* cell : controller->tableView()->visibleCells()) {
            auto* row = qobject_cast<CartBetCell*>(cell);
            if (!row || row->model().id != "A") continue;
            // The field is opened directly here, without the click the typed states go through, so
            // it is first allowed to begin editing.
            row->betInputView()->setAllowedToBeginEditing(true);
            row->betInputView()->startEditing();
            QKeyEvent zero(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
            QCoreApplication::sendEvent(row->betInputView()->textField(), &zero);
        }
        // No use case answers the typed stake in this state, so the row and the summary are
        // refreshed by hand.
        controller->update(presenter->makeBetUIModel(state.cart.betList[0], state.cart, 1, true));
        controller->update(presenter->makeSummary(state.cart, 1, true));
    }
    if (state.typed) {
        page->show();
        page->layout()->activate();
        controller->layoutIfNeeded();
        // Attached before the click, so that what the presenter says about the keys reaches this
        // screen.
        presenter->attachView(controller.get());
        UIBetTextField* typedInto = nullptr;
        for (auto* cell : controller->tableView()->visibleCells()) {
            auto* summary = qobject_cast<CartSummaryCell*>(cell);
            if (!summary) continue;
            // A click on the field asks the screen, which opens the entry and its keypad.
            auto* field = typedInto = summary->betInputView()->textField();
            const QPointF centre = QRectF(field->rect()).center();
            QMouseEvent press(QEvent::MouseButtonPress, centre, field->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(field, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, centre, field->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(field, &release);
            break;
        }
        // Lets work queued by the click run before the first key is sent.
        QCoreApplication::processEvents();
        // Sends one key press per character, so "500" is three presses. The sum with Qt::Key_0
        // holds for digits only. Without a visible summary row typedInto stays null and nothing is
        // typed.
        for (const char* key = state.typed; typedInto && *key; ++key) {
            QKeyEvent digit(QEvent::KeyPress, Qt::Key_0 + (*key - '0'), Qt::NoModifier, QString(QChar(*key)));
            QCoreApplication::sendEvent(typedInto, &digit);
        }
    }
    if (state.pickerOpen) {
        page->show();
        page->layout()->activate();
        controller->layoutIfNeeded();
        for (auto* cell : controller->tableView()->visibleCells()) {
            // Bet rows fail the cast and are passed over.
            if (auto* summary = qobject_cast<CartSummaryCell*>(cell)) summary->typeView()->beginEditing();
        }
    }
    // Layout requests still in the queue are delivered first, so the last layout works on the
    // final contents.
    QCoreApplication::sendPostedEvents();
    page->layout()->activate();
    controller->layoutIfNeeded();
    // The screen lives as long as its picture.
    QObject::connect(page, &QObject::destroyed, [controller] {});
    // The connection above holds a copy of the shared pointer, which keeps the controller and its
    // presenter until the page is destroyed. Without it the controller would go at this return.
    return page;
}

// A name added here needs a branch in stateNamed, or it shows the technical error.
const GalleryRegistration registration{
    {"Cart", "MyCartTab",
     {"empty", "single", "combined-combi-boost", "combined-four-typing", "combined-four-out-of-range", "combined-in-error", "multiple-2-among-3", "multiple-picker-open", "boosted-odds", "stake-invalid", "error-exclusion",
      "error-gain-limit", "error-odds-limit", "error-expired", "error-max-bets", "error-technical", "big-winnings"},
     cartPage}};

}  // namespace
}  // namespace quorva::gallery
