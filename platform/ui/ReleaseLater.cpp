/*
 * Moves the references into a lambda connected to a throwaway object, whose deferred deletion
 * destroys the connection and its captures.
 */
#include "platform/ui/ReleaseLater.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QObject>

namespace platform::ui {

void releaseLater(std::vector<std::shared_ptr<ViewController>> controllers) {
    if (controllers.empty()) return;
    auto* keeper = new QObject;
    QObject::connect(keeper, &QObject::destroyed, [held = std::move(controllers)] {});
    keeper->deleteLater();
}

}  // namespace platform::ui
