/*
 * Builds the pop-up's title, body and two buttons, and handles their taps. Both buttons dismiss
 * the pop-up through the shared alert manager; only the settings button goes on to run the
 * callback given by the owner.
 */
#include "app/Feature/PointOfSaleMap/Presentation/PointOfSaleSettingsAlertView.h"

#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

void PointOfSaleSettingsAlertView::setupView() {
    makeContent(QString::fromStdString(R::string::pointOfSaleMap::popupSettingsTitle()),
                "vod.evidavozide.zntmap.settings.title");
    addBody(QString::fromStdString(R::string::pointOfSaleMap::popupSettingsText()), "vod.evidavozide.zntmap.settings.body");
    m_goToSettingsButton = addPrimaryButton(QString::fromStdString(R::string::pointOfSaleMap::popupSettingsGo()).toUpper(),
                                            "vod.evidavozide.zntmap.settings.go", [this] { didTouchGoToSettingsButton(); });
    m_cancelButton = addSecondaryButton(QString::fromStdString(R::string::common::cancel()).toUpper(),
                                        "vod.evidavozide.zntmap.settings.cancel", [this] { didTouchCancelButton(); });
}

void PointOfSaleSettingsAlertView::didTouchCancelButton() { ZNTAlertViewManager::dismiss(); }

void PointOfSaleSettingsAlertView::didTouchGoToSettingsButton() {
    // The callback may outlive this pop-up, which the dismissal deletes.
    auto onGoToSettings = m_onGoToSettings;
    // From here on only the local copy may be used, since members such as m_onGoToSettings can be
    // gone.
    ZNTAlertViewManager::dismiss();
    // With no callback set, the tap simply closes the pop-up.
    if (onGoToSettings) onGoToSettings();
}

}  // namespace quorva
