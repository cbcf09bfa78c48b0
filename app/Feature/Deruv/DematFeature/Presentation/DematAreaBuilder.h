#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartPresenter.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"

#include <memory>

namespace quorva {

class DesktopNavigation;

// Puts the bet-slip area in place of its stand-ins: the coordinator the app coordinator makes
// each time the area opens, and the container with its cart and codes pages.
class DematAreaBuilder {
public:
    struct Dependencies {
        CartPresenter::Dependencies cart;
        std::shared_ptr<MyQRCodesUseCaseProtocol> codesUseCase;
        std::shared_ptr<MyQRCodesRepositoryProtocol> codesRepository;
    };

    static void install(DesktopNavigation& navigation, Dependencies dependencies);
};

}  // namespace quorva
