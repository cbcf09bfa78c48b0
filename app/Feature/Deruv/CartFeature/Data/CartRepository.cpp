#include "app/Feature/Deruv/CartFeature/Data/CartRepository.h"

#include "app/Feature/Deruv/CartFeature/Data/OfferRows.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

CartRepository::CartRepository(std::shared_ptr<CartDataSourceProtocol> cartDataSource,
                               std::shared_ptr<OfferDBDataSource> offerDBDataSource,
                               std::shared_ptr<BoostedOddsCartDbDataSourceProtocol> boostedOddsDbDataSource)
    : m_cartDataSource(std::move(cartDataSource)),
      m_offerDBDataSource(std::move(offerDBDataSource)),
      m_boostedOddsDbDataSource(std::move(boostedOddsDbDataSource)) {}

std::optional<CartDataModel> CartRepository::map(const CartRealmModel& stored) {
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

std::shared_ptr<CartDataModel> CartRepository::getCart() {
    if (m_cachedCart) return m_cachedCart;
    std::vector<std::string> unreadable;
    for (const auto& stored : m_cartDataSource->storedCarts()) {
        auto cart = map(stored);
        if (!cart) {
            DLOG_ERROR_MESSAGE(LogErrorDomain::cartDataOddsBettingGet, "Unreadable stored cart dropped: " + stored.id);
            unreadable.push_back(stored.id);
            continue;
        }
        if (!m_cachedCart) {
            m_cachedCart = std::make_shared<CartDataModel>(std::move(*cart));
            ++m_revision;
        }
    }
    // An unreadable cart would otherwise stay in the store and come back with every read.
    if (!unreadable.empty()) (void)m_cartDataSource->deleteCarts(unreadable);
    return m_cachedCart;
}

CartRepository::WriteResult CartRepository::saveCart() {
    if (!m_cachedCart) return platform::ok();
    return m_cartDataSource->save(m_cachedCart->toRealmModel());
}

CartRepository::WriteResult CartRepository::deleteCart() {
    auto result = m_cartDataSource->deleteCart();
    if (result.isSuccess()) setCachedCart(nullptr);
    return result;
}

CartRepository::WriteResult CartRepository::deleteCart(const std::function<void(platform::WriteTransaction&)>& body) {
    auto result = m_cartDataSource->deleteCart(body);
    if (result.isSuccess()) setCachedCart(nullptr);
    return result;
}

std::unique_ptr<platform::NotificationToken> CartRepository::observeBets(std::function<void()> onChange) {
    return m_cartDataSource->observeBets(std::move(onChange));
}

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

void CartRepository::updateBets(const std::vector<Offer1N2DataModel>& offers,
                                const std::vector<MarketDataModel>& markets,
                                const std::vector<ButtonDataModel>& buttons, const std::vector<CompDataModel>& comps,
                                const std::vector<SportsDataModel>& sports) {
    (void)m_cartDataSource->updateSnapshots(offers, markets, buttons, comps, sports);
    if (!m_cachedCart) return;
    ++m_revision;
    for (auto& bet : m_cachedCart->betList) {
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
