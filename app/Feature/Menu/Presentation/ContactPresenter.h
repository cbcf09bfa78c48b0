#pragma once

#include "app/Feature/Menu/Domain/ContactUseCaseProtocol.h"
#include "app/Feature/Menu/Presentation/ContactPresenterProtocol.h"
#include "app/Utils/Email/EmailServiceProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// The contact screen's three entries; the phone and FAQ open through the desktop's handlers,
// the mail entry opens a new mail to customer service.
class ContactPresenter final : public ContactPresenterProtocol {
public:
    ContactPresenter(std::shared_ptr<ContactUseCaseProtocol> contactUseCase, std::shared_ptr<EmailServiceProtocol> emailService,
                     std::function<void(const platform::Url&)> openUrl)
        : m_contactUseCase(std::move(contactUseCase)), m_emailService(std::move(emailService)), m_openUrl(std::move(openUrl)) {}

    void setView(std::weak_ptr<ContactViewProtocol> view) override { m_view = std::move(view); }
    void load() override;
    void call() override;
    void openFaq() override;
    void writeEmail() override;

private:
    std::weak_ptr<ContactViewProtocol> m_view;
    std::shared_ptr<ContactUseCaseProtocol> m_contactUseCase;
    std::shared_ptr<EmailServiceProtocol> m_emailService;
    std::function<void(const platform::Url&)> m_openUrl;
};

}  // namespace quorva
