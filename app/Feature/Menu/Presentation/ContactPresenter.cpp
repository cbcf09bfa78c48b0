/*
 * Turns the use case's phone label and the menu texts into the three entries, and answers taps by
 * handing a URL or a mail request to the injected services. The view is held weakly, and once it
 * is detached or destroyed these methods show and open nothing.
 */
#include "app/Feature/Menu/Presentation/ContactPresenter.h"

#include "app/Utils/Resources/R.h"

namespace quorva {

void ContactPresenter::load() {
    namespace texts = R::string::menuView;
    const std::string phoneLabel = m_contactUseCase->phoneLabel();
    const std::string faqBody = texts::contactFaqBody();
    // The phone label goes into the body and is also given as the bold part, so the entry finds it
    // there by search. The FAQ passes its whole body as the part to underline.
    const ContactUIModel model{
        {texts::contactPhoneTitle(), texts::contactPhoneBody(phoneLabel), &R::image::navigationContactPhone(), std::nullopt,
         phoneLabel},
        {texts::contactMailTitle(), texts::contactMailBody(), &R::image::navigationContactMail(), std::nullopt, std::nullopt},
        {texts::contactFaqTitle(), faqBody, &R::image::navigationContactAide(), faqBody, std::nullopt}};
    if (const auto view = m_view.lock()) view->display(model);
}

void ContactPresenter::call() {
    if (m_view.expired() || !m_openUrl) return;
    m_openUrl(m_contactUseCase->phoneUrl());
}

void ContactPresenter::openFaq() {
    if (m_view.expired() || !m_openUrl) return;
    m_openUrl(m_contactUseCase->faqUrl());
}

void ContactPresenter::writeEmail() {
    if (m_view.expired() || !m_emailService) return;
    m_emailService->sendEmail("", R::string::menuView::contactMailTitle());
}

}  // namespace quorva
