#pragma once

#include "app/Feature/CombiBoost/Presentation/CombiBoostGridPresenter.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartStoreUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartPresenter.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematPresenter.h"
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsPresenter.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsPresenter.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesPresenter.h"
#include "platform/notifications/NotificationBroadcaster.h"

#include <functional>
#include <memory>

namespace quorva {

class DesktopNavigation;

// Puts the bet-slip area in place of its stand-ins: the coordinator the app coordinator makes
// each time the area opens, and the container with its cart and code list pages, and the code
// details it presents over them. Each screen gets a new presenter from its factory.
class DematAreaBuilder {
public:
    template <class Presenter>
    using Factory = std::function<std::shared_ptr<Presenter>()>;

    struct Dependencies {
        Factory<DematPresenter> dematPresenter;
        Factory<CartPresenter> cartPresenter;
        Factory<MyQRCodesPresenter> codesPresenter;
        // The my-bets page; without it the page is a stand-in.
        Factory<MyBetsPresenter> myBetsPresenter;
        // The code details; without it the list's code button opens nothing.
        Factory<MyQRCodesDetailsPresenter> codesDetailsPresenter;
        // The cart a link pre-fills.
        std::shared_ptr<CartUseCaseProtocol> cartUseCase;
        std::shared_ptr<CartStoreUseCase> cartStore;
        // The boosted-odds cart a link pre-fills; may be null.
        std::shared_ptr<BoostedOddsCartUseCaseProtocol> boostedOddsCartUseCase;
        // The combi-boost grid, opened over the area from the cart; without it the help opens nothing.
        Factory<CombiBoostGridPresenter> combiBoostGridPresenter;
        // The app's returns to the foreground, which refresh the code list; may be null.
        std::shared_ptr<platform::NotificationBroadcaster> broadcaster;
    };

    static void install(DesktopNavigation& navigation, Dependencies dependencies);
};

}  // namespace quorva
