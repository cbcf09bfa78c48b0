#include "app/Feature/Deruv/CartFeature/GalleryCartStore.h"

#include "app/Feature/Deruv/CartFeature/Data/InertCartRepository.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartStoreUseCase.h"

namespace quorva {

namespace {

// A stored cart that is never stored: the use case computes what the pictures show.
class GalleryCartRepository final : public InertCartRepository {
public:
    std::shared_ptr<CartDataModel> getCart() override { return m_cart; }
    std::shared_ptr<CartDataModel> cachedCart() const override { return m_cart; }
    std::uint64_t revision() const override { return 1; }

private:
    std::shared_ptr<CartDataModel> m_cart = std::make_shared<CartDataModel>();
};

}  // namespace

std::shared_ptr<CartStoreUseCase> makeGalleryCartStore(std::shared_ptr<const CartUseCaseProtocol> cartUseCase) {
    return std::make_shared<CartStoreUseCase>(std::make_shared<GalleryCartRepository>(), std::move(cartUseCase));
}

}  // namespace quorva
