#pragma once

#include "app/Feature/Arjel/Domain/ArjelState.h"
#include "app/Feature/Arjel/Domain/ArjelTrackingRepositoryProtocol.h"
#include "app/Feature/Arjel/Domain/ArjelUseCase.h"
#include "platform/core/Url.h"
#include "platform/reactive/Cancellable.h"

#include <functional>
#include <memory>

namespace quorva {

// What every list showing the regulator notice as its footer does with it: show the shared
// state while attached, track a tap and open the player-help page.
class ArjelFooterPresenter {
public:
    using Show = std::function<void(ArjelState)>;
    using OpenUrl = std::function<void(const platform::Url&)>;

    ArjelFooterPresenter(std::shared_ptr<ArjelUseCaseProtocol> arjelUseCase,
                         std::shared_ptr<ArjelTrackingRepositoryProtocol> trackingRepository)
        : m_arjelUseCase(std::move(arjelUseCase)), m_trackingRepository(std::move(trackingRepository)) {}

    // Shows the current state at once, then each change until detach.
    void attach(Show show);
    void detach();
    bool isAttached() const { return static_cast<bool>(m_show); }
    // Tracked in every case; the page opens only while a screen is attached.
    void didTouchArjel(const OpenUrl& openUrl);

private:
    std::shared_ptr<ArjelUseCaseProtocol> m_arjelUseCase;
    std::shared_ptr<ArjelTrackingRepositoryProtocol> m_trackingRepository;
    Show m_show;
    platform::Cancellable m_arjelObservable;
};

}  // namespace quorva
