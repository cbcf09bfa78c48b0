#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartPresenter.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesDetailUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesTrackingRepositoryProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"
#include "app/Utils/Brightness/BrightnessSystemServiceProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/notifications/NotificationBroadcaster.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

class DesktopNavigation;

// Puts the bet-slip area in place of its stand-ins: the coordinator the app coordinator makes
// each time the area opens, and the container with its cart and code list pages, and the code
// details it presents over them.
class DematAreaBuilder {
public:
    struct Dependencies {
        CartPresenter::Dependencies cart;
        std::shared_ptr<MyQRCodesUseCaseProtocol> codesUseCase;
        std::shared_ptr<MyQRCodesRepositoryProtocol> codesRepository;
        // The code details; without it the list's code button opens nothing.
        std::shared_ptr<MyQRCodesDetailUseCaseProtocol> codesDetailUseCase;
        std::shared_ptr<BetSlipNotificationUseCaseProtocol> betSlipNotificationUseCase;  // may be null
        std::shared_ptr<MyQRCodesTrackingRepositoryProtocol> codesTracking;              // may be null
        std::shared_ptr<BrightnessSystemServiceProtocol> brightness;                     // may be null
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        // The app's returns to the foreground, which refresh the code list; may be null.
        std::shared_ptr<platform::NotificationBroadcaster> broadcaster;
        std::function<std::optional<std::string>()> responsibleGamblingMessage;
    };

    static void install(DesktopNavigation& navigation, Dependencies dependencies);
};

}  // namespace quorva
