/*
 * Connects one screen at a time to the shared notice state and handles its taps. attach subscribes
 * and shows, detach undoes both, and a stored callback marks the presenter as attached.
 */
#include "app/Feature/Arjel/Presentation/ArjelFooterPresenter.h"

namespace quorva {

void ArjelFooterPresenter::attach(Show show) {
    m_show = std::move(show);
    m_arjelObservable = m_arjelUseCase->rawArjelStatePublisher().sink([this](int raw) {
        if (m_show) m_show(displayedArjelState(raw));
    });
    // The publisher sends nothing on subscription, so without this call the footer would wait for
    // the next switch.
    m_show(displayedArjelState(m_arjelUseCase->rawArjelState()));
}

void ArjelFooterPresenter::detach() {
    m_arjelObservable.cancel();
    m_show = nullptr;
}

void ArjelFooterPresenter::didTouchArjel(const OpenUrl& openUrl) {
    m_trackingRepository->trackTap();
    const platform::Url url = m_arjelUseCase->configurationUseCase().legalGameAddictionUrl();
    if (isAttached() && openUrl) openUrl(url);
}

}  // namespace quorva
