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
    // Stored behind the caller. When the store refuses it, the working copy is dropped (the next
    // read comes from the store) before `onRefusal` runs, on the main queue.
    void saveWorkingCopy(std::function<void()> onRefusal = {}) {
        using QueuedWrite = CartRepositoryProtocol::QueuedWrite;
        m_repository->queueSave([repository = m_repository, onRefusal = std::move(onRefusal)](QueuedWrite outcome) {
            if (outcome == QueuedWrite::stored) return;
            if (outcome == QueuedWrite::refused) repository->setCachedCart(nullptr);
            if (onRefusal) onRefusal();
        });
    }
    // The next read comes from the store, without the unsaved changes.
    void dropWorkingCopy() { m_repository->setCachedCart(nullptr); }
    // Empty at once, deleted from the store behind the caller; when the store refuses, the cart
    // it kept is the working copy again before `onRefusal` runs, on the main queue.
    void deleteCart(std::function<void()> onRefusal = {}) {
        using QueuedWrite = CartRepositoryProtocol::QueuedWrite;
        m_repository->queueDelete([onRefusal = std::move(onRefusal)](QueuedWrite outcome) {
            if (outcome != QueuedWrite::stored && onRefusal) onRefusal();
        });
    }

private:
    std::shared_ptr<CartRepositoryProtocol> m_repository;
    std::shared_ptr<const CartUseCaseProtocol> m_cartUseCase;
};

}  // namespace quorva
