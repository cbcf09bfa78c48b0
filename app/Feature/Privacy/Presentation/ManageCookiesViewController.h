/*
 * Declares a screen that is both a platform view controller and the view its presenter writes to.
 * The lifecycle overrides build the widgets, fill them, and attach or detach the presenter; the
 * click handlers turn buttons into presenter calls, and the show methods bring state back. The
 * controller shares ownership of the presenter but hands it only a plain pointer to itself, so the
 * two do not keep each other alive.
 */
#pragma once

#include "app/Feature/Privacy/Presentation/ManageCookiesPresenterProtocol.h"
#include "app/Feature/Privacy/Presentation/ManageCookiesViewProtocol.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/TextViews/LinkTextView.h"
#include "app/Utils/Views/SettingsSwitch.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QScrollArea>

#include <memory>

namespace quorva {

// The cookie settings: one switch per consent category the player may refuse, the services
// that stay on, the privacy links, accept all, reject all, validate, and the identifiers.
class ManageCookiesViewController final : public platform::ui::ViewController, public ManageCookiesViewProtocol {
    Q_OBJECT
public:
    // A null presenter is accepted, as in the gallery: the calls made to it are guarded.
    explicit ManageCookiesViewController(std::shared_ptr<ManageCookiesPresenterProtocol> presenter);

    const std::shared_ptr<ManageCookiesPresenterProtocol>& presenter() const { return m_presenter; }

    // ManageCookiesViewProtocol
    void showSwitches(const ManageCookiesSwitches& switches, bool animated) override;
    // Replaces the value shown before. Call it once the view is loaded, because it writes straight
    // into the text view.
    void showConsumerIdentifier(const std::string& identifier) override;
    void showBatchIdentifier(const std::string& identifier) override;

    // Outlets of the interface file.
    ZNTLabel* introLabel() const { return m_introLabel; }
    // Like the other outlets, null until loadView has run.
    SettingsSwitch* trackingSwitch() const { return m_trackingSwitch; }
    SettingsSwitch* optimizeAdsSwitch() const { return m_optimizeAdsSwitch; }
    SettingsSwitch* pushSwitch() const { return m_pushSwitch; }
    LinkTextView* linksTextView() const { return m_linksTextView; }
    PrimaryButton* validateButton() const { return m_validateButton; }
    SecondaryButton* rejectAllButton() const { return m_rejectAllButton; }
    SecondaryButton* acceptAllButton() const { return m_acceptAllButton; }
    LinkTextView* consumerIdentifierValueTextView() const { return m_consumerIdentifierValueTextView; }
    LinkTextView* batchIdentifierValueTextView() const { return m_batchIdentifierValueTextView; }
    QScrollArea* scrollView() const { return m_scrollView; }

    // loadView connects the buttons' clicks to these three. With a presenter set, this one reads
    // the switches and so needs the view loaded; the other two do not touch the widgets.
    void onClickValidateButton();
    void onClickRejectAllButton();
    void onClickAcceptAllButton();

protected:
    // Must run before viewDidLoad, which writes into the widgets made here.
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    std::shared_ptr<ManageCookiesPresenterProtocol> m_presenter;
    // The widgets belong to their Qt parents. These pointers only observe them and turn null when
    // a widget is destroyed.
    QPointer<QScrollArea> m_scrollView;
    QPointer<ZNTLabel> m_introLabel;
    QPointer<ZNTLabel> m_trackingHeaderLabel;
    QPointer<ZNTLabel> m_trackingParagraphLabel;
    QPointer<SettingsSwitch> m_trackingSwitch;
    QPointer<ZNTLabel> m_optimizeAdsHeaderLabel;
    QPointer<ZNTLabel> m_optimizeAdsParagraphLabel;
    QPointer<SettingsSwitch> m_optimizeAdsSwitch;
    QPointer<ZNTLabel> m_pushHeaderLabel;
    QPointer<ZNTLabel> m_pushParagraphLabel;
    QPointer<SettingsSwitch> m_pushSwitch;
    QPointer<ZNTLabel> m_servicesHeaderLabel;
    // Sits where the other sections have their switch, as these services offer no choice.
    QPointer<ZNTLabel> m_servicesAlwaysActiveLabel;
    QPointer<ZNTLabel> m_detailsParagraphLabel;
    QPointer<LinkTextView> m_linksTextView;
    QPointer<PrimaryButton> m_validateButton;
    QPointer<SecondaryButton> m_rejectAllButton;
    QPointer<SecondaryButton> m_acceptAllButton;
    QPointer<ZNTLabel> m_consumerIdentifierTitleLabel;
    QPointer<LinkTextView> m_consumerIdentifierValueTextView;
    QPointer<ZNTLabel> m_batchIdentifierTitleLabel;
    QPointer<LinkTextView> m_batchIdentifierValueTextView;
};

}  // namespace quorva
