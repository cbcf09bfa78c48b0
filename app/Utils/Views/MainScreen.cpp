/*
 * Copies the window's height as it is at the call, so a later resize is not followed.
 */
#include "app/Utils/Views/MainScreen.h"

#include "widgetshared/AppConstants.h"

#include <QtWidgets/QWidget>

namespace quorva {

void MainScreen::adopt(const QWidget& window) {
    ZNTWidgetCommon::AppConstants::setScreenHeight(static_cast<double>(window.height()));
}

}  // namespace quorva
