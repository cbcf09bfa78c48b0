#pragma once

#include "app/Feature/CombiBoost/Presentation/CombiBoostGridPresenter.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetSharePresenter.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetSharePresenter.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartStoreUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartPresenter.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematPresenter.h"
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsPresenter.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsPresenter.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesPresenter.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsPresenter.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPresenter.h"
#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/reactive/Cancellable.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace quorva {

class DesktopNavigation;

// Installs the bet-slip area: the coordinator the app coordinator makes each time the area
// opens, and the area's stack, whose root is the container with its cart, code list and my-bets
// pages, and the detail screens the coordinator pushes on it or presents from it. The area is
// kept between openings and wired to each opening's coordinator; it is built anew when it was
// left off its roots or the cart page, or the appearance changed. Each detail screen gets a new
// presenter from its factory.
class DematAreaBuilder {
public:
    template <class Presenter>
    using Factory = std::function<std::shared_ptr<Presenter>()>;

    struct Dependencies {
        Factory<DematPresenter> dematPresenter;
        Factory<CartPresenter> cartPresenter;
        Factory<MyQRCodesPresenter> codesPresenter;
        // The my-bets page.
        Factory<MyBetsPresenter> myBetsPresenter;
        // The share screen of a slip from my bets; without it sharing says it is not available.
        Factory<BetSharePresenter> betSharePresenter;
        // The share screen of a pool-game slip.
        Factory<TombraSportsBetSharePresenter> tombraSportsBetSharePresenter;
        // Where the share panel saves its pictures.
        QString shareFolder;
        // The code details; without it the list's code button opens nothing.
        Factory<MyQRCodesDetailsPresenter> codesDetailsPresenter;
        // The grids of a stored pool-game slip; without it "Voir la grille" opens nothing.
        Factory<TombraSportsMyGridsPresenter> myGridsPresenter;
        // The followed grids of a validated pool-game slip.
        Factory<TombraSportsMyBetsPresenter> poolMyBetsPresenter;
        // The cart a link pre-fills.
        std::shared_ptr<CartUseCaseProtocol> cartUseCase;
        std::shared_ptr<CartStoreUseCase> cartStore;
        // The boosted-odds cart a link pre-fills; may be null.
        std::shared_ptr<BoostedOddsCartUseCaseProtocol> boostedOddsCartUseCase;
        // The combi-boost grid, pushed on the area from the cart; without it the help opens nothing.
        Factory<CombiBoostGridPresenter> combiBoostGridPresenter;
        // The app's returns to the foreground, which refresh the code list; may be null.
        std::shared_ptr<platform::NotificationBroadcaster> broadcaster;
        // The live details of a stored bet's event, pushed on the area; none when no bet on the
        // event is stored.
        std::function<std::shared_ptr<platform::ui::ViewController>(std::int64_t eventId)> detailsLiveScreen;
        // Whether a validated bet on the event is stored; without it no live details open.
        std::function<bool(std::int64_t eventId)> hasStoredBet;
        // Whether a valid code is stored, for the first code's details; without it they open.
        std::function<bool()> hasValidQRCode;
        // The point-of-sale map, pushed on the area; without it the map opens nothing.
        std::function<std::shared_ptr<platform::ui::ViewController>()> pointsOfSaleMapScreen;
        // Readying the area ahead: `afterLaunch` runs work once the launch has drawn the tab
        // bar, `afterNextFrame` just after the window's next frame, `observeCarts` calls back as
        // it starts and after each change of the carts, until its token goes. With the three,
        // the area is built before its first opening and, while it is closed, its cart page
        // follows the carts, a step per frame, so that an opening makes only what changed
        // since. Without them the first opening builds it.
        std::function<void(std::function<void()>)> afterLaunch;
        std::function<void(std::function<void()>)> afterNextFrame;
        std::function<platform::Cancellable(std::function<void()>)> observeCarts;
    };

    static void install(DesktopNavigation& navigation, Dependencies dependencies);
};

}  // namespace quorva
