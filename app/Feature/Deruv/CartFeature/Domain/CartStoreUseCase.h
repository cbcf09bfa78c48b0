#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The cart store as the screens use it: the current cart as the cart use case computes it,
// and the working copy that stakes are typed into, kept or dropped at the end of an entry.
class CartStoreUseCase {
public:
    CartStoreUseCase(std::shared_ptr<CartRepositoryProtocol> repository, std::shared_ptr<const CartUseCaseProtocol> cartUseCase)
        : m_repository(std::move(repository)), m_cartUseCase(std::move(cartUseCase)) {}

    // The working copy, else the stored cart, computed; an empty cart without either.
    CartDomainModel currentCart() const {
        const auto cart = m_repository->getCart();
        return cart ? m_cartUseCase->getCartDomainModel(*cart) : CartDomainModel::makeEmpty();
    }
    bool hasWorkingCopy() const { return m_repository->cachedCart() != nullptr; }
    // A failed write is the store's to report.
    void saveWorkingCopy() { (void)m_repository->saveCart(); }
    // The next read comes from the store, without the unsaved changes.
    void dropWorkingCopy() { m_repository->setCachedCart(nullptr); }
    void deleteCart() { (void)m_repository->deleteCart(); }

private:
    std::shared_ptr<CartRepositoryProtocol> m_repository;
    std::shared_ptr<const CartUseCaseProtocol> m_cartUseCase;
};

}  // namespace quorva
