#pragma once

#include "app/Feature/Privacy/Presentation/PrivacyPopinPresenterProtocol.h"
#include "app/Feature/Privacy/Presentation/PrivacyPopinViewProtocol.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/TextViews/LinkTextView.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>

namespace quorva {

// The consent pop-in's card: the texts with their privacy links, accept all, configure, and
// the link that continues without accepting. Shown in the alert container, which it never
// offers to close.
class PrivacyPopinViewController final : public platform::ui::ViewController, public PrivacyPopinViewProtocol {
    Q_OBJECT
public:
    explicit PrivacyPopinViewController(std::shared_ptr<PrivacyPopinPresenterProtocol> presenter);

    const std::shared_ptr<PrivacyPopinPresenterProtocol>& presenter() const { return m_presenter; }

    // Outlets of the interface file.
    LinkTextView* continueTextView() const { return m_continueTextView; }
    LinkTextView* mainTextView() const { return m_mainTextView; }
    PrimaryButton* acceptAllButton() const { return m_acceptAllButton; }
    PrimaryButton* configureButton() const { return m_configureButton; }

    void onTouchUpInsideAcceptAll();
    void onTouchUpInsideConfigure();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void didTapLink(const QUrl& url);

    std::shared_ptr<PrivacyPopinPresenterProtocol> m_presenter;
    QPointer<LinkTextView> m_continueTextView;
    QPointer<LinkTextView> m_mainTextView;
    QPointer<PrimaryButton> m_acceptAllButton;
    QPointer<PrimaryButton> m_configureButton;
};

}  // namespace quorva
