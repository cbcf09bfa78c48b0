#include "app/Feature/Arjel/Presentation/ArjelFooterPresenter.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

void ArjelFooterPresenter::attach(Show show) {
    m_show = std::move(show);
    m_arjelObservable = m_arjelUseCase->rawArjelStatePublisher().sink([this](int raw) {
        if (m_show) m_show(displayedArjelState(raw));
    });
    m_show(displayedArjelState(m_arjelUseCase->rawArjelState()));
}

void ArjelFooterPresenter::detach() {
    m_arjelObservable.cancel();
    m_show = nullptr;
}

void ArjelFooterPresenter::didTouchArjel(const OpenUrl& openUrl) {
    m_trackingRepository->trackTap();
    const platform::Url url = m_arjelUseCase->configurationUseCase().legalGameAddictionUrl();
    // The address comes from the remote configuration: only a secure web page leaves the app.
    if (url.scheme() != "https") {
        DLOG_WARNING("Refused to open the game-addiction help address: " + url.absoluteString());
        return;
    }
    if (isAttached() && openUrl) openUrl(url);
}

}  // namespace quorva
