/*
 * Keeps a working copy of the cart in memory and sends the store's writes through one ordered
 * writer, so memory can run ahead of the disk. Calls that wait go through writeInOrder, queued
 * ones through queueWrite; both tag the write with the current run number and hand it to runInRun,
 * which drops it when an earlier write of that run was refused. The refusal record is what the two
 * threads share. Reads of the stored cart flush the writer first, and updateBets refreshes the
 * snapshots in the store and in the working copy.
 */
#include "app/Feature/Deruv/CartFeature/Data/CartRepository.h"

#include "app/Feature/Deruv/CartFeature/Data/OfferRows.h"
#include "app/Utils/Logging/DLog.h"

#include <mutex>
#include <optional>
#include <utility>

namespace quorva {

// Written by the writes themselves, on the writer's thread.
struct CartRepository::Refusal {
    // Guards run and error, which are set as a pair by the write that fails.
    std::mutex mutex;
    // The run (plus one) in which a write was refused last, and why.
    std::uint64_t run = 0;
    // Kept for writeInOrder, which returns it to a caller whose own write was dropped; it means
    // nothing while run is still 0.
    platform::ObjectStoreError error;
};

namespace {

// Both observations of the cart: the store's commits and the changes queued here.
class CartObservation final : public platform::NotificationToken {
public:
    CartObservation(std::unique_ptr<platform::NotificationToken> store, platform::Cancellable queued)
        : m_store(std::move(store)), m_queued(std::move(queued)) {}
    // Letting go of the token ends both observations. After an explicit invalidate() the
    // destructor runs it once more, so both steps have to bear being repeated.
    ~CartObservation() override { invalidate(); }
    void invalidate() override {
        // The store's token may be null; the queued side is cancelled either way.
        if (m_store) m_store->invalidate();
        m_queued.cancel();
    }

private:
    std::unique_ptr<platform::NotificationToken> m_store;
    platform::Cancellable m_queued;
};

// Runs one write of the run `run`, none when a write of that run was refused before it; a
// refusal marks the run. Called on the writer's thread.
template <class Body>
std::optional<CartRepository::WriteResult> runInRun(CartRepository::Refusal& refusal, std::uint64_t run, Body&& body) {
    {
        std::lock_guard lock(refusal.mutex);
        // The plus one keeps 0 free for "no refusal yet". A refusal in run 0 stores 1, so a later
        // write of run 0 finds 1 == 0 + 1 and is dropped, while a write of run 1 compares 1 with 2
        // and goes ahead.
        if (refusal.run == run + 1) return std::nullopt;
    }
    // The lock is not held while the body runs; the order of the writes comes from the writer, not
    // from this mutex.
    auto written = body();
    if (written.isFailure()) {
        std::lock_guard lock(refusal.mutex);
        refusal.run = run + 1;
        refusal.error = written.error();
    }
    // A success leaves an older mark standing. It can match no later run, because m_run only
    // grows.
    return written;
}

}  // namespace

// The fallback writer means m_writer is set in both cases, which is why the methods use it without
// a check.
CartRepository::CartRepository(std::shared_ptr<CartDataSourceProtocol> cartDataSource,
                               std::shared_ptr<OfferDBDataSource> offerDBDataSource,
                               std::shared_ptr<BoostedOddsCartDbDataSourceProtocol> boostedOddsDbDataSource,
                               std::shared_ptr<platform::OrderedWriter> writer,
                               std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : m_cartDataSource(std::move(cartDataSource)),
      m_offerDBDataSource(std::move(offerDBDataSource)),
      m_boostedOddsDbDataSource(std::move(boostedOddsDbDataSource)),
      m_writer(writer ? std::move(writer) : std::make_shared<platform::OrderedWriter>(nullptr)),
      m_mainQueue(std::move(mainQueue)),
      m_refusal(std::make_shared<Refusal>()) {}

std::optional<CartDataModel> CartRepository::map(const CartRealmModel& stored) {
    // The type is checked first, so an unreadable cart is turned down before its bets are
    // converted or logged.
    auto type = cartDataTypeFromRaw(stored.privateLastUserTypeSelection);
    if (!type) return std::nullopt;
    CartDataModel cart;
    cart.id = stored.id;
    for (const auto& storedBet : stored.betList) {
        if (auto bet = CartBetDataModel::fromRealmModel(storedBet)) {
            cart.betList.push_back(std::move(*bet));
        } else {
            DLOG_ERROR_MESSAGE(LogErrorDomain::cartDataOddsBettingGet, "Stored bet without its snapshots: " + storedBet.id);
        }
    }
    cart.combinedStake = stored.combinedStake;
    cart.multipleStake = stored.multipleStake;
    cart.multipleType = stored.multipleType;
    cart.creationDate = stored.creationDate;
    cart.lastUserTypeSelection = *type;
    return cart;
}

// Answers from memory when it can: a working copy, or none while a queued deletion has emptied the
// cart. Otherwise it waits for the queued writes and reads the store.
std::shared_ptr<CartDataModel> CartRepository::getCart() {
    if (m_cachedCart || m_storeEmptied) return m_cachedCart;
    // The read sees the writes queued before it.
    m_writer->flush();
    // Collected during the loop and deleted afterwards in a single write.
    std::vector<std::string> unreadable;
    for (const auto& stored : m_cartDataSource->storedCarts()) {
        auto cart = map(stored);
        if (!cart) {
            DLOG_ERROR_MESSAGE(LogErrorDomain::cartDataOddsBettingGet, "Unreadable stored cart dropped: " + stored.id);
            unreadable.push_back(stored.id);
            continue;
        }
        // The first readable cart wins, and the loop goes on only to find more unreadable ones.
        // m_storeEmptied is already false on this path, so the revision is all that has to move
        // besides the copy.
        if (!m_cachedCart) {
            m_cachedCart = std::make_shared<CartDataModel>(std::move(*cart));
            ++m_revision;
        }
    }
    // An unreadable cart would otherwise stay in the store and come back with every read.
    if (!unreadable.empty()) {
        (void)writeInOrder([&] { return m_cartDataSource->deleteCarts(unreadable); });
    }
    return m_cachedCart;
}

// The repository must be owned by a shared_ptr: otherwise weak_from_this() is empty and the answer
// is never delivered.
void CartRepository::queueWrite(std::function<WriteResult()> body, std::function<void(QueuedWrite)> answer) {
    // Taken when the write is given, not when it runs, since it stands for the state of the cart
    // the write was made on.
    const std::uint64_t run = m_run;
    // The queue is chosen here, on the caller's side. Without one the answer is delivered directly
    // where the write ran, so `answer` may run before queueWrite returns.
    auto reply = [weak = weak_from_this(), mainQueue = m_writer->isBehind() ? m_mainQueue : nullptr,
                  answer = std::move(answer)](QueuedWrite outcome) {
        auto deliver = [weak, answer, outcome] {
            const auto self = weak.lock();
            if (!self) return;
            // The next writes start a new run: they are made on the undone cart.
            if (outcome == QueuedWrite::refused) ++self->m_run;
            // Runs after the run number has moved, so a write made inside the answer is not
            // dropped, and before the signal, so observers find the cart already undone.
            answer(outcome);
            if (outcome != QueuedWrite::stored) self->signalQueuedChange();
        };
        if (mainQueue) mainQueue->async(std::move(deliver));
        else deliver();
    };
    // The write holds the refusal record and its body but no strong reference to the repository,
    // so it can still run once the repository is gone; only the answer is lost.
    m_writer->write([refusal = m_refusal, run, body = std::move(body), reply = std::move(reply)] {
        const auto result = runInRun(*refusal, run, body);
        if (!result) return reply(QueuedWrite::dropped);
        reply(result->isSuccess() ? QueuedWrite::stored : QueuedWrite::refused);
    });
}

// Capturing by reference is sound because writeNow returns only after the body has run.
CartRepository::WriteResult CartRepository::writeInOrder(const std::function<WriteResult()>& body) {
    const std::uint64_t run = m_run;
    bool refused = false;
    auto result = m_writer->writeNow([&]() -> WriteResult {
        auto written = runInRun(*m_refusal, run, body);
        if (!written) {
            std::lock_guard lock(m_refusal->mutex);
            // The body did not run; the caller gets the error of the earlier refusal and can treat
            // its write as failed.
            return platform::err(m_refusal->error);
        }
        // Stays false for a dropped write: the queued write refused before it moves the run on
        // when its own answer arrives, and the run must not be counted twice.
        refused = written->isFailure();
        return std::move(*written);
    });
    // The caller undoes its change at once: the writes given after it start a new run.
    if (refused) ++m_run;
    return result;
}

void CartRepository::signalQueuedChange() {
    // Without a queue behind the writer the write has already run inside its call, and the store's
    // own observation reports it.
    if (!m_writer->isBehind() || !m_mainQueue) return;
    // The weak pointer keeps a pending signal from prolonging the subject's life. Being
    // asynchronous, the signal reaches observers after the current call, not in the middle of it.
    m_mainQueue->async([queued = std::weak_ptr<platform::PassthroughSubject<platform::Unit>>(m_queuedChanges)] {
        if (const auto alive = queued.lock()) alive->send({});
    });
}

// A failure leaves the working copy as it is; undoing the change is up to the caller.
CartRepository::WriteResult CartRepository::saveCart() {
    if (!m_cachedCart) return platform::ok();
    return writeInOrder([&, cart = m_cachedCart->toRealmModel()] { return m_cartDataSource->save(cart); });
}

// A deletion dropped because of an earlier refusal also comes back as a failure, so the working
// copy stays then too.
CartRepository::WriteResult CartRepository::deleteCart() {
    auto result = writeInOrder([&] { return m_cartDataSource->deleteCart(); });
    if (result.isSuccess()) setCachedCart(nullptr);
    return result;
}

CartRepository::WriteResult CartRepository::deleteCart(const std::function<void(platform::WriteTransaction&)>& body) {
    auto result = writeInOrder([&] { return m_cartDataSource->deleteCart(body); });
    if (result.isSuccess()) setCachedCart(nullptr);
    return result;
}

void CartRepository::queueSave(QueuedWriteCompletion done) {
    if (!m_cachedCart) {
        // With nothing to write, the completion runs inside this call even when the writer has a
        // queue.
        if (done) done(QueuedWrite::stored);
        return;
    }
    // The copy is taken now: later changes of the working copy go with a later write.
    queueWrite([source = m_cartDataSource, cart = m_cachedCart->toRealmModel()] { return source->save(cart); },
               [done = std::move(done)](QueuedWrite outcome) {
                   if (done) done(outcome);
               });
    signalQueuedChange();
}

void CartRepository::queueDelete(QueuedWriteCompletion done) {
    auto dropped = m_cachedCart;
    setCachedCart(nullptr);
    // Has to follow setCachedCart, which clears the flag, and precede queueWrite, whose answer may
    // come inside the call and put the dropped cart back. Until then getCart() answers none
    // without waiting for the disk.
    m_storeEmptied = true;
    queueWrite([source = m_cartDataSource] { return source->deleteCart(); },
               [weak = weak_from_this(), dropped, done = std::move(done)](QueuedWrite outcome) {
                   const auto self = weak.lock();
                   // Memory and store must not disagree: the cart the store kept is the working copy
                   // again, whatever was queued after (those writes are dropped).
                   if (self && outcome == QueuedWrite::refused) self->setCachedCart(dropped);
                   if (done) done(outcome);
               });
    signalQueuedChange();
}

// One queued save can call onChange twice: when it is queued and again when the store commits it.
std::unique_ptr<platform::NotificationToken> CartRepository::observeBets(std::function<void()> onChange) {
    auto store = m_cartDataSource->observeBets(onChange);
    auto queued = m_queuedChanges->sink([onChange = std::move(onChange)](const platform::Unit&) { onChange(); });
    return std::make_unique<CartObservation>(std::move(store), std::move(queued));
}

// Flushes first, so the ids include snapshots of saves still queued; the other stored-id readers
// do the same.
std::vector<std::int64_t> CartRepository::storedEventIds() const {
    m_writer->flush();
    return m_cartDataSource->storedEventIds();
}

std::vector<std::int64_t> CartRepository::storedMarketIds() const {
    m_writer->flush();
    return m_cartDataSource->storedMarketIds();
}

std::vector<std::string> CartRepository::storedButtonIds() const {
    m_writer->flush();
    return m_cartDataSource->storedButtonIds();
}

std::vector<std::int64_t> CartRepository::storedCompIds() const {
    m_writer->flush();
    return m_cartDataSource->storedCompIds();
}

std::vector<std::int64_t> CartRepository::storedSportIds() const {
    m_writer->flush();
    return m_cartDataSource->storedSportIds();
}

// No flush here: the rows come from the offer readers, not from the stored cart.
std::vector<Offer1N2DataModel> CartRepository::offers1N2(const std::vector<std::int64_t>& identifiers) {
    return rowsOrEmpty(m_offerDBDataSource->offers1N2(identifiers), "Error reading offers1N2", "offers1N2(identifiers:)");
}

std::vector<MarketDataModel> CartRepository::markets(const std::vector<std::int64_t>& identifiers) {
    return rowsOrEmpty(m_offerDBDataSource->markets(identifiers), "Error reading markets", "markets(identifiers:)");
}

std::vector<ButtonDataModel> CartRepository::buttons(const std::vector<std::string>& identifiers) {
    return rowsOrEmpty(m_offerDBDataSource->buttons(identifiers), "Error reading buttons", "buttons(identifiers:)");
}

std::vector<CompDataModel> CartRepository::comps(const std::vector<std::int64_t>& identifiers) {
    return rowsOrEmpty(m_boostedOddsDbDataSource->comps(identifiers), "Error reading comps", "comps(identifiers:)");
}

std::vector<SportsDataModel> CartRepository::sports(const std::vector<std::int64_t>& identifiers) {
    return rowsOrEmpty(m_boostedOddsDbDataSource->sports(identifiers), "Error reading sports", "sports(identifiers:)");
}

// Uses writeNow directly, outside the runs: a refused cart write does not drop the snapshots, and
// a failure here marks no run. The working copy is refreshed even if the store write fails.
void CartRepository::updateBets(const std::vector<Offer1N2DataModel>& offers,
                                const std::vector<MarketDataModel>& markets,
                                const std::vector<ButtonDataModel>& buttons, const std::vector<CompDataModel>& comps,
                                const std::vector<SportsDataModel>& sports) {
    // In the cart's order: a cart save queued before carries the older snapshots.
    (void)m_writer->writeNow([&] { return m_cartDataSource->updateSnapshots(offers, markets, buttons, comps, sports); });
    if (!m_cachedCart) return;
    // Moves even when no row matches. The bets are changed in place, so holders of the shared cart
    // see the new values too.
    ++m_revision;
    for (auto& bet : m_cachedCart->betList) {
        // The offer goes first because the competition and sport are looked up through it: if the
        // fresh row changes compRef from 10 to 12, the bet takes competition 12. A snapshot
        // without a matching row is kept.
        if (auto* row = firstWith(offers, bet.offer.eventId, [](const auto& r) { return r.eventId; })) bet.offer = *row;
        if (auto* row = firstWith(markets, bet.market.marketId, [](const auto& r) { return r.marketId; })) {
            bet.market = *row;
        }
        if (auto* row = firstWith(buttons, bet.button.buttonId, [](const auto& r) { return r.buttonId; })) {
            bet.button = *row;
        }
        if (auto* row = firstWith(comps, bet.offer.compRef, [](const auto& r) { return r.compId; })) bet.comp = *row;
        if (auto* row = firstWith(sports, bet.offer.sportId, [](const auto& r) { return r.sportId; })) bet.sport = *row;
    }
}

}  // namespace quorva
