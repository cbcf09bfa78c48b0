#pragma once

#include <memory>

namespace quorva {

class CartStoreUseCase;
class CartUseCaseProtocol;

// For the gallery's pictures: a cart store whose cart is the one `cartUseCase` computes, kept in
// memory and never written.
std::shared_ptr<CartStoreUseCase> makeGalleryCartStore(std::shared_ptr<const CartUseCaseProtocol> cartUseCase);

}  // namespace quorva
